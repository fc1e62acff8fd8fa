/*
 * Directs a stage from set-up to its outcome by passing control between the spawner, the display,
 * the controller, the tutorials and the end check. SetUp prepares them; GameStartedEvent runs the
 * starter, after which enemies spawn and the tutorials' steps release the controls.
 * SpawnEndedEvent starts the check for a survived stage, while a death leads through a delayed
 * decision to a revive or a defeat. Both endings set the shared game state to Endgame and return
 * early if it is already set, so the first one decides the run.
 */
#include "game/stage/director/GP_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/ingame/Board_Reborn.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/control/GP_Controller.h"
#include "game/stage/control/GP_UI.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/RunShip.h"
#include "game/stage/director/GP_Endgame.h"
#include "game/stage/director/GP_Starter.h"
#include "game/stage/director/ResultsHandOff.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/loading/GP_Loader.h"
#include "game/stage/loading/GP_Spawner.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

using Astrapod::Gameplay::GP_Tutorials;
using Morvix::Utility::Debug;

namespace RunShip = Astrapod::Gameplay::RunShip;

namespace {

constexpr float kReviveDecisionDelay = 2;
constexpr float kLeaveDelay = 2;
constexpr float kLockItemSuperDelay = 10;
constexpr float kAfterReviveTimeScale = 0.05f;  // until the finger touches again
constexpr int kVipReadyDrones = 4;              // above this VIP level a revive makes drone skills ready
constexpr int kRebornLevelUps = 3;

void SetState(GameState state) { GP_States::gameState() = state; }

// A revive item is used up: one less stored, never below none, unless it was the free item.
void TakeRebornItem(int item) {
  if (Panel_Items::IndexItemFree() == item) return;
  Stage_Datas::SetItemCount(item, std::max(Stage_Datas::GetItemCount(item) - 1, 0));
}

}  // namespace

// ---- set-up ----

void GP_Manager::Start() { SetUp(); }

void GP_Manager::SetUp() {
  if (FadeScreen* fade = FadeScreen::instance()) fade->FadeIn(nullptr, false);
  gpDatas->Init();
  gpLoader->LoadObjects();
  gpSpawner->LoadPlayer();
  gpController->Init();
  // These lists are static and outlive the scene. A death left over from an earlier run could
  // otherwise be taken for the ship to replace on a revive.
  Board_Reborn::ListIdDie().clear();
  Board_Reborn::IdUsePlayers().clear();
  SetState(GameState::InInit);
  GP_Time::rawTimeScale() = 1;

  // Ship changes stay locked until the tutorials release them.
  GP_Datas::Instance().isLockChange = true;
  gpDisplay->lockUiTut = true;
  gpDisplay->SetStateButtonPowerup();
  gpDisplay->HideSkillButtons();

  WireButtons();
  RegisterListeners();
  // The player looks at the begin-play board while the ship flies in; it starts play. A match
  // shows its room board instead, which the display brings and which starts the match.
  if (GameMode::playMode() != PlayMode::PVP)
    EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                        BoardEvent(BoardID::BoardBeginPlay, LoadBoardMode::Single));
}

void GP_Manager::WireButtons() {
  Astrapod::Gameplay::GP_Controller& controller = *gpController;
  GP_Tutorials& tutorials = *gpTutorials;
  controller.onChangePlayer.AddListener(tutorials, [&tutorials] { tutorials.OnChangePlayer(); });
  controller.onSkillPlayer.AddListener(tutorials, [&tutorials] { tutorials.OnUseSkill(); });
  controller.onSkillDrone.AddListener(tutorials, [&tutorials] { tutorials.OnUseDroneSkill(); });

  Astrapod::Gameplay::GP_UI& ui = *gpUi;
  ui.onClickChangePlayer.AddListener(controller, [&controller] { controller.OnChangePlayer(true); });
  ui.onClickPlayerSkill.AddListener(controller, [&controller] { controller.OnUsePlayerSkill(); });
  ui.onClickPlayerTalent.AddListener(controller, [&controller] { controller.OnUsePlayerTalent(); });
  // The drone listener is added without an owner object, so it holds a Ref and tests it itself: a
  // click after the controller is gone does nothing.
  engine::Ref<Astrapod::Gameplay::GP_Controller> controllerRef(controller);
  ui.onClickDroneSkill.AddListener([controllerRef](int slot) {
    if (controllerRef) controllerRef->OnUseDroneSkill(slot);
  });
  ui.onClickPause.RemoveAllListeners();  // the pause button does this and nothing else
  ui.onClickPause.AddListener(*this, [this] { OnPause(); });
}

