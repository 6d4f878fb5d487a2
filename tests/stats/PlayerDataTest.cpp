/*
 * Covers the saved player data: the registry of stats with defaults and bounds, the clamped
 * setters and currency arithmetic, the tutorial record kept as JSON, and what survives a restart.
 * A value passes from PlayerData to its stat, which is marked dirty, then to the preference store
 * when dirty stats are saved, and at last to the file. Tests look at different points of that path
 * to show when a change moves on. The registry is static, so tests that run without the fixture
 * reset it themselves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "StatsTestSupport.h"
#include "stats/GameStatKeys.h"
#include "stats/ScalarStats.h"
#include "stats/StatPreferences.h"

using Brisa::Game::PlayerData;
using Brisa::Game::StatKeys;
using Brisa::Tutorial::ParseTutorialSaveData;
using Brisa::Tutorial::TutorialSaveData;
using Brisa::Tutorial::TutorialSequenceType;
using namespace MorStats;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

class PlayerDataTest : public StatsTestSupport::StatsEngineTest {
protected:
    // Not part of SetUp, so that a test can put values into the store before the stats read them.
    void Initialize() { PlayerStats::Initialize(PlayerData::Stats()); }
    PlayerData& Data() { return PlayerData::Instance(); }
};

}  // namespace

TEST(PlayerDataRegistry, HoldsEveryKeyWithItsKindAndDefaultInOrder) {
    StatsTestSupport::ResetStatics();
    enum Kind { Int, Bool, String };
    struct Expected {
        const char* key;
        Kind kind;
        int value;  // the default; for an int also its lower bound
    };
    // The order matters, as the loop below walks the registry and this table side by side. For a
    // Bool the value is 0 or 1; for a String it is not used.
    const Expected expected[] = {
        {"CurrencyAmount", Int, 0},
        {"GemAmount", Int, 0},
        {"StarterGemProvided", Bool, 0},
        {"PlayerLevel", Int, 1},
        {"FirstLevelCompleted", Bool, 1},
        {"IsStartCurrencyAdded", Bool, 0},
        {"VibrationEnabled", Bool, 1},
        {"SoundEnabled", Bool, 1},
        {"LeaderboardLeagueTypeIndex", Int, -1},
        {"LeaderboardPosition", Int, 1},
        {"LeaderboardScore", Int, 0},
        {"TutorialSaveData", String, 0},
        {"IncomeLevel", Int, 1},
        {"AttackSpeedLevel", Int, 1},
        {"WeaponLevel", Int, 1},
        {"ExperienceLevel", Int, 1},
        {"DragLevel", Int, 1},
        {"EndGameReachedCount", Int, 0},
        {"MergeTableSaveData", String, 0},
        {"BatterySaverEnabled", Bool, 0},
        {"LeaderboardPlacesToClimb", Int, 0},
    };
    // Stops the test if the sizes differ, which also keeps the index in the loop within the table.
    ASSERT_EQ(PlayerData::Stats().Count(), std::size(expected));
    EXPECT_EQ(PlayerData::TmpStats().Count(), 0u);
    std::size_t i = 0;
    for (const auto& [key, stat] : PlayerData::Stats()) {
        const Expected& e = expected[i++];
        SCOPED_TRACE(e.key);
        EXPECT_EQ(key, e.key);
        if (e.kind == Int) {
            auto* number = dynamic_cast<IntStat*>(stat.get());
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->Current(), e.value);
            // Each number's default is also its lowest value, so a setter cannot take it below
            // where a new player starts.
            EXPECT_EQ(number->Min(), e.value);
            EXPECT_EQ(number->Max(), kIntMax);
        } else if (e.kind == Bool) {
            auto* flag = dynamic_cast<BoolStat*>(stat.get());
            ASSERT_NE(flag, nullptr);
            EXPECT_EQ(flag->Current(), e.value == 1);
        } else {
            ASSERT_EQ(stat->GetStatType(), typeid(std::string));
            EXPECT_EQ(stat->Get<std::string>(), "");
        }
    }
}

TEST_F(PlayerDataTest, FreshInstallReadsTheDefaults) {
    Initialize();
    EXPECT_EQ(Data().PlayerLevel(), 1);
    EXPECT_EQ(Data().DragLevel(), 1);
    EXPECT_EQ(Data().CurrencyAmount(), 0);
    EXPECT_EQ(Data().LeaderboardLeagueIndex(), -1);
    EXPECT_TRUE(Data().VibrationEnabled());
    EXPECT_TRUE(Data().SoundEnabled());
    EXPECT_TRUE(Data().FirstLevelCompleted());
    EXPECT_FALSE(Data().IsStartCurrencyAdded());
    // Asks the store and the preference layer directly, past PlayerData, for the same defaults.
    EXPECT_EQ(Store().GetInt("LeaderboardLeagueTypeIndex"), -1);
    EXPECT_EQ(StatPreferences::GetBool("VibrationEnabled"), true);
}

TEST_F(PlayerDataTest, PropertiesClampToTheStatBounds) {
    Initialize();
    Data().SetLeaderboardLeagueIndex(-7);
    EXPECT_EQ(Data().LeaderboardLeagueIndex(), -1);
    Data().SetPlayerLevel(0);
    EXPECT_EQ(Data().PlayerLevel(), 1);
    Data().SetWeaponLevel(9);
    EXPECT_EQ(Data().WeaponLevel(), 9);
    // 9 differs from the current level 1, so that stat is dirty. Setting the player level to 0 was
    // clamped to 1, the value it already had, so nothing needs saving there.
    EXPECT_TRUE(PlayerData::Stats()[StatKeys::WeaponLevel].IsDirty());
    EXPECT_FALSE(PlayerData::Stats()[StatKeys::PlayerLevel].IsDirty());
}

TEST_F(PlayerDataTest, CurrencyAndGemOperations) {
    Initialize();
    enum Op { Pay, Earn, Set, EarnGem, PayGem };
    struct Case {
        int start;
        Op op;
        int argument;
        int expected;
    };
    // Currency calls use the size of the amount and ignore its sign: paying -30 from 100 leaves
    // 70, earning -30 gives 130. Results stop at 0 and at kIntMax. kIntMin is the hard case, since
    // its positive counterpart does not fit in an int: earning it must still give kIntMax, and
    // paying it 0. 16777217 is the first whole number a float cannot hold, so it arrives as
    // 16777216.
    const Case cases[] = {
        {100, Pay, -30, 70},
        {100, Earn, -30, 130},
        {100, Pay, 500, 0},
        {3, PayGem, 5, 0},
        {3, EarnGem, -2, 1},  // gems take the sign as given
        {3, PayGem, -2, 5},
        {100, Set, -5, 0},
        {0, Earn, 16777217, 16777216},       // the amount passes through a float
        {kIntMax - 10, Earn, 100, kIntMax},  // saturates instead of wrapping to a loss
        {50, Earn, kIntMin, kIntMax},
        {50, Pay, kIntMin, 0},
        {kIntMax, EarnGem, kIntMax, kIntMax},
        {5, PayGem, kIntMin, kIntMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " op " << c.op << " " << c.argument);
        bool gems = c.op == EarnGem || c.op == PayGem;
        // Each case sets its own starting balance, so the cases do not depend on one another.
        gems ? Data().SetGemAmount(c.start) : Data().SetCurrencyAmount(c.start);
        switch (c.op) {
            case Pay:
                Data().PayCurrency(c.argument);
                break;
            case Earn:
                Data().EarnCurrency(c.argument);
                break;
            case Set:
                Data().SetCurrencyAmount(c.argument);
                break;
            case EarnGem:
                Data().EarnGem(c.argument);
                break;
            case PayGem:
                Data().PayGem(c.argument);
                break;
        }
        EXPECT_EQ(gems ? Data().GemAmount() : Data().CurrencyAmount(), c.expected);
    }
}

TEST_F(PlayerDataTest, CurrencyChangesAreAnnouncedThroughTheRegistry) {
    Initialize();
    std::vector<int> seen;
    // The handler reads the balance back through PlayerData, so the test also shows that the new
    // value is in place before the change is announced.
    PlayerData::Stats()[StatKeys::CurrencyAmount].Changed.Add(
        [&] { seen.push_back(Data().CurrencyAmount()); });
    Data().EarnCurrency(50);
    // Paying nothing leaves the balance at 50 and must not be announced. Paying 80 then stops at
    // 0, so exactly two values are seen.
    Data().PayCurrency(0);
    Data().PayCurrency(80);
    EXPECT_EQ(seen, (std::vector<int>{50, 0}));
}

TEST(TutorialSaveDataJson, WritesFieldsInOrderAndReadsLeniently) {
    TutorialSaveData data;
    data.Sequences.push_back({TutorialSequenceType::MoveWithJoystickSequence, true, 0});
    data.Sequences.push_back({TutorialSequenceType::DragRaceSequence, false, 0});
    const std::string json = R"({"Sequences":[{"Id":1,"IsCompleted":true,"ActiveStepIndex":0},)"
                             R"({"Id":3,"IsCompleted":false,"ActiveStepIndex":0}]})";
    // Compares the exact text, so field order and spacing are part of the format. Ids are written
    // as numbers.
    EXPECT_EQ(Brisa::Tutorial::ToJson(data), json);
    EXPECT_EQ(ParseTutorialSaveData(json), data);
    EXPECT_TRUE(data.IsSequenceCompleted(TutorialSequenceType::MoveWithJoystickSequence));
    EXPECT_FALSE(data.IsSequenceCompleted(TutorialSequenceType::DragRaceSequence));
    // A sequence with no entry in the record counts as not completed.
    EXPECT_FALSE(data.IsSequenceCompleted(TutorialSequenceType::SwerveSequence));
    EXPECT_EQ(Brisa::Tutorial::ToJson(TutorialSaveData{}), R"({"Sequences":[]})");

    // Unknown fields are skipped and absent ones keep their defaults. The step index then stays -1
    // and the entry, though readable, is not valid.
    TutorialSaveData partial = ParseTutorialSaveData(R"({"Sequences":[{"Id":2,"Extra":1}]})");
    ASSERT_EQ(partial.Sequences.size(), 1u);
    EXPECT_EQ(partial.Sequences[0].Id, TutorialSequenceType::SwerveSequence);
    EXPECT_EQ(partial.Sequences[0].ActiveStepIndex, -1);
    EXPECT_FALSE(partial.Sequences[0].IsValid());
    // An object without sequences parses without an exception; the record is just not valid.
    EXPECT_FALSE(ParseTutorialSaveData("{}").IsValid());
}

TEST(TutorialSaveDataJson, RejectsMalformedRecords) {
    // Each text breaks one thing: the syntax, the top-level type, the type of the list or of an
    // entry, or a field's type or range. 4294967296 is 2 to the power of 32, which would turn into
    // 0 if cut down to 32 bits, so it has to be refused before any narrowing.
    for (const char* text :
         {"{oops", "[]", "5", R"({"Sequences":{}})", R"({"Sequences":[5]})",
          R"({"Sequences":[{"Id":"1"}]})", R"({"Sequences":[{"Id":300}]})",
          R"({"Sequences":[{"Id":1.5}]})", R"({"Sequences":[{"IsCompleted":1}]})",
          R"({"Sequences":[{"ActiveStepIndex":4294967296}]})"}) {
        EXPECT_THROW(ParseTutorialSaveData(text), std::invalid_argument) << text;
    }
}

TEST_F(PlayerDataTest, TutorialRecordIsReadOnceAndStoredOnlyWhenSaved) {
    Initialize();
    TutorialSaveData& record = Data().TutorialSaveData();
    EXPECT_FALSE(record.IsValid());
    // Reading the record for the first time must not mark the stat as changed.
    EXPECT_FALSE(PlayerData::Stats()[StatKeys::TutorialSaveData].IsDirty());

    // The record is edited in place through the reference. The stat's text follows only when
    // SaveTutorialSaveData is called, and the store follows later still, when dirty stats are
    // saved.
    record.Sequences.push_back({TutorialSequenceType::SwerveSequence, true, 2});
    Data().SaveTutorialSaveData();
    EXPECT_EQ(&Data().TutorialSaveData(), &record);
    EXPECT_EQ(PlayerStats::Get<std::string>(StatKeys::TutorialSaveData),
              R"({"Sequences":[{"Id":2,"IsCompleted":true,"ActiveStepIndex":2}]})");
    EXPECT_EQ(Store().GetString("TutorialSaveData"), "");  // until the next batch
    PlayerStats::SaveDirtyStats();
    EXPECT_EQ(Store().GetString("TutorialSaveData"),
              R"({"Sequences":[{"Id":2,"IsCompleted":true,"ActiveStepIndex":2}]})");
}

TEST_F(PlayerDataTest, MalformedTutorialRecordStartsFreshAndKeepsTheStoredText) {
    const std::string broken = R"({"Sequences":[{"Id":"one"}]})";
    // The bad text is saved to the file before the stats are initialized, so it is met just as it
    // would be at a start of the game.
    Store().SetString("TutorialSaveData", broken);
    ASSERT_TRUE(Store().Save());
    Initialize();
    TutorialSaveData& record = Data().TutorialSaveData();
    EXPECT_FALSE(record.IsValid());
    EXPECT_TRUE(log.Contains(Platform::LogType::Warning, "TutorialSaveData"));
    // Opens the kept copy as a preference store of its own and reads the bad text from it.
    EXPECT_EQ(Platform::PreferenceStore(dir.PrefsFile().string() + ".bad-1")
                  .GetString("TutorialSaveData"),
              broken)
        << "a copy of the file is kept before the record is next saved";
    EXPECT_EQ(&Data().TutorialSaveData(), &record);
    // The fresh record has not been saved by anyone, so the stat is not dirty and the stored text
    // must stay as it was.
    PlayerStats::SaveDirtyStats();
    EXPECT_EQ(Store().GetString("TutorialSaveData"), broken);

    // Only an explicit save replaces the bad text, and the result can be parsed again.
    record.Sequences.push_back({TutorialSequenceType::DragRaceSequence, true, 0});
    Data().SaveTutorialSaveData();
    PlayerStats::SaveDirtyStats();
    EXPECT_TRUE(ParseTutorialSaveData(Store().GetString("TutorialSaveData"))
                    .IsSequenceCompleted(TutorialSequenceType::DragRaceSequence));
}

TEST(PlayerDataRestart, SavedProgressSurvivesARestartOnTheSameFile) {
    // Declared outside both blocks, so the file outlives the first engine and the second one can
    // read it.
    StatsTestSupport::TempDir dir;
    Platform::ScopedLogCapture log;
    StatsTestSupport::ResetStatics();
    {
        Platform::Engine engine;
        engine.AddSystem<Platform::PreferencesSystem>(dir.PrefsFile());
        PlayerStats::Initialize(PlayerData::Stats());
        PlayerData& data = PlayerData::Instance();
        data.EarnCurrency(50);
        data.SetPlayerLevel(4);
        data.SetSoundEnabled(false);
        data.TutorialSaveData().Sequences.push_back(
            {TutorialSequenceType::MoveWithJoystickSequence, true, 1});
        data.SaveTutorialSaveData();
        engine.Step(1.0f / 60);  // the first batch, then the file at the end of the frame
        // Set after the only frame of this run, so it has no later frame to carry it to the file
        // before the engine is destroyed.
        data.SetDragLevel(3);
        PlayerStats::SaveDirtyStats();  // as the quit hook does
    }
    // Clears what is held in memory, so the values read below have to come from the file.
    StatsTestSupport::ResetStatics();
    {
        Platform::Engine engine;
        engine.AddSystem<Platform::PreferencesSystem>(dir.PrefsFile());
        PlayerStats::Initialize(PlayerData::Stats());
        PlayerData& data = PlayerData::Instance();
        EXPECT_EQ(data.CurrencyAmount(), 50);
        EXPECT_EQ(data.PlayerLevel(), 4);
        EXPECT_FALSE(data.SoundEnabled());
        // Vibration was not touched in the first run and must come back as its default, unlike the
        // sound setting next to it.
        EXPECT_TRUE(data.VibrationEnabled());
        EXPECT_EQ(data.DragLevel(), 3);
        EXPECT_TRUE(data.TutorialSaveData().IsSequenceCompleted(
            TutorialSequenceType::MoveWithJoystickSequence));
    }
    // Leaves no stats behind for the tests that follow.
    StatsTestSupport::ResetStatics();
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
}
