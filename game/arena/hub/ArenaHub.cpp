/*
 * Runs the hub's checks as a chain of coroutines, one link at a time. A link waits out the frame,
 * tests the network, does its asynchronous work and reports once through its callback. `Later`
 * turns that report into a main-thread post to the matching `On...` handler, which stops the
 * finished link and starts the next when the status allows it. `mainCoroutine` holds the current
 * link. `arenaSetup`, filled by the first link, is what the season link later judges the end date
 * by.
 */
#include "game/arena/hub/ArenaHub.h"

#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/database/Client.h"
#include "game/arena/league/LeagueDatabase.h"
#include "game/foundation/config/LoadGameConfig.h"
#include "game/foundation/time/DateText.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/VersionGate.h"
#include "game/online/boards/LogInFirebase.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/rankings/rules/NetworkClock.h"

using engine::database::Json;
using engine::database::TransactionOutcome;

namespace {

// The handlers go on from 1 upward, so the 0 of the version link stops the chain just as the
// negative values do.
constexpr int kDone = 1;
constexpr int kFailed = -1;
constexpr int kNoNetwork = -2;

// A link's report reaches its handler from the main-thread queue, once the link has ended,
// and only while the hub lives.
template <class Value, class Handler>
std::function<void(Value)> Later(ArenaHub& hub, Handler handler) {
  engine::Ref<ArenaHub> alive(&hub);
  return [alive, handler](Value value) {
    // The handlers begin with `StopMainCoroutine`. Called straight from the callback, they would
    // stop the very coroutine that is still making the call, so the call goes through the queue.
    engine::World::Current().mainThread().Post([alive, handler, value]() mutable {
      if (alive) handler(*alive, std::move(value));
    });
  };
}

}  // namespace

void ArenaHub::Init() {
  if (!IsNetworkConnected()) return;
  StartLink(CheckArenaOpenStatus(Later<int>(*this, [](ArenaHub& hub, int status) { hub.OnCheckArenaIsOpen(status); })));
}

bool ArenaHub::IsNetworkConnected() { return FirebaseDatabaseManager::CanActive(); }

void ArenaHub::StopMainCoroutine() {
  if (mainCoroutine) StopRoutine(mainCoroutine);
  // The cleared handle makes a second stop harmless: a handler stops the link, and `StartLink`
  // then stops again before it starts the next.
  mainCoroutine = {};
}

void ArenaHub::StartLink(engine::Routine link) {
  StopMainCoroutine();
  mainCoroutine = StartRoutine(std::move(link));
}

engine::Routine ArenaHub::CheckArenaOpenStatus(std::function<void(int)> callback) {
  // Waiting first means that even the no-network answer comes at the end of a frame and not within
  // the call that starts the link.
  co_await engine::WaitForEndOfFrame{};
  if (!IsNetworkConnected()) {
    callback(kNoNetwork);
    co_return;
  }
  auto read = std::make_shared<LeagueDatabase::Read>();
  engine::Routine get = LeagueDatabase::Get(ArenaPaths::RankConfigs(pathRoot), read);
  co_await std::move(get);
  // The record is taken before the next link needs it; a failed read keeps the last one.
  std::optional<ArenaRankSetup> setup = read->node ? ReadArenaRankSetup(read->node->Value()) : std::nullopt;
  if (setup) arenaSetup = std::move(setup);
  // A read can succeed on an absent node, hence the second test. An existing but unreadable record
  // still passes here; without an earlier setup the chain then ends in `CheckRankSeasonEnd`.
  callback(read->node && read->node->Exists() ? kDone : kFailed);
}

engine::Routine ArenaHub::CheckLastestGameVersion(std::function<void(int)> callback) {
  co_await engine::WaitForEndOfFrame{};
  if (!IsNetworkConnected()) {
    callback(kNoNetwork);
    co_return;
  }
  // The optional tells "no answer yet" from an answer of false, which the wait below depends on.
  auto loaded = std::make_shared<std::optional<bool>>();
  LoadGameConfig::GetGameConfig([loaded](bool success) { *loaded = success; });
  engine::WaitUntil answered{[loaded] { return loaded->has_value(); }};
  co_await answered;
  // The version is compared only after the configuration has loaded: a failed load gives -1, an
  // outdated build 0, and otherwise 1.
  callback(!**loaded ? kFailed : VersionGate::IsOutdated() ? 0 : kDone);
}

