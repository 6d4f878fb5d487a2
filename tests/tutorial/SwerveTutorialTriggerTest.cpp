// The shipped swerve trigger template, instanced on a track: the player's car entering it
// raises the notification each time; anything else entering it does not.

#include <gtest/gtest.h>

#include "app/GameBoot.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/steps/SwerveTutorialTrigger.h"

namespace {

using Brisa::Tutorial::SwerveTutorialTrigger;
using Platform::Vector3;

TEST(SwerveTutorialTriggerTemplate, RaisesEveryTimeThePlayerEnters) {
    // The resource root is shared by the whole process, so it is kept here and set back at the end
    // for the tests that follow.
    const std::filesystem::path previousRoot = Platform::Resources::Root();
    TutorialTestSupport::ResetStatics();
    int raised = 0;
    {
        // Declared before the engine and so destroyed after it: lines logged while the engine goes
        // down are still captured. The inner scope ends both before the statics are reset.
        Platform::ScopedLogCapture log;
        Platform::Engine engine;
        Platform::Physics::Install(engine);
        Brisa::App::ConnectLevelStarts();
        Platform::Resources::SetRoot(BRISA_ASSETS_DIR);
        auto* original =
            Platform::Resources::Load<Platform::GameObject>("Tutorial/SwerveTutorialTrigger");
        ASSERT_NE(original, nullptr);
        // The trigger stands at z 10 while both cars start at z 0, so nothing touches it before a
        // car is moved.
        Platform::Instantiate(*original, Vector3(0, 0, 10), Platform::Mathf::Euler(0, 0, 0));
        // The event is static and the handler refers to a local counter, so the token is needed to
        // remove it before the test returns.
        auto token = SwerveTutorialTrigger::SwerveTutorialTriggered.Add([&] { ++raised; });

        auto makeCar = [&](const char* tag, const Vector3& at) -> Platform::Transform& {
            Platform::GameObject& car = engine.GetScene().CreateObject(tag);
            car.SetTag(tag);
            car.GetTransform().SetPosition(at);
            car.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
            return car.GetTransform();
        };
        Platform::Transform& enemy = makeCar("Enemy", Vector3(5, 0, 0));
        Platform::Transform& player = makeCar("Player", Vector3(0, 0, 0));
        // Three frames after every move give physics time to notice that a car has come or gone
        // before the next move.
        auto step = [&] { engine.StepFrames(3, TutorialTestSupport::kFrame); };
        step();
        // The enemy goes first, while the count is still 0, so a trigger that ignored tags would
        // show up here.
        enemy.SetPosition(Vector3(5, 0, 10));
        step();
        EXPECT_EQ(raised, 0) << "only the player's car counts";
        // A pass makes two stops at the trigger and then leaves for z 0. The count must be 1 and
        // then 2, which rules out both a notification per stop and a trigger that works once.
        for (int pass = 1; pass <= 2; ++pass) {
            player.SetPosition(Vector3(-4, 0, 10));
            step();
            player.SetPosition(Vector3(-3, 0, 10.2f));
            step();
            EXPECT_EQ(raised, pass) << "once per entry";
            player.SetPosition(Vector3(0, 0, 0));
            step();
        }
        SwerveTutorialTrigger::SwerveTutorialTriggered.Remove(token);
        engine.Shutdown();
    }
    Platform::Resources::SetRoot(previousRoot);
    TutorialTestSupport::ResetStatics();
}

}  // namespace
