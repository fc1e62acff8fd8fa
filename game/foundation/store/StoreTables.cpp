/*
 * Moves whole tables between memory and PlayerPreferences. The public functions hand over to one
 * template per direction, which picks the typed Stored or Store overload from the table's value
 * type.
 */
#include "game/foundation/store/StoreTables.h"

#include "game/foundation/store/PlayerPreferences.h"

namespace {

int Stored(std::string_view key, int fallback) { return PlayerPreferences::GetInt(key, fallback); }
float Stored(std::string_view key, float fallback) { return PlayerPreferences::GetFloat(key, fallback); }
// Presence is asked first because GetString is given a plain text as fallback: without the check,
// an absent key whose default is none would come back as an empty text.
std::optional<std::string> Stored(std::string_view key, const std::optional<std::string>& fallback) {
  if (!PlayerPreferences::HasKey(key)) return fallback;
  return PlayerPreferences::GetString(key, fallback.value_or(""));
}

void Store(std::string_view key, int value) { PlayerPreferences::SetInt(key, value); }
void Store(std::string_view key, float value) { PlayerPreferences::SetFloat(key, value); }
void Store(std::string_view key, const std::optional<std::string>& value) {
  PlayerPreferences::SetString(key, value.value_or(""));
}

// The Stored and Store overloads must stay declared above these templates: int, float and std
// types do not make the compiler look in this namespace at instantiation.
template <class Table>
Table Read(const Table& keys) {
  Table values;
  for (const auto& [key, fallback] : keys) values[key] = Stored(key, fallback);
  return values;
}

template <class Table>
void Write(const Table& values) {
  for (const auto& [key, value] : values) Store(key, value);
}

}  // namespace

IntTable ReadStoredValues(const IntTable& keys) { return Read(keys); }
FloatTable ReadStoredValues(const FloatTable& keys) { return Read(keys); }
TextTable ReadStoredValues(const TextTable& keys) { return Read(keys); }
void WriteStoredValues(const IntTable& values) { Write(values); }
void WriteStoredValues(const FloatTable& values) { Write(values); }
void WriteStoredValues(const TextTable& values) { Write(values); }
