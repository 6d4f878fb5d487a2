#pragma once
// DamageNumberSpawner: the scene singleton that shows floating damage numbers, reusing
// idle copies instead of making a new object for every hit.
//
//     DamageNumberSpawner::Instance()->Spawn(effectTemplate, hitPosition, 8.0f);
//
// Copies are kept per template, as children of the spawner's own object, so they outlive
// the level that asked for them. Spawn takes an idle (inactive) copy of the template, or
// makes one, activates it at `position` and plays it (see DamageNumber), following
// `follow` when one is given. A text (SpawnText) that would land on another text of the same
// template still showing near its start goes one line above it (a gate passed together with
// a car gate shows both). A template without a DamageNumber component spawns nothing:
// an error names it and the result is null. The spawner is made on demand when the scene
// has none.

#include <string>
#include <vector>

#include "framework/utils/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "runner/views/DamageNumber.h"

namespace Brisa::Runner {

class DamageNumberSpawner : public TillerUtils::Singleton<DamageNumberSpawner> {
public:
    DamageNumber* Spawn(Platform::GameObject& effectTemplate, const Platform::Vector3& position,
                        float amount, Platform::Transform* follow = nullptr);
    // The same with a text of any kind in `color` (DamageNumber::PlayText).
    DamageNumber* SpawnText(Platform::GameObject& effectTemplate, const Platform::Vector3& position,
                            const std::string& text, const Platform::Color& color,
                            Platform::Transform* follow = nullptr);

    // Copies made so far (idle or showing), for diagnostics and tests.
    int CopyCount() const { return static_cast<int>(_copies.size()); }

private:
    struct Copy {
        Platform::Ref<Platform::GameObject> source;
        Platform::Ref<DamageNumber> number;
    };

    // Texts closer than this (world units, across the road) count as shown at one place.
    static constexpr float kSamePlace = 2.5f;
    // The gap between stacked texts, in lines of the template's label.
    static constexpr float kLineSpacing = 1.15f;

    // `position`, raised above every text of the same template still showing within a line
    // of it there, so two texts thrown at one moment stack instead of covering each other.
    Platform::Vector3 AboveShowingTexts(const Platform::GameObject& effectTemplate,
                                        Platform::Vector3 position) const;
    // An idle or new copy, active at `position`; null (error logged) for a bad template.
    DamageNumber* Show(Platform::GameObject& effectTemplate, const Platform::Vector3& position);
    DamageNumber* TakeIdleCopy(const Platform::GameObject& effectTemplate);
    DamageNumber* MakeCopy(Platform::GameObject& effectTemplate);

    std::vector<Copy> _copies;
};

inline const Platform::ComponentType<DamageNumberSpawner> kDamageNumberSpawnerComponentType{
    "DamageNumberSpawner"};

}  // namespace Brisa::Runner
