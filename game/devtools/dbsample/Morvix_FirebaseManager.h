#pragma once
// A sample client of the online database, driven from a test scene or app/devtools. It writes
// paths that the game's rules refuse to players, so it runs as the administrative caller: the
// client it is given opens the database without rules or a signed-in player. Its writes and
// its transaction are answered by the client on its own; it waits for none of them.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/database/Reference.h"
#include "engine/services/database/Task.h"

namespace engine::database {
class Client;
}

namespace Morvix {

class FirebaseManager : public engine::Component {
 public:
  int MaxScores = 5;                             // leaderboard entries kept
  engine::database::Client* database = nullptr;  // the world's client when not set

  void Start() override;

  // A user record {"uid": "", "username": name} at "users/<userId>" (the e-mail is not kept).
  engine::database::Task<void> writeNewUser(std::string_view userId, const std::string& name, const std::string& email);
  // The name alone, at "users/<userId>/username".
  engine::database::Task<void> RenameUser(std::string_view userId, const std::string& name);
  // One write of the entry {"uid", "score"} under a new key at "/scores/<key>" and at
  // "/user-scores/<userId>/<key>".
  engine::database::Task<void> WriteNewScore(std::string_view userId, std::int64_t score);
  // Appends {"score", "email"} to the list at `leaderBoardRef`; with `MaxScores` entries or
  // more, the lowest goes first, or nothing changes when the new score is below it.
  engine::database::Task<engine::database::TransactionResult> AddScoreToLeaders(
      const std::string& email, std::int64_t score, const engine::database::Reference& leaderBoardRef);
  // The user {"uid": null, "username": "Name 1"} at "/Users/0", by a multi-path write.
  engine::database::Task<void> TestCreateUsers();

  // The leaderboard rule on a node's value, as the transaction applies it.
  static engine::database::TransactionOutcome KeepBest(engine::database::Json& list, int maxScores,
                                                       const std::string& email, std::int64_t score);

 private:
  engine::database::Reference Root() const;
  bool ready() const { return client_ != nullptr; }
  engine::database::Client* client_ = nullptr;
};

}  // namespace Morvix
