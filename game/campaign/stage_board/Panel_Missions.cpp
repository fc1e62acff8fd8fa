/*
 * Fills the mission panel from the stage's stars and keeps the chosen mode and page in
 * Stage_Datas. OnEnable sets the newest open page first, then SetModes picks a tab; each way of
 * picking ends in OnPressedButtonMode, which stores the mode and redraws title, missions and Play
 * button from it. Campaign stages page through their missions with UpdateButtons, while branch
 * stages show one plain list. An energy change redraws the Play button alone.
 */
#include "game/campaign/stage_board/Panel_Missions.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/stage_content/stage_tables/StageTitle.h"
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

using language::LanguageManager;

namespace {

constexpr int kMissionsPerPage = 3;
// Mission numbers run on from the star missions 0 to 2.
constexpr int kSMission = 3, kXMission = 4;

int Stars(int mode) { return Stage_Datas::GetStarStageMaster(Stage_Datas::StageCurrent(), mode); }

bool IsBossLook() {
  const int stage = Stage_Datas::StageCurrent();
  // Stage numbers count from zero: 9, 14 and 19 get the boss look, while 4 is ruled out by the
  // lower bound.
  return !Stage_Datas::IsBranch() && stage >= 9 && (stage + 1) % 5 == 0;
}

}  // namespace

void Panel_Missions::Start() {
  // Once per panel: the Play button follows the energy.
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this](const std::optional<TypeResource>& type) {
    // An event without a type compares unequal to Energy and is ignored.
    if (type == TypeResource::Energy) CheckStateButtonPlay();
  });
}

void Panel_Missions::OnEnable() {
  const int total = Stage_Datas::GetAllStageStarCount(Stage_Datas::StageCurrent());
  maxLvl = Stage_Datas::IsUnlockXMission(total) ? 2 : Stage_Datas::IsUnlockSMissionCCC(total) ? 1 : 0;
  // Set before SetModes, because choosing a tab there already draws the page stored here.
  Stage_Datas::LevelCurrent() = maxLvl;
  SetModes();
  RefreshMissions();
  CheckStateButtonPlay();
  const int look = IsBossLook() ? 1 : 0;
  if (header) header->SetSprite(headerSprites[static_cast<std::size_t>(look)]);
  if (bgRen) bgRen->SetSprite(bgSprites[static_cast<std::size_t>(look)]);
  Show(lightForBoss, look == 1);
}

// Candidates are the open modes with at most two stars. With stars 3, 1, 0 these are modes 1 and
// 2: the last, 2, is taken normally and the first, 1, after Continue.
int Panel_Missions::DefaultTarget(bool fromContinue) {
  int first = -1, last = -1;
  for (int m = 0; m < kModes; ++m) {
    if (!Board_Stage::IsModeOpen(m) || Stars(m) > 2) continue;
    if (first == -1) first = m;
    last = m;
  }
  if (first != -1) return fromContinue ? first : last;
  // No candidate is left, so the first open mode with up to three stars is taken, then up to four.
  // Stars 5, 4, 5 give mode 1; 5, 5, 5 fall through to mode 0.
  for (int most : {3, 4})
    for (int m = 0; m < kModes; ++m)
      if (Board_Stage::IsModeOpen(m) && Stars(m) <= most) return m;
  return 0;
}

void Panel_Missions::SetModes() {
  const bool branch = Stage_Datas::IsBranch();
  for (int m = 0; m < kModes; ++m) {
    const bool open = Board_Stage::IsModeOpen(m);
    if (m < static_cast<int>(modeBorders.size()) && modeBorders[static_cast<std::size_t>(m)])
      modeBorders[static_cast<std::size_t>(m)]->SetSprite(modeSprs[open ? 1 : 0]);
    if (parentModes && m < parentModes->transform().childCount()) {
      engine::Transform& tab = *parentModes->transform().GetChild(m);
      // Child 1 is the lock icon, so a tab with fewer children has none to switch.
      if (tab.childCount() > 1) tab.GetChild(1)->gameObject().SetActive(!open);
    }
  }
  if (branch) {
    Stage_Datas::IsContinue() = false;
    // Read before the flag is cleared: a replay counts for one opening and must not carry over to
    // the next.
    const bool replay = Stage_Datas::IsReplay();
    Stage_Datas::IsReplay() = false;
    OnPressedButtonMode(replay ? Stage_Datas::ModeCurrent() : 0);
    return;
  }
  const int target = DefaultTarget(Stage_Datas::IsContinue());
  // Cleared on the replay path too, so an old Continue cannot affect a later opening.
  Stage_Datas::IsContinue() = false;
  if (Stage_Datas::IsReplay()) {
    Stage_Datas::IsReplay() = false;
    OnPressedButtonMode(Stage_Datas::ModeCurrent());
    return;
  }
  // For stage 12 and target 1 the key is JUMP_MODE_12_1, so each stage and mode gets its jump
  // once.
  const std::string jumpKey = "JUMP_MODE_" + std::to_string(Stage_Datas::StageCurrent()) + "_" + std::to_string(target);
  if (target >= 1 && PlayerPreferences::GetInt(jumpKey, 0) == 0) {
    PlayerPreferences::SetInt(jumpKey, 1);
    OnPressedButtonMode(target - 1);
    // Must follow the tab choice above: OnPressedButtonMode stops all routines and would cancel
    // the jump.
    StartRoutine(DelaySetMode(target));
    return;
  }
  if (target == 2 && Stage_Datas::IsUnlockSMissionWithStage(Stage_Datas::StageCurrent())) {
    // Opens the lowest mode that still has at most three stars: stars 4, 3, 1 open tab 1 although
    // the target was 2.
    OnPressedButtonMode(Stars(0) <= 3 ? 0 : Stars(1) <= 3 ? 1 : 2);
    return;
  }
  OnPressedButtonMode(target);
}

