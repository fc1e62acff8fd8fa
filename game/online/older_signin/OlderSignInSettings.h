#pragma once
// The settings of the older sign-in components, read once per run from "older-signin.json" in
// the data folder: the high-score leaderboard's id, and the fixed account's identity token and
// one-time server authorization code that the sign-in test signs in with. They are the
// account's secrets and live only in that file, never in the game. A missing file leaves them
// all empty; a file that cannot be read is said and leaves them empty too.
#include <string>
#include <tuple>

#include "engine/services/json/JsonField.h"

struct OlderSignInSettings {
  static constexpr const char* kFileName = "older-signin.json";

  std::string highScoresLeaderboardId;
  std::string identityToken;
  std::string serverAuthCode;

  static const OlderSignInSettings& Current();

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"highScoresLeaderboardId", &OlderSignInSettings::highScoresLeaderboardId},
                      engine::JsonField{"identityToken", &OlderSignInSettings::identityToken},
                      engine::JsonField{"serverAuthCode", &OlderSignInSettings::serverAuthCode}};
  }
};
