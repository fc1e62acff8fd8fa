/*
 * Turns taps on the map's nodes, gates and buttons into a chosen stage and board events, and keeps
 * the marker, the scroll and the drag in step with the player's progress. Awake wires the
 * callbacks; OpenBoard then reads the progress afresh from Stage_Datas and Board_Maps at each
 * showing. A tap on a reached node stores its choice before the event that opens the next board
 * goes out. What stops the drag must also give it back, in a closing callback or at the end of the
 * intro's routine.
 */
#include "game/campaign/map_board/Board_MapsView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/campaign/map_board/Data_Boss.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/startup/GamePlayMovie.h"
#include "game/records/drones_hub/DronesRequest.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/home/Board_Home.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/packs/Board_MiniCombo.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/records/ships/Board_Players.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

using Astrapod::Gameplay::GP_Tutorials;

namespace {

void SetScroll(const engine::Ref<Quorlan::ScrollView>& view, bool on) {
  if (view) view->SetEnableScrollView(on);
}

}  // namespace

void Board_MapsView::Awake() {
  // The view is looked up at each call, not now. The parts keep a raw `this`, so they must not
  // call it once the board is gone.
  const auto drag = [this](bool on) { SetScroll(scrollView, on); };
  if (modeButtons) modeButtons->scrollActive = drag;
  if (rewardCover) rewardCover->scrollActive = drag;
  if (interestWatch) interestWatch->scrollActive = drag;
  InitStages();
}

void Board_MapsView::ScrollviewActive(bool on) { SetScroll(scrView, on); }

void Board_MapsView::InitStages() {
  for (auto& stage : stages)
    if (stage) stage->onClick = [this](Stage_Behaviour& node) { OnClickStageButton(node); };
  for (auto& stage : subStages)
    if (stage) stage->onClick = [this](Stage_Behaviour& node) { OnClickSubStageButton(node); };
  // The number of open zones is also the index of the first closed gate: with 2 open, gates 0 and
  // 1 are hidden and gate 2 onwards shows.
  const int open = Stage_Datas::ZoneUnlocked();
  for (std::size_t z = 0; z < zones.size(); ++z)
    if (zones[z]) zones[z]->gameObject().SetActive(static_cast<int>(z) >= open);
}

void Board_MapsView::OpenBoard() {
  gameObject().SetActive(true);
  // A showing left with the map ended with it.
  if (movieShow) movieShow->SetActive(false);
  // A routine cut short never reaches its last lines, so the flag and the drag are put back here;
  // otherwise the movie button would be ignored and the map stay still.
  isShowMovie = false;
  SetScroll(scrollView, true);
  if (modeButtons) modeButtons->ShowButtons();
  if (battlePassStrip) battlePassStrip->StartWithMap();
  SetStars();
  const int target = Stage_Datas::StageTarget();
  int shown = target;
  // A main stage's Continue is used up here and scrolls to the target, leaving the map's
  // remembered stage as it was. A Continue from a branch stage takes the other path, back to the
  // stage chosen.
  if (Stage_Datas::IsContinue() && !Stage_Datas::IsBranch()) {
    Stage_Datas::IsContinue() = false;
    Board_Maps::first() = true;
  } else {
    if (!Board_Maps::first()) {
      ChooseStage(target);
      Board_Maps::first() = true;
    }
    // With the target at 20 and stage 12 chosen last, the map returns to 12; a choice beyond the
    // target is cut back to it.
    shown = std::min(Board_Maps::stageChosen(), target);
  }
  // The marker goes on the target while the scroll goes to `shown`, which may be another node, so
  // MoveMarkerTo does not fit here.
  if (stageTarget && target < static_cast<int>(stages.size())) {
    stageTarget->transform().SetPosition(stages[target]->transform().position());
    stageTarget->SetActive(GP_Tutorials::IndexTutorial() > 1);
  }
  if (shown >= 0 && shown < static_cast<int>(stages.size())) ScrollTo(stages[shown]->transform());
  for (auto& zone : zones)
    if (zone) zone->Refresh();
  GuideTutorial();
  BoardMarks::SetNoticeRing(focus, btnBack.get());
  if (modeButtons) modeButtons->CheckPopupUnlock();
  if (interestWatch) interestWatch->StartWatching(true);
}