engine::Routine ArenaHub::CheckBackup(std::function<void(int)> callback) {
  co_await engine::WaitForEndOfFrame{};
  if (!IsNetworkConnected()) {
    callback(kNoNetwork);
    co_return;
  }
  if (!logInFirebase) {
    callback(kFailed);
    co_return;
  }
  auto result = std::make_shared<std::optional<int>>();
  // The sign-in chain's own status is passed on unchanged, so its values must follow the same
  // scale as the links'.
  logInFirebase->CheckAndLogInFirebaseWithGooglePlayGames([result](int status) { *result = status; });
  engine::WaitUntil answered{[result] { return result->has_value(); }};
  co_await answered;
  callback(**result);
}

// Changes only members that the record already has. For 1 March 2026 12:00 UTC, a count of 4
// becomes 5, the start becomes 1 March and the end 4 March, both at midnight.
TransactionOutcome ArenaHub::MoveSeason(Json& configs, DateTime now) {
  if (!configs.is_object()) return TransactionOutcome::Abort;
  if (configs.contains("seasonCount") && configs["seasonCount"].is_number())
    configs["seasonCount"] = configs["seasonCount"].get<int>() + 1;
  // The conversion comes before the cut to the date, so that the day is the UTC day and not the
  // local one.
  const DateTime today = now.ToUniversalTime().Date();
  if (configs.contains("seasonStart")) configs["seasonStart"] = ToDateText(today);
  if (configs.contains("seasonEnd")) configs["seasonEnd"] = ToDateText(today.MidnightInDays(kSeasonDays));
  return TransactionOutcome::Commit;
}

engine::Routine ArenaHub::CheckRankSeasonEnd(std::function<void(int)> callback) {
  co_await engine::WaitForEndOfFrame{};
  if (!IsNetworkConnected()) {
    callback(kNoNetwork);
    co_return;
  }
  const std::optional<DateTime> end = arenaSetup ? arenaSetup->SeasonEndTime() : std::nullopt;
  if (!end) {
    callback(kFailed);
    co_return;
  }
  auto now = std::make_shared<DateTime>();
  engine::Routine clock = NetworkClock::IEGetTimeOnline([now](DateTime time) { *now = time; });
  co_await std::move(clock);
  // A season whose end equals the current time counts as ended.
  if (*now < *end) {
    callback(kDone);
    co_return;
  }
  // The transaction function gets its own copy of the time, so it reads nothing that belongs to
  // this coroutine. The new dates go to the database only; `arenaSetup` keeps the old ones until
  // the first link reads again.
  const DateTime at = *now;
  auto transaction = std::make_shared<LeagueDatabase::Transaction>();
  engine::Routine move = LeagueDatabase::Transact(
      ArenaPaths::RankConfigs(pathRoot), [at](Json& configs) { return MoveSeason(configs, at); }, transaction);
  co_await std::move(move);
  callback(transaction->completed ? kDone : kFailed);
}

engine::Routine ArenaHub::CheckListArenaProfileIsReady(std::string userId,
                                                       std::function<void(bool, std::optional<Json>)> callback) {
  auto kept = std::make_shared<std::optional<Json>>();
  auto transaction = std::make_shared<LeagueDatabase::Transaction>();
  engine::Routine check = LeagueDatabase::Transact(
      ArenaPaths::UserDatas(pathRoot),
      [kept, userId](Json& value) {
        // The function may be run again on a newer value, so an entry found in an earlier try must
        // not survive.
        kept->reset();
        if (!value.is_object()) {
          value = Json{{"count", 0}, {"userList", EmptyUserList()}};
          return TransactionOutcome::Commit;
        }
        const auto list = value.find("userList");
        if (list != value.end() && list->is_object() && list->contains(userId)) *kept = (*list)[userId];
        // An existing list is only looked at: the entry has been copied out, and the abort leaves
        // the stored list as it is.
        return TransactionOutcome::Abort;
      },
      transaction);
  co_await std::move(check);
  // The abort above is a normal outcome, so completion is tested here and not whether something
  // was committed.
  if (!transaction->completed) {
    callback(false, std::nullopt);
    co_return;
  }
  callback(true, *kept);
}

