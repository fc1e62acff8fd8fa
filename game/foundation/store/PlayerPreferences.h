#pragma once
// The one door to the device key-value store for every persistent value of the game, plus a
// small side table of untyped values kept in the enciphered file "<data dir>/Prefs".
//
//   int gems = PlayerPreferences::GetInt("Gems", 500);
//   PlayerPreferences::SetInt("Gems", gems - 10);
//
// The typed operations go straight to the store: no cache, no key prefix, no conversion.
// A PlayerPreferences component placed in a scene loads the side file when it is created and
// saves it on quit and on every focus change.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/store/DeviceStoreBatch.h"

namespace engine {
template <class Value>
class OrderedTable;
}

class PlayerPreferences : public engine::Component {
 public:
  // An untyped side-table value: the JSON value type of engine/services/json (checked there).
  using Value =
      nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

  // The pass phrase of the side file. A setting rather than a constant in the code; its default
  // is the phrase every existing side file was written under.
  static inline std::string passPhrase = "qv.lst";

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static std::int32_t GetInt(std::string_view key, std::int32_t valueDefault);
  static float GetFloat(std::string_view key, float valueDefault);
  static std::string GetString(std::string_view key, std::string_view valueDefault);
  // Whether the store holds the key at all: for records that tell "never set" from a value.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Every key of the store and the whole side table, then the side file is saved.
  static void DeleteAll();
  // Every write made while the returned batch lives is saved together when it ends, kept
  // whole or not at all (a restore of many keys).
  static engine::DeviceStoreBatch BatchWrites();

  // ---- side table ----
  static void SetValue(std::string_view key, Value value);
  // The entry, or null when absent.
  static Value GetValue(std::string_view key);
  // Empty when absent or when the entry is null; else the entry as T. An entry of another
  // type throws std::invalid_argument. T is bool, int, float or std::string.
  template <class T>
  static std::optional<T> GetValue(std::string_view key) {
    return ConvertEntry<T>(FindValue(key));
  }
  // As above, but `defaultValue` when the key is absent (a null entry still gives empty).
  template <class T>
  static std::optional<T> GetValue(std::string_view key, T defaultValue) {
    const Value* entry = FindValue(key);
    if (!entry) return defaultValue;
    return ConvertEntry<T>(entry);
  }
  static const engine::OrderedTable<Value>& dictionary();

  // "<persistent data dir>/Prefs".
  static std::filesystem::path path();
  // Reads the side file into the side table. A missing file gives an empty table; a file that
  // cannot be deciphered or read is reported, kept aside as "Prefs.damaged-<n>" and leaves the
  // table as it was, so the scene goes on and the next save writes a fresh file.
  static void LoadFromDisk();
  // Replaces the side file with the enciphered side table, atomically: a crash leaves the old
  // file or the new one, whole. Returns false (reported, old file untouched) when it could not
  // be written.
  static bool SaveToDisk();
  static std::string GetRawData();
  static std::string Encrypt(std::string_view source);
  // Empty when the text was not written under the pass phrase or is damaged.
  static std::optional<std::string> Decrypt(std::string_view source);

  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  static const Value* FindValue(std::string_view key);
  template <class T>
  static std::optional<T> ConvertEntry(const Value* entry);
};
