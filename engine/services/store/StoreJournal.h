#pragma once
// Reads the device store's write-ahead journal ("<store>-wal") and its index ("<store>-shm")
// before SQLite replays them, to tell a journal that lost saved changes (a flipped bit, cut
// short, emptied, overwritten) from one a crash merely left behind, which SQLite replays
// whole. SQLite itself drops a damaged journal's tail without a word.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::StoreJournal {

// What is wrong, when the journal held saved changes that can no longer be replayed; empty
// for a sound journal, or none at all.
std::optional<std::string> LostChanges(const std::filesystem::path& storePath);

}  // namespace engine::StoreJournal