engine::Routine Panel_Missions::DelaySetMode(int modeMax) {
  // Real time, so the jump also comes while the time scale is 0.
  co_await engine::WaitForSecondsRealtime{0.2f};
  OnPressedButtonMode(modeMax);
}

void Panel_Missions::OnPressedButtonMode(int tab) {
  // A tab tapped during the short delay cancels the pending jump, which would otherwise override
  // the player's choice.
  StopAllRoutines();
  if (parentModes && modeSelected && tab >= 0 && tab < parentModes->transform().childCount()) {
    engine::Transform& target = *parentModes->transform().GetChild(tab);
    engine::Transform& frame = modeSelected->transform();
    frame.SetParent(&target);
    frame.SetPosition(target.position());
    frame.SetLocalScale({1, 1, 1});
  }
  // Stored before the redraws below, which read the mode from here.
  Stage_Datas::ModeCurrent() = tab;
  // The title names the mode too: the board may open on another mode than the one just played.
  if (textHeader) textHeader->SetText(StageTitle::OfCurrentRun());
  RefreshMissions();
  CheckStateButtonPlay();
}

// Missions 0 and 1 are paid with sprite 0, later ones with sprite 1: a bonus of 350 on mission 0
// gets sprite 0, one of 5 on mission 2 gets sprite 1.
std::string Panel_Missions::BonusText(int mission, int bonus) {
  // Every line, done or still to do, says what its reward is paid in: a bare number reads as nothing.
  return std::to_string(bonus) + (mission <= 1 ? " <sprite=0>" : " <sprite=1>");
}

// The stage is a campaign or a branch number, whichever the caller passes; the mode comes from the
// chosen tab.
void Panel_Missions::FillLine(Stage_Mission& line, int stage, int mission) {
  const int mode = Stage_Datas::ModeCurrent();
  const bool done = Stage_Get_Datas::IsMissionCompleted(stage, mode, mission);
  line.InitMission(done, Stage_Get_Datas::GetStringInfo(stage, mode, mission),
                   BonusText(mission, Stage_Get_Datas::GetBonus(stage, mode, mission)));
}

void Panel_Missions::RefreshMissions() {
  if (!Stage_Datas::IsBranch()) {
    UpdateButtons();
    return;
  }
  Show(parentMissionNormals, true);
  Show(parentMissionSpecials, false);
  // Branch stages have no pages, so all lines are filled here, without the limit of three.
  for (int i = 0; i < static_cast<int>(listMissions.size()); ++i)
    if (listMissions[static_cast<std::size_t>(i)])
      FillLine(*listMissions[static_cast<std::size_t>(i)], Stage_Datas::StageBranchCurrent(), i);
}

void Panel_Missions::UpdateButtons() {
  // The page buttons call this directly; on a branch stage it must not replace the plain list with
  // a page.
  if (Stage_Datas::IsBranch()) return;
  const int page = Stage_Datas::LevelCurrent();
  Show(btnNextLevel, page < maxLvl);
  Show(btnPrevLevel, page > 0);
  Show(parentMissionNormals, page == 0);
  Show(parentMissionSpecials, page != 0);
  const int stage = Stage_Datas::StageCurrent();
  if (page == 0) {
    for (int i = 0; i < static_cast<int>(listMissions.size()) && i < kMissionsPerPage; ++i)
      if (listMissions[static_cast<std::size_t>(i)]) FillLine(*listMissions[static_cast<std::size_t>(i)], stage, i);
    return;
  }
  Show(allExtendStarParents[0], page == 1);
  Show(allExtendStarParents[1], page == 2);
  // Pages 1 and 2 share this one line, so it is refilled at each page change.
  if (specialMission) FillLine(*specialMission, stage, page == 1 ? kSMission : kXMission);
}

void Panel_Missions::OnPressedButtonNextLevel() {
  // The page stays between 0 and maxLvl, here and in the method below.
  if (Stage_Datas::LevelCurrent() < maxLvl) ++Stage_Datas::LevelCurrent();
  UpdateButtons();
}

void Panel_Missions::OnPressedButtonPrevLevel() {
  if (Stage_Datas::LevelCurrent() > 0) --Stage_Datas::LevelCurrent();
  UpdateButtons();
}

// Changes looks only. It is called on opening, on each tab choice and on energy changes, as mode,
// energy and chosen items all decide the grey.
void Panel_Missions::CheckStateButtonPlay() {
  const bool free = Board_Stage::NeedsNoEnergy();
  const int cost = Stage_Datas::GetCostEnergyForPlay(Stage_Datas::StageCurrent(), 0);
  if (textCostForPlay)
    textCostForPlay->SetText(free ? LanguageManager::GetText("txt_fight")
                                  : LanguageManager::GetText("txt_fight") + " <sprite=2> " + std::to_string(cost));
  // The item lesson greys Play too until an item is taken: a tab chosen meanwhile keeps it grey.
  const bool playable = Board_Stage::IsModeOpen(Stage_Datas::ModeCurrent()) && Board_Stage::HasEnergy() &&
                        !Board_Stage::WaitsForStartItem();
  if (iconBtnPlayRenderer) iconBtnPlayRenderer->material().SetFloat("_EffectAmount", playable ? 0.f : 1.f);
}