void Board_MapsView::SetBossSprites() {
  // An empty name leaves a node's picture alone. The loop below relies on one entry for each node.
  const std::vector<std::string> pictures =
      BossPictures(Data_Boss::Load(), Map_Get_Datas::GetListBossWaveNormal(), static_cast<int>(stages.size()));
  for (std::size_t index = 0; index < stages.size(); ++index)
    if (stages[index] && !pictures[index].empty()) stages[index]->SetBossSprite(pictures[index]);
}

void Board_MapsView::GuideTutorial() {
  const int step = GP_Tutorials::IndexTutorial();
  if (step > 1 || static_cast<int>(stages.size()) <= step) return;
  // Runs at each opening of the map in step 1, so whatever was stored at index 0 is replaced.
  if (step == 1) Drone_Saved_Datas::SetDroneUsed(0, 20001);
  BoardMarks::PointAt(efxFocusButton, stages[static_cast<std::size_t>(step)]->gameObject());
}

void Board_MapsView::OnPressedButtonWatchMovie() {
  if (isShowMovie || !movieShow) return;
  // Must come before the routine: with the ready flag still true from an earlier showing, the wait
  // would end at once and close the intro.
  movieShow->SetActive(true);
  StartRoutine(WatchMovie());
}

engine::Routine Board_MapsView::WatchMovie() {
  isShowMovie = true;
  SetScroll(scrollView, false);
  co_await engine::WaitUntil{[] { return GamePlayMovie::IsReady(); }};
  SetScroll(scrollView, true);
  if (movieShow) movieShow->SetActive(false);
  isShowMovie = false;
}

void Board_MapsView::OnPressedButtonOpenCombo() {
  SetScroll(scrollView, false);
  // The callback sits in a static slot that can outlive this board, hence the checked Ref instead
  // of `this`. It is set before the event, so it is in place when the combo board opens.
  Board_MiniCombo::onExit() = [self = engine::Ref<Board_MapsView>(*this)] {
    if (self) SetScroll(self->scrollView, true);
  };
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardMiniCombo, LoadBoardMode::Additive));
}

Popup_VideoCards* Board_MapsView::popupSpecInrerest() {
  if (popupSpecInrerest_) return popupSpecInrerest_.get();
  const engine::Template* source = engine::Resources::TryLoad(Popup_VideoCards::kTemplate);
  if (!source) return nullptr;
  engine::GameObject* made = engine::World::Current().resources().Instantiate(*source, &transform());
  made->SetActive(false);
  popupSpecInrerest_ = *made->GetComponent<Popup_VideoCards>();
  return popupSpecInrerest_.get();
}

Popup_InrerestExpired* Board_MapsView::popupSpecInrerestExpired() {
  return interestWatch ? interestWatch->Notice() : nullptr;
}

void Board_MapsView::CloseBoard() { gameObject().SetActive(false); }

void Board_MapsView::ChooseStage(int stage) {
  Stage_Datas::StageCurrent() = stage;
  Board_Maps::stageChosen() = stage;
}

void Board_MapsView::SetStars() {
  for (auto* list : {&stages, &subStages})
    for (auto& node : *list)
      if (node) node->SetStars();
}

