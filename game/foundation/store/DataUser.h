#pragma once
// The player's identity in the device store. The texts are empty (none) until first set.
#include <optional>
#include <string>
#include <string_view>

class DataUser {
 public:
  static int avatarId();  // "AvatarId", default 0
  static void SetAvatarId(int value);
  static std::optional<std::string> userID();  // "UserID": the backend account id
  static void SetUserID(std::string_view value);
  static std::optional<std::string> userName();  // "PlayerName": the display name
  static void SetUserName(std::string_view value);
  static std::optional<std::string> dataVersion();  // "VersionProfile": time stamp of the last cloud save
  static void SetDataVersion(std::string_view value);
};
