/*
 * Decides what the stage entry board shows and whether a press on Play starts a run. OpenBoard
 * sets up the look, the tutorial arrow and the interest watch, and Update then keeps the hint line
 * in step with HintKey. OnPressedButtonPlay tests the item lesson and the mode, then hands the
 * rest to PlayNotices with callbacks that lead back to ThrowGetStrongest, the one place that pays
 * and loads the scene. The choices live in static stores such as Stage_Datas, so the static checks
 * need no board, and the chosen stage and mode must be set before they are called.
 */
#include "game/campaign/stage_board/Board_Stage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/campaign/interest/InterestBuffWatch.h"
#include "game/campaign/stage_board/Panel_Missions.h"
#include "game/campaign/stage_board/PlayNotices.h"
#include "game/campaign/stage_board/RunStart.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/LoadingTipText.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/techlab_hub/TechLabRequest.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

using Astrapod::Gameplay::GP_Tutorials;

namespace {

constexpr int kBasicTechStats = 5;
constexpr int kFreeEnergyBuff = 1;

// Stage indexes count from 0, so the boss stages are 4, 9, 14 and so on; a branch is never one
// here.
bool IsBossStage() { return !Stage_Datas::IsBranch() && (Stage_Datas::StageCurrent() + 1) % 5 == 0; }

void Post(engine::Component& from, BoardID id, LoadBoardMode mode) {
  EventDispatcherExtension::PostEvent(from, EventID::OpenBoard, BoardEvent(id, mode));
}

// A new player's first steps on the early campaign stages: stages 0 to 4 in the first mode.
bool EarlyStageFirstMode() {
  return !Stage_Datas::IsBranch() && Stage_Datas::StageCurrent() <= 4 && Stage_Datas::ModeCurrent() == 0;
}

// The first steps taken before the player passed stage 4, whatever the stage played.
bool BeforeTargetFive() { return !Stage_Datas::IsBranch() && Stage_Datas::StageTarget() <= 4; }

// Stores `key` + the chosen stage = 1 and sends `log` the first time `when` holds for that stage.
void FunnelMarker(bool when, const char* key, void (*log)(int)) {
  if (!when) return;
  const int stage = Stage_Datas::StageCurrent();
  const std::string stageKey = key + std::to_string(stage);
  if (PlayerPreferences::GetInt(stageKey, 0) != 0) return;
  PlayerPreferences::SetInt(stageKey, 1);
  log(stage);
}

// Going to the tech lab: by the board's button or the advice's confirm.
void MarkGoingToTheLab() {
  FunnelMarker(BeforeTargetFive(), "First_ClickBtnUpdateFromBoardStage",
               &LogEvents::LogEventClickBtnUpdateFromBoardStage);
}

}  // namespace

void Board_Stage::OpenBoard() {
  gameObject().SetActive(true);
  if (popupFollowTut) popupFollowTut->SetActive(false);
  // HintKey never returns "-", so the next Update writes the line again even if its key is the
  // same as before closing. Without this the popup hidden just above would stay hidden.
  shownHint_ = "-";
  GameMode::playMode() = PlayMode::Normal;
  GP_Datas::allAbilities().clear();
  FunnelMarker(EarlyStageFirstMode(), "First_OpenBoardStage", &LogEvents::LogEventOpenBoardStage);
  GuideTutorial();
  BoardMarks::SetNoticeRing(focus, btnBack.get());
  if (bgRend) bgRend->SetSprite(allBgSpr[IsBossStage() ? 0 : 1]);
  if (bossFx) bossFx->SetActive(IsBossStage());
  if (interestWatch) {
    // Set before StartWatching, so the handler is in place when the watch begins. It tests
    // panelMissions at the time of the call, not now.
    interestWatch->onReset = [this] {
      if (panelMissions) panelMissions->CheckStateButtonPlay();
    };
    interestWatch->StartWatching(false);
  }
}

bool Board_Stage::PointsAtBack() { return GP_Tutorials::IndexTutorial() <= 1 && Stage_Datas::StageCurrent() <= 0; }

