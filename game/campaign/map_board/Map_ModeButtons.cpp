/*
 * Decides which buttons the map shows from stored keys and live event state, and turns each press
 * into an OpenBoard event or a notice. The unlock table drives DueMode and CheckPopupUnlock, which
 * stores a mode's key first and shows its button when the notice closes, while ShowButtons later
 * rebuilds the row from those keys. Boards that open over the map get their back board and exit
 * callback before the open event is posted, and the callback gives the map its drag back. The
 * automatic rankings opening goes from CheckPopupUnlock through the network time and a covered
 * pause to OpenRanks, and hidingRank keeps a second Back from starting another shrink.
 */
#include "game/campaign/map_board/Map_ModeButtons.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/Network.h"
#include "game/foundation/time/TimeOnline.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/rankings/manager/RankManager.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/fight_boss/Board_SelectBoss.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/techlab_hub/TechLabRequest.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"

using language::LanguageManager;

namespace {

using Mode = Map_ModeButtons::Mode;

// One row per mode. The threshold must be passed, not just reached, and the key is the stored flag
// that is 1 once the mode has opened. The header and text are language keys, looked up only when
// the notice is shown.
struct Unlock {
  Mode mode;
  int threshold;
  const char* key;
  const char* header;
  const char* text;
};

// The rows must stay in the order of the Mode enumerators: DueMode takes the first match as the
// next unlock, and CheckPopupUnlock uses the enum value as the index here. A row out of place
// would store one mode's key while opening another.
constexpr std::array<Unlock, 7> kUnlocks = {{
    {Mode::FightBoss, Board_Maps::unlockFightBoss, "OpenFightBoss", "txt_fightbossunlocked",
     "txt_fightbossunlockedinfo"},
    {Mode::Challenge, Board_Maps::unlockChallenge, "Unlock_Challenge", "txt_challenge_unlocked",
     "txt_challenge_unlocked_info"},
    {Mode::Survival, Board_Maps::unlockSurvival, "Unlock_Survival", "txt_survival_unlocked",
     "txt_survival_unlocked_info"},
    {Mode::Ranks, Board_Maps::unlockRanks, "Unlock_Rankings", "txt_ranking_unlocked", "txt_ranking_unlocked_info"},
    {Mode::Obstacle, Board_Maps::unlockObstacle, "Unlock_Obstacle", "txt_obstacle_unlocked",
     "txt_obstacle_unlocked_info"},
    {Mode::BattlePass2, Board_Maps::unlockBattlePass2, "Unlock_BattlePass2", "txt_battlepass_unlocked",
     "txt_battlepass_unlocked_info"},
    {Mode::BattlePass, Board_Maps::unlockBattlePass, "Unlock_BattlePass", "txt_battlepass_unlocked",
     "txt_battlepass_unlocked_info"},
}};

// Inclusive limit: 18999 stars still let the rankings unlock, 19000 do not.
constexpr int kMostStarsForRanks = 18999;
constexpr float kRetrySeconds = 1;
constexpr float kAutoOpenCover = 1;

// The rankings board's object once the scene's board manager has made it; nullptr before.
engine::GameObject* RanksBoard() {
  BoardManager* manager = engine::World::Current().FindObjectOfType<BoardManager>();
  if (!manager || !BoardManager::IsOpenBoard(BoardID::BoardRanks)) return nullptr;
  // The cast gives nullptr both for a missing board and for one that is not a component, so
  // callers have a single case to handle.
  auto* board = dynamic_cast<engine::Component*>(manager->GetBoard(BoardID::BoardRanks));
  return board ? &board->gameObject() : nullptr;
}

// A key that was never stored reads as 0, so a mode starts closed, and only the exact value 1
// opens it.
bool IsOpen(const char* key) { return PlayerPreferences::GetInt(key, 0) == 1; }

// The extra condition of a mode beyond its threshold and key.
bool ExtraCondition(Mode mode) {
  switch (mode) {
    case Mode::Ranks: return GameDatas::StarCount() <= kMostStarsForRanks;
    // The second pass is held back while the classic season is open and its time has not expired;
    // either one ending lets it through.
    case Mode::BattlePass2: return !(Board_BattlePass::IsSeasonOpen() && !Board_BattlePass::IsTimeSpecExpired());
    default: return true;
  }
}

}  // namespace

