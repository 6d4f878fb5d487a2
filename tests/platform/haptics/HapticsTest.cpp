/*
 * Checks with a counting device that feedback calls pass through only while a haptics system
 * exists and is switched on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/haptics/Haptics.h"

using namespace Platform;

TEST(Haptics, FeedbackReachesTheDeviceOnlyWhileSwitchedOn) {
    Engine engine;
    auto device = std::make_unique<NullHapticsBackend>();
    // The system takes ownership of the device below, so the reference is bound first; moving the
    // pointer doesn't move the object.
    NullHapticsBackend& counts = *device;
    engine.AddSystem<HapticsSystem>(std::move(device));
    EXPECT_TRUE(Haptics::IsEnabled());

    Haptics::LightImpact();
    Haptics::LightImpact();
    Haptics::HeavyImpact();
    Haptics::Selection();
    EXPECT_EQ(counts.Count(HapticFeedback::LightImpact), 2);
    EXPECT_EQ(counts.Count(HapticFeedback::HeavyImpact), 1);
    EXPECT_EQ(counts.Count(HapticFeedback::MediumImpact), 0);
    EXPECT_EQ(counts.Total(), 4);

    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::IsEnabled());
    Haptics::LightImpact();
    Haptics::MediumImpact();
    // Calls made while switched off are dropped, not queued for later.
    EXPECT_EQ(counts.Total(), 4);

    Haptics::SetEnabled(true);
    Haptics::MediumImpact();
    EXPECT_EQ(counts.Count(HapticFeedback::MediumImpact), 1);
}

TEST(Haptics, WithoutASystemCallsAreDroppedAndTheSwitchReadsOff) {
    Engine engine;
    // Without a system there is nothing to hold the switch, so it still reads off.
    Haptics::SetEnabled(true);
    Haptics::HeavyImpact();
    EXPECT_FALSE(Haptics::IsEnabled());
}
