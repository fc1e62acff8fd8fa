/*
 * Builds the list of players around one player from three reads made in turn: the player's own
 * entry, the entries up to its score and the entries from its score. The own entry comes first
 * because its score and id bound the other two queries. The halves are then joined around the
 * player into one list with the highest score first. Uploading is separate and writes one entry
 * under its user id.
 */
#include "game/rankings/prototype/Ranking.h"

#include <memory>
#include <optional>
#include <utility>

#include "game/foundation/store/JsonParse.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/rankings/rules/RoomList.h"

namespace Rankings {

namespace {

using AwaitAnswer::Answer;
using AwaitAnswer::Filling;
using Snapshot = FirebaseDatabaseManager::Snapshot;
using Read = Answer<std::optional<Snapshot>>;

// The answer's entries best first, without `uid`; none for a failed read.
std::optional<Ranking::List> Others(const std::optional<Snapshot>& node, const std::string& uid) {
  if (!node) return std::nullopt;
  Ranking::List list = RoomList::Entries(node->Value());
  // The player lies on the bound of both queries and would appear twice more in the joined list,
  // so it is taken out of each half and added once by the caller.
  std::erase_if(list, [&uid](const RankStruct& entry) { return entry.userID.value_or("") == uid; });
  return list;
}

}  // namespace

void Ranking::GetRankList(std::function<void(List)> callback) {
  StartRoutine(IEDownloadAroundRanks(kPath, kTestUser, std::move(callback)));
}

// Path and id are taken by value, since the routine still uses them after the calling function has
// returned.
engine::Routine Ranking::IEDownloadAroundRanks(std::string path, std::string uid, std::function<void(List)> callback) {
  FirebaseDatabaseManager& database = *FirebaseDatabaseManager::Instance();
  auto own = std::make_shared<Read>();
  database.DownloadDatabase(path + "/" + uid, Filling(own));
  engine::WaitUntil ownRead{[own] { return own->done; }};
  co_await ownRead;
  // An unreadable or missing entry ends the routine without a call to `callback`, so a caller must
  // not wait for an answer without a limit.
  if (!own->value || !own->value->Exists()) co_return;
  const auto entry = JsonParse::FromJson<RankStruct>(own->value->RawJson());
  if (!entry) co_return;
  const RankStruct mine = *entry.value;

  auto lower = std::make_shared<Read>();
  // The five entries asked for include the player, which leaves up to four others on this side.
  database.DownloadDatabaseQueryRankEndAt(path, mine.score, uid, "score", kNeighbours, Filling(lower));
  engine::WaitUntil lowerRead{[lower] { return lower->done; }};
  co_await lowerRead;
  auto upper = std::make_shared<Read>();
  database.DownloadDatabaseQueryRankStartAt(path, mine.score, uid, "score", kNeighbours, Filling(upper));
  engine::WaitUntil upperRead{[upper] { return upper->done; }};
  co_await upperRead;
  const std::optional<List> below = Others(lower->value, uid), above = Others(upper->value, uid);
  // One failed half drops the whole answer, so a shortened list is not mistaken for the top or
  // bottom of the ranking.
  if (!below || !above) co_return;

  // Both halves are already best first, so upper, player, lower gives the full order without
  // sorting again.
  List around = *above;
  around.push_back(mine);
  around.insert(around.end(), below->begin(), below->end());
  callback(std::move(around));
}

void Ranking::UploadUserRank(const RankStruct& userData, std::function<void(bool)> onSuccess) {
  const std::string id = userData.userID.value_or("");
  // A missing id becomes empty text and is refused here, before it can become part of a path. The
  // callback may be empty.
  if (!OnlinePaths::IsAccountKey(id)) return onSuccess ? onSuccess(false) : void();
  FirebaseDatabaseManager::Instance()->UploadDatabase(std::string(kPath) + "/" + id, JsonParse::ToJson(userData),
                                                      std::move(onSuccess));
}

}  // namespace Rankings
