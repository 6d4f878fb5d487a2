#pragma once
// The models of one kind (cars or weapons) and their icons, looked up by level.
//
// The editor field "_itemGroups" lists the models with their icons; InitializeDictionaries
// builds the two look-up tables from it, by each model's own level. Levels are expected to
// run 1, 2, … N without gaps: the look-ups clamp a level to 1 … N, where N is the number
// of entries (not the largest level), so a level at or below 0 gives level 1 and a level
// above N gives level N.
//
// Faulty content is reported, not fatal (an error line in the engine's log):
//   - a group without a model is skipped, its icon too;
//   - a second model with the same level stops the tables there: the groups before it
//     are kept and InitializeDictionaries returns false;
//   - a look-up whose clamped level has no entry (a gap, or no entries at all) gives an
//     empty icon or a null model;
//   - a model of the wrong kind under a car or weapon level gives a null model.

#include <string>
#include <unordered_map>
#include <vector>

#include "assembly/Car.h"
#include "assembly/LeveledGroup.h"
#include "assembly/Weapon.h"
#include "platform/core/FieldVisitor.h"

namespace Brisa::Game {

class HolderByLevel {
public:
    HolderByLevel() = default;
    explicit HolderByLevel(std::vector<LeveledGroup> itemGroups);

    // Builds both tables afresh from the groups, in list order. False when a duplicate
    // level cut them short.
    bool InitializeDictionaries();

    // The icon of the clamped level; "" when there is none.
    std::string GetIconOfLevel(int level) const;

    void Reflect(Platform::FieldVisitor& visitor);

protected:
    // The model of the clamped level; null (and an error logged) when there is none.
    LeveledItemBase* GetModelOfLevel(int level, const char* holderName) const;

private:
    // 1 for a level at or below 0, `count` for one above it, otherwise the level.
    static int ClampLevel(int level, int count);

    std::vector<LeveledGroup> _itemGroups;
    std::unordered_map<int, Platform::Ref<LeveledItemBase>> _itemByLevel;
    std::unordered_map<int, std::string> _itemIconByLevel;
};

class CarHolderByLevel : public HolderByLevel {
public:
    using HolderByLevel::HolderByLevel;

    // The car model of the clamped level; null when it is missing or not a Car.
    Car* GetCarByLevel(int level) const;
};

class WeaponHolderByLevel : public HolderByLevel {
public:
    using HolderByLevel::HolderByLevel;

    // The weapon model for a weapon upgrade level: model number
    // level / WeaponLevelPerModel + 1, clamped like a level. Null when it is missing or
    // not a Weapon.
    Weapon* GetWeaponOfLevel(int level) const;
};

}  // namespace Brisa::Game
