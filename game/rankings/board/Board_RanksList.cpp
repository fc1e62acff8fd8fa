// The rankings board's room: the membership check, last week's reward, the room's list with
// its layout, the reward table and the week timer.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/rankings/board/Board_RanksView.h"
#include "game/rankings/board/RankListLayout.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/RoomList.h"
#include "game/rankings/rules/RoomPlacement.h"
#include "game/rankings/rules/SeasonText.h"
#include "game/rankings/rules/SurvivalRanks.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace {

using Snapshot = FirebaseDatabaseManager::Snapshot;
using language::LanguageManager;

using AwaitAnswer::Answer;
using AwaitAnswer::Filling;

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// The place (0-based) of the entry whose id is idMine, the last one when several are; -1 for none.
int IndexOf(const std::vector<Rankings::RankStruct>& list, const std::string& idMine) {
  int index = -1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].userID.value_or("") == idMine) index = static_cast<int>(i);
  return index;
}

bool Online() { return FirebaseDatabaseManager::CanActive(); }

}  // namespace

// ---- the membership ----

void Board_RanksView::RestartCheckRanks() {
  // Stops the run before, so that two runs of IECheckRanks do not overlap. IECheckRanks also calls
  // this from its own body after a placement, and does nothing more than return afterwards.
  if (checkRank_) StopRoutine(checkRank_);
  checkRank_ = StartRoutine(IECheckRanks());
}

void Board_RanksView::RestartStateTimer(std::string userSeason) {
  // A timer left from an earlier check would go on comparing against its old season.
  if (updateStateTimer_) StopRoutine(updateStateTimer_);
  updateStateTimer_ = StartRoutine(IEUpdateStateTimer(std::move(userSeason)));
}

// Chooses by the season in the player's stored record. With none, the player is placed in a room
// and the check starts over; with another week's, the reward comes first; with the current one,
// the timer and the list start.
engine::Routine Board_RanksView::IECheckRanks() {
  const std::string idMine = DataUser::userID().value_or("");
  auto read = std::make_shared<Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabase(Board_Ranks::UserDatasPath(idMine), Filling(read));
  engine::WaitUntil readDone{[read] { return read->done; }};
  co_await readDone;
  CampaignRankStruct record;
  if (read->value && read->value->Exists())
    if (auto parsed = JsonParse::FromJson<CampaignRankStruct>(read->value->RawJson())) record = *parsed.value;

  auto now = std::make_shared<Answer<DateTime>>();
  Ask(Filling(now));
  engine::WaitUntil timeKnown{[now] { return now->done; }};
  co_await timeKnown;

  if (IsEmpty(record.season)) {
    if (parentRanks) parentRanks->gameObject().SetActive(false);
    auto seated = std::make_shared<Answer<bool>>();
    if (rankManager) {
      if (clock) rankManager->clock = clock;
      engine::Routine placement = rankManager->IECheckCampaignRankings(0, Filling(seated));
      co_await std::move(placement);
    }
    // An empty season keeps the timer from refreshing the board, as there is no membership that
    // could run out.
    RestartStateTimer("");
    // done is tested as well, since it stays false when there is no rankManager to ask.
    if (seated->done && seated->value) {
      SurvivalRanks::BackUpDatas();
      RestartCheckRanks();
    } else {
      OpenPopupNoPoints();
    }
    co_return;
  }
  if (*record.season != Board_Ranks::GetSeasonShortDate(now->value)) {
    StartRoutine(IECheckSeasonRewards(record));
    co_return;
  }
  RestartStateTimer(*record.season);
  StartRoutine(IEDisplayRankings(idMine, now->value, record));
}