// Reads the stored keys and not the stage target, so a mode once opened keeps its button whatever
// the target is now. It can run again at any time, because each call sets the whole row afresh.
void Map_ModeButtons::ShowButtons() {
  Show(cover, false);
  Show(btnFightBoss, IsOpen("OpenFightBoss"));
  Show(btnChallange, IsOpen("Unlock_Challenge"));
  Show(btnSurvival, IsOpen("Unlock_Survival"));
  Show(btnObstacle, IsOpen("Unlock_Obstacle"));
  Show(btnRanks, IsOpen("Unlock_Rankings"));
  // The rank-up flag is read and then cleared only while the rankings button is active. With the
  // rankings still locked the flag stays stored, and the effect shows the first time the button
  // does.
  if (btnRanks && btnRanks->activeSelf()) {
    Show(effectRankUp, RankManager::IsUpdateRankPoint());
    RankManager::SetIsUpdateRankPoint(false);
  }
  Show(btnAbilityEvent1, false);
  Show(btnAbilityEvent2, false);
  Show(parentFocusButtons, Stage_Datas::StageTarget() > 9);
  const bool pro = Board_Maps::IsBattlePassProUnlocked();
  // At most one of the two pass buttons shows: the classic one needs its own key and gives way as
  // soon as the other pass is unlocked.
  Show(btnOpenBattlePass, IsOpen("Unlock_BattlePass") && !pro);
  Show(btnOpenBattlePass2, pro);
  Show(btnEvent1, false);
  Show(btnSpecInrerest, false);
  // Cancelled before it is started again, so showing the map twice does not leave two timers
  // running. It also stops the old timer when the gate is closed this time.
  CancelInvoke(&Map_ModeButtons::UpdateEventButtons);
  if (!Board_EventSeasonPass::IsFirstTimeEvent()) InvokeRepeating(&Map_ModeButtons::UpdateEventButtons, 0, 1);
}

void Map_ModeButtons::ShowEventTime() {
  if (textEventTime)
    textEventTime->SetText(MyLibrary::GetFullTimeStringNoChar(TotalSeconds(Board_EventSeasonPass::GetTimeRemain())));
  const bool combo = Board_EventSeasonPass::IsBuyCombo();
  // Both conditions must hold, the running period and its being a coin one. With the combo as well
  // the mark is X6, without it X2, and the combo alone gives X3. With neither, objectDouble is
  // hidden and textXEvent keeps its last text.
  const bool doubled = Board_EventSeasonPass::IsDoubleTime() && Board_EventSeasonPass::IsDoubleCoinEvent();
  Show(objectDouble, doubled || combo);
  Show(textTimeDouble, doubled);
  if (textTimeDouble)
    textTimeDouble->SetText(doubled ? MyLibrary::GetStringTimeSpanNoChar(Board_EventSeasonPass::DoubleTimeRemain())
                                    : "");
  if (textXEvent && (doubled || combo))
    textXEvent->SetText(LanguageManager::GetText(doubled ? (combo ? "X6" : "X2") : "X3"));
}

// Asks the events anew on each tick, so a button appears or goes while the map stays open, without
// another ShowButtons.
void Map_ModeButtons::UpdateEventButtons() {
  const bool eventOpen = Board_EventSeasonPass::IsOpen();
  Show(btnEvent1, eventOpen);
  if (eventOpen) ShowEventTime();
  const bool benefitsOpen = Board_WinnerBenefits::IsOpen();
  Show(btnSpecInrerest, benefitsOpen);
  // The wait is checked only while the benefits are closed.
  if (!benefitsOpen) Board_WinnerBenefits::CheckWait();
}