void GP_Manager::RegisterListeners() {
  EventDispatcherExtension::RegisterListener(*this, EventID::ResumeGameEvent, &GP_Manager::OnResumeGameEvent);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPreReborn, &GP_Manager::OnPreRebornEvent);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerDie, &GP_Manager::OnPlayerDieEvent);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnExitReborn, &GP_Manager::OnExitRebornEvent);
  // A failed challenge ends the run through the same handler as leaving the revive board.
  EventDispatcherExtension::RegisterListener(*this, EventID::ChallangeFailedEvent, &GP_Manager::OnExitRebornEvent);
  EventDispatcherExtension::RegisterListener(*this, EventID::SpawnEndedEvent, &GP_Manager::OnSpawnEndedEvent);
  EventDispatcherExtension::RegisterListener(*this, EventID::SpawnStartEvent, &GP_Manager::OnSpawnStartEvent);
  EventDispatcherExtension::RegisterListener(*this, EventID::GameStartedEvent, &GP_Manager::OnGameStartedEvent);
}

// The pause button and the back key both come through here, so the one test of awaitingRevive
// covers both. OnReborn clears that flag; a defeat leaves it set, which keeps pausing blocked to
// the end of the stage.
void GP_Manager::OnPause() {
  // Between the death and the revive board's answer the revive decides: a pause board then
  // would close the revive board and resume into a stopped game around a dead ship.
  if (awaitingRevive) return;
  SetState(GameState::Paused);
  gpTutorials->OnPaused();
  gpDisplay->OnPauseGame();
}

void GP_Manager::OnBackKey() {
  const engine::GameObject* pause = gpDisplay ? gpDisplay->btnPause.get() : nullptr;
  // A game-speed lesson stops the game over its own panel: the back key pauses there too, and
  // resuming from the pause board brings the lesson back.
  const bool lesson = gpTutorials && gpTutorials->ShowsGameSpeedPanel();
  // The pause button must be visible as well, so hiding it also turns the back key off.
  if ((GP_States::gameState() == GameState::Playing || lesson) && pause && pause->activeInHierarchy()) OnPause();
}

// ---- start of play ----

void GP_Manager::OnGameStartedEvent() {
  gpDisplay->StartPlay();
  engine::Ref<GP_Manager> self(this);
  gpStarter->StartGame([self] {
    if (self) self->GameStarted();
  });
}

void GP_Manager::GameStarted() {
  gpSpawner->SpawnEnemies();
  engine::Ref<GP_Manager> self(this);
  gpTutorials->GameStarted([self](int step) {
    if (self) self->OnThroughTut(step);
  });
}

// The tutorials release the controls step by step. Step -1 does the work of steps 0 to 3 at once
// and also unlocks ship changes; among these steps it is the one that clears isLockChange, so the
// lock set by step 6 holds until then. Steps 4 and 6 lock the UI again, and unknown steps are
// ignored.
void GP_Manager::OnThroughTut(int _index) {
  GP_Datas& run = GP_Datas::Instance();
  Astrapod::Gameplay::GP_Display& display = *gpDisplay;
  switch (_index) {
    case -1:  // the tutorials are finished or skipped
      SetState(GameState::Playing);
      gpController->GameStarted();
      display.lockUiTut = false;
      run.isLockChange = false;
      display.ShowSkillButtons();
      display.StartRoutine(display.ShowUI());
      break;
    case 0:
      SetState(GameState::Playing);
      gpController->GameStarted();
      break;
    case 1: display.StartRoutine(display.ShowUI()); break;
    case 2: display.lockUiTut = false; break;
    case 3:
      // Tutorial 1 on stage 1 keeps the skill buttons hidden at this step; step 7 shows them
      // without a condition.
      if (!(GP_Tutorials::IndexTutorial() == 1 && GP_Setup::Instance().stageIndex() == 1)) display.ShowSkillButtons();
      break;
    case 4:
      display.lockUiTut = true;
      display.ShowDroneSkillButtons();
      break;
    case 5: display.HideSkillButtons(); break;
    case 6:
      run.isLockChange = true;
      display.lockUiTut = true;
      break;
    case 7: display.ShowSkillButtons(); break;
    case 8: gpLoader->StartDrones(); break;
    default: break;
  }
}

