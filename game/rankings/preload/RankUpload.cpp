/*
 * Stores a run's points online in one coroutine: it waits for the network time, reads the player's
 * membership, then either seats the player or raises the stored entry. Database and clock
 * callbacks fill a shared Answer which the routine polls through a WaitUntil, so the steps run one
 * after the other. Both branches report their last write through the same `written` answer, and
 * every exit goes through `end`, which hands the result to the caller.
 */
#include "game/rankings/preload/RankUpload.h"

#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/rankings/preload/RecordRead.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace RankUpload {

namespace {

using Snapshot = FirebaseDatabaseManager::Snapshot;

double RealNow() { return engine::World::Current().time().realtimeSinceStartup(); }

// One answer awaited by the routine: set once, read after `done`.
template <class T>
struct Answer {
  bool done = false;
  T value{};
};

// Absent and empty text both count as no value.
bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

engine::Routine Run(Points run, RoomSeat::Clock clock, std::function<void(RankResuft)> onEnd) {
  // The reference to `onEnd` stays valid across the waits because the parameter lives in the
  // coroutine's frame. The preference is set before the callback, so the callback already sees it.
  const auto end = [&onEnd](RankResuft result) {
    if (result == RankResuft::Done) PlayerPreferences::SetInt("IsUpdateRankPoint", 1);
    if (onEnd) onEnd(result);
  };

  // 1: the network time decides the week.
  auto now = std::make_shared<Answer<DateTime>>();
  // The callback holds its own share of the answer. A time that comes after the deadline then
  // still writes into live memory, although the routine has ended.
  clock([now](DateTime time) { now->value = time, now->done = true; });
  const double clockDeadline = RealNow() + kClockSeconds;
  engine::WaitUntil timeKnown{[now, clockDeadline] { return now->done || RealNow() > clockDeadline; }};
  co_await timeKnown;
  if (!now->done) {
    end(RankResuft::NetworkError);
    co_return;
  }

  // 2: the membership of the week.
  auto membershipRead = std::make_shared<Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      Board_Ranks::UserDatasPath(run.idMine),
      [membershipRead](std::optional<Snapshot> node) { membershipRead->value = node, membershipRead->done = true; });
  engine::WaitUntil membershipKnown{[membershipRead] { return membershipRead->done; }};
  co_await membershipKnown;
  // A missing node gives a record with default fields, which leads into the seating branch below.
  // Only a failed read or unreadable text gives none.
  std::optional<CampaignRankStruct> membership = RecordOf<CampaignRankStruct>(membershipRead->value);
  if (!membership) {
    end(RankResuft::Reload);
    co_return;
  }

  // The score starts at 0 and each branch adds to it. Name, avatar and ships are the current ones,
  // so writing an existing entry again refreshes them too.
  Rankings::RankStruct user(run.idMine, DataUser::userName(), 0, DataUser::avatarId(), run.ships[0], run.ships[1]);
  auto written = std::make_shared<Answer<bool>>();
  const auto onWritten = [written](bool done) { written->value = done, written->done = true; };

  // One missing part is enough to seat the player anew, since the entry's path needs season, seed
  // and room together.
  if (IsEmpty(membership->season) || IsEmpty(membership->seed) || IsEmpty(membership->room)) {
    // 3-6: a new membership: a seat with this run's points, then the membership.
    user.score += run.points;
    // Only a first value: the placement asks the clock itself, and the week of the seat it finds
    // replaces this one.
    membership->season = Board_Ranks::GetSeasonShortDate(now->value);
    membership->seed = Board_Ranks::GetSeed(Stage_Datas::StageTarget());
    auto seat = std::make_shared<std::optional<RoomSeat::Seat>>();
    // The path function below keeps its own copy of the seed, so it does not depend on the
    // membership record.
    const std::string seed = *membership->seed;
    RoomSeat::Rooms rooms{[](DateTime time) { return Board_Ranks::GetSeasonShortDate(time); },
                          [seed](const std::string& season) { return Board_Ranks::SeasonSeedPath(season, seed); },
                          Board_Ranks::MaxUserCount};
    // Made before the co_await: GCC 12 mishandles owning temporaries inside one.
    engine::Routine placement =
        RoomSeat::Run(std::move(rooms), user, clock, [seat](RoomSeat::Seat placed) { *seat = placed; });
    co_await std::move(placement);
    // Without a seat no membership is written, so the player does not point to a room that was not
    // given.
    if (!seat->has_value()) {
      end(RankResuft::Reload);
      co_return;
    }
    // The seat's week, which is the membership's.
    membership->season = (*seat)->season;
    membership->room = (*seat)->room;
    Board_Ranks::UploadUserDatas(run.idMine, *membership->seed, *membership->room, *membership->season, onWritten);
  } else {
    // 7-9: the stored entry of the stored week gets the points.
    auto entryRead = std::make_shared<Answer<std::optional<Snapshot>>>();
    FirebaseDatabaseManager::Instance()->DownloadDatabase(
        Board_Ranks::EntryPath(*membership->season, *membership->seed, *membership->room, run.idMine),
        [entryRead](std::optional<Snapshot> node) { entryRead->value = node, entryRead->done = true; });
    engine::WaitUntil entryKnown{[entryRead] { return entryRead->done; }};
    co_await entryKnown;
    // A failed read must stop here. Going on would leave the score at 0 and write this run's
    // points over the stored total.
    if (!entryRead->value) {
      end(RankResuft::Reload);
      co_return;
    }
    if (entryRead->value->Exists()) {
      const std::optional<Rankings::RankStruct> stored = RecordOf<Rankings::RankStruct>(entryRead->value);
      if (!stored) {
        end(RankResuft::Reload);
        co_return;
      }
      user.score = stored->score;
    }
    // With 100 stored and a run of 30 the entry becomes 130; with no entry in the room it becomes
    // 30.
    user.score += run.points;
    Board_Ranks::UploadUserRankDatas(user, *membership->seed, *membership->room, *membership->season, onWritten);
  }

  engine::WaitUntil writeDone{[written] { return written->done; }};
  co_await writeDone;
  end(written->value ? RankResuft::Done : RankResuft::Reload);
}

}  // namespace RankUpload