std::optional<Map_ModeButtons::Mode> Map_ModeButtons::DueMode() {
  const int target = Stage_Datas::StageTarget();
  // The comparison is strict: with a threshold of 9, a target of 9 is not due and 10 is. A row
  // that fails its extra condition is skipped and does not block the rows after it, so Obstacle
  // can open while Ranks is held back by the stars. Nothing is stored here, so asking twice gives
  // the same answer.
  for (const Unlock& unlock : kUnlocks)
    if (target > unlock.threshold && !IsOpen(unlock.key) && ExtraCondition(unlock.mode)) return unlock.mode;
  return std::nullopt;
}

// Does at most one thing per call, in this order: unlock a due mode, start the automatic rankings
// opening, or run the ended trials' handler. The later ones wait for a check that finds nothing
// due before them.
void Map_ModeButtons::CheckPopupUnlock() {
  const std::optional<Mode> due = DueMode();
  if (!due) {
    if (btnRanks && btnRanks->activeSelf() && Board_Ranks::IsOpen() && !Board_Ranks::RequestAccess() &&
        Board_Ranks::AutoOpen() == 0) {
      // Raised before the network is asked, because the answer may take many frames. A second
      // check in the meantime then sees 1 and does not start the opening again.
      Board_Ranks::SetAutoOpen(Board_Ranks::AutoOpen() + 1);
      IEOpenRank();
      return;
    }
    Board_Players::showEndedTrials()(*this);
    return;
  }
  const Unlock& unlock = kUnlocks[static_cast<std::size_t>(*due)];
  // Stored before the notice appears, so the mode counts as open even if the notice is never
  // closed. The next ShowButtons then shows the button from the key.
  PlayerPreferences::SetInt(unlock.key, 1);
  auto shown = [this, mode = unlock.mode] {
    switch (mode) {
      case Mode::FightBoss: Show(btnFightBoss, true); break;
      case Mode::Challenge: Show(btnChallange, true); break;
      case Mode::Survival: Show(btnSurvival, true); break;
      case Mode::Ranks: Show(btnRanks, true); break;
      case Mode::Obstacle: Show(btnObstacle, true); break;
      case Mode::BattlePass2:
        // The second pass takes the place of the classic one, matching the either-or rule in
        // ShowButtons.
        Show(btnOpenBattlePass, false);
        Show(btnOpenBattlePass2, true);
        if (battlePassStrip) battlePassStrip->CheckUnlockBattlePass2();
        break;
      case Mode::BattlePass:
        Show(btnOpenBattlePass, true);
        if (battlePassStrip) {
          Show(battlePassStrip->focusBattlePass, Board_BattlePass::hasGet());
          battlePassStrip->CheckUnlockBattlePass();
        }
        break;
    }
  };
  Notice(LanguageManager::GetText(unlock.header), LanguageManager::GetText(unlock.text), shown);
}

void Map_ModeButtons::SetDrag(bool on) {
  if (scrollActive) scrollActive(on);
}

void Map_ModeButtons::Notice(const std::string& header, const std::string& text, std::function<void()> closed) {
  Popup_Notices* notice = Popup_Notices::Shared();
  // Without a shared notice the closing action runs at once, so an unlock still gets its button,
  // and the drag is never turned off because nothing would turn it on again.
  if (!notice) {
    if (closed) closed();
    return;
  }
  SetDrag(false);
  notice->SetPopup(
      header, text, {},
      [self = engine::Ref<Map_ModeButtons>(*this), closed = std::move(closed)] {
        if (closed) closed();
        if (self) self->SetDrag(true);
      },
      true);
}

void Map_ModeButtons::OnPressedButtonRanks() { OpenRanks(); }

