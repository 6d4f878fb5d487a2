/*
 * Tests the preference store against real files, each test in its own directory. Most tests follow
 * one path: set values, save, then open a second store on the same file to see what really reached
 * the disk. Others put obstacles or damaged content where the store expects its file, and check
 * the log, the dirty flag and the names beside the original: ".tmp" for a save in progress,
 * ".bad-N" for a file set aside or copied. A log capture has to exist before the store whose
 * loading messages it should catch.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, so contents can be compared exactly. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before a
// store opens the file.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The += operator appends without a separator, unlike /, so "prefs.json" with ".tmp" gives
// "prefs.json.tmp" in the same directory.
fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// Gives each test a fresh, empty directory of its own and removes it afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test and process id together keep tests that run at the same time in separate
        // processes out of each other's directory.
        std::string name = std::string("brisa-") + info->test_suite_name() + "-" + info->name() +
                           "-" + std::to_string(::getpid());
        for (char& c : name) {
            // Parameterized tests have slashes in their names, as in
            // "Cases/BadPreferenceFileTest". Left in, they would turn the one directory into
            // nested ones, and TearDown would leave the outer ones behind.
            if (c == '/') {
                c = '_';
            }
        }
        _dir = fs::temp_directory_path() / name;
        // An earlier run that crashed may have left a directory of the same name, and its files
        // would be loaded as preferences.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    const fs::path& Dir() const { return _dir; }
    fs::path PrefsPath() const { return _dir / "prefs.json"; }

private:
    fs::path _dir;
};

using PreferenceStoreTest = TempDirTest;

using Stored = std::variant<int, float, std::string>;

// The alternative held by the value decides which setter writes the entry and which getter reads
// it back.
struct RoundTripCase {
    std::string key;
    Stored value;
};

TEST_F(PreferenceStoreTest, EveryTypeRoundTripsExactlyAcrossReopen) {
    const std::vector<RoundTripCase> cases = {
        {"Zero", 0},
        {"Negative", -1},
        {"IntMin", std::numeric_limits<int>::min()},
        {"IntMax", std::numeric_limits<int>::max()},
        {"Tenth", 0.1f},
        {"Tiny", 1e-7f},
        {"Huge", 3.4e38f},
        {"FloatMax", std::numeric_limits<float>::max()},
        {"Denormal", std::numeric_limits<float>::denorm_min()},
        // Its shortest decimal, read as a double and narrowed, rounds to the neighbour.
        {"RoundingTie", std::bit_cast<float>(std::uint32_t{0x15ae43fd})},
        {"NegativeFloat", -2.75f},
        {"Empty", std::string()},
        {"Unicode", std::string("a\xc3\xb1o \xe2\x82\xac")},
        {"Escapes", std::string("quote\" backslash\\ newline\n tab\t")},
        {"key with spaces/and.dots", std::string("x")},
    };
    {
        PreferenceStore store(PrefsPath());
        for (const auto& c : cases) {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // The visitor is compiled once for each alternative, and if constexpr drops
                    // the branches whose setter would not fit the type.
                    if constexpr (std::is_same_v<T, int>) {
                        store.SetInt(c.key, v);
                    } else if constexpr (std::is_same_v<T, float>) {
                        store.SetFloat(c.key, v);
                    } else {
                        store.SetString(c.key, v);
                    }
                },
                c.value);
        }
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reopened(PrefsPath());
    // Loading fills the store without counting as a change; otherwise each start would rewrite the
    // file.
    EXPECT_FALSE(reopened.IsDirty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(reopened.HasKey(c.key));
        if (const int* i = std::get_if<int>(&c.value)) {
            // 12345 is not among the stored values, so falling back to the default cannot pass for
            // a successful read.
            EXPECT_EQ(reopened.GetInt(c.key, 12345), *i);
        } else if (const float* f = std::get_if<float>(&c.value)) {
            // Comparing the bit patterns allows no tolerance: the smallest denormal has pattern 1
            // and must come back as 1, not as 0 or 2. A failure also prints the exact bits.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.GetFloat(c.key, 12345.f)),
                      std::bit_cast<std::uint32_t>(*f));
        } else {
            EXPECT_EQ(reopened.GetString(c.key, "default"), std::get<std::string>(c.value));
        }
    }
}

TEST_F(PreferenceStoreTest, WritesTheDocumentedFormatWithSortedKeys) {
    PreferenceStore store(PrefsPath());
    store.SetFloat("Volume", 0.5f);
    store.SetString("Name", "x");
    store.SetInt("CurrencyAmount", 50);
    ASSERT_TRUE(store.Save());

    const std::string text = ReadText(PrefsPath());
    // Comparing parsed documents ignores whitespace and key order, so the order is checked on the
    // raw text below. The keys were set as Volume, Name, CurrencyAmount, which shows that the file
    // is sorted and does not follow insertion.
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json::parse(R"({"format": 1, "entries": {
        "CurrencyAmount": {"int": 50}, "Name": {"string": "x"}, "Volume": {"float": 0.5}}})"));
    EXPECT_LT(text.find("\"format\""), text.find("\"entries\""));
    EXPECT_LT(text.find("CurrencyAmount"), text.find("Name"));
    EXPECT_LT(text.find("Name"), text.find("Volume"));
}

TEST_F(PreferenceStoreTest, MissingOrOtherTypedEntriesGiveTheDefault) {
    ScopedLogCapture log;
    PreferenceStore store(PrefsPath());
    EXPECT_TRUE(log.Entries().empty()) << "a missing file is not worth a message";
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_EQ(store.GetInt("Coins", 3), 3);
    EXPECT_EQ(store.GetInt("Coins"), 0);

    store.SetInt("Coins", 5);
    store.SetFloat("Volume", 0.25f);
    store.SetString("Name", "Ana");
    // The getters do not convert: an int 5 read as a float gives the caller's default, not 5.0,
    // and a string is not parsed as a number.
    EXPECT_EQ(store.GetFloat("Coins", 2.f), 2.f);
    EXPECT_EQ(store.GetString("Coins", "none"), "none");
    EXPECT_EQ(store.GetInt("Volume", 7), 7);
    EXPECT_EQ(store.GetString("Volume"), "");
    EXPECT_EQ(store.GetInt("Name", -4), -4);
    EXPECT_EQ(store.GetFloat("Name"), 0.f);

    // A key has one entry whatever its type, so storing a string under "Coins" drops the int 5.
    store.SetString("Coins", "many");
    EXPECT_EQ(store.GetInt("Coins", -1), -1) << "a setter replaces the old type";
    EXPECT_EQ(store.GetString("Coins"), "many");
}

TEST_F(PreferenceStoreTest, DeletesArePersistedBySave) {
    {
        PreferenceStore store(PrefsPath());
        store.SetInt("A", 1);
        store.SetInt("B", 2);
        store.SetString("C", "three");
        ASSERT_TRUE(store.Save());
        // The key is gone from memory at once, but the file still holds it until the second save.
        store.DeleteKey("A");
        EXPECT_FALSE(store.HasKey("A"));
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(PrefsPath());
        EXPECT_FALSE(store.HasKey("A"));
        EXPECT_EQ(store.GetInt("B"), 2);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("B"));
        ASSERT_TRUE(store.Save());
    }
    // The third store sees what the DeleteAll and save of the second one left on disk. "C" was
    // never deleted by name, so its absence comes from DeleteAll.
    PreferenceStore store(PrefsPath());
    EXPECT_FALSE(store.HasKey("B"));
    EXPECT_FALSE(store.HasKey("C"));
}

TEST_F(PreferenceStoreTest, DirtyTracksUnsavedChanges) {
    PreferenceStore store(PrefsPath());
    EXPECT_FALSE(store.IsDirty());
    store.DeleteKey("Absent");
    store.DeleteAll();
    EXPECT_FALSE(store.IsDirty()) << "deleting nothing changes nothing";

    store.SetInt("A", 1);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_FALSE(store.IsDirty());
    ASSERT_TRUE(fs::exists(PrefsPath()));

    // The file is removed behind the store's back to make a write visible: if a clean store saved
    // anyway, the file would reappear. Having nothing to save counts as success, so the call still
    // returns true.
    fs::remove(PrefsPath());
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_FALSE(fs::exists(PrefsPath())) << "a clean store must not write";

    // Deleting a key that exists is a change and must reach the disk, unlike the deletion of an
    // absent key above.
    store.DeleteKey("A");
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(PreferenceStoreTest, NonFiniteFloatsAreRejectedAndLogged) {
    PreferenceStore store(PrefsPath());
    store.SetFloat("Volume", 1.5f);
    // Saving first makes the store clean, so the loop can see that a rejected value does not mark
    // it dirty.
    ASSERT_TRUE(store.Save());
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        ScopedLogCapture log;
        // The whole call is refused: the old 1.5 stays and the error names the key. JSON has no
        // notation for NaN or infinity, so such a value could not be written to the file as a
        // number.
        store.SetFloat("Volume", bad);
        EXPECT_TRUE(log.Contains(LogType::Error, "'Volume'"));
        EXPECT_EQ(store.GetFloat("Volume"), 1.5f);
        EXPECT_FALSE(store.IsDirty());
    }
}

TEST_F(PreferenceStoreTest, SaveInterruptedBeforeRenameKeepsTheOldFile) {
    PreferenceStore store(PrefsPath());
    store.SetInt("Coins", 10);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadText(PrefsPath());

    store.SetInt("Coins", 20);
    // The fault stops the save after the temporary file exists and before it takes the real name.
    // That is the point where a crash would leave both files on disk.
    store.SetSaveFaultForTesting(PreferenceStore::SaveStage::BeforeRename);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(fs::exists(WithSuffix(PrefsPath(), ".tmp"))) << "the crash left it behind";
    EXPECT_EQ(ReadText(PrefsPath()), before);

    ScopedLogCapture log;
    // A second store on the same path plays the restarted program. It reads 10 from the real file
    // and does not take the 20 from the leftover ".tmp", nor report an error about it.
    PreferenceStore afterCrash(PrefsPath());
    EXPECT_EQ(afterCrash.GetInt("Coins"), 10);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    afterCrash.SetInt("Coins", 30);
    ASSERT_TRUE(afterCrash.Save());
    // The next good save uses the same temporary name, so the leftover does not block it and is
    // gone after the rename.
    EXPECT_FALSE(fs::exists(WithSuffix(PrefsPath(), ".tmp")));
    EXPECT_EQ(PreferenceStore(PrefsPath()).GetInt("Coins"), 30);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsTheOldFileAndGivesTheReason) {
    PreferenceStore store(PrefsPath());
    store.SetInt("Coins", 10);
    ASSERT_TRUE(store.Save());
    // A directory where the temporary file belongs makes the write fail.
    fs::create_directories(WithSuffix(PrefsPath(), ".tmp") / "occupied");

    ScopedLogCapture log;
    store.SetInt("Coins", 20);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogType::Error, PrefsPath().string()));
    EXPECT_TRUE(log.Contains(LogType::Error, "Is a directory"));
    // The value stays marked as unsaved, so a later SaveIfDirty tries again.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(PreferenceStore(PrefsPath()).GetInt("Coins"), 10);
}

TEST_F(PreferenceStoreTest, ASaveFailingEveryFrameIsLoggedOnceUntilItWorksAgain) {
    PreferenceStore store(PrefsPath());
    store.SetInt("Coins", 10);
    ASSERT_TRUE(store.Save());
    // The entry inside keeps the ".tmp" directory from being empty, so a plain remove of that name
    // would fail as well.
    const fs::path blocker = WithSuffix(PrefsPath(), ".tmp") / "occupied";
    fs::create_directories(blocker);

    ScopedLogCapture log;
    store.SetInt("Coins", 20);
    // A failed save leaves the store dirty, so each of the five calls really tries to write and
    // returns false. Just the first one logs, which keeps a full disk from flooding the log at
    // frame rate.
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_FALSE(store.SaveIfDirty());
    EXPECT_EQ(log.Count(LogType::Error), 1);

    // Removing the parent takes away the ".tmp" directory itself, not just the entry inside, so
    // the temporary file can be created again.
    fs::remove_all(blocker.parent_path());
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_TRUE(log.Contains(LogType::Log, "again"));
    EXPECT_EQ(PreferenceStore(PrefsPath()).GetInt("Coins"), 20);
    // The good save in between has ended the silence, so the same obstacle gives a second error:
    // one from the loop and one from here.
    fs::create_directories(blocker);
    store.SetInt("Coins", 30);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogType::Error), 2) << "a failure after a good save is news again";
}

TEST_F(PreferenceStoreTest, KeepCopyOfFileCopiesWhatIsOnDiskToTheNextFreeName) {
    PreferenceStore store(PrefsPath());
    {
        ScopedLogCapture log;
        // Without a file there is nothing to copy, so the result is an empty path and nothing is
        // logged.
        EXPECT_TRUE(store.KeepCopyOfFile("no file yet").empty());
        EXPECT_TRUE(log.Entries().empty());
    }
    store.SetInt("Coins", 10);
    ASSERT_TRUE(store.Save());
    const std::string saved = ReadText(PrefsPath());
    store.SetInt("Coins", 11);  // not on disk: the copy is of the file, not of the store

    ScopedLogCapture log;
    // The original stays in place, unlike a bad file found at loading, which is moved. The second
    // call finds ".bad-1" taken and goes on to ".bad-2".
    EXPECT_EQ(store.KeepCopyOfFile("Coins was reset"), WithSuffix(PrefsPath(), ".bad-1"));
    EXPECT_EQ(store.KeepCopyOfFile("again"), WithSuffix(PrefsPath(), ".bad-2"));
    EXPECT_EQ(ReadText(WithSuffix(PrefsPath(), ".bad-1")), saved);
    EXPECT_EQ(ReadText(PrefsPath()), saved);
    EXPECT_TRUE(log.Contains(LogType::Error, "Coins was reset"));
    EXPECT_TRUE(log.Contains(LogType::Error, WithSuffix(PrefsPath(), ".bad-1").string()));
}

TEST_F(PreferenceStoreTest, SaveCreatesMissingDirectoriesButFailsUnderAFile) {
    const fs::path nested = Dir() / "a" / "b" / "prefs.json";
    PreferenceStore store(nested);
    store.SetInt("Coins", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(nested).GetInt("Coins"), 1);

    // A regular file cannot have children, so no directory can be created below "blocker". The
    // save has to report that instead of throwing.
    WriteText(Dir() / "blocker", "a regular file");
    const fs::path impossible = Dir() / "blocker" / "sub" / "prefs.json";
    ScopedLogCapture log;
    PreferenceStore blocked(impossible);
    blocked.SetInt("Coins", 1);
    EXPECT_FALSE(blocked.Save());
    EXPECT_TRUE(log.Contains(LogType::Error, impossible.string()));
    EXPECT_TRUE(log.Contains(LogType::Error, "Not a directory"));
}

// The name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores. The problem is a fragment that the logged message must contain, not the whole
// message.
struct BadFileCase {
    const char* name;
    std::string content;
    std::string problem;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadFileCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

class BadPreferenceFileTest : public TempDirTest,
                              public ::testing::WithParamInterface<BadFileCase> {};

// The damaged file is written before the store is built, because the constructor does the reading,
// the moving and the logging. Its bytes must survive unchanged under the new name, so that a user
// can still repair them.
TEST_P(BadPreferenceFileTest, IsMovedAsideWithAMessageAndTheStoreStartsEmpty) {
    const BadFileCase& c = GetParam();
    WriteText(PrefsPath(), c.content);
    const fs::path aside = WithSuffix(PrefsPath(), ".bad-1");

    ScopedLogCapture log;
    PreferenceStore store(PrefsPath());
    ASSERT_EQ(log.Count(LogType::Error), 1);
    const std::string& message = log.Entries().front().message;
    // The closing quote matters: the new name starts with the old path, so without it
    // "prefs.json.bad-1" alone would satisfy this check.
    EXPECT_NE(message.find(PrefsPath().string() + "'"), std::string::npos) << message;
    EXPECT_NE(message.find(aside.string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;

    EXPECT_EQ(ReadText(aside), c.content);
    EXPECT_FALSE(fs::exists(PrefsPath()));
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_FALSE(store.IsDirty());

    // The store must stay usable after the bad file has gone: the save creates a new file under
    // the old name, and reading it back adds no second error.
    store.SetInt("Coins", 7);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(PrefsPath()).GetInt("Coins"), 7);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

// Some cases sit just past a limit: 2147483648 and -2147483649 are one beyond the 32-bit range.
// 1e39 fits a double but not a float, so the entry check refuses it, while 1e999 overflows a
// double and fails in the parser. The truncated text has 40 bytes, so its end is reported at byte
// 41.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPreferenceFileTest,
    ::testing::Values(
        BadFileCase{"Garbage", "garbage!", "invalid JSON at byte 1"},
        BadFileCase{"Empty", "", "invalid JSON at byte 1"},
        BadFileCase{
            "Truncated", R"({"format":1,"entries":{"Coins":{"int":5})",
            "invalid JSON at byte 41: syntax error while parsing object - unexpected end of input"},
        BadFileCase{"NumberOverflow", R"({"format":1,"entries":{"V":{"float":1e999}}})",
                    "number overflow"},
        BadFileCase{"TopLevelArray", "[1, 2]", "top level is not a JSON object"},
        BadFileCase{"MissingFormat", R"({"entries":{}})", "\"format\" is missing"},
        BadFileCase{"NewerFormat", R"({"format":2,"entries":{}})", "\"format\" is 2"},
        BadFileCase{"EntriesNotAnObject", R"({"format":1,"entries":[]})",
                    "\"entries\" is missing or not an object"},
        BadFileCase{"UnknownType", R"({"format":1,"entries":{"Flag":{"bool":true}}})",
                    "entry 'Flag' has unknown type 'bool'"},
        BadFileCase{"TwoTypes", R"({"format":1,"entries":{"A":{"int":1,"float":2}}})",
                    "entry 'A' is not an object with exactly one typed value"},
        BadFileCase{"BareValue", R"({"format":1,"entries":{"A":5}})", "entry 'A' is not an object"},
        BadFileCase{"IntAsString", R"({"format":1,"entries":{"Coins":{"int":"50"}}})",
                    "entry 'Coins' has a string where a 32-bit int was expected"},
        BadFileCase{"IntFraction", R"({"format":1,"entries":{"Coins":{"int":1.5}}})",
                    "entry 'Coins' has 1.5 where a 32-bit int"},
        BadFileCase{"IntTooBig", R"({"format":1,"entries":{"Coins":{"int":2147483648}}})",
                    "entry 'Coins' has 2147483648 where a 32-bit int"},
        BadFileCase{"IntTooSmall", R"({"format":1,"entries":{"Coins":{"int":-2147483649}}})",
                    "entry 'Coins' has -2147483649 where a 32-bit int"},
        BadFileCase{"FloatOutOfRange", R"({"format":1,"entries":{"V":{"float":1e39}}})",
                    "entry 'V' has 1e+39 where a float was expected"},
        BadFileCase{"IntAsObject", R"({"format":1,"entries":{"Coins":{"int":{}}}})",
                    "entry 'Coins' has an object where a 32-bit int"},
        BadFileCase{"FloatAsNull", R"({"format":1,"entries":{"V":{"float":null}}})",
                    "entry 'V' has a null where a float"},
        BadFileCase{"StringAsNumber", R"({"format":1,"entries":{"Name":{"string":3}}})",
                    "entry 'Name' has 3 where a string"}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

using BadPreferenceFileHistoryTest = TempDirTest;

// Only regular files are read: a FIFO would block the start for ever and a device (or a
// link to one) would be read until memory runs out.
TEST_F(BadPreferenceFileHistoryTest, WhatIsNotARegularFileOfSaneSizeIsSetAsideUnread) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* problem;
    };
    const Case cases[] = {
        {"Fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "is not a regular file"},
        {"LinkToDevZero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "is not a regular file"},
        {"Oversized",
         [](const fs::path& file) {
             WriteText(file, "{}");
             // Growing the file to one byte over the limit tests the boundary without building 16
             // MiB of text in memory.
             fs::resize_file(file, PreferenceStore::MaxFileSize + 1);
         },
         "more than the 16777216"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test directory, so it is emptied each time; otherwise ".bad-1" would
        // be taken and the next file would go to ".bad-2".
        fs::remove_all(Dir());
        fs::create_directories(Dir());
        c.make(PrefsPath());
        ScopedLogCapture log;
        PreferenceStore store(PrefsPath());
        ASSERT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, c.problem)) << log.Entries().front().message;
        // symlink_status does not follow links, so for the second case this looks at the moved
        // link and not at /dev/zero.
        EXPECT_TRUE(fs::exists(fs::symlink_status(WithSuffix(PrefsPath(), ".bad-1"))));
        store.SetInt("Coins", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(PrefsPath()).GetInt("Coins"), 1);
    }
}

TEST_F(BadPreferenceFileHistoryTest, TheMessageQuotesOnlyAShortExcerptOfTheFile) {
    const std::string huge(5'000'000, 'x');
    // Three ways for file content to get into a message: a string that never ends, a string where
    // an int belongs, and a number with an endless exponent. Quoted in full, each would put about
    // five million characters into the log.
    for (const std::string& text :
         {R"({"format":1,"entries":{"A":{"string":")" + huge,
          R"({"format":1,"entries":{"A":{"int":")" + huge + "\"}}}",
          R"({"format":1,"entries":{"A":{"float":1e)" + std::string(5'000'000, '9') + "}}}"}) {
        fs::remove_all(Dir());
        fs::create_directories(Dir());
        WriteText(PrefsPath(), text);
        ScopedLogCapture log;
        PreferenceStore store(PrefsPath());
        ASSERT_EQ(log.Count(LogType::Error), 1);
        // Two paths plus 300 characters leave room for the fixed wording and a short excerpt. The
        // limit depends on the path length because the temp directory differs between machines.
        const std::string& message = log.Entries().front().message;
        // The file is named twice (where it was and where it went).
        EXPECT_LT(message.size(), 2 * PrefsPath().string().size() + 300) << message.substr(0, 600);
    }
}

TEST_F(BadPreferenceFileHistoryTest, ASecondBadFileDoesNotOverwriteTheFirst) {
    const fs::path first = WithSuffix(PrefsPath(), ".bad-1");
    const fs::path second = WithSuffix(PrefsPath(), ".bad-2");
    WriteText(PrefsPath(), "first garbage");
    { PreferenceStore store(PrefsPath()); }
    // The store above has already moved the first file to ".bad-1" while it was constructed, so
    // the path is free for a second damaged file.
    WriteText(PrefsPath(), "{\"second\": ");

    ScopedLogCapture log;
    PreferenceStore store(PrefsPath());
    EXPECT_TRUE(log.Contains(LogType::Error, second.string()));
    EXPECT_EQ(ReadText(first), "first garbage");
    EXPECT_EQ(ReadText(second), "{\"second\": ");
}

TEST_F(BadPreferenceFileHistoryTest, AnUnreadableFileIsMovedAsideToo) {
    // A directory under the file's name can be renamed like a file, which frees the path, so the
    // save at the end can create a regular file there.
    fs::create_directories(PrefsPath());
    ScopedLogCapture log;
    PreferenceStore store(PrefsPath());
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot be read: Is a directory"));
    EXPECT_TRUE(fs::is_directory(WithSuffix(PrefsPath(), ".bad-1")));
    store.SetInt("Coins", 1);
    EXPECT_TRUE(store.Save());
}

}  // namespace