void GP_Manager::OnResumeGameEvent() {
  Debug::Log("Resume manager");
  gpTutorials->OnResumeGame();
}

// ---- death and revive ----

void GP_Manager::OnPlayerDieEvent(engine::Transform* dying) {
  Debug::Log("_____________OnPlayerDie");
  GP_Datas& run = GP_Datas::Instance();
  // The lock from before the death is kept for OnPreRebornEvent to put back. A ship that dies
  // during a lesson with changes locked therefore revives with them still locked.
  tmpLockChange = run.isLockChange;
  run.isLockChange = true;

  const Player_Attack* weapon = dying ? dying->gameObject().GetComponentInChildren<Player_Attack>(true) : nullptr;
  const int id = weapon ? weapon->id : 0;

  std::vector<int>& died = Board_Reborn::ListIdDie();
  // Erasing first keeps each id in the list once: deaths of 2, 5 and 2 again leave 5, 2.
  // OnPreRebornEvent relies on the last entry being the ship to replace.
  std::erase(died, id);
  died.push_back(id);  // the most recent death last
  std::vector<int>& lineUp = Board_Reborn::IdUsePlayers();
  lineUp.clear();
  for (int ship : GP_Setup::Instance().indexPlayers()) {
    // With a line-up of 1 and 4 and ship 4 dying, this ends as 1. A line-up holding just the dying
    // ship leaves the earlier value in place.
    if (ship != id) Board_Reborn::IdIsAlive() = ship;
    lineUp.push_back(ship);
  }
  CheckReborn();
}

void GP_Manager::CheckReborn() {
  awaitingRevive = true;
  // The end check in GP_Endgame waits while the state is not Playing. If the last enemy falls
  // during the revive decision, the stage is therefore not yet judged as survived.
  SetState(GameState::Paused);
  // A ship can die while time is still slowed after an earlier revive, so normal speed is restored
  // before the delay begins.
  engine::Time::SetTimeScale(1);
  Invoke(&GP_Manager::ActiveBoardReborn, kReviveDecisionDelay);
}

void GP_Manager::ActiveBoardReborn() {
  // These runs offer no revive, so the death turns straight into a defeat.
  if (GameMode::IsActiveChallangeMissions(0) || GameMode::playMode() == PlayMode::PVP) {
    OnExitReborn();
    return;
  }
  const int max = GP_Datas::maxCountReborn();
  // A maximum of -1 means no limit. With a maximum of 2, counts of 0 and 1 open the board and a
  // count of 2 ends in defeat.
  if (max != -1 && GP_Datas::countReborn() >= max) {
    OnExitReborn();
    return;
  }
  // The offer is what counts, not its acceptance: the count rises before the player has answered.
  GP_Datas::countReborn() += 1;
  // Time stands still while the board is open. Both answers start it again, OnReborn slowly and
  // OnExitReborn at normal speed.
  engine::Time::SetTimeScale(0);
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardReborn, LoadBoardMode::Single));
}

void GP_Manager::OnPreRebornEvent(int ship) {
  const std::vector<int>& died = Board_Reborn::ListIdDie();
  if (died.empty()) {
    Debug::LogWarning("OnPreReborn without a ship that died");
    return;
  }
  // The new ship has to be in place before OnReborn, because the revive items chosen there work on
  // the ship under the run's root.
  gpLoader->ReplacePlayer(ship, died.back());
  GP_Datas::Instance().isLockChange = tmpLockChange;
  OnReborn();
}

void GP_Manager::OnReborn() {
  awaitingRevive = false;
  if (GameDatas::PlayerVipLevel() > kVipReadyDrones) {
    gpDisplay->ResetDroneTimer();
    GP_Datas::ResetDroneTimer();
  }
  gpController->OnRebornDone();
  engine::Time::SetTimeScale(kAfterReviveTimeScale);
  // A ship that died in the middle of a change could leave this set, and GP_StateAnimPlayer drops
  // animation states for as long as it is.
  GP_Datas::Instance().isTransforming = false;
  SetState(GameState::Playing);
  UseRebornItems();
}

