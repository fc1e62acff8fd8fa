/*
 * Forwards typed values straight to the device store and keeps the untyped side table in memory,
 * apart from that store. SetValue changes memory alone; SaveToDisk turns the table into JSON,
 * enciphers it and replaces the file. LoadFromDisk takes the same path backwards and, when there
 * is a file, swaps the new table in only after both deciphering and parsing succeed. The component
 * callbacks tie loading and saving to the life of the scene.
 */
#include "game/foundation/store/PlayerPreferences.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/json/OrderedTable.h"
#include "engine/services/store/DeviceStore.h"
#include "engine/services/store/DurableFile.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/debug/RunStore.h"
#include "game/foundation/store/CryptoScript.h"
#include "game/foundation/store/JsonParse.h"

// The header spells the type out from forward declarations, so the build stops here if
// engine::JsonValue ever drifts from it.
static_assert(std::is_same_v<PlayerPreferences::Value, engine::JsonValue>,
              "the side table holds the values of the game's JSON door");

namespace {

using SideTable = engine::OrderedTable<PlayerPreferences::Value>;

// The side table lives as long as the run.
struct SideTableState {
  SideTable entries;
};

// Looked up on each call instead of being held in a static, because the state belongs to the
// current run.
SideTable& Table() { return foundation::RunState<SideTableState>().entries; }

engine::DeviceStore& Store() { return foundation::RunStore(); }

// Empty when the file cannot be opened or a read fails; a file of zero bytes still gives a string,
// so it goes on to be deciphered.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The next save writes a fresh file; the damaged one stays beside it for whoever wants it.
void KeepDamagedFile(const std::filesystem::path& file, const std::string& problem) {
  const std::optional<std::filesystem::path> kept = engine::DurableFile::KeepAside(file);
  engine::Log::Warning("PlayerPreferences: " + file.string() + " " + problem + "; " +
                       (kept ? "kept it as " + kept->string() : std::string("it could not be moved aside")) +
                       " and the next save writes a fresh one");
}

}  // namespace

void PlayerPreferences::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void PlayerPreferences::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPreferences::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

std::int32_t PlayerPreferences::GetInt(std::string_view key, std::int32_t valueDefault) {
  return Store().GetInt(key, valueDefault);
}
float PlayerPreferences::GetFloat(std::string_view key, float valueDefault) {
  return Store().GetFloat(key, valueDefault);
}
std::string PlayerPreferences::GetString(std::string_view key, std::string_view valueDefault) {
  return Store().GetString(key, valueDefault);
}

bool PlayerPreferences::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPreferences::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void PlayerPreferences::DeleteAll() {
  Store().DeleteAll();
  // Emptied before the save, so the file ends up holding "{}" and not the old entries.
  Table() = SideTable{};
  SaveToDisk();
}

// The batch covers the device store alone; side-table entries set meanwhile still wait for
// SaveToDisk.
engine::DeviceStoreBatch PlayerPreferences::BatchWrites() { return engine::DeviceStoreBatch(Store()); }

void PlayerPreferences::SetValue(std::string_view key, Value value) { Table()[key] = std::move(value); }

PlayerPreferences::Value PlayerPreferences::GetValue(std::string_view key) {
  const Value* entry = FindValue(key);
  // A default Value is JSON null, so this overload cannot tell an absent key from a stored null;
  // the typed overload with a default can.
  return entry ? *entry : Value();
}

// Points into the live table, so the result must not be held across a SetValue, a load or
// DeleteAll.
const PlayerPreferences::Value* PlayerPreferences::FindValue(std::string_view key) { return Table().Find(key); }

template <class T>
std::optional<T> PlayerPreferences::ConvertEntry(const Value* entry) {
  if (!entry || entry->is_null()) return std::nullopt;
  engine::JsonResult<T> converted = engine::FromJsonValue<T>(*entry);
  if (!converted) throw std::invalid_argument("PlayerPreferences side table: " + converted.error);
  return std::move(converted.value);
}

// The template body lives in this file, so GetValue<T> links for these four types; another T needs
// its own line here.
template std::optional<bool> PlayerPreferences::ConvertEntry<bool>(const Value*);
template std::optional<int> PlayerPreferences::ConvertEntry<int>(const Value*);
template std::optional<float> PlayerPreferences::ConvertEntry<float>(const Value*);
template std::optional<std::string> PlayerPreferences::ConvertEntry<std::string>(const Value*);

const engine::OrderedTable<PlayerPreferences::Value>& PlayerPreferences::dictionary() { return Table(); }

std::filesystem::path PlayerPreferences::path() { return engine::World::Current().app().persistentDataPath / "Prefs"; }

std::string PlayerPreferences::GetRawData() { return JsonParse::ToJson(Table()); }

// The phrase is read at each call: changing it between a save and a load makes the existing file
// count as damaged.
std::string PlayerPreferences::Encrypt(std::string_view source) { return CryptoScript::Encrypt(source, passPhrase); }

std::optional<std::string> PlayerPreferences::Decrypt(std::string_view source) {
  return CryptoScript::Decrypt(source, passPhrase);
}

void PlayerPreferences::LoadFromDisk() {
  const std::filesystem::path file = path();
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    // Entries not yet saved are dropped here, whereas the two damaged cases below return without
    // touching the table.
    Table() = SideTable{};
    return;
  }
  const std::optional<std::string> plain = Decrypt(*bytes);
  if (!plain) {
    KeepDamagedFile(file, "is damaged or was written under another pass phrase");
    return;
  }
  // Parsed into a separate table, so a failure cannot leave the live one partly filled.
  engine::JsonResult<SideTable> table = JsonParse::FromJson<SideTable>(*plain);
  if (!table) {
    KeepDamagedFile(file, "does not hold a table (" + table.error + ")");
    return;
  }
  Table() = std::move(*table.value);
}

bool PlayerPreferences::SaveToDisk() {
  const std::filesystem::path file = path();
  std::string text;
  // Text is built and enciphered before the disk is touched, so an exception here leaves the old
  // file alone.
  try {
    text = Encrypt(GetRawData());
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("PlayerPreferences: cannot encipher the side table: ") + error.what());
    return false;
  }
  std::error_code ignored;
  // The error code is not examined: without the folder, Replace fails and its problem is reported.
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::string problem;
  if (engine::DurableFile::Replace(file, text, problem)) return true;
  engine::Log::Warning("PlayerPreferences: the side file is not saved: " + problem);
  return false;
}

// Loading replaces the run's whole table, so unsaved entries set before the component wakes are
// lost when a good file is read.
void PlayerPreferences::Awake() { LoadFromDisk(); }
void PlayerPreferences::OnApplicationFocus(bool /*hasFocus*/) { SaveToDisk(); }
void PlayerPreferences::OnApplicationQuit() { SaveToDisk(); }