void Map_ModeButtons::OpenRanks() {
  // The back board and the exit callback are set before Open posts its event, so a listener that
  // opens the board straight away already finds them.
  Board_Ranks::backBoard() = BoardID::BoardMaps;
  SetDrag(false);
  // The rankings board's Back runs this: the map drags again, and the board shrinks toward
  // the rankings button and closes.
  Board_Ranks::exitEvent() = [self = engine::Ref<Map_ModeButtons>(*this)] {
    // A Back pressed during the shrink is ignored; otherwise two routines would move and scale the
    // same board.
    if (!self || self->hidingRank) return;
    self->SetDrag(true);
    engine::GameObject* board = RanksBoard();
    // The shrink needs both the board and the button to aim at. If either is missing the board is
    // closed directly.
    if (board && self->btnRanks) {
      self->StartRoutine(self->HideRank(*board, self->btnRanks->transform().position()));
      return;
    }
    EventDispatcherExtension::PostEvent(*self, EventID::CloseBoard, BoardID::BoardRanks);
  };
  Open(BoardID::BoardRanks, LoadBoardMode::PopUp);
  // A shrink cut short (the map left meanwhile) leaves nothing small behind.
  hidingRank = false;
  if (engine::GameObject* board = RanksBoard()) board->transform().SetLocalScale(engine::Vector3::one());
}

engine::Routine Map_ModeButtons::HideRank(engine::Ref<engine::GameObject> popup, engine::Vector3 point) {
  hidingRank = true;
  engine::Transform& moved = popup->transform();
  const engine::Vector3 start = moved.position();
  // The move is split evenly and z is left alone. For example, from (0, 0) to (4.8, -2.4) the step
  // is (0.2, -0.1), so after 12 of the 24 frames the board is at (2.4, -1.2) with scale 0.5, and
  // after the last one its scale is 0.
  const engine::Vector3 step{(point.x - start.x) / kHideRankSteps, (point.y - start.y) / kHideRankSteps, 0};
  for (int done = 1; done <= kHideRankSteps; ++done) {
    co_await engine::NextFrame{};
    // The board can be destroyed between frames, and moved refers to its transform, so this check
    // must come after each wait and before moved is used.
    if (!popup) co_return;
    const float scale = 1 - static_cast<float>(done) / kHideRankSteps;
    // Computed from the start each time and not added up frame by frame, so rounding errors do not
    // gather.
    moved.SetPosition(start + step * static_cast<float>(done));
    moved.SetLocalScale({scale, scale, 1});
  }
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardRanks);
  // Put back as it was, for its next opening.
  moved.SetPosition(start);
  moved.SetLocalScale(engine::Vector3::one());
  hidingRank = false;
}

void Map_ModeButtons::IEOpenRank() {
  // Stops an earlier request loop first, so only one is waiting for the time.
  StopRoutine(getTimeOnline);
  getTimeOnline = StartRoutine(GetTimeOnline([this](DateTime now) {
    // Any other state opens nothing, and the count raised in CheckPopupUnlock is not lowered here.
    if (Board_Ranks::GetTimeState(now) == 1) StartRoutine(ShowRanksAuto());
  }));
}

engine::Routine Map_ModeButtons::ShowRanksAuto() {
  isOpenRankAuto = true;
  Show(cover, true);
  // Waits in real time, so a paused or slowed game clock does not stretch the covered moment.
  co_await engine::WaitForSecondsRealtime{kAutoOpenCover};
  Show(cover, false);
  OpenRanks();
}

// Calls back once, with the first successful time, and then ends. Being offline or getting a
// failed answer only leads to another try a second later.
engine::Routine Map_ModeButtons::GetTimeOnline(std::function<void(DateTime)> callback) {
  for (;;) {
    if (!Network::InternetAccess()) {
      co_await engine::WaitForSecondsRealtime{kRetrySeconds};
      continue;
    }
    // Shared with the callback because this routine can be stopped while a request is still out,
    // and a late answer then needs somewhere valid to write. An empty optional means no answer
    // yet, while a stored pair with false means an answer that failed.
    auto answer = std::make_shared<std::optional<std::pair<DateTime, bool>>>();
    TimeOnline::GetValueUTC([answer](DateTime time, bool success) { *answer = std::make_pair(time, success); });
    engine::WaitUntil answered{[answer] { return answer->has_value(); }};
    co_await answered;
    if ((*answer)->second) {
      callback((*answer)->first);
      co_return;
    }
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
  }
}

