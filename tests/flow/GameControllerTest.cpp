/*
 * Runs the game's start-up against a temporary preference file and checks what reaches the player
 * data, the sound player, the haptics, the frame rate and the store. A test first puts values into
 * the session's store, then calls Start, which loads them, and steps frames or pauses the engine
 * to have changes saved. The player data and the controller's gate are static, so each session
 * clears them when it opens and closes, and one session must end before the next begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "FlowTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "stats/BaseStat.h"

using Brisa::Game::GameController;
using FlowTestSupport::GameSession;
using Platform::LogType;

namespace {

// An empty optional leaves the key out of the store altogether, which is a different starting
// state from a stored 0.
void StoreBool(Platform::PreferenceStore& store, const char* key, std::optional<bool> value) {
    if (value)
        store.SetInt(key, *value ? 1 : 0);
}
void StoreInt(Platform::PreferenceStore& store, const char* key, std::optional<int> value) {
    if (value)
        store.SetInt(key, *value);
}

class GameControllerTest : public ::testing::Test {
protected:
    StatsTestSupport::TempDir dir;
    Platform::ScopedLogCapture log;
};

}  // namespace

TEST_F(GameControllerTest, StarterGrantsFollowTheirStoredFlags) {
    struct Case {
        const char* name;
        std::optional<int> currency;
        std::optional<bool> currencyAdded;
        std::optional<int> gems;
        std::optional<bool> gemProvided;
        int expectedCurrency;
        int expectedGems;
    };
    // Each grant depends on its own flag, not on the amount, and adds to what is stored: currency
    // 30 with a false flag becomes 30 + 50 = 80, gems 5 become 5 + 100 = 105. A true flag leaves
    // the amount as it was.
    const Case cases[] = {
        {"fresh install", {}, {}, {}, {}, 50, 100},
        {"both granted before", 7, true, 3, true, 7, 3},
        {"stored currency, flag false", 30, false, 5, true, 80, 5},
        {"stored gems, flag false", 30, true, 5, false, 30, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, and the previous case's session has saved into this file. It
        // has to go before the session opens its store, or the "fresh install" state could not be
        // told from a used one.
        std::filesystem::remove(dir.PrefsFile());
        GameSession game(dir.PrefsFile());
        StoreInt(game.Store(), "CurrencyAmount", c.currency);
        StoreBool(game.Store(), "IsStartCurrencyAdded", c.currencyAdded);
        StoreInt(game.Store(), "GemAmount", c.gems);
        StoreBool(game.Store(), "StarterGemProvided", c.gemProvided);

        game.Start();
        EXPECT_EQ(game.Data().CurrencyAmount(), c.expectedCurrency);
        EXPECT_EQ(game.Data().GemAmount(), c.expectedGems);
        EXPECT_TRUE(game.Data().IsStartCurrencyAdded());
        EXPECT_TRUE(game.Data().StarterGemProvided());

        game.Step();  // the save routine's first batch carries the grants
        EXPECT_EQ(game.Store().GetInt("CurrencyAmount"), c.expectedCurrency);
        EXPECT_EQ(game.Store().GetInt("GemAmount"), c.expectedGems);
        EXPECT_EQ(game.Store().GetInt("IsStartCurrencyAdded"), 1);
        EXPECT_EQ(game.Store().GetInt("StarterGemProvided"), 1);
    }
    // The log belongs to the fixture, so this covers all the cases together.
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0);
}

TEST_F(GameControllerTest, StartUpAppliesTheStoredSwitchesAndTheFrameRate) {
    struct Case {
        bool sound;
        bool vibration;
        bool batterySaver;
        int frameRate;
    };
    // The second case flips all three switches of the first, so every switch is seen both on and
    // off and a fixed default cannot pass both rounds.
    for (Case c : {Case{false, true, false, 60}, Case{true, false, true, 30}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", vibration " << c.vibration
                                        << ", battery saver " << c.batterySaver);
        std::filesystem::remove(dir.PrefsFile());
        GameSession game(dir.PrefsFile());
        game.Store().SetInt("SoundEnabled", c.sound ? 1 : 0);
        game.Store().SetInt("VibrationEnabled", c.vibration ? 1 : 0);
        game.Store().SetInt("BatterySaverEnabled", c.batterySaver ? 1 : 0);
        // Set to the opposite of the stored value, so the check after Start holds only if start-up
        // really wrote the switch.
        Platform::Haptics::SetEnabled(!c.vibration);

        EXPECT_FALSE(GameController::IsInitialized());
        game.Start();
        EXPECT_EQ(game.sound->IsOn(), c.sound);
        EXPECT_EQ(Platform::Haptics::IsEnabled(), c.vibration);
        EXPECT_EQ(game.Data().SoundEnabled(), c.sound);
        EXPECT_EQ(game.Data().VibrationEnabled(), c.vibration);
        EXPECT_EQ(Platform::Time::TargetFrameRate(), c.frameRate);
        EXPECT_TRUE(GameController::IsInitialized());
    }
}

TEST_F(GameControllerTest, SettingsSwitchesReachThePlayersAndTheStore) {
    GameSession game(dir.PrefsFile());
    GameController& controller = game.Start();
    game.Step();

    controller.SwitchSound(false);
    controller.SwitchVibration(false);
    EXPECT_FALSE(game.sound->IsOn());
    EXPECT_FALSE(Platform::Haptics::IsEnabled());
    EXPECT_FALSE(game.Data().SoundEnabled());
    EXPECT_FALSE(game.Data().VibrationEnabled());

    controller.SwitchBatterySaver(true);
    EXPECT_EQ(Platform::Time::TargetFrameRate(), 30);
    EXPECT_TRUE(game.Data().BatterySaverEnabled());

    controller.SwitchSound(true);
    EXPECT_TRUE(game.sound->IsOn());
    // The switches have changed the player data so far; pausing saves it, which makes the store
    // comparable without stepping a frame.
    game.engine.SetApplicationPaused(true);
    EXPECT_EQ(game.Store().GetInt("SoundEnabled"), 1);
    EXPECT_EQ(game.Store().GetInt("VibrationEnabled"), 0);
    EXPECT_EQ(game.Store().GetInt("BatterySaverEnabled"), 1);
    // Switched back after the store checks, since those expect the saved 1.
    controller.SwitchBatterySaver(false);
    EXPECT_EQ(Platform::Time::TargetFrameRate(), 60);
}

TEST_F(GameControllerTest, SecondControllerIsRemovedWithoutRunningStartUpAgain) {
    GameSession game(dir.PrefsFile());
    GameController& first = game.Start();
    // Leaves 50 - 20 = 30, an amount that differs from both the starter grant and the stored
    // value, so a repeated start-up would show.
    game.Data().PayCurrency(20);

    auto& second = game.engine.GetScene().CreateObject("Game (2)").AddComponent<GameController>();
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Instance of Brisa::Game::GameController already exists"));
    // A second start-up would have reloaded the stored (ungranted) values and granted again.
    EXPECT_EQ(game.Data().CurrencyAmount(), 30);
    EXPECT_EQ(GameController::Instance(), &first);
    // Removal is only requested at this point. No frame is stepped after adding the second
    // controller, because the reference is still read here.
    EXPECT_TRUE(second.GetGameObject().IsDestroyRequested());
}

TEST_F(GameControllerTest, StatStoreFailureEndsStartUpBeforeTheRemainingSteps) {
    // A stat whose value type is char, which the stat store cannot initialize; it serves to make
    // start-up fail.
    struct OddStat : MorStats::BaseStat {
        MorStats::StatType GetStatType() const override { return typeid(char); }
    };
    GameSession game(dir.PrefsFile());
    game.Store().SetInt("SoundEnabled", 0);
    // Added after the session is constructed, because its constructor clears the stat store, and
    // before Start, which has to meet it. Being dirty, it is also picked up by the later saves.
    Brisa::Game::PlayerData::Stats().Add("Odd", std::make_unique<OddStat>()).SetIsDirty(true);
    bool ran = false;
    GameController::DoAfterInitialized([&] { ran = true; });

    game.Start();
    EXPECT_TRUE(
        log.Contains(LogType::Exception,
                     "GameController: start-up stopped, the stat store could not initialize"));
    EXPECT_FALSE(GameController::IsInitialized());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(game.sound->IsOn());  // the stored switch was never applied
    // Still -1, neither the 60 nor the 30 that start-up picks, so the frame rate step was not
    // reached.
    EXPECT_EQ(Platform::Time::TargetFrameRate(), -1);

    game.engine.SetApplicationPaused(true);  // saving fails again: logged, not thrown
    // Called by hand so that the quit save happens while the log can still be checked. The
    // session's destructor shuts the engine down again, so Shutdown has to bear a second call.
    game.engine.Shutdown();
    EXPECT_TRUE(log.Contains(LogType::Exception, "GameController: saving the player data failed"));
}

TEST_F(GameControllerTest, PauseSavesAtOnceAndResumeWritesNothing) {
    GameSession game(dir.PrefsFile());
    game.Start();
    game.Step();  // the first batch and its file write are done
    ASSERT_FALSE(game.Store().IsDirty());
    // Opens a second store on the same file, so it sees what was written to disk and not what the
    // session's store holds in memory.
    auto onDisk = [&] { return Platform::PreferenceStore(dir.PrefsFile()).GetInt("PlayerLevel"); };

    game.Data().SetPlayerLevel(7);
    // A resume without a pause before it. The new level 7 stays in the player data while the store
    // keeps 1, which shows that resuming does not save.
    game.engine.SetApplicationPaused(false);
    EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 1);
    EXPECT_FALSE(game.Store().IsDirty());

    game.engine.SetApplicationPaused(true);
    EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 7);
    EXPECT_EQ(onDisk(), 7);  // on disk without another frame: the app may be killed now
}

TEST_F(GameControllerTest, DoAfterInitializedWaitsForTheGateThenRunsAtOnce) {
    GameSession game(dir.PrefsFile());
    std::vector<std::string> calls;
    int initializedRaised = 0;
    // A lasting handler, unlike the ones DoAfterInitialized adds. It counts how often the event is
    // raised and is the one handler left when Count is checked.
    GameController::Initialized.Add([&] { ++initializedRaised; });
    GameController::DoAfterInitialized([&] { calls.push_back("first"); });
    GameController::DoAfterInitialized([&] { calls.push_back("second"); });
    EXPECT_TRUE(calls.empty());

    game.Start();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(initializedRaised, 1);
    EXPECT_EQ(GameController::Initialized.Count(), 1);  // the one-shot handlers are gone

    // The gate is open now, so the callback runs inside this call and is not queued.
    GameController::DoAfterInitialized([&] { calls.push_back("third"); });
    EXPECT_EQ(calls.back(), "third");
    // Raised again by hand: a one-shot handler that had stayed subscribed would push a fourth
    // entry.
    GameController::Initialized.Invoke();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(GameControllerTest, GateOfAnEarlierRunDoesNotCarryOver) {
    {
        // The inner block closes this session before the next one opens, as two engines must not
        // overlap.
        GameSession game(dir.PrefsFile());
        game.Start();
        EXPECT_TRUE(GameController::IsInitialized());
    }
    GameSession game(dir.PrefsFile());
    bool ran = false;
    GameController::DoAfterInitialized([&] { ran = true; });
    EXPECT_FALSE(ran);
    game.Start();
    EXPECT_TRUE(ran);
}

TEST_F(GameControllerTest, ProgressAndOneTimeGrantsSurviveARestartOnTheSameFile) {
    {
        GameSession game(dir.PrefsFile());
        GameController& controller = game.Start();
        EXPECT_EQ(game.Data().CurrencyAmount(), 50);
        EXPECT_EQ(game.Data().GemAmount(), 100);
        // Lets the saving of the grants finish first, so the changes below are separate from that
        // batch.
        game.Step(3);
        controller.SwitchSound(false);
        controller.SwitchVibration(false);
        game.Data().EarnCurrency(25);
        game.Data().SetPlayerLevel(3);
        // No frame after the changes: only the quit hook can save them.
    }
    {
        GameSession game(dir.PrefsFile());
        // Turned on before Start, so finding it off below proves that the stored switch was
        // applied and not merely left over from the first run.
        Platform::Haptics::SetEnabled(true);
        game.Start();
        EXPECT_FALSE(game.Store().IsDirty());  // nothing granted, nothing seeded, nothing changed
        EXPECT_EQ(game.Data().CurrencyAmount(), 75);
        EXPECT_EQ(game.Data().GemAmount(), 100);
        EXPECT_EQ(game.Data().PlayerLevel(), 3);
        EXPECT_FALSE(game.sound->IsOn());
        EXPECT_FALSE(Platform::Haptics::IsEnabled());
        // Spends the whole 50 + 25 = 75. The third launch then starts from a stored 0 with the
        // flag set, where a grant judged by the amount would wrongly pay 50 again.
        game.Data().PayCurrency(75);
    }
    GameSession game(dir.PrefsFile());
    game.Start();
    EXPECT_EQ(game.Data().CurrencyAmount(), 0);  // spent, and never granted again
    EXPECT_EQ(game.Data().GemAmount(), 100);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0);
}
