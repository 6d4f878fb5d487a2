#pragma once
// The parts of the shipped game scene that runner levels rely on, for tests that build
// shipped levels or templates: the object pool with every pool, the progression group
// (upgrade and experience controllers with the shipped tables, the item holders with the
// shipped car and weapon models), the runner level controller and the junk belt's
// controller. Resources must read the shipped assets folder.

#include <gtest/gtest.h>

#include "app/GameBoot.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"

namespace ShippedRunner {

inline void InstantiateParts() {
    Brisa::App::ConnectLevelStarts();
    Platform::GameObject* scene = Platform::Resources::LoadTemplate(Brisa::App::kGameScenePath);
    ASSERT_NE(scene, nullptr);
    for (const char* part : {"ObjectPool", "Progression", "InLevelController", "ConveyorBelt"}) {
        Platform::Transform* found = scene->GetTransform().Find(part);
        ASSERT_NE(found, nullptr) << part;
        Platform::Instantiate(found->GetGameObject());
    }
}

}  // namespace ShippedRunner
