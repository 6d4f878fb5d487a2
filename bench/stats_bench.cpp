// Cost of saving player data:
//   - one batch of the game's 18 stats, all dirty, written into the in-memory preference
//     store by PlayerStats::SaveDirtyStats (target: under 50 µs), with its heap allocations;
//   - the durable save of the store file (PreferenceStore::Save: temp file, fsync, rename,
//     directory fsync) against SQLite committing the same 18 values in one transaction,
//     both in the same temporary directory: once with SQLite's default durable settings
//     (journal_mode DELETE, synchronous FULL; target: our save no slower), once in WAL
//     mode with synchronous FULL (a commit appends to the log and syncs it once).
// A summary of the ratios follows the runs.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchDir.h"
#include "BenchSummary.h"
#include "framework/routines/CoroutineController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stats/PlayerData.h"
#include "stats/PlayerStats.h"

#if BRISA_HAVE_SQLITE3
#include <sqlite3.h>
#endif

namespace {

namespace fs = std::filesystem;
using Brisa::Game::PlayerData;
using MorStats::PlayerStats;

void ResetStatics() {
    PlayerStats::ResetForTesting();
    PlayerData::ResetForTesting();
    TillerCoroutine::CoroutineController::Reset();
}

// An engine whose store holds the 18 stats of the player data.
struct StatsWorld {
    explicit StatsWorld(const fs::path& file) {
        ResetStatics();
        prefs = &engine.AddSystem<Platform::PreferencesSystem>(file).store();
        PlayerStats::Initialize(PlayerData::Stats());
    }
    ~StatsWorld() { ResetStatics(); }

    Platform::Engine engine;
    Platform::PreferenceStore* prefs = nullptr;
};

void MarkEveryStatDirty() {
    for (auto& entry : PlayerData::Stats())
        entry.Stat->SetIsDirty(true);
}

void BM_SaveDirtyStats_18(benchmark::State& state) {
    Platform::Debug::SetPrinting(false);
    Bench::BenchDir dir("brisa-stats-bench");
    StatsWorld world(dir.Path() / "prefs.json");
    MarkEveryStatDirty();
    PlayerStats::SaveDirtyStats();  // warm: the store's entries exist
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        MarkEveryStatDirty();
        std::uint64_t before = Bench::AllocationCount();
        PlayerStats::SaveDirtyStats();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs_per_batch"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaveDirtyStats_18)->Unit(benchmark::kMicrosecond);

// A changed batch each time, so every save writes new content.
void WriteBatch(int batch) {
    PlayerData& data = PlayerData::Instance();
    data.SetCurrencyAmount(batch);
    data.SetPlayerLevel(batch);
    data.SetSoundEnabled(batch % 2 == 0);
    PlayerStats::SaveDirtyStats();
}

void BM_DurableSave_PreferenceStore(benchmark::State& state) {
    Platform::Debug::SetPrinting(false);
    Bench::BenchDir dir("brisa-stats-bench");
    StatsWorld world(dir.Path() / "prefs.json");
    int batch = 1;
    for (auto _ : state) {
        state.PauseTiming();
        WriteBatch(++batch);
        state.ResumeTiming();
        if (!world.prefs->Save())
            state.SkipWithError("PreferenceStore::Save failed");
    }
}
BENCHMARK(BM_DurableSave_PreferenceStore)->Unit(benchmark::kMicrosecond)->UseRealTime();

#if BRISA_HAVE_SQLITE3

void Exec(sqlite3* db, const char* sql, benchmark::State& state) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        state.SkipWithError(sqlite3_errmsg(db));
}

// The same 18 key/value pairs in one transaction, committed with the durability pragmas
// given.
void DurableSaveSQLite(benchmark::State& state, const char* pragmas) {
    Bench::BenchDir dir("brisa-stats-bench");
    sqlite3* db = nullptr;
    if (sqlite3_open((dir.Path() / "stats.db").c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("sqlite3_open failed");
        return;
    }
    Exec(db, pragmas, state);
    Exec(db, "CREATE TABLE stats(key TEXT PRIMARY KEY, value) WITHOUT ROWID;", state);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO stats(key, value) VALUES(?1, ?2)", -1, &put,
                       nullptr);
    std::vector<std::string> keys;
    for (const auto& entry : Brisa::Game::PlayerData::Stats())
        keys.push_back(entry.Key);
    int batch = 1;
    for (auto _ : state) {
        ++batch;
        Exec(db, "BEGIN", state);
        for (const std::string& key : keys) {
            sqlite3_bind_text(put, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(put, 2, batch);
            sqlite3_step(put);
            sqlite3_reset(put);
        }
        Exec(db, "COMMIT", state);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
}

// SQLite's defaults: a rollback journal written, synced and deleted per commit.
void BM_DurableSave_SQLite(benchmark::State& state) {
    DurableSaveSQLite(state, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;");
}
BENCHMARK(BM_DurableSave_SQLite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Write-ahead log, synced at every commit.
void BM_DurableSave_SQLiteWal(benchmark::State& state) {
    DurableSaveSQLite(state, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
}
BENCHMARK(BM_DurableSave_SQLiteWal)->Unit(benchmark::kMicrosecond)->UseRealTime();

#endif

// ---- summary -------------------------------------------------------------------------

void PrintSummary(const Bench::RecordingReporter& results, std::FILE* out) {
    if (const std::optional<Bench::Figure> batch = results.Find("BM_SaveDirtyStats_18"))
        std::fprintf(
            out, "\nBatch of 18 dirty stats into the store: %.2f us (target < 50), %.1f allocs\n",
            batch->nanoseconds / 1e3, batch->Counter("allocs_per_batch"));
    const std::optional<Bench::Figure> ours =
        results.Find("BM_DurableSave_PreferenceStore/real_time");
    if (!ours)
        return;
    std::fprintf(out, "Durable save of the store: %.0f us\n", ours->nanoseconds / 1e3);
    struct Peer {
        const char* label;
        const char* name;
        bool judged;
    };
    const Peer peers[] = {
        {"SQLite DELETE journal, synchronous FULL", "BM_DurableSave_SQLite/real_time", true},
        {"SQLite WAL, synchronous FULL", "BM_DurableSave_SQLiteWal/real_time", false},
    };
    for (const Peer& peer : peers) {
        const std::optional<Bench::Figure> figure = results.Find(peer.name);
        if (!figure)
            continue;
        const double ratio = ours->nanoseconds / figure->nanoseconds;
        std::fprintf(
            out, "  against %-40s %8.0f us   ours/peer %.2f%s\n", peer.label,
            figure->nanoseconds / 1e3, ratio,
            peer.judged ? (ratio <= 1.0 ? "  (target <= 1: ok)" : "  (target <= 1: MISSED)") : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunWithSummary(argc, argv, PrintSummary);
}
