// The survival board's room: the membership of the variant, last week's gems, the room's list
// with its layout, the room line and the week timer.
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Show.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/rankings/board/Board_SurvivalView.h"
#include "game/rankings/board/RankListLayout.h"
#include "game/rankings/rules/RoomList.h"
#include "game/rankings/rules/RoomPlacement.h"
#include "game/rankings/rules/SeasonText.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

using Snapshot = FirebaseDatabaseManager::Snapshot;
using AwaitAnswer::Answer;
using AwaitAnswer::Filling;
using language::LanguageManager;

// Polled by the waits below: while there is no network or no database manager, the routine stays
// suspended instead of failing.
bool Ready() { return FirebaseDatabaseManager::CanActive() && FirebaseDatabaseManager::Instance(); }

// Gives a zero-based index, so place 1 is 0, and -1 when the list does not hold the id.
int IndexOf(const std::vector<Rankings::RankStruct>& list, const std::string& idMine) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].userID.value_or("") == idMine) return static_cast<int>(i);
  return -1;
}

// Midnight UTC of the Tuesday that ends the week holding t (the summary hours still count to it).
DateTime SeasonEnd(DateTime t) {
  return WeekOf(t, static_cast<int>(SurvivalRanks::daySumary),
                TimeSpan(SurvivalRanks::timeSummary * 3600 * DateTime::kTicksPerSecond))
      .end;
}

// Signed: negative when `to` lies before `from`. The week timer relies on this to notice that the
// week's end has passed.
double SecondsBetween(DateTime from, DateTime to) { return std::chrono::duration<double>(to - from).count(); }

const engine::Color kRed{1, 0.2f, 0.2f, 1}, kGreen{0.2f, 1, 0.3f, 1};

}  // namespace

// Rows are hidden, not destroyed, so the next list can use them again.
void Board_SurvivalView::HideRows() {
  for (const auto& header : allInsertRewards)
    if (header) header->gameObject().SetActive(false);
  if (!parentRanks) return;
  for (int i = 0; i < parentRanks->childCount(); ++i) parentRanks->GetChild(i)->gameObject().SetActive(false);
}

// Takes down the loading cover and stops the timer already running before it starts another; two
// at once would both write the label and both call Refresh.
void Board_SurvivalView::StartTimer(std::string userSeason) {
  SetLoading(false);
  if (updateTime_) StopRoutine(updateTime_);
  updateTime_ = StartRoutine(IEUpdateTimer(std::move(userSeason)));
}

