// Kills a process that saves batches of player data in a loop, at pseudo-random moments,
// and checks after every kill that the saved file holds one whole batch: the last one that
// finished, never a mix of two and never nothing.
//
// Environment, for longer runs:
//   BRISA_STATS_CRASH_KILLS  number of kills (default 200)
//   BRISA_STATS_CRASH_SEED   seed of the kill moments (default 20240307)

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "StatsTestSupport.h"
#include "platform/prefs/PreferenceStore.h"
#include "stats/GameStatKeys.h"
#include "stats/TutorialSaveData.h"

using Brisa::Game::PlayerData;
using Brisa::Game::StatKeys;
using MorStats::PlayerStats;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string_view> kIntKeys = {
    StatKeys::CurrencyAmount,      StatKeys::GemAmount,
    StatKeys::PlayerLevel,         StatKeys::LeaderboardLeagueTypeIndex,
    StatKeys::LeaderboardPosition, StatKeys::LeaderboardScore,
    StatKeys::IncomeLevel,         StatKeys::AttackSpeedLevel,
    StatKeys::WeaponLevel,         StatKeys::ExperienceLevel,
    StatKeys::DragLevel,           StatKeys::EndGameReachedCount,
};
const std::vector<std::string_view> kBoolKeys = {
    StatKeys::StarterGemProvided, StatKeys::FirstLevelCompleted, StatKeys::IsStartCurrencyAdded,
    StatKeys::VibrationEnabled,   StatKeys::SoundEnabled,
};
constexpr int kChildBatchLimit = 1'000'000;  // a child the parent forgot stops by itself

long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// Every one of the 18 stats carries the batch number: the ints hold it, the bools its
// parity, the tutorial record its step index.
void WriteBatch(int batch) {
    for (std::string_view key : kIntKeys)
        PlayerStats::Set<int>(key, batch);
    for (std::string_view key : kBoolKeys)
        PlayerStats::Set<bool>(key, batch % 2 == 1);
    PlayerData& data = PlayerData::Instance();
    data.TutorialSaveData().Sequences = {
        {Brisa::Tutorial::TutorialSequenceType::SwerveSequence, false, batch}};
    data.SaveTutorialSaveData();
}

void SaveBatch(int batch) {
    WriteBatch(batch);
    PlayerStats::SaveDirtyStats();
    Platform::PlayerPrefs::Save();
}

// The child: loads the file, tells the parent it is ready, then saves batch after batch.
[[noreturn]] void RunSaveLoop(const fs::path& file, int readyFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Platform::Debug::SetPrinting(false);
    StatsTestSupport::ResetStatics();
    {
        Platform::Engine engine;
        engine.AddSystem<Platform::PreferencesSystem>(file);
        PlayerStats::Initialize(PlayerData::Stats());
        int batch = PlayerData::Instance().CurrencyAmount();
        char ready = 'r';
        if (::write(readyFd, &ready, 1) != 1)
            ::_exit(2);
        for (int i = 0; i < kChildBatchLimit; ++i)
            SaveBatch(++batch);
    }
    ::_exit(0);
}

// The batch the file holds, or a description of what is wrong with it.
struct FileCheck {
    std::optional<int> batch;
    std::string problem;
};

FileCheck ReadBatch(const fs::path& file) {
    Platform::ScopedLogCapture log;
    Platform::PreferenceStore store(file);
    if (log.Count(Platform::LogType::Error) > 0)
        return {std::nullopt, "the file did not load: " + log.Entries().front().message};
    if (!store.HasKey(std::string(StatKeys::CurrencyAmount)))
        return {std::nullopt, "the file holds no batch"};
    int batch = store.GetInt(std::string(StatKeys::CurrencyAmount), -1);
    for (std::string_view key : kIntKeys) {
        if (store.GetInt(std::string(key), -1) != batch)
            return {std::nullopt, std::string(key) + " is from another batch"};
    }
    for (std::string_view key : kBoolKeys) {
        if (store.GetInt(std::string(key), -1) != batch % 2)
            return {std::nullopt, std::string(key) + " is from another batch"};
    }
    auto record = Brisa::Tutorial::ParseTutorialSaveData(
        store.GetString(std::string(StatKeys::TutorialSaveData)));
    if (record.Sequences.size() != 1 || record.Sequences[0].ActiveStepIndex != batch)
        return {std::nullopt, "the tutorial record is from another batch"};
    return {batch, ""};
}

void SeedFirstBatch(const fs::path& file) {
    StatsTestSupport::ResetStatics();
    {
        Platform::Engine engine;
        engine.AddSystem<Platform::PreferencesSystem>(file);
        PlayerStats::Initialize(PlayerData::Stats());
        SaveBatch(1);
    }
    StatsTestSupport::ResetStatics();
}

// Busy work that the optimiser cannot drop; the parent's only notion of "a while".
void Spin(std::uint64_t iterations) {
    volatile std::uint64_t sink = 0;
    for (std::uint64_t i = 0; i < iterations; ++i)
        sink = sink + i;
}

}  // namespace

TEST(StatsCrash, KilledSavesLeaveTheLastWholeBatch) {
    const long kills = EnvironmentNumber("BRISA_STATS_CRASH_KILLS", 200);
    std::mt19937_64 random(
        static_cast<std::uint64_t>(EnvironmentNumber("BRISA_STATS_CRASH_SEED", 20240307)));
    StatsTestSupport::TempDir dir;
    const fs::path file = dir.PrefsFile();
    const fs::path temporary = fs::path(file.string() + ".tmp");
    SeedFirstBatch(file);
    int lastBatch = 1;
    // Tuned as the run goes so that most kills land within the child's first few batches.
    std::uint64_t maxSpin = 200'000;
    int midSaveKills = 0;

    for (long kill = 0; kill < kills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
        std::fflush(nullptr);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RunSaveLoop(file, ready[1]);
        ::close(ready[1]);
        char byte = 0;
        bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (started)
            Spin(std::uniform_int_distribution<std::uint64_t>(0, maxSpin)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the saving process died before it was ready, kill " << kill;

        if (fs::exists(temporary)) {
            ++midSaveKills;
            fs::remove(temporary);
        }
        FileCheck check = ReadBatch(file);
        ASSERT_TRUE(check.batch.has_value()) << "after kill " << kill << ": " << check.problem;
        ASSERT_GE(*check.batch, lastBatch) << "after kill " << kill << ": an older batch came back";
        int progress = *check.batch - lastBatch;
        if (progress == 0)
            maxSpin = std::min<std::uint64_t>(maxSpin + maxSpin / 4, 100'000'000);
        else if (progress > 4)
            maxSpin = std::max<std::uint64_t>(maxSpin - maxSpin / 4, 1'000);
        lastBatch = *check.batch;
    }
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos)
            << entry.path();
    RecordProperty("kills", static_cast<int>(kills));
    RecordProperty("midSaveKills", midSaveKills);
    RecordProperty("lastBatch", lastBatch);
    std::printf("[   INFO   ] %ld kills, %d during a save, last batch %d\n", kills, midSaveKills,
                lastBatch);
}