void GP_Manager::UseRebornItems() {
  GP_Datas::UseItems& items = GP_Datas::listRebornUseItems();
  // Each item's flag is cleared once it is applied, so a later revive in the same run does not use
  // it again unless it is chosen anew.
  if (items[GP_Datas::kItemPowerLevels]) {
    const engine::Transform* ship = GP_Datas::Instance().player.get();
    for (int i = 0; ship && i < kRebornLevelUps; ++i) {
      // Weapon and level are looked up in each of the three passes, so each event carries the
      // level as it stands after that pass. Without a weapon the event is still posted.
      if (Player_Attack* weapon = RunShip::Weapon(ship)) weapon->LevelUp();
      const Player_Ingame* inGame = Player_Ingame::Of(ship);
      EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerUpdateLevel, inGame ? inGame->Level() : 0);
    }
    items[GP_Datas::kItemPowerLevels] = false;
    TakeRebornItem(GP_Datas::kItemPowerLevels);
  }
  if (items[GP_Datas::kItemSuperPowerUps]) {
    // The power-ups are spread over time by a routine, so the flag is cleared and the item taken
    // from the stock without waiting for them to finish.
    StartRoutine(CheckItems(3));
    items[GP_Datas::kItemSuperPowerUps] = false;
    TakeRebornItem(GP_Datas::kItemSuperPowerUps);
  }
}

engine::Routine GP_Manager::CheckItems(int _number) {
  return RunShip::SuperPowerUps(GP_Datas::Instance().player, _number);
}

// ---- defeat ----

void GP_Manager::OnExitRebornEvent() { OnExitReborn(); }

// Several paths lead here: the revive board, a failed challenge and a death without a revive. The
// Endgame test keeps a second call from counting another defeat or handing the results off again.
void GP_Manager::OnExitReborn() {
  if (GP_States::gameState() == GameState::Endgame) return;
  GP_Datas::countDefeat() += 1;
  Board_Endgame::victory() = false;
  engine::Time::SetTimeScale(1);
  // This also stops a survived-stage check that is showing its result: after its pause GP_Endgame
  // finds Endgame and returns without flying the ship out.
  SetState(GameState::Endgame);
  WriteResultsHandOff();
  gpDisplay->SetEndgame(false);
  gpDisplay->HidePause();
  Invoke(&GP_Manager::OpenEndgame, kLeaveDelay);
}

void GP_Manager::OpenEndgame() {
  LeaveStage(false);
  for (const engine::Ref<engine::GameObject>& enemy : gpDatas->listActiveEnemies)
    if (enemy) enemy->SetActive(false);
  gpDisplay->HideMap();
}

// ---- the last wave ----

void GP_Manager::OnSpawnStartEvent() {
  gpDatas->startDropCard = true;
  Invoke(&GP_Manager::LockItemSuper, kLockItemSuperDelay);
}

void GP_Manager::LockItemSuper() { gpDatas->lockItemSuper = true; }

void GP_Manager::OnSpawnEndedEvent() {
  // The end check can outlast this object, so the callback holds a Ref and does nothing once the
  // manager is gone.
  engine::Ref<GP_Manager> self(this);
  gpEndgame->StartCheckEndgame([self] {
    if (self) self->OnEndCheckCompleted();
  });
}

// GP_Endgame calls this just before it flies the ship out and writes the results itself
// afterwards, which is why no hand-off happens here as it does in OnExitReborn. Once Endgame is
// set, a late defeat event is ignored.
void GP_Manager::OnEndCheckCompleted() {
  if (GP_States::gameState() == GameState::Endgame) return;
  // Posted whenever the stage was survived to its end, mission met or not.
  EventDispatcherExtension::PostEvent(*this, EventID::OnVictory);
  GP_Datas::countDefeat() = -1;  // the next set-up starts a new defeat streak
  SetState(GameState::Endgame);
  gpDisplay->OffButtons();
  gpController->GameEnded();
}