void Board_MapsView::OnClickStageButton(Stage_Behaviour& stage) {
  const int i = stage.index;
  const int target = Stage_Datas::StageTarget();
  if (i <= target) {
    if (requireLevels) requireLevels->SetActive(false);
    // In tutorial step 1 node 1 alone opens its stage; another reached node gets the notice
    // instead.
    if (i == 1 || GP_Tutorials::IndexTutorial() != 1) {
      ChooseStage(i);
      Stage_Datas::IsBranch() = false;
      Open(BoardID::BoardStage);
    } else {
      ShowFollowTutorial();
    }
    return;
  }
  if (i > Stage_Datas::MAX_STAGE_INDEX) {
    if (requireCommingSoonLevels) ShowAbove(*requireCommingSoonLevels, stage.transform());
    return;
  }
  if (!requireLevels) return;
  const int zone = Stage_Datas::ZoneUnlocked();
  // With zone 0 as the next gate, target 9 and a star on stage 9, a tap on node 10 marks gate 0,
  // the thing really in the way. Without that star the marker goes to node 10 itself.
  const bool waitsForGate = i == target + 1 && target == zone * 10 + 9 &&
                            Stage_Datas::GetStarStageMaster(target, 0) > 0 && zone < static_cast<int>(zones.size());
  ShowAbove(*requireLevels, waitsForGate ? zones[zone]->transform() : stage.transform());
}

void Board_MapsView::OnClickSubStageButton(Stage_Behaviour& stage) {
  if (requireLevels) requireLevels->SetActive(false);
  if (stage.rootLine > Stage_Datas::StageTarget()) {
    if (requireLevels) ShowAbove(*requireLevels, stage.transform());
    return;
  }
  // The map remembers the main stage the branch hangs from, since OpenBoard scrolls by main stage
  // index; the branch's own index is kept apart.
  ChooseStage(stage.rootLine);
  Stage_Datas::IsBranch() = true;
  Stage_Datas::StageBranchCurrent() = stage.index;
  Open(BoardID::BoardStage);
}

void Board_MapsView::OnPressedButtonZoneLock(Zone& zone) {
  zoneIndex = zone.index;
  if (zone.index > Stage_Datas::ZoneUnlocked()) {
    if (requireLevels) ShowAbove(*requireLevels, zone.transform());
    return;
  }
  if (!popupFotificationScript) return;
  ScrollviewActive(false);
  popupFotificationScript->pointGift = zone.transform();
  popupFotificationScript->SetPopupInformations(zone.index,
                                                [this](bool t, bool exit) { CallbackFotification(t, exit); });
}

void Board_MapsView::CallbackFotification(bool t, bool exit) {
  ScrollviewActive(true);
  if (t) {
    if (zoneIndex < static_cast<int>(zones.size()) && zones[zoneIndex]) zones[zoneIndex]->Unlock();
    const int zone = Stage_Datas::ZoneUnlocked() + 1;
    Stage_Datas::SetZoneUnlocked(zone);
    Shop_Gifts::ActiveSpecPack(Gift_Pack::kUnlockZonePack);
    int target = Stage_Datas::StageTarget();
    // Opening gate 0 with the target at 9 makes `zone` 1, and 9 < 10 moves the target on to stage
    // 10. A target already at 10 or more stays.
    if (target < zone * 10) {
      Stage_Datas::SetStageTarget(target + 1);
      target = Stage_Datas::StageTarget();
    }
    if (target < static_cast<int>(stages.size())) {
      stages[target]->SetStars();
      MoveMarkerTo(stages[target]->transform(), true);
    }
    if (modeButtons) modeButtons->CheckPopupUnlock();
    return;
  }
  if (exit) return;
  const int target = Stage_Datas::StageTarget();
  // Neither claimed nor backed out: with one zone open, the player is sent to the target until
  // stage 19 is reached and has a star, and after that to GoMinStage's node.
  if (target < Stage_Datas::ZoneUnlocked() * 10 + 9 || Stage_Datas::GetStarStageMaster(target, 0) == 0) GoMaxStage();
  else GoMinStage();
}

void Board_MapsView::OnPressedButtonFocusTarget() {
  const int target = Stage_Datas::StageTarget();
  if (target < static_cast<int>(stages.size()))
    MoveMarkerTo(stages[target]->transform(), GP_Tutorials::IndexTutorial() > 1);
}

void Board_MapsView::GoMaxStage() {
  const int target = Stage_Datas::StageTarget();
  if (target < static_cast<int>(stages.size()))
    MoveMarkerTo(stages[target]->transform(), stageTarget && stageTarget->activeSelf());
}

