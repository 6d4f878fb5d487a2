/*
 * Drives PlayerStats, which ties a registry of typed stats to the preference store. A test first
 * puts saved entries in the store or extra stats in the registry, then calls Initialize, which
 * seeds absent keys, loads present ones and starts the save routine. Later changes mark stats
 * dirty, and SaveDirtyStats, called directly or by that routine, writes them back. PlayerStats
 * keeps its state in statics, so a test that initializes more than once calls ResetStatics in
 * between. The last test checks TempStats, which offers the same typed access with no store behind
 * it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "StatsTestSupport.h"
#include "stats/CollectionStats.h"
#include "stats/ScalarStats.h"
#include "stats/StatPreferences.h"

using namespace MorStats;
using Platform::LogType;
using TillerUtils::ObservableList;
namespace fs = std::filesystem;

namespace {

// Needs more than 32 bits and ends in a small odd part, so a detour through a 32-bit int or a
// float would change it and fail the comparisons.
constexpr std::int64_t kLongStart = (std::int64_t{1} << 40) + 3;
const std::int64_t kDateStart =
    Platform::TextFormat::ToTicks(Platform::TextFormat::DateTime{2024, 3, 7, 9, 5, 1});
// Must match the key the save routine is started under, letter for letter, because the running
// check looks it up by this text.
constexpr const char* kSaveRoutineKey = "MorStats::PlayerStats::SavePlayerStatsCoroutine";

// One stat of every kind, with defaults that differ from the typed reads' defaults.
StatRegistry MakeRegistry() {
    StatRegistry stats;
    stats.Emplace<IntStat>("Int", 0, 100, 10);
    stats.Emplace<FloatStat>("Float", 0.f, 1.f, 0.5f);
    stats.Emplace<StringStat>("String", "hello");
    stats.Emplace<BoolStat>("Bool", true);
    // The full 64-bit range, so clamping never interferes with the values the tests store or set.
    stats.Emplace<LongStat>("Long", std::numeric_limits<std::int64_t>::min(),
                            std::numeric_limits<std::int64_t>::max(), kLongStart);
    stats.Emplace<DateStat>("Date", kDateStart);
    // The default is JSON text. A bare array is accepted here, but the stat is saved in the
    // wrapped form {"_list":[1,2]}.
    stats.Emplace<ListStat<int>>("List", "[1,2]");
    return stats;
}

class PlayerStatsTest : public StatsTestSupport::StatsEngineTest {
protected:
    // Called by each test rather than during set-up, because what is in the store and the registry
    // at this moment decides whether a key is seeded or loaded.
    void Initialize() { PlayerStats::Initialize(stats); }
    // The same text is expected for a key that is missing and for one read as the wrong type; only
    // the exception type tells them apart.
    bool LoggedAccessFailure(const std::string& key) {
        return log.Contains(LogType::Error,
                            "[PlayerStats] : " + key + " does NOT exist in DefaultPlayerStats.");
    }

    // Built anew with the fixture for each test, so stats added or changed in one test do not
    // reach the next.
    StatRegistry stats = MakeRegistry();
};

}  // namespace

TEST_F(PlayerStatsTest, FirstStartSeedsEveryKeyWithItsDefaultAtOnce) {
    Initialize();
    EXPECT_EQ(Store().GetInt("Int"), 10);
    EXPECT_EQ(Store().GetFloat("Float"), 0.5f);
    EXPECT_EQ(Store().GetString("String"), "hello");
    // Bools and 64-bit values are read through StatPreferences, which keeps them as the int 0 or 1
    // and as decimal text. A date is stored as its tick count in the same long form.
    EXPECT_TRUE(StatPreferences::GetBool("Bool"));
    EXPECT_EQ(StatPreferences::GetLong("Long"), kLongStart);
    EXPECT_EQ(StatPreferences::GetLong("Date"), kDateStart);
    EXPECT_EQ(Store().GetString("List"), R"({"_list":[1,2]})");
    // Seeding has already written the defaults, so it must leave the stats clean; otherwise the
    // first save would write them all again.
    for (const auto& entry : stats)
        EXPECT_FALSE(entry.Stat->IsDirty()) << entry.Key;
    EXPECT_TRUE(TillerCoroutine::CoroutineController::IsCoroutineRunning(kSaveRoutineKey));
}

TEST_F(PlayerStatsTest, StoredEntriesAreLoadedUnclampedWithTheRegistryBounds) {
    // Above the registry maximum of 100 on purpose: loading takes the stored value as it is and
    // does not clamp it.
    Store().SetInt("Int", 500);
    Store().SetFloat("Float", 0.25f);
    Store().SetString("String", "stored");
    StatPreferences::SetBool("Bool", false);
    StatPreferences::SetLong("Long", -9);
    StatPreferences::SetLong("Date", 42);
    // A stored bare array loads as well as the wrapped form that saving produces.
    Store().SetString("List", "[7]");
    Initialize();

    EXPECT_EQ(PlayerStats::Get<std::int32_t>("Int"), 500);
    EXPECT_EQ(PlayerStats::GetMax<std::int32_t>("Int"), 100);
    EXPECT_EQ(PlayerStats::Get<float>("Float"), 0.25f);
    EXPECT_EQ(PlayerStats::Get<std::string>("String"), "stored");
    EXPECT_FALSE(PlayerStats::Get<bool>("Bool"));
    EXPECT_EQ(PlayerStats::Get<std::int64_t>("Long"), -9);
    EXPECT_EQ(PlayerStats::GetMin<std::int64_t>("Long"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(PlayerStats::Get<DateTime>("Date").Ticks, 42);
    EXPECT_EQ(PlayerStats::Get<ObservableList<int>>("List").Items(), std::vector<int>{7});
    EXPECT_EQ(PlayerStats::Get<std::string>("String"), "stored");

    // Set clamps 300 to 100 and compares that with the loaded 500, so it counts as a change even
    // though the request was out of range.
    EXPECT_TRUE(PlayerStats::Set<std::int32_t>("Int", 300));
    EXPECT_EQ(PlayerStats::Get<std::int32_t>("Int"), 100);
}

TEST_F(PlayerStatsTest, EntriesOfAnotherTypeLoadAsTheTypedDefault) {
    // Text that looks like a number is not parsed for an int stat. The result is the type's
    // default 0, not the registry default 10.
    Store().SetString("Int", "12");
    Store().SetString("Float", "0.75");
    Store().SetInt("String", 3);
    Store().SetFloat("Bool", 1.f);
    // A long is expected as decimal text, so even a plain int entry counts as another type.
    Store().SetInt("Long", 5);
    Initialize();
    EXPECT_EQ(PlayerStats::Get<std::int32_t>("Int"), 0);
    EXPECT_EQ(PlayerStats::Get<float>("Float"), 0.f);
    EXPECT_EQ(PlayerStats::Get<std::string>("String"), "");
    EXPECT_FALSE(PlayerStats::Get<bool>("Bool"));
    EXPECT_EQ(PlayerStats::Get<std::int64_t>("Long"), 0);
}

// An entry the stat cannot use is replaced at the next save; the file as it was is kept
// beside it first, and the log says which entries were reset to what.
TEST_F(PlayerStatsTest, UnusableEntriesAreNamedAndTheFileIsKeptBeforeTheyAreReset) {
    Store().SetString("Int", "12");
    Store().SetFloat("Bool", 1.f);
    Store().SetInt("Long", 5);
    Store().SetString("List", "[1,");
    Store().SetFloat("Float", 0.75f);  // of its own type: not reported
    // The entries must be in the file before Initialize runs, since the file is what gets copied.
    ASSERT_TRUE(Store().Save());
    const fs::path copy = fs::path(dir.PrefsFile().string() + ".bad-1");
    // Read before Initialize, so the copy is compared with the file as it was and not with
    // anything written later.
    std::ifstream before(dir.PrefsFile());
    const std::string savedText((std::istreambuf_iterator<char>(before)), {});

    log.Clear();
    Initialize();
    // Compared in order as well as in wording: Int, Bool, Long, List is the order in which the
    // registry received them. The scalars fall back to their type's default, while the list falls
    // back to its registry default in wrapped form.
    const std::vector<std::string> expected = {
        "PlayerStats: the saved Int held the string \"12\" where an int was expected; reset to 0",
        "PlayerStats: the saved Bool held the float 1 where a bool (the int 0 or 1) was "
        "expected; reset to False",
        "PlayerStats: the saved Long held the int 5 where a 64-bit integer (as decimal text) was "
        "expected; reset to 0",
        "PlayerStats: the saved List held the string \"[1,\" where valid JSON text was "
        "expected; reset to \"{\"_list\":[1,2]}\"",
    };
    std::vector<std::string> warnings;
    for (const Platform::LogEntry& entry : log.Entries()) {
        // rfind with position 0 tests for a prefix only. It leaves out warnings that begin with
        // "[PlayerStats] : ", such as the one about malformed list text.
        if (entry.type == LogType::Warning && entry.message.rfind("PlayerStats: ", 0) == 0)
            warnings.push_back(entry.message);
    }
    EXPECT_EQ(warnings, expected);
    // One error sums up all the reset entries, however many warnings came before it.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "(Int, Bool, Long, List)"));
    std::ifstream kept(copy);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), savedText);
    EXPECT_EQ(PlayerStats::Get<float>("Float"), 0.75f);
}

TEST_F(PlayerStatsTest, DatesSavedInTheBinaryFormAreConverted) {
    // The binary form keeps the kind in the top two bits and the ticks in the lower 62. The local
    // kind sets the sign bit, so such a stored value is negative.
    constexpr std::uint64_t kUtcKind = std::uint64_t{1} << 62;
    constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;
    struct Case {
        std::int64_t stored;
        std::int64_t loaded;
        bool defaultKept;
    };
    // Combined as unsigned so that the sign bit can be set without signed overflow, then cast back
    // to the type that is stored.
    const auto binary = [](std::uint64_t kind, std::int64_t ticks) {
        return static_cast<std::int64_t>(kind | static_cast<std::uint64_t>(ticks));
    };
    // Loading strips the kind and applies no zone offset, so local 42 loads as 42. The largest
    // date is below 2^62 and leaves the kind bits free. One tick more is out of range with no kind
    // to strip, and -1 has both kind bits set over ticks of 2^62 - 1, also too large.
    const Case cases[] = {
        {42, 42, false},
        {binary(kUtcKind, 42), 42, false},
        {binary(kLocalKind, 42), 42, false},
        {binary(kUtcKind, 3155378975999999999), 3155378975999999999, false},
        {3155378975999999999 + 1, kDateStart, true},  // no valid date either way
        {-1, kDateStart, true},
    };
    for (const Case& c : cases) {
        // Each case needs a start-up of its own: without the reset and a fresh registry, the date
        // loaded by the previous case could pass for this one's result.
        StatsTestSupport::ResetStatics();
        stats = MakeRegistry();
        StatPreferences::SetLong("Date", c.stored);
        log.Clear();
        Initialize();
        EXPECT_EQ(PlayerStats::Get<DateTime>("Date").Ticks, c.loaded) << c.stored;
        EXPECT_EQ(log.Contains(LogType::Warning, "[PlayerStats] : Date holds no valid date"),
                  c.defaultKept)
            << c.stored;
    }
}

TEST_F(PlayerStatsTest, MalformedStructuredTextKeepsTheDefaultAndTheStoredText) {
    Store().SetString("List", "[1,");
    Initialize();
    EXPECT_EQ(PlayerStats::Get<ObservableList<int>>("List").Items(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "[PlayerStats] : List holds malformed text"));
    // Falling back to the default does not mark the stat dirty, so this save leaves the malformed
    // text where it is.
    PlayerStats::SaveDirtyStats();
    EXPECT_EQ(Store().GetString("List"), "[1,");
}

TEST_F(PlayerStatsTest, UnknownStatKindStopsInitialize) {
    // Reports a type that none of the registered kinds use, so neither seeding nor loading can
    // find a match for it.
    struct OddStat : BaseStat {
        StatType GetStatType() const override { return typeid(char); }
    };
    stats.Add("Odd", std::make_unique<OddStat>());
    EXPECT_THROW(Initialize(), InvalidStatCastException);  // nothing stored: seeding fails

    StatsTestSupport::ResetStatics();
    // With an entry present the key takes the loading path, which has to refuse the kind too.
    Store().SetInt("Odd", 1);
    try {
        Initialize();
        FAIL() << "the odd stat was loaded";
    } catch (const InvalidStatCastException& e) {
        // The trailing space is part of the message and of the comparison.
        EXPECT_STREQ(e.what(), "Wrong Type char in default player data dictionary ");
    }
}

TEST_F(PlayerStatsTest, SaveDirtyStatsWritesOnlyTheStatsThatChanged) {
    Initialize();
    Store().SetInt("Int", 77);  // a clean stat must not overwrite this
    EXPECT_TRUE(PlayerStats::Set<float>("Float", 0.125f));
    EXPECT_TRUE(PlayerStats::Set<std::int64_t>("Long", -1));
    EXPECT_TRUE(PlayerStats::Set<DateTime>("Date", DateTime{7}));
    // Get hands out the live list, not a copy, so adding to it marks the stat dirty without any
    // call to Set.
    PlayerStats::Get<ObservableList<int>>("List").Add(3);
    EXPECT_FALSE(PlayerStats::Set<std::string>("String", "hello"));  // unchanged: stays clean

    PlayerStats::SaveDirtyStats();
    EXPECT_EQ(Store().GetInt("Int"), 77);
    EXPECT_EQ(Store().GetFloat("Float"), 0.125f);
    EXPECT_EQ(StatPreferences::GetLong("Long"), -1);
    EXPECT_EQ(StatPreferences::GetLong("Date"), 7);
    EXPECT_EQ(Store().GetString("List"), R"({"_list":[1,2,3]})");
    for (const auto& entry : stats)
        EXPECT_FALSE(entry.Stat->IsDirty()) << entry.Key;

    Store().SetFloat("Float", 0.9f);
    PlayerStats::SaveDirtyStats();  // now clean: nothing is written again
    EXPECT_EQ(Store().GetFloat("Float"), 0.9f);
}

TEST_F(PlayerStatsTest, AccessFailuresAreLoggedThenThrown) {
    Initialize();
    struct Case {
        const char* key;
        std::function<void()> access;
        bool notFound;
    };
    // Covers reads and writes on both failures. Asking for a 64-bit value from Int shows that even
    // a widening conversion is refused.
    const Case cases[] = {
        {"Missing", [] { PlayerStats::Get<std::int32_t>("Missing"); }, true},
        {"Missing", [] { PlayerStats::Set<bool>("Missing", true); }, true},
        {"Int", [] { PlayerStats::Get<float>("Int"); }, false},
        {"Int", [] { PlayerStats::Set<std::int64_t>("Int", 1); }, false},
        {"Bool", [] { PlayerStats::Get<std::string>("Bool"); }, false},
        {"List", [] { PlayerStats::Set<std::int32_t>("List", 1); }, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one error below belongs to this access alone.
        log.Clear();
        if (c.notFound)
            EXPECT_THROW(c.access(), StatNotFoundException) << c.key;
        else
            EXPECT_THROW(c.access(), InvalidStatCastException) << c.key;
        EXPECT_TRUE(LoggedAccessFailure(c.key)) << c.key;
        EXPECT_EQ(log.Count(LogType::Error), 1) << c.key;
    }
    // The refused accesses must leave the value at its default.
    EXPECT_EQ(PlayerStats::Get<std::int32_t>("Int"), 10);
}

TEST_F(PlayerStatsTest, BeforeInitializeNothingIsRegistered) {
    // HasStat answers quietly, whereas Get on the same key logs and throws.
    EXPECT_FALSE(PlayerStats::HasStat("Int"));
    EXPECT_THROW(PlayerStats::Get<std::int32_t>("Int"), StatNotFoundException);
    EXPECT_TRUE(LoggedAccessFailure("Int"));
    PlayerStats::SaveDirtyStats();  // a pause before start-up has nothing to save
    EXPECT_FALSE(Store().HasKey("Int"));

    Initialize();
    Store().DeleteAll();  // registered is what counts, not stored
    EXPECT_TRUE(PlayerStats::HasStat("Int"));
    EXPECT_FALSE(PlayerStats::HasStat("Missing"));
}

TEST_F(PlayerStatsTest, BoundsAreAnsweredOnlyForNumericTypes) {
    // Added before Initialize, which is when the registry is handed over.
    stats.Emplace<IntStat>("Level", 1, 2147483647);
    Initialize();
    EXPECT_EQ(PlayerStats::GetMin<std::int32_t>("Level"), 1);
    EXPECT_EQ(PlayerStats::GetMax<std::int32_t>("Level"), 2147483647);
    EXPECT_EQ(PlayerStats::GetMin<float>("Float"), 0.f);
    EXPECT_EQ(PlayerStats::GetMax<float>("Float"), 1.f);
    EXPECT_EQ(PlayerStats::GetMax<std::int64_t>("Long"), std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(PlayerStats::GetMin<float>("Int"), InvalidStatCastException);
    EXPECT_THROW(PlayerStats::GetMax<std::int32_t>("Missing"), StatNotFoundException);

    struct Case {
        std::function<void()> ask;
        const char* message;
    };
    // Each case asks with the stat's own type, so the refusal is about having no bounds and not
    // about a type mismatch.
    const Case cases[] = {
        {[] { PlayerStats::GetMin<std::string>("String"); }, "Given Type: string is NOT numerical"},
        {[] { PlayerStats::GetMax<bool>("Bool"); }, "Given Type: bool is NOT numerical"},
        {[] { PlayerStats::GetMax<DateTime>("Date"); }, "Given Type: DateTime is NOT numerical"},
    };
    for (const Case& c : cases) {
        try {
            c.ask();
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const CustomStatException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(PlayerStatsTest, SaveRoutineRunsOnTheNextFrameThenEvery15RealSeconds) {
    constexpr float kDt = 0.25f;
    // Stops scaled time, so a routine that waited on it would never reach its second save.
    engine.time().timeScale = 0;  // real time only
    Initialize();
    PlayerStats::Set<std::int32_t>("Int", 20);
    // Starting the routine does not save at once; the store still holds the seeded default.
    EXPECT_EQ(Store().GetInt("Int"), 10);
    Step(1, kDt);
    EXPECT_EQ(Store().GetInt("Int"), 20);

    PlayerStats::Set<std::int32_t>("Int", 30);
    Step(59, kDt);  // 14.75 s after the first save
    EXPECT_EQ(Store().GetInt("Int"), 20);
    // The 60th step completes 60 * 0.25 = 15 s. A step of 0.25 is exact in binary, so no rounding
    // error shifts the frame on which the save falls.
    Step(1, kDt);
    EXPECT_EQ(Store().GetInt("Int"), 30);

    PlayerStats::Set<std::int32_t>("Int", 40);
    Step(60, kDt);
    EXPECT_EQ(Store().GetInt("Int"), 40);
}

TEST_F(PlayerStatsTest, TempStatsGivesTypedAccessWithoutStoringOrLogging) {
    // Uses the same keys as the fixture's registry, which is never passed to PlayerStats here, so
    // a key reaching the store would have come from TempStats.
    StatRegistry temp = MakeRegistry();
    TempStats::Initialize(temp);
    EXPECT_TRUE(TempStats::Set<std::int32_t>("Int", 1000));
    EXPECT_EQ(TempStats::Get<std::int32_t>("Int"), 100);
    EXPECT_EQ(TempStats::GetMin<std::int32_t>("Int"), 0);
    EXPECT_THROW(TempStats::Get<float>("Int"), InvalidStatCastException);
    EXPECT_THROW(TempStats::Get<float>("Missing"), StatNotFoundException);
    EXPECT_THROW(TempStats::GetMax<std::string>("String"), InvalidStatCastException);
    // The failed accesses above throw the same exceptions as PlayerStats but leave no log entry.
    EXPECT_EQ(log.Entries().size(), 0u);
    // The temporary Int is changed by now, yet a save must not pick it up.
    PlayerStats::SaveDirtyStats();
    EXPECT_FALSE(Store().HasKey("Int"));
}