// Last week's room pays the player's place once; the membership goes and the player joins the
// new week. A player the readable room does not hold is let go without pay (or the opening
// would come back here for ever); an unreadable room keeps the membership for a later try.
engine::Routine Board_RanksView::IECheckSeasonRewards(CampaignRankStruct user) {
  if (textTimer) textTimer->SetText("");
  const std::string season = user.season.value_or(""), seed = user.seed.value_or(""), room = user.room.value_or("");
  SetLoading(true);
  // Waits without a limit; the loading sign stays on until the database can be used.
  engine::WaitUntil online{Online};
  co_await online;

  const std::string idMine = DataUser::userID().value_or("");
  auto read = std::make_shared<Answer<std::optional<Snapshot>>>();
  // The place comes from the room's own list, so the query is the same as the one that fills the
  // board.
  FirebaseDatabaseManager::Instance()->DownloadDatabaseQueryRank(Board_Ranks::UserListPath(season, seed, room), "score",
                                                                 Board_Ranks::MaxUserCount, Filling(read));
  engine::WaitUntil readDone{[read] { return read->done; }};
  co_await readDone;
  SetLoading(false);
  if (!read->value) {
    ShowLeaving(popupErrorForceExit, false);
    co_return;
  }
  const std::vector<Rankings::RankStruct> list = RoomList::Entries(read->value->Value());
  const int index = IndexOf(list, idMine);
  // Taken from the record passed in, as it was before the reset below; a reward already noted
  // there means nothing is paid.
  const bool rewardDue = IsEmpty(user.reward);

  auto cleared = std::make_shared<Answer<bool>>();
  // Cleared before anything is paid: were the coins given first and the clearing failed, the next
  // opening would pay again.
  Board_Ranks::ResetUserDatas(idMine, Filling(cleared));
  Board_Ranks::SetRequestAccess(0);
  engine::WaitUntil clearDone{[cleared] { return cleared->done; }};
  co_await clearDone;
  // Pays only when all three hold; with a failed clearing, a reward already noted or index -1, the
  // board is refreshed instead.
  if (rewardDue && cleared->value && index >= 0) SetRewards(index, seed);
  else Refresh();
}

void Board_RanksView::SetRewards(int rank, const std::string& seedName) {
  // rank counts from 0 and places from 1, so the first entry, rank 0, is place 1; the class of
  // that place then picks the amount from the seed's rewards.
  const int place = rank + 1;
  const int coins =
      Board_Ranks::GetAllCoinRewards(seedName)[static_cast<std::size_t>(Board_Ranks::GetClassOfPlace(place))];
  GameDatas::SetCoins(GameDatas::Coins() + coins);
  // Posted after the balance is stored, so a listener that reads it gets the new amount.
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Coins);
  ShowSeasonRewards(place, coins);
}

void Board_RanksView::OpenPopupNoPoints() {
  SetLoading(false);
  // Without a room there is no seed to go by, so the rewards are shown for the seed of the stage
  // target.
  SetInfoRewards(Board_Ranks::GetSeed(Stage_Datas::StageTarget()));
  ShowLeaving(popupNoPoints, false);
}

// ---- the room's list ----

engine::Routine Board_RanksView::IEDisplayRankings(std::string idMine, DateTime utcTime, CampaignRankStruct userData) {
  if (parentRanks) parentRanks->gameObject().SetActive(true);
  SetLoading(true);
  engine::WaitUntil online{Online};
  co_await online;
  const std::string season = Board_Ranks::GetSeasonShortDate(utcTime);
  const std::string seed = userData.seed.value_or(""), room = userData.room.value_or("");
  SetInfoRewards(seed);

  auto read = std::make_shared<Answer<std::optional<Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabaseQueryRank(Board_Ranks::UserListPath(season, seed, room), "score",
                                                                 Board_Ranks::MaxUserCount, Filling(read));
  engine::WaitUntil readDone{[read] { return read->done; }};
  co_await readDone;
  const std::vector<Rankings::RankStruct> list =
      read->value ? RoomList::Entries(read->value->Value()) : std::vector<Rankings::RankStruct>{};
  // A failed read and a room without entries end alike, with no new rows and no timer text.
  if (list.empty()) {
    if (textTimer) textTimer->SetText("");
    SetLoading(false);
    co_return;
  }
  for (std::size_t i = 0; i < list.size(); ++i)
    ShowRow(parentRanks.get(), static_cast<int>(i), list[i], list[i].userID.value_or("") == idMine, false);
  int indexMine = IndexOf(list, idMine);
  if (indexMine < 0) {
    // Not in the list yet: a row of the player's own below the others.
    indexMine = static_cast<int>(list.size());
    // This row, made from local data, is shown when the player's own entry is missing, unreadable
    // or does not parse. With 20 listed entries its index is 20, just below the last one at 19.
    Rankings::RankStruct mine(idMine, DataUser::userName(), 0, DataUser::avatarId(),
                              Player_Saved_Datas::GetPlayerUsed(0), Player_Saved_Datas::GetPlayerUsed(1));
    auto own = std::make_shared<Answer<std::optional<Snapshot>>>();
    FirebaseDatabaseManager::Instance()->DownloadDatabase(Board_Ranks::EntryPath(season, seed, room, idMine),
                                                          Filling(own));
    engine::WaitUntil ownDone{[own] { return own->done; }};
    co_await ownDone;
    if (own->value && own->value->Exists())
      if (auto parsed = JsonParse::FromJson<Rankings::RankStruct>(own->value->RawJson())) mine = *parsed.value;
    ShowRow(parentRanks.get(), indexMine, mine, true, false);
  }
  // Called after the rows are shown, with an index that has a row in both cases: the player's
  // place in the list or the added one.
  Align(indexMine);
  if (textTimer) {
    // The count is of the entries read, so the player's added row is not in it.
    textTimer->SetText(
        Morvix::Utility::FormatText("RID {0}: <color=green>{1}/{2}<sprite=14></color>",
                                    {std::to_string(RoomPlacement::RoomNumber(room)), std::to_string(list.size()),
                                     std::to_string(Board_Ranks::MaxUserCount)}));
  }
  SetLoading(false);
}