// Decides what the board shows, in an order that matters: an old week is settled first, then the
// summary hours close play, then a player without a room gets the no-points view, and only then is
// the room's list read. Each branch ends the routine.
engine::Routine Board_SurvivalView::SetRanks() {
  auto now = std::make_shared<Answer<DateTime>>();
  // The requests here answer through callbacks; the routine sleeps until `done` turns true and
  // then reads `value`.
  Ask(Filling(now));
  engine::WaitUntil timeKnown{[now] { return now->done; }};
  co_await timeKnown;
  const std::string idMine = DataUser::userID().value_or("");
  const std::string season = SurvivalRanks::GetSeasonShortDate(now->value);

  auto read = std::make_shared<Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabase(SurvivalRanks::UserDatasPath(endlessType, idMine),
                                                        Filling(read));
  engine::WaitUntil readDone{[read] { return read->done; }};
  co_await readDone;
  // Stays at its defaults when the record is absent or does not parse. Season and room then read
  // as empty, which leads to the no-points view below.
  EndlessRankStruct record;
  if (read->value && read->value->Exists())
    if (auto parsed = JsonParse::FromJson<EndlessRankStruct>(read->value->RawJson())) record = *parsed.value;
  const std::string userSeason = record.season.value_or(""), room = record.room.value_or("");
  // An empty season is not an old one: there is no room to pay for, so the routine goes on.
  if (!userSeason.empty() && userSeason != season) {
    StartRoutine(IECheckSeasonRewards(userSeason, room));
    co_return;
  }

  *now = {};
  // The answer is reset just above because `done` is still true from the first request; without
  // that the wait would end at once, before the new time arrived.
  Ask(Filling(now));
  engine::WaitUntil timeAgain{[now] { return now->done; }};
  co_await timeAgain;
  const DateTime end = SeasonEnd(now->value);
  // Above zero only in the summary hours, when SeasonEnd still gives the week that has just
  // closed. With a summary of two hours, half past midnight gives 1800, which is under 7200, so
  // the cover shows.
  const double sinceEnd = SecondsBetween(end, now->value);
  if (sinceEnd > 0 && sinceEnd < SurvivalRanks::timeSummary * 3600.0) {
    HideRows();
    Show(coverSummary, true);
    Show(btnPlay, false);
    StartTimer(userSeason);
    co_return;
  }
  // Set before the room is examined, so a player without a room can play as well.
  isReadyToPlay = true;
  SetPlayButton();
  // The list's path needs both values, so one alone is treated like none.
  if (userSeason.empty() || room.empty()) {
    HideRows();
    Show(noPointObject, true);
    SetLoading(false);
    Show(btnPlay, true);
    co_return;
  }
  Show(coverSummary, false);
  Show(btnPlay, true);
  SetLoading(true);
  engine::WaitUntil online{Ready};
  co_await online;

  auto listRead = std::make_shared<Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabaseQueryRank(
      SurvivalRanks::UserListPath(endlessType, userSeason, room), "score", SurvivalRanks::MaxUserCount,
      Filling(listRead));
  engine::WaitUntil listDone{[listRead] { return listRead->done; }};
  co_await listDone;
  // With no list to show, the timer still starts, so the board refreshes when the week turns.
  if (!listRead->value) {
    StartTimer(userSeason);
    co_return;
  }
  const std::vector<Rankings::RankStruct> list = RoomList::Entries(listRead->value->Value());
  for (std::size_t i = 0; i < list.size(); ++i)
    ShowRow(parentRanks.get(), static_cast<int>(i), list[i], list[i].userID.value_or("") == idMine,
            endlessType == EndlessType::Obstacle);
  int indexMine = IndexOf(list, idMine);
  if (indexMine < 0) {
    // One past the last entry: with 12 entries the player's row gets index 12, the 13th place.
    indexMine = static_cast<int>(list.size());
    // A stand-by row with 0 points built from the local profile. It is replaced when the player
    // has a stored entry, which the query, limited to MaxUserCount, may have left out.
    Rankings::RankStruct mine(idMine, DataUser::userName(), 0, DataUser::avatarId(),
                              Player_Saved_Datas::GetPlayerUsed(0), Player_Saved_Datas::GetPlayerUsed(1));
    auto own = std::make_shared<Answer<std::optional<Snapshot>>>();
    FirebaseDatabaseManager::Instance()->DownloadDatabase(
        SurvivalRanks::EntryPath(endlessType, userSeason, room, idMine), Filling(own));
    engine::WaitUntil ownDone{[own] { return own->done; }};
    co_await ownDone;
    if (own->value && own->value->Exists())
      if (auto parsed = JsonParse::FromJson<Rankings::RankStruct>(own->value->RawJson())) mine = *parsed.value;
    ShowRow(parentRanks.get(), indexMine, mine, true, endlessType == EndlessType::Obstacle);
  }
  // Runs after the player's own row is placed, since the layout is given its index.
  RankListLayout::Align({parentRanks.get(), allInsertRewards, listArea, boxContent.get(), parentView.get(), sizeTab},
                        SurvivalRanks::allClassRewards, -0.81f, indexMine);
  // Passes the size of the list as read, so a row added for the player is not counted.
  SetRoomLine(room, static_cast<int>(list.size()));
  StartTimer(userSeason);
}

// Colour and fraction use different limits: green starts at MinUserCount, while the number after
// the slash is MaxUserCount. A room can therefore be green and still have places left.
void Board_SurvivalView::SetRoomLine(const std::string& room, int count) {
  if (!textRoom) return;
  const bool full = count >= SurvivalRanks::MinUserCount;
  const char* fill =
      full ? " ( <color=green>{0}/{1}<sprite=14></color> )" : " ( <color=red>{0}/{1}<sprite=14></color> ) ";
  textRoom->SetText(
      LanguageManager::GetText("txt_room") + ": " + std::to_string(RoomPlacement::RoomNumber(room)) +
      Morvix::Utility::FormatText(fill, {std::to_string(count), std::to_string(SurvivalRanks::MaxUserCount)}));
  if (!roomMark) return;
  roomMark->SetColor(full ? kGreen : kRed);
  roomMark->gameObject().SetActive(true);
}

