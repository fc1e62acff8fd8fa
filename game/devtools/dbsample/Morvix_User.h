#pragma once
// The sample's records: a user under "users/<id>" and a score entry.
#include <cstdint>
#include <string>

#include "engine/services/database/Json.h"

namespace Morvix {

struct User {
  std::string username;
  std::string uid;
  // {"uid", "username"}
  engine::database::Json ToDictionary() const;
};

struct LeaderBoardEntry {
  std::string uid;
  std::int64_t score = 0;
  // {"uid", "score"}
  engine::database::Json ToDictionary() const;
};

}  // namespace Morvix