void Board_Stage::GuideTutorial() {
  // The stage splits step 1 in two: on stage 0 the arrow goes to Back, on stage 1 to Play. Step 0
  // knows only the Back case.
  if (PointsAtBack()) {
    if (btnBack) BoardMarks::PointAt(efxFocusButton, *btnBack);
  } else if (GP_Tutorials::IndexTutorial() == 1 && Stage_Datas::StageCurrent() == 1) {
    if (btnPlay) BoardMarks::PointAt(efxFocusButton, *btnPlay);
  } else if (efxFocusButton) {
    // Past the first lessons an arrow left from an earlier opening points at nothing to do.
    efxFocusButton->SetActive(false);
  }
}

void Board_Stage::CloseBoard() { gameObject().SetActive(false); }

void Board_Stage::OnPressedButtonBack() {
  Post(*this, BoardID::BoardMaps, LoadBoardMode::Single);
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardStage);
  gameObject().SetActive(false);
}

bool Board_Stage::IsModeOpen(int mode) {
  if (mode == 0) return true;
  // Stars are read from the mode below, so mode 0 has to return first or it would ask for mode -1.
  // Mode 2 opens with a star in mode 1, not in mode 0.
  const int stars = Stage_Datas::IsBranch()
                        ? Stage_Datas::GetStarStageBranch(Stage_Datas::StageBranchCurrent(), mode - 1)
                        : Stage_Datas::GetStarStageMaster(Stage_Datas::StageCurrent(), mode - 1);
  return stars > 0;
}

bool Board_Stage::NeedsNoEnergy() { return GameDatas::IsProVersion() || Board_Maps::IsActived(kFreeEnergyBuff); }

bool Board_Stage::HasEnergy() {
  // Energy equal to the cost is enough. The cost is asked with 0 whatever mode is chosen, and
  // ThrowGetStrongest must subtract the same amount it was checked against.
  return NeedsNoEnergy() || GameDatas::Energy() >= Stage_Datas::GetCostEnergyForPlay(Stage_Datas::StageCurrent(), 0);
}

int Board_Stage::GetItemCount() {
  int count = 0;
  for (int item = 0; item < 4; ++item) count += Stage_Datas::IsItemSelected(item) ? 1 : 0;
  return count;
}

// The first match wins, in the same order in which Play refuses. On stage 0 at step 1 without
// energy the line therefore speaks of energy, although the arrow is on Back.
std::string Board_Stage::HintKey() {
  if (WaitsForStartItem()) return "txt_followtutorial_item";
  if (!IsModeOpen(Stage_Datas::ModeCurrent())) return "txt_play_modelocked";
  if (!HasEnergy()) return "txt_notenoughenergy";
  if (PointsAtBack()) return "txt_followtutorial_back";
  return "";
}

void Board_Stage::Update() {
  const std::string key = HintKey();
  // Runs every frame, so the text lookup and the popup switch happen only when the key changes.
  if (key == shownHint_) return;
  shownHint_ = key;
  if (textFollowTut) textFollowTut->SetText(key.empty() ? "" : language::LanguageManager::GetText(key));
  if (popupFollowTut) popupFollowTut->SetActive(!key.empty());
}

void Board_Stage::OnPressedButtonPlay() {
  // The line under the items already asks for one.
  if (WaitsForStartItem()) return;
  if (!IsModeOpen(Stage_Datas::ModeCurrent())) {
    // Walks down from the chosen mode and ends at 0 at the latest, since mode 0 is open. The child
    // count is checked because the tabs come from scene data and may be fewer than the modes.
    int open = Stage_Datas::ModeCurrent();
    while (open > 0 && !IsModeOpen(open)) --open;
    if (focusMode && parentModes && open < parentModes->transform().childCount()) {
      focusMode->transform().SetPosition(parentModes->transform().GetChild(open)->position());
      focusMode->SetActive(true);
    }
    return;
  }
  const PlayNotices::AdviceHooks hooks{[this] { OnPressedButtonPlayThrowGetStrongest(); }, &MarkGoingToTheLab,
                                       [] {
                                         FunnelMarker(BeforeTargetFive(), "First_ClickBtnExitPopupNotstrongest",
                                                      &LogEvents::LogEventClickBtnExitPopupNotstrongest);
                                       }};
  // The energy is judged here, at the press. A notice may stand open before a callback runs, which
  // is why ThrowGetStrongest checks energy and mode again.
  PlayNotices::BeforePlay(
      *this, BoardID::BoardStage, HasEnergy(), noPopup, [this] { ThrowGetStrongest(); }, hooks);
}

