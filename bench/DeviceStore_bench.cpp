// Device store writes, durable at the end of each frame, against the same writes as
// plain SQLite inserts in one transaction, on the same kind of file, in the same run.
//
//   DeviceStore/EndOfFrame   a frame of 100 writes (ints, floats, texts), then EndFrame
//   DeviceStore/PlainSqlite  the same 100 values upserted by one prepared statement in
//                            one transaction (WAL, synchronous=NORMAL, as the store)
//
// items_per_second is writes per second; ours must be at least half as fast.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/TempDirectory.h"
#include "engine/services/store/SqliteDeviceStore.h"

namespace {

constexpr int kWritesPerFrame = 100;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kWritesPerFrame; ++i) keys.push_back("DroneLevel" + std::to_string(20000 + i));
  return keys;
}

const std::string kText = "638412345678901234";

void StoreEndOfFrame(benchmark::State& state) {
  engine::TempDirectory folder{"bench-store"};
  engine::SqliteDeviceStore store(folder.path());
  const auto keys = Keys();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kWritesPerFrame; ++i) {
      switch (i % 3) {
        case 0: store.SetInt(keys[i], frame + i); break;
        case 1: store.SetFloat(keys[i], static_cast<float>(frame) * 0.5f); break;
        default: store.SetString(keys[i], kText);
      }
    }
    store.EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}

void PlainSqlite(benchmark::State& state) {
  engine::TempDirectory folder{"bench-store"};
  sqlite3* db = nullptr;
  sqlite3_open((folder.path() / "plain.sqlite").c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  const auto keys = Keys();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kWritesPerFrame; ++i) {
      sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      switch (i % 3) {
        case 0: sqlite3_bind_int(upsert, 2, frame + i); break;
        case 1: sqlite3_bind_double(upsert, 2, static_cast<float>(frame) * 0.5f); break;
        default: sqlite3_bind_text(upsert, 2, kText.data(), static_cast<int>(kText.size()), SQLITE_STATIC);
      }
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}

BENCHMARK(StoreEndOfFrame)->Name("DeviceStore/EndOfFrame");
BENCHMARK(PlainSqlite)->Name("DeviceStore/PlainSqlite");

}  // namespace

int main(int argc, char** argv) {
  // At least half as fast: a frame of ours takes at most twice the plain transaction.
  return bench::RunWithRatios(argc, argv, {{"DeviceStore/EndOfFrame", "DeviceStore/PlainSqlite", 2.0}});
}