void Board_MapsView::GoMinStage() {
  const int stage = Board_Maps::GetMinStage();
  // A negative result names a branch by its main stage: -12 means the branch at stage 12. An index
  // outside the lists moves nothing.
  const int branch = stage < 0 ? Board_Maps::GetIndexBranchFromStageIndex(-stage) : -1;
  const bool shown = stageTarget && stageTarget->activeSelf();
  if (stage >= 0 && stage < static_cast<int>(stages.size())) MoveMarkerTo(stages[stage]->transform(), shown);
  else if (branch >= 0 && branch < static_cast<int>(subStages.size()))
    MoveMarkerTo(subStages[branch]->transform(), shown);
}

void Board_MapsView::OnPressedButtonBack() {
  const BoardID back = Board_Maps::backBoard();
  if (back == BoardID::BoardDrones) DronesRequest::slotDefault() = 0;
  if (back == BoardID::BoardPlayers) Board_Players::slotDefault() = 0;
  if (back == BoardID::BoardHome) Board_Home::isBackFromMap() = true;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(back, LoadBoardMode::Single));
  // The way back serves once; the next showing returns home unless another board is set again.
  Board_Maps::backBoard() = BoardID::BoardHome;
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardMaps);
}

void Board_MapsView::MoveMarkerTo(engine::Transform& node, bool show) {
  if (stageTarget) {
    stageTarget->transform().SetPosition(node.position());
    stageTarget->SetActive(show);
  }
  ScrollTo(node);
}

// Heights are measured inside `content`, so the present scroll does not matter. With the first
// stage at 0 and the node at 10, the shift of -8 would leave the first stage under the buttons;
// 6.2 is still low enough for the node, so the shift becomes -3.8 and both show. A node at 12
// would end at 8.2, too high, so it keeps its shift of -10.
void Board_MapsView::ScrollTo(const engine::Transform& node) {
  if (!content || !scrView) return;
  const engine::Transform& nodes = content->transform();
  const float at = nodes.InverseTransformPoint(node.position()).y;
  float shift = kScrolledNodeY - at;
  if (!stages.empty() && stages.front()) {
    const float first = nodes.InverseTransformPoint(stages.front()->transform().position()).y;
    const bool underFootButtons = first + shift > kHiddenBelowY && first + shift < kFirstNodeClearY;
    if (underFootButtons && kFirstNodeClearY - first + at <= kHighestNodeY) shift = kFirstNodeClearY - first;
    // Never past the map's start: an early node chosen would leave empty sky below the first
    // stage and push the next ones up under the currency bar.
    shift = std::min(shift, kFirstNodeClearY - first);
  }
  scrView->MoveToPosition({0, shift, 0});
}

void Board_MapsView::ShowFollowTutorial() {
  Popup_Notices* notice = Popup_Notices::Shared();
  // Leaves before the drag is stopped, because without a notice no callback would start it again.
  if (!notice) return;
  ScrollviewActive(false);
  notice->SetPopup(
      language::LanguageManager::GetText("txt_notice"), language::LanguageManager::GetText("txt_followtutorial"), {},
      [self = engine::Ref<Board_MapsView>(*this)] {
        if (self) self->ScrollviewActive(true);
      },
      true);
}

void Board_MapsView::ShowAbove(engine::GameObject& marker, const engine::Transform& over) {
  const engine::Vector3 at = over.position();
  const engine::Vector3 now = marker.transform().position();
  const auto* picture = marker.GetComponent<engine::SpriteRenderer>();
  const float halfHeight = picture ? picture->size().y / 2 : 0;
  // The marker's top edge decides: a picture 2 high over a node at 5 reaches exactly 8 and sits at
  // 7, while over a node at 5.5 it would reach 8.5 and goes below, to 3.5.
  const float y = at.y + kMarkerRise + halfHeight <= kMarkerTopMaxY ? at.y + kMarkerRise : at.y - kMarkerRise;
  marker.transform().SetPosition({std::clamp(at.x, -kMarkerMaxX, kMarkerMaxX), y, now.z});
  marker.SetActive(true);
}

void Board_MapsView::Open(BoardID id) {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(id, LoadBoardMode::Single));
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardMaps);
}
