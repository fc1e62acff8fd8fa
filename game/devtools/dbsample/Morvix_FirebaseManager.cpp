/*
 * Writes user records, score entries and a bounded leaderboard to the online database as JSON.
 * Start picks the client; after that the writes made below Root first check ready() and, where a
 * user id is part of the path, IsOneKey. A failed check ends in Refused, so the caller still gets
 * a task, one that has already faulted. The leaderboard works differently: it runs KeepBest in a
 * transaction on a reference the caller supplies, and so does not touch client_.
 */
#include "game/devtools/dbsample/Morvix_FirebaseManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/database/Client.h"
#include "game/devtools/dbsample/Morvix_User.h"

namespace Morvix {
namespace {

using engine::database::Json;
using engine::database::Promise;
using engine::database::Task;

// A user id names one node: one that would reach elsewhere ("a/b", "..") is refused.
bool IsOneKey(std::string_view id) {
  return !id.empty() && std::none_of(id.begin(), id.end(), [](char c) {
    // The cast matters where char is signed: the bytes of non-ASCII UTF-8 text would be negative
    // there and would count as control characters.
    return c == '/' || c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || static_cast<unsigned char>(c) < 0x20;
  });
}

// The promise is faulted before its task is handed out, so a refusal reaches the caller the same
// way as any other failed task.
template <class T>
Task<T> Refused(engine::MainThreadQueue& mainThread, const std::string& why) {
  engine::Log::Error("FirebaseManager: " + why);
  Promise<T> promise(mainThread);
  promise.Fault(why);
  return promise.GetTask();
}

// An entry that is not an object, or has no numeric score, counts as 0 and so is pushed out before
// any positive score.
std::int64_t ScoreOf(const Json& entry) {
  if (!entry.is_object()) return 0;
  const auto found = entry.find("score");
  return found != entry.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

}  // namespace

void FirebaseManager::Start() {
  // When neither source gives a client, client_ stays null and the methods that check ready()
  // refuse their calls.
  client_ = database ? database : world().services().Find<engine::database::Client>();
  if (!client_) engine::Log::Error("FirebaseManager: there is no online database to use");
}

// Dereferences client_ unchecked, so call it only after ready() has returned true.
engine::database::Reference FirebaseManager::Root() const { return client_->Root(); }

Task<void> FirebaseManager::writeNewUser(std::string_view userId, const std::string& name, const std::string&) {
  if (!ready()) return Refused<void>(world().mainThread(), "not started");
  if (!IsOneKey(userId)) return Refused<void>(world().mainThread(), "not a user id: \"" + std::string(userId) + "\"");
  // User is filled by position, username first, so the empty string is the uid.
  return Root().Child("users").Child(userId).SetRawJson(User{name, ""}.ToDictionary().dump());
}

Task<void> FirebaseManager::RenameUser(std::string_view userId, const std::string& name) {
  if (!ready()) return Refused<void>(world().mainThread(), "not started");
  if (!IsOneKey(userId)) return Refused<void>(world().mainThread(), "not a user id: \"" + std::string(userId) + "\"");
  return Root().Child("users").Child(userId).Child("username").SetValue(name);
}

Task<void> FirebaseManager::WriteNewScore(std::string_view userId, std::int64_t score) {
  if (!ready()) return Refused<void>(world().mainThread(), "not started");
  if (!IsOneKey(userId)) return Refused<void>(world().mainThread(), "not a user id: \"" + std::string(userId) + "\"");
  // Only the key is taken from the pushed reference; the entry itself goes out with UpdateChildren
  // below.
  const std::string key = Root().Child("scores").Push().Key();
  const Json entry = LeaderBoardEntry{std::string(userId), score}.ToDictionary();
  // Both copies share one key and one update, so an entry under "scores" can be matched with its
  // twin under the user.
  Json updates = Json::object();
  updates["/scores/" + key] = entry;
  updates["/user-scores/" + std::string(userId) + "/" + key] = entry;
  return Root().UpdateChildren(updates);
}

engine::database::TransactionOutcome FirebaseManager::KeepBest(Json& list, int maxScores, const std::string& email,
                                                               std::int64_t score) {
  // A node with no list yet, or with some other value, starts as an empty list.
  if (!list.is_array()) list = Json::array();
  // The empty test protects the dereference of `lowest` when maxScores is 0 or less; the signed
  // cast keeps a negative maxScores from turning into a huge unsigned number.
  if (!list.empty() && static_cast<long long>(list.size()) >= maxScores) {
    const auto lowest = std::min_element(list.begin(), list.end(),
                                         [](const Json& a, const Json& b) { return ScoreOf(a) < ScoreOf(b); });
    // With maxScores 3 and scores 50, 20, 40, a 10 aborts, while a 30 replaces the 20 and leaves
    // 50, 40, 30. A tie is not below the lowest, so a new 20 replaces the old one.
    if (score < ScoreOf(*lowest)) return engine::database::TransactionOutcome::Abort;
    list.erase(lowest);
  }
  // New entries go to the end; the list is not kept in score order.
  list.push_back({{"score", score}, {"email", email}});
  return engine::database::TransactionOutcome::Commit;
}

Task<engine::database::TransactionResult> FirebaseManager::AddScoreToLeaders(
    const std::string& email, std::int64_t score, const engine::database::Reference& leaderBoardRef) {
  // Copied so that the lambda does not hold `this`: the transaction neither needs the component
  // alive nor sees later changes to MaxScores.
  const int maxScores = MaxScores;
  return leaderBoardRef.RunTransaction(
      [maxScores, email, score](Json& value) { return KeepBest(value, maxScores, email, score); });
}

Task<void> FirebaseManager::TestCreateUsers() {
  if (!ready()) return Refused<void>(world().mainThread(), "not started");
  Json updates = Json::object();
  updates["/Users/0"] = {{"uid", nullptr}, {"username", "Name 1"}};
  return Root().UpdateChildren(updates);
}

}  // namespace Morvix