void Board_RanksView::Align(int indexMine) {
  RankListLayout::Align({parentRanks.get(), allInsertRewards, listArea, boxContent.get(), parentView.get(), sizeTab},
                        Board_Ranks::allClassRewards, -1, indexMine);
}

void Board_RanksView::SetInfoRewards(const std::string& seedName) {
  // Fills both the full table and the entries of allInsertRewards from one seed, so the two show
  // the same week's amounts.
  RewardRank_Behaviour::FillTable(allRewards, seedName, placeOneIcon);
  const std::array<int, 6> coins = Board_Ranks::GetAllCoinRewards(seedName);
  for (int i = 0; i < 6; ++i) {
    if (!allInsertRewards[i]) continue;
    allInsertRewards[i]->Show(
        LanguageManager::GetText("txt_position") + " " + Board_Ranks::GetStringNumberRank(i, false) + ":",
        NumberText::Grouped(coins[i]), {});
  }
}

// ---- the week timer ----

engine::Routine Board_RanksView::IEUpdateStateTimer(std::string userSeason) {
  // Asks for the time on the first pass and then on every kTimerResync-th one, adding a second in
  // between, so drift is corrected without a request each second. Were kTimerResync 3, passes 0, 3
  // and 6 would ask.
  auto now = std::make_shared<Answer<DateTime>>();
  int tick = 0;
  while (true) {
    if (tick == 0) {
      *now = {};
      // The answer has to be emptied first: with done still true from the last request, the wait
      // would end at once on the old time.
      Ask(Filling(now));
      engine::WaitUntil timeKnown{[now] { return now->done; }};
      co_await timeKnown;
    } else {
      now->value = now->value.AddSeconds(1);
    }
    tick = (tick + 1) % kTimerResync;
    const DateTime t = now->value;
    const RankWeek week = WeekOf(t, static_cast<int>(Board_Ranks::dayOfWeekForEnd), TimeSpan::zero());
    if (textSeasonTime)
      textSeasonTime->SetText(Morvix::Utility::FormatText(
          "UTC {0} - {1}",
          {DateText(week.start, DateOrder::YearFirstSlashed), DateText(week.end, DateOrder::YearFirstSlashed)}));
    if (textStateTimer) {
      const double left = std::chrono::duration<double>(week.end - t).count();
      textStateTimer->SetText(LanguageManager::GetText("txt_rank_state_ranking") + ": " +
                              MyLibrary::GetFullTimeStringNoChar(left));
    }
    // The week has turned since the check: the board is refreshed and the loop ends, so this
    // happens once per timer. An empty season skips it.
    if (!userSeason.empty() && userSeason != Board_Ranks::GetSeasonShortDate(t)) {
      userSeason.clear();
      Refresh();
      co_return;
    }
    // Real time, so a paused or slowed game does not hold the countdown back.
    co_await engine::WaitForSecondsRealtime{1};
  }
}
