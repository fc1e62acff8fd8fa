/*
 * Reads are answered from values_; a write changes values_ at once and is also noted in pending_,
 * which Save hands to the database as one commit. pending_ is emptied only after that commit
 * succeeds, so after a failure memory is ahead of the file and the next Save retries everything.
 * An open batch merely holds Save back, and the end of the outermost one flushes.
 */
#include "engine/services/store/SqliteDeviceStore.h"

#include "engine/core/Log.h"

namespace engine {

// Open runs on database_ while values_ is being initialized, so database_ must stay declared
// before values_.
SqliteDeviceStore::SqliteDeviceStore(const std::filesystem::path& dataDirectory)
    : values_(database_.Open(dataDirectory / kFileName)) {}

// This is the last try, so it waits for another connection's lock as long as an open does, not
// just the short wait of a frame. What is left is counted with a delete-all as one change: with
// two keys set after it, three.
SqliteDeviceStore::~SqliteDeviceStore() {
  database_.WaitLongForOthers();
  Flush();
  if (pending_.empty()) return;
  const std::size_t changes = pending_.keys.size() + (pending_.deleteAll ? 1 : 0);
  Log::Error("Device store: " + std::to_string(changes) + (changes == 1 ? " change" : " changes") +
             " made in this run could not be saved (" + database_.notSaving().value_or(lastProblem_) + ")");
}

template <class T>
T SqliteDeviceStore::Get(std::string_view key, T valueDefault) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return valueDefault;
  // Null when the key holds another kind, which then reads as the default; nothing is converted.
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : valueDefault;
}

std::int32_t SqliteDeviceStore::GetInt(std::string_view key, std::int32_t valueDefault) const {
  return Get(key, valueDefault);
}

float SqliteDeviceStore::GetFloat(std::string_view key, float valueDefault) const { return Get(key, valueDefault); }

std::string SqliteDeviceStore::GetString(std::string_view key, std::string_view valueDefault) const {
  return Get(key, std::string(valueDefault));
}

void SqliteDeviceStore::Set(std::string_view key, StoreValue value) {
  // The copy for pending_ has to be taken before the value is moved into values_ below.
  pending_.keys.insert_or_assign(std::string(key), value);
  if (const auto found = values_.find(key); found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  Save();
}

void SqliteDeviceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void SqliteDeviceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SqliteDeviceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SqliteDeviceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SqliteDeviceStore::DeleteKey(std::string_view key) {
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
  // Noted even when the key is not in memory: the file may hold a row that loading skipped. It
  // also replaces an unsaved write of the same key.
  pending_.keys.insert_or_assign(std::string(key), std::nullopt);
  Save();
}

void SqliteDeviceStore::DeleteAll() {
  values_.clear();
  // Unsaved changes made before this point are moot; keys set afterwards are applied after the
  // delete.
  pending_.keys.clear();
  pending_.deleteAll = true;
  Save();
}

void SqliteDeviceStore::BeginBatch() { ++openBatches_; }

void SqliteDeviceStore::EndBatch() {
  // An EndBatch without a matching begin leaves the count at zero, so it cannot cancel a later
  // batch.
  if (openBatches_ > 0) --openBatches_;
  if (openBatches_ == 0) Flush();
}

void SqliteDeviceStore::EndFrame() { Save(); }

void SqliteDeviceStore::Save() {
  if (pending_.empty() || openBatches_ > 0 || database_.notSaving()) return;  // the open said why
  if (const auto problem = database_.Commit(pending_)) {
    lastProblem_ = *problem;
    // Logged for the first failure in a row; a success clears the flag, so a later failure is
    // reported again.
    if (!commitFailing_) {
      Log::Error("Device store: could not save changes (" + *problem + "); keeping them and retrying");
    }
    commitFailing_ = true;
    return;
  }
  if (commitFailing_) Log::Info("Device store: the held-back changes are saved");
  commitFailing_ = false;
  pending_.deleteAll = false;
  pending_.keys.clear();
}

void SqliteDeviceStore::Flush() {
  Save();
  // Inside an open batch Save does nothing, so this folds in earlier commits while the batch's own
  // changes stay pending.
  if (!commitFailing_) database_.Checkpoint();
}

}  // namespace engine
