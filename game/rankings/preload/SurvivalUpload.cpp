/*
 * Stores a survival run's score in one coroutine that reads the membership, then seats a new
 * player or compares the score with the stored entry. Shared answers filled by the database
 * callbacks carry each result back to the waiting routine. Unlike the campaign upload it keeps the
 * best score instead of a sum, and it has no wait for the clock of its own: the clock goes
 * straight to the placement.
 */
#include "game/rankings/preload/SurvivalUpload.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/foundation/store/DataUser.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/rankings/preload/RecordRead.h"
#include "game/rankings/rules/SurvivalRanks.h"

namespace SurvivalUpload {

namespace {
using AwaitAnswer::Answer;
using AwaitAnswer::Filling;
using Snapshot = FirebaseDatabaseManager::Snapshot;

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
}  // namespace

// `onEnd` is called without a test for being empty, so the caller must pass a real function. Each
// path calls it once.
engine::Routine Run(EndlessType type, RankUpload::Points run, RoomSeat::Clock clock, std::function<void(bool)> onEnd) {
  auto membershipRead = std::make_shared<Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabase(SurvivalRanks::UserDatasPath(type, run.idMine),
                                                        Filling(membershipRead));
  engine::WaitUntil membershipKnown{[membershipRead] { return membershipRead->done; }};
  co_await membershipKnown;
  const std::optional<EndlessRankStruct> membership = RecordOf<EndlessRankStruct>(membershipRead->value);
  if (!membership) {
    onEnd(false);
    co_return;
  }
  // The score is the run's own, not a total, so the same entry serves both for seating and for
  // replacing a lower score.
  const Rankings::RankStruct entry(run.idMine, DataUser::userName(), run.points, DataUser::avatarId(), run.ships[0],
                                   run.ships[1]);
  auto written = std::make_shared<Answer<bool>>();

  // Season and room are enough here, as the entry's path has no seed in it.
  if (IsEmpty(membership->season) || IsEmpty(membership->room)) {
    auto seat = std::make_shared<std::optional<RoomSeat::Seat>>();
    engine::Routine placement = RoomSeat::Run(SurvivalRanks::Rooms(type), entry, std::move(clock),
                                              [seat](RoomSeat::Seat placed) { *seat = placed; });
    co_await std::move(placement);
    if (!seat->has_value()) {
      onEnd(false);
      co_return;
    }
    // Room and season come from the seat, so the membership names the place where the entry was
    // put.
    SurvivalRanks::UploadUserDatas(type, run.idMine, (*seat)->room, (*seat)->season, Filling(written));
  } else {
    // A run's score goes to the season and room the membership names.
    auto entryRead = std::make_shared<Answer<std::optional<Snapshot>>>();
    FirebaseDatabaseManager::Instance()->DownloadDatabase(
        SurvivalRanks::EntryPath(type, *membership->season, *membership->room, run.idMine), Filling(entryRead));
    engine::WaitUntil entryKnown{[entryRead] { return entryRead->done; }};
    co_await entryKnown;
    // None covers both a failed read and unreadable text; a missing entry gives a default record
    // instead.
    const std::optional<Rankings::RankStruct> stored = RecordOf<Rankings::RankStruct>(entryRead->value);
    if (!stored) {
      onEnd(false);
      co_return;
    }
    // A missing entry reads as a default record, so without the Exists test a run scoring no more
    // than that default would be reported as stored with nothing written. With 100 stored, runs of
    // 90 and 100 end here as a success, while 120 goes on to the write.
    if (entryRead->value->Exists() && stored->score >= run.points) {
      onEnd(true);
      co_return;
    }
    SurvivalRanks::UploadUserRankDatas(type, entry, *membership->room, *membership->season, Filling(written));
  }
  engine::WaitUntil writeDone{[written] { return written->done; }};
  co_await writeDone;
  onEnd(written->value);
}

}  // namespace SurvivalUpload
