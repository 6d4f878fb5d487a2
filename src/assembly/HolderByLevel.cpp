/*
 * Turns the list of editor groups into two hash tables keyed by model level and answers look-ups
 * from them. InitializeDictionaries has to run first: until then both tables are empty and a
 * look-up logs an error and gives nothing. The car and weapon holders share GetModelOfLevel and
 * add a cast to their own kind.
 */
#include "assembly/HolderByLevel.h"

#include <utility>

#include "platform/core/Log.h"
#include "runner/model/Constants.h"

namespace Brisa::Game {

HolderByLevel::HolderByLevel(std::vector<LeveledGroup> itemGroups)
    : _itemGroups(std::move(itemGroups)) {}

bool HolderByLevel::InitializeDictionaries() {
    _itemByLevel.clear();
    _itemIconByLevel.clear();
    for (std::size_t i = 0; i < _itemGroups.size(); ++i) {
        const LeveledGroup& group = _itemGroups[i];
        if (!group.leveledItem) {
            Platform::Debug::LogError("HolderByLevel: item group " + std::to_string(i) +
                                      " has no model; it is left out");
            continue;
        }
        const int level = group.leveledItem->Level();
        // On a duplicate level try_emplace keeps the first model. The icon is added only after it
        // succeeds, so both tables hold the same levels and clamp alike.
        if (!_itemByLevel.try_emplace(level, group.leveledItem).second) {
            Platform::Debug::LogError("HolderByLevel: a second model has level " +
                                      std::to_string(level) + " (item group " + std::to_string(i) +
                                      "); the later groups are left out");
            return false;
        }
        _itemIconByLevel.emplace(level, group.itemIcon);
    }
    return true;
}

std::string HolderByLevel::GetIconOfLevel(int level) const {
    const int key = ClampLevel(level, static_cast<int>(_itemIconByLevel.size()));
    auto found = _itemIconByLevel.find(key);
    if (found == _itemIconByLevel.end()) {
        Platform::Debug::LogError("HolderByLevel: no icon of level " + std::to_string(key));
        return {};
    }
    return found->second;
}

void HolderByLevel::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_itemGroups", _itemGroups);
}

LeveledItemBase* HolderByLevel::GetModelOfLevel(int level, const char* holderName) const {
    const int key = ClampLevel(level, static_cast<int>(_itemByLevel.size()));
    auto found = _itemByLevel.find(key);
    LeveledItemBase* model = found == _itemByLevel.end() ? nullptr : found->second.Get();
    if (!model) {
        Platform::Debug::LogError(std::string(holderName) + ": no model of level " +
                                  std::to_string(key));
    }
    return model;
}

// The count stands in for the largest level, which holds only without gaps. With levels 1, 2 and 4
// the count is 3, so asking for 4 looks up 3 and finds nothing; with no entries, level 5 becomes 0
// and misses too.
int HolderByLevel::ClampLevel(int level, int count) {
    if (level <= 0)
        return 1;
    return level > count ? count : level;
}

Car* CarHolderByLevel::GetCarByLevel(int level) const {
    LeveledItemBase* model = GetModelOfLevel(level, "CarHolderByLevel");
    auto* car = dynamic_cast<Car*>(model);
    // GetModelOfLevel has already logged a null model, so only one of another kind is reported
    // here.
    if (model && !car) {
        Platform::Debug::LogError("CarHolderByLevel: the model of level " +
                                  std::to_string(model->Level()) + " is not a Car");
    }
    return car;
}

Weapon* WeaponHolderByLevel::GetWeaponOfLevel(int level) const {
    // Integer division groups the upgrade levels: if a model covered 5 levels, 0 to 4 would give
    // model 1 and 5 to 9 model 2.
    const int modelNumber = level / Runner::Constants::WeaponLevelPerModel + 1;
    LeveledItemBase* model = GetModelOfLevel(modelNumber, "WeaponHolderByLevel");
    auto* weapon = dynamic_cast<Weapon*>(model);
    if (model && !weapon) {
        Platform::Debug::LogError("WeaponHolderByLevel: the model of level " +
                                  std::to_string(model->Level()) + " is not a Weapon");
    }
    return weapon;
}

}  // namespace Brisa::Game
