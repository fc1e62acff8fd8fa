// Device store writes against the same writes as plain SQLite upserts, on the same kind of
// file (WAL, synchronous=NORMAL, as the store), in the same run. One iteration is 100 writes
// of ints, floats and texts.
//
//   DeviceStore/PerSetter         each setter commits before it returns
//   DeviceStore/PlainAutocommit   one prepared upsert per value, each its own transaction
//   DeviceStore/Batch             the 100 setters inside one DeviceStoreBatch
//   DeviceStore/PlainTransaction  the 100 upserts in one transaction
//
// A setter may take at most 1.5 times a plain autocommit upsert, and a batch at most twice
// the plain transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/TempDirectory.h"
#include "engine/services/store/DeviceStoreBatch.h"
#include "engine/services/store/SqliteDeviceStore.h"

namespace {

constexpr int kWrites = 100;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kWrites; ++i) keys.push_back("DroneLevel" + std::to_string(20000 + i));
  return keys;
}

const std::string kText = "638412345678901234";

void StoreWrites(benchmark::State& state, bool batched) {
  engine::TempDirectory folder{"bench-store"};
  engine::SqliteDeviceStore store(folder.path());
  const auto keys = Keys();
  int round = 0;
  for (auto _ : state) {
    ++round;
    std::optional<engine::DeviceStoreBatch> batch;
    if (batched) batch.emplace(store);
    for (int i = 0; i < kWrites; ++i) {
      switch (i % 3) {
        case 0: store.SetInt(keys[i], round + i); break;
        case 1: store.SetFloat(keys[i], static_cast<float>(round) * 0.5f); break;
        default: store.SetString(keys[i], kText);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}

void PlainSqliteWrites(benchmark::State& state, bool oneTransaction) {
  engine::TempDirectory folder{"bench-store"};
  sqlite3* db = nullptr;
  sqlite3_open((folder.path() / "plain.sqlite").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(
      db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", -1,
      &upsert, nullptr);
  const auto keys = Keys();
  int round = 0;
  for (auto _ : state) {
    ++round;
    if (oneTransaction) sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kWrites; ++i) {
      sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      switch (i % 3) {
        case 0: sqlite3_bind_int(upsert, 2, round + i); break;
        case 1: sqlite3_bind_double(upsert, 2, static_cast<float>(round) * 0.5f); break;
        default: sqlite3_bind_text(upsert, 2, kText.data(), static_cast<int>(kText.size()), SQLITE_STATIC);
      }
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    if (oneTransaction) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}

BENCHMARK_CAPTURE(StoreWrites, PerSetter, false)->Name("DeviceStore/PerSetter");
BENCHMARK_CAPTURE(PlainSqliteWrites, PlainAutocommit, false)->Name("DeviceStore/PlainAutocommit");
BENCHMARK_CAPTURE(StoreWrites, Batch, true)->Name("DeviceStore/Batch");
BENCHMARK_CAPTURE(PlainSqliteWrites, PlainTransaction, true)->Name("DeviceStore/PlainTransaction");

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"DeviceStore/PerSetter", "DeviceStore/PlainAutocommit", 1.5},
                               {"DeviceStore/Batch", "DeviceStore/PlainTransaction", 2.0}},
                              bench::kInterleavedRepetitions);
}
