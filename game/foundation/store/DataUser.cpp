/*
 * Reads and writes the player's identity straight through PlayerPreferences, with no cache here,
 * so a change made in the store elsewhere shows at the next read.
 */
#include "game/foundation/store/DataUser.h"

#include "game/foundation/store/PlayerPreferences.h"

namespace {

// HasKey is asked first so that a key never set gives nullopt, while a text stored as empty still
// comes back as a value.
std::optional<std::string> StoredText(std::string_view key) {
  if (!PlayerPreferences::HasKey(key)) return std::nullopt;
  return PlayerPreferences::GetString(key, "");
}

}  // namespace

int DataUser::avatarId() { return PlayerPreferences::GetInt("AvatarId", 0); }
void DataUser::SetAvatarId(int value) { PlayerPreferences::SetInt("AvatarId", value); }
std::optional<std::string> DataUser::userID() { return StoredText("UserID"); }
void DataUser::SetUserID(std::string_view value) { PlayerPreferences::SetString("UserID", value); }
std::optional<std::string> DataUser::userName() { return StoredText("PlayerName"); }
void DataUser::SetUserName(std::string_view value) { PlayerPreferences::SetString("PlayerName", value); }
std::optional<std::string> DataUser::dataVersion() { return StoredText("VersionProfile"); }
void DataUser::SetDataVersion(std::string_view value) { PlayerPreferences::SetString("VersionProfile", value); }