bool Board_Stage::WaitsForStartItem() {
  return GP_Tutorials::IndexTutorial() == 2 && Stage_Datas::StageCurrent() == 2 && GetItemCount() == 0;
}

void Board_Stage::OnPressedButtonUpgrade() {
  MarkGoingToTheLab();
  TechLabRequest::Open(*this, BoardID::BoardStage);
}

void Board_Stage::OnPressedButtonPlayThrowGetStrongest() {
  // Stored before the start; IsNotStrongest reads it from the second counted showing on and then
  // stays quiet.
  Stage_Datas::SetIsIgroneStrongest(true);
  ThrowGetStrongest();
}

void Board_Stage::ThrowGetStrongest() {
  if (isQuiting || !HasEnergy() || !IsModeOpen(Stage_Datas::ModeCurrent())) return;
  // Set before the payment, so a second press while the scene loads returns above and pays
  // nothing. OpenBoard does not clear it.
  isQuiting = true;
  if (!NeedsNoEnergy())
    GameDatas::SetEnergy(GameDatas::Energy() - Stage_Datas::GetCostEnergyForPlay(Stage_Datas::StageCurrent(), 0));
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Energy);
  if (!Stage_Datas::IsBranch())
    GameAnalyser::LogEventPlayStage(Stage_Datas::StageCurrent(), Stage_Datas::ModeCurrent());
  FunnelMarker(EarlyStageFirstMode(), "First_ClickBtnPlayStage", &LogEvents::LogEventClickBtnPlayStage);
  LoadingTipText::isBossTheme = IsBossStage();
  RunStart::LoadGameScene();
}

// Asking can also write: while CountOpen is below 2 the call stores the not-strongest flag, unless
// the early-stage return comes first.
bool Board_Stage::IsNotStrongest() {
  const int stage = Stage_Datas::StageCurrent();
  const int mode = Stage_Datas::ModeCurrent();
  const int count = PlayerPreferences::GetInt("CountOpen", 0);
  if (stage <= 3 && mode == 0) return false;
  // The first two showings skip the player's choice to play on; from a count of 2 that choice ends
  // the advice.
  if (count < 2) Stage_Datas::SetIsNotStrongest(true);
  else if (Stage_Datas::IsIgroneStrongest()) return false;
  if (Stage_Datas::GetStarStageMaster(stage, mode) == 3) return false;
  const int lab = Tech_Datas::GetTechLabLevel();
  for (int stat = 0; stat < kBasicTechStats; ++stat)
    if (Tech_Datas::GetTechStatPoints(stat) >= 10 * lab + 10) return false;
  const int price = Tech_Datas::GetMaxValueStatUpgrade();
  const int target = Stage_Datas::StageTarget();
  const bool bossStage = (stage + 1) % 5 == 0;
  // From lab level 1 neither the stored flag nor the last defeat counts, only a boss stage that is
  // the current target and coins strictly above five prices.
  if (lab >= 1) return bossStage && stage == target && GameDatas::Coins() > 5 * price;
  // The factor falls as showings add up: 10 up to a count of 2, 8 for 3 to 5, then 6. At a price
  // of 100 and a count of 3, 800 coins give no advice and 801 do.
  const float factor = target == 4 && mode == 0 ? 2.5f : count <= 2 ? 10.f : count <= 5 ? 8.f : 6.f;
  return bossStage && Stage_Datas::IsNotStrongest() &&
         factor * static_cast<float>(price) < static_cast<float>(GameDatas::Coins()) &&
         Stage_Datas::defeatStageMode() <= mode && Stage_Datas::defeatStageIndex() <= stage;
}
