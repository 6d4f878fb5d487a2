/*
 * Checks that the belt's texture offset scrolls along v by speed times game time, leaves u as it
 * was set, and holds still while the time scale is 0.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "runner/RunnerTestSupport.h"

namespace {

class ConveyerBeltViewTest : public RunnerTest::RunnerTest {};

}  // namespace

TEST_F(ConveyerBeltViewTest, TheTextureMovesAlongVByTheSpeedTimesTheFrameTime) {
    auto& belt = Platform::Instantiate(*Platform::Resources::LoadTemplate("endgame/Belt"));
    auto* renderer = belt.GetComponent<Platform::MeshRenderer>();
    renderer->GetMaterial().SetMainTextureOffset({0.25f, 0});
    StepSeconds(0.5f);  // speed 2
    EXPECT_FLOAT_EQ(renderer->GetMaterial().MainTextureOffset().x, 0.25f);
    // 2 * 0.5 s = 1, taken off the starting 0.
    EXPECT_NEAR(renderer->GetMaterial().MainTextureOffset().y, -1.0f, 1e-4f);
    Platform::Time::SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_NEAR(renderer->GetMaterial().MainTextureOffset().y, -1.0f, 1e-4f) << "game time";
    // The scale is set by a static call, so it goes back to 1 before the test ends.
    Platform::Time::SetTimeScale(1);
}