void Map_ModeButtons::Open(BoardID id, LoadBoardMode mode) {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(id, mode));
}

// Goes by the stage target alone, so a stored key does not open the board. The notice names the
// first target that would: for a threshold of 9 it says 10.
void Map_ModeButtons::OpenMode(int threshold, BoardID id) {
  if (Stage_Datas::StageTarget() > threshold) {
    Open(id, LoadBoardMode::Single);
    return;
  }
  Notice(LanguageManager::GetText("txt_commingsoon"),
         Morvix::Utility::FormatText(LanguageManager::GetText("txt_fightbosscommingsoon"),
                                     {std::to_string(threshold + 1)}),
         {});
}

void Map_ModeButtons::OnPressedButtonFightBoss() {
  // Set only when the board will really open, so a refused press leaves the old back board in
  // place.
  if (Stage_Datas::StageTarget() > Board_Maps::unlockFightBoss) Board_SelectBoss::backBoard() = BoardID::BoardMaps;
  OpenMode(Board_Maps::unlockFightBoss, BoardID::BoardSelectBoss);
}
void Map_ModeButtons::OnPressedButtonChallange() { OpenMode(Board_Maps::unlockChallenge, BoardID::BoardChallange); }
void Map_ModeButtons::OnPressedButtonSurvival() { OpenMode(Board_Maps::unlockSurvival, BoardID::BoardSurvival); }
void Map_ModeButtons::OnPressedButtonObstacle() { OpenMode(Board_Maps::unlockObstacle, BoardID::BoardObstacle); }

// No threshold is checked for either pass; what guards them is whether ShowButtons or an unlock
// has shown the button.
void Map_ModeButtons::OnPressedButtonOpenBatllePass() {
  Board_BattlePass::backBoard() = BoardID::BoardMaps;
  if (battlePassStrip) Show(battlePassStrip->fxFocusBattlePass, false);
  Open(BoardID::BoardBattlePass, LoadBoardMode::Single);
}
void Map_ModeButtons::OnPressedButtonOpenBatllePass2() {
  Board_BattlePassPro::backBoard() = BoardID::BoardMaps;
  Board_BattlePassPro::currentTab() = 0;
  Open(BoardID::BoardBattlePass2, LoadBoardMode::Single);
}
// The two references are the opened board's own settings, which lets both event buttons share one
// path. They are filled in before the board is opened.
void Map_ModeButtons::OpenEventBoard(BoardID id, BoardID& backBoard, std::function<void()>& exitEvent) {
  backBoard = BoardID::BoardMaps;
  SetDrag(false);
  exitEvent = [self = engine::Ref<Map_ModeButtons>(*this)] {
    // The board's exit callback can outlive the map, so it holds a checked reference and does
    // nothing once this component is gone.
    if (self) self->SetDrag(true);
  };
  Open(id, LoadBoardMode::PopUp);
}
void Map_ModeButtons::OnPressedButtonOpenEvent1() {
  OpenEventBoard(BoardID::BoardEvent1, Board_EventSeasonPass::backBoard(), Board_EventSeasonPass::exitEvent());
}
void Map_ModeButtons::OnPressedButtonSpecInrerest() {
  OpenEventBoard(BoardID::BoardWinnerBenefits, Board_WinnerBenefits::backBoard(), Board_WinnerBenefits::exitEvent());
}
void Map_ModeButtons::OnPressedButtonUpgrade() { TechLabRequest::Open(*this, BoardID::BoardMaps); }
void Map_ModeButtons::OnPressedButtonChapters() { Open(BoardID::BoardChapters, LoadBoardMode::Single); }
void Map_ModeButtons::OnPressedButtonTimeRewards() {
  // The tab is chosen before the open event, so the login board can start on it.
  Board_GiftLogin::defaultTab() = 1;
  Open(BoardID::BoardLogIn, LoadBoardMode::Additive);
}