engine::Routine ArenaHub::CheckAndGetUserArenaProfile(std::function<void(std::optional<ArenaUserProfile>)> callback) {
  co_await engine::WaitForEndOfFrame{};
  const auto& user = FirebaseAuthManager::Instance()->user;
  if (!IsNetworkConnected() || !user) {
    callback(std::nullopt);
    co_return;
  }
  // Copied before the await, because `user` refers to the manager's own field, which can change
  // while this routine is suspended.
  const std::string uid = user->uid;
  auto answer = std::make_shared<std::optional<std::pair<bool, std::optional<Json>>>>();
  engine::Routine check = CheckListArenaProfileIsReady(uid, [answer](bool done, std::optional<Json> entry) {
    *answer = std::pair{done, std::move(entry)};
  });
  co_await std::move(check);
  // The outer optional is filled by now: `CheckListArenaProfileIsReady` calls back on both of its
  // paths before it ends.
  if (!(*answer)->first) {
    callback(std::nullopt);
    co_return;
  }
  // The profile of a player without an entry: 100 credit points, level 0, no room (-1), season 0,
  // not placed (-1). Stored members are laid over it one by one, so an entry with only
  // `creditPoints` 60 still has room -1.
  ArenaUserProfile profile(uid, 100, 0, -1, 0, -1);
  if (const std::optional<Json>& entry = (*answer)->second; entry && entry->is_object()) {
    const ArenaUserProfile stored = *ReadArenaProfile(*entry);
    if (entry->contains("id")) profile.id = stored.id;
    if (entry->contains("creditPoints")) profile.creditPoints = stored.creditPoints;
    if (entry->contains("arenaRank")) profile.arenaRank = stored.arenaRank;
    if (entry->contains("roomIndex")) profile.roomIndex = stored.roomIndex;
    if (entry->contains("status")) profile.status = stored.status;
  }
  callback(profile);
}

engine::Routine ArenaHub::UploadUserArenaProfileDatas(ArenaUserProfile, std::function<void(bool)> callback) {
  co_await engine::WaitForEndOfFrame{};
  callback(false);
}

void ArenaHub::OnCheckArenaIsOpen(int status) {
  StopMainCoroutine();
  if (status >= 1) {
    StartLink(CheckLastestGameVersion(
        Later<int>(*this, [](ArenaHub& hub, int next) { hub.OnCheckLastestGameVersion(next); })));
  }
}

void ArenaHub::OnCheckLastestGameVersion(int status) {
  StopMainCoroutine();
  if (status >= 1) StartLink(CheckBackup(Later<int>(*this, [](ArenaHub& hub, int next) { hub.OnCheckBackup(next); })));
}

void ArenaHub::OnCheckBackup(int status) {
  StopMainCoroutine();
  if (status >= 1) {
    StartLink(CheckRankSeasonEnd(Later<int>(*this, [](ArenaHub& hub, int next) { hub.OnCheckRankSeasonIsEnd(next); })));
  }
}

void ArenaHub::OnCheckRankSeasonIsEnd(int status) {
  StopMainCoroutine();
  // The season link reports 1, -1 or -2, so the equality lets through the same case as the `>= 1`
  // of the other handlers.
  if (status == 1) {
    StartLink(CheckAndGetUserArenaProfile(Later<std::optional<ArenaUserProfile>>(
        *this,
        [](ArenaHub& hub, std::optional<ArenaUserProfile> profile) { hub.OnCheckAndGetUserArenaProfile(profile); })));
  }
}

void ArenaHub::OnCheckAndGetUserArenaProfile(std::optional<ArenaUserProfile>) {}