// Last week's room pays the player's place once, after the membership is gone: a player the
// non-empty list does not hold counts as place 202. An unreadable list keeps the membership
// behind the error notice, so a later opening pays it.
engine::Routine Board_SurvivalView::IECheckSeasonRewards(std::string userSeason, std::string room) {
  SetLoading(true);
  engine::WaitUntil online{Ready};
  co_await online;
  const std::string idMine = DataUser::userID().value_or("");
  auto read = std::make_shared<Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabaseQueryRank(
      SurvivalRanks::UserListPath(endlessType, userSeason, room), "score", SurvivalRanks::MaxUserCount, Filling(read));
  engine::WaitUntil readDone{[read] { return read->done; }};
  co_await readDone;
  SetLoading(false);
  if (!read->value) {
    ShowLeaving(popupErrorForceExit, false);
    co_return;
  }
  int index = -1;
  const std::vector<Rankings::RankStruct> list = RoomList::Entries(read->value->Value());
  // Maps the list to a zero-based index: first gives 0, absent from a list with entries gives 201,
  // and an empty list leaves -1, which pays nothing.
  if (!list.empty()) index = IndexOf(list, idMine) >= 0 ? IndexOf(list, idMine) : 201;
  auto now = std::make_shared<Answer<DateTime>>();
  Ask(Filling(now));
  engine::WaitUntil timeKnown{[now] { return now->done; }};
  co_await timeKnown;

  auto cleared = std::make_shared<Answer<bool>>();
  // Cleared before paying, so gems are never handed out while the membership could still claim
  // them again. When the clearing fails, nothing is paid and the board refreshes.
  SurvivalRanks::ResetUserDatas(endlessType, idMine, Filling(cleared));
  engine::WaitUntil clearDone{[cleared] { return cleared->done; }};
  co_await clearDone;
  // The class is looked up by place, which starts at 1, hence the added one.
  if (cleared->value && index >= 0) SetRewards(index, SurvivalRanks::GetClassOfPlace(index + 1));
  else Refresh();
}

// `rank` is zero-based and shown one higher. `indexRewards` is used directly as a position in the
// gem table, so the caller must pass a valid class.
void Board_SurvivalView::SetRewards(int rank, int indexRewards) {
  const int gems = SurvivalRanks::rewardGems[static_cast<std::size_t>(indexRewards)];
  GameDatas::SetGems(GameDatas::Gems() + gems);
  // Posted after the new balance is set, so a listener that reads the gems gets the increased
  // amount.
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  ShowSeasonRewards(rank + 1, gems);
}

// ---- the week timer ----

engine::Routine Board_SurvivalView::IEUpdateTimer(std::string userSeason) {
  if (textTimer) {
    textTimer->SetText(LanguageManager::GetText("txt_loading"));
    textTimer->SetColor(engine::Color::white());
  }
  auto now = std::make_shared<Answer<DateTime>>();
  Ask(Filling(now));
  engine::WaitUntil timeKnown{[now] { return now->done; }};
  co_await timeKnown;
  const std::string endIn = LanguageManager::GetText("txt_end_in");
  DateTime t = now->value;
  while (true) {
    const DateTime end = SeasonEnd(t);
    // Zero or more while the week runs; negative in the summary hours, because SeasonEnd keeps
    // returning the end already passed.
    const double left = SecondsBetween(t, end);
    if (left >= 0) {
      if (textTimer) {
        textTimer->SetText(endIn + ": " + MyLibrary::GetStringTimeSpanNoChar(end - t));
        // Red covers less than a full day: 86399 seconds are red, 86400 still white.
        textTimer->SetColor(left < 86400 ? kRed : engine::Color::white());
      }
      // The extra second carries the clock to the end or past it, so the refreshed board no longer
      // finds the running week.
      if (left <= 1) {
        co_await engine::WaitForSecondsRealtime{1};
        Refresh();
        co_return;
      }
    } else {
      const DateTime summaryEnd = end + TimeSpan(SurvivalRanks::timeSummary * 3600 * DateTime::kTicksPerSecond);
      if (textTimer) textTimer->SetText(LanguageManager::GetText("txt_arena_summary") + "...");
      if (textSumaryTimer) textSumaryTimer->SetText(MyLibrary::GetStringTimeSpanNoChar(summaryEnd - t));
      // The cast drops the fraction, so 1.9 seconds left already count as 1 and finish the
      // summary.
      if (static_cast<long long>(SecondsBetween(t, summaryEnd)) <= 1) {
        co_await engine::WaitForSecondsRealtime{1};
        if (textSumaryTimer) textSumaryTimer->SetText("");
        if (textTimer) textTimer->SetText(LanguageManager::GetText("txt_loading"));
        Refresh();
        co_return;
      }
    }
    // Catches a week that has turned without passing through the endings above. The summary branch
    // of SetRanks can start this timer with an empty season; without the first test that would
    // refresh on the first tick.
    if (!userSeason.empty() && userSeason != SurvivalRanks::GetSeasonShortDate(t)) {
      Refresh();
      co_return;
    }
    co_await engine::WaitForSecondsRealtime{1};
    t = t.AddSeconds(1);
  }
}
