// The display's frame: wake-up and start-up, screen fitting, the event wiring, the button
// cluster (placement, following the ship, fading, showing and hiding), pause and focus loss.
#include "game/stage/display/GP_Display.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/MyLib.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/survival/Board_Survival.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/StageCamera.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_boards/ingame/Board_Pause.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/talents/Board_Talents.h"

namespace Astrapod::Gameplay {
namespace {

using engine::Vector3;

// Initialising this constant registers the two methods under their names as a side effect; the
// closing true only gives the comma expression a value to store.
const bool kCallable = (engine::MethodRegistry::Register<GP_Display>("ShowUi", &GP_Display::ShowUi),
                        engine::MethodRegistry::Register<GP_Display>("FadeIn", &GP_Display::FadeIn), true);

constexpr float kDesignHalfWidth = 5.4f;
constexpr float kParkOffset = 5;     // the cluster waits this far outside its home
// The 5 units from the parked place to home take 34 frames at this step.
constexpr float kSlideStep = 0.15f;  // units per frame, whatever the time scale
constexpr float kButtonZ = 2;
constexpr float kColumnTopY = -2.186f;  // the change button in the column layout
constexpr float kColumnStep = 1.55f;
constexpr float kRingRowY = 2;
constexpr float kFadedAlpha = 0.3f;
constexpr int kOverdriveStat = 4;
constexpr int kPauseEndsTutorialOnStage = 3;

bool InTryOut() { return GameMode::playMode() == PlayMode::TryPlayer; }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Naming kCallable here counts as a use of the constant, whose only purpose is the registration
// done while it is initialised.
GP_Display::~GP_Display() { (void)kCallable; }

// ---- wake-up and start-up ----

void GP_Display::Awake() {
  // The power levels of the run grow with the abilities this run holds.
  Player_Get_Datas::abilityCount() = [](int ability) { return GP_Datas::GetNumberAbility(ability); };
  // The start power level spends the power start item chosen for the run.
  Player_Get_Datas::takeStartItem() = [](int item) {
    // Held by reference, so clearing an entry below changes the run's own list.
    const std::shared_ptr<GP_Datas::UseItems>& items = GP_Datas::listUseItems();
    // A missing list, an index outside it and an item not chosen or already spent all answer
    // false.
    if (!items || item < 0 || item >= static_cast<int>(items->size()) || !(*items)[static_cast<std::size_t>(item)])
      return false;
    (*items)[static_cast<std::size_t>(item)] = false;
    // The entry was cleared just before, so a second call for the same item returns false.
    return true;
  };
  for (int slot = 0; slot < kDroneSlots; ++slot) {
    if (InTryOut()) continue;
    if (iconDARenderers[slot])  // the drone's icon inside its button, at the size the button gives it
      SceneParts::SwapPicture(*iconDARenderers[slot], engine::Sprite::Named("Datas/Ability/Drone/DA-" +
                                                                           std::to_string(Drone_Saved_Datas::GetDroneUsed(slot))));
    SetDroneFills(slot, 0);
    if (droneTimers[slot]) droneTimers[slot]->transform().SetLocalScale(Vector3::one());
    if (engine::TextLabel* text = droneTimeText[slot].get()) {
      text->SetText("");
      if (text->transform().childCount() > 0) text->transform().GetChild(0)->gameObject().SetActive(false);
    }
  }
  // Starts after the change button, whose visibility is left to ShowChangeButton and
  // HideChangeButton. The states set here matter later: the column layout skips inactive buttons.
  for (int button = kTalentButton; button < kButtons; ++button) ShowButton(button, ButtonExists(button));
}

void GP_Display::Start() {
  const bool match = GameMode::playMode() == PlayMode::PVP;
  SetShown(uiBegin, !match);
  SetShown(uiPVP, match);
  SetShown(uiGPPVP, match);
  // The match's own boards come from its subsystem, by path: the room board that starts the
  // match, and the display of the countdown, the lives and the ranking.
  if (match && uiPVP) SceneParts::InstantiateOnce(*uiPVP, "Prefabs/Gameplay/Board_RoomPVP");
  if (match && uiGPPVP) SceneParts::InstantiateOnce(*uiGPPVP, "Prefabs/Gameplay/GP_PVP");
  if (textSurvivalTime) textSurvivalTime->SetText("");
  timeSurvival = 0;
  if (match) SetShown(btnPause, false);

  // True only in normal mode, off the branch stages and above level 0.
  isSMission = GameMode::playMode() == PlayMode::Normal && !Stage_Datas::IsBranch() && Stage_Datas::LevelCurrent() > 0;

  camSize = StageCamSize();
  deltaPosCam = camSize - kStageDesignHalfHeight;
  // Shifts the value already in the field, so running this twice would move the limit twice, while
  // yMax is computed afresh. With the default yMin and a camSize of 10.6, the range becomes -7.35
  // to 7.75.
  boudary.yMin += 10 - camSize;
  boudary.yMax = camSize - 2.85f;

  // Needs camSize and deltaPosCam from the lines above.
  FitScreen();
  Init();
  RegisterListeners();

  if (textTimeDebug) textTimeDebug->gameObject().SetActive(!InTryOut());
  SetUpModeCounters();
}

// Lowers the camera rig by the extra half-height and sizes the covers to the bands between the
// play field and the screen edge. The rig's move is relative, so a second call would lower it
// again.
void GP_Display::FitScreen() {
  if (gameCamera) {
    Vector3 rig = gameCamera->localPosition();
    rig.y -= deltaPosCam;
    gameCamera->SetLocalPosition(rig);
  }
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the design size stands in; the half-width then equals the design's and
  // the side covers stay hidden.
  const float halfHeight = camera ? camera->orthographicSize() : kStageDesignHalfHeight;
  const float halfWidth = camera ? camera->aspect() * halfHeight : kDesignHalfWidth;
  for (int i : {0, 1}) {
    engine::SpriteRenderer* cover = coverRenderers[i].get();
    if (!cover) continue;
    cover->gameObject().SetActive(camSize < halfHeight);
    // A camera half-height of 12 with a camSize of 9.6 leaves bands 2.4 high.
    cover->SetSize({cover->size().x, halfHeight - camSize});
  }
  for (int i : {2, 3}) {
    engine::SpriteRenderer* cover = coverRenderers[i].get();
    if (!cover) continue;
    cover->gameObject().SetActive(halfWidth > kDesignHalfWidth);
    // The side covers take the band's width in their second size component too: an aspect of 0.6
    // at half-height 10 gives 6, so 0.6 on either side.
    cover->SetSize({cover->size().x, halfWidth - kDesignHalfWidth});
  }
}

// Ties the run's events to this component's handlers. A handler's parameters have to match what
// its event carries.
void GP_Display::RegisterListeners() {
  using E = EventID;
  auto on = [this](auto id, auto handler) { EventDispatcherExtension::RegisterListener(*this, id, handler); };
  on(E::ResumeGameEvent, &GP_Display::OnResumeGame);
  on(E::OnPlayerUpdateHp, &GP_Display::OnUpdateHp);
  on(E::OnPlayerUpdateLevel, &GP_Display::OnUpdateLevel);
  on(E::OnPlayerChangeTalentPoint, &GP_Display::OnChangeTalentPoint);
  on(E::LockSkills, &GP_Display::OnLockSkills);
  on(E::UnlockSkills, &GP_Display::OnUnlockSkills);
  on(E::OnPlayerSupperUp, &GP_Display::OnSupperUp);
  on(E::OnCallDroid1, &GP_Display::OnCallDroid);
  on(E::OnPlayerTakeDamage, &GP_Display::OnTakeDamage);
  on(E::OnGetDroneCard, &GP_Display::OnGetDroneCard);
  on(E::OnGetCoinEvent1, &GP_Display::OnGetCoinEvent);
  on(E::OnGetDropAbility, &GP_Display::OnGetDropAbility);
  on(E::OnGetLuckyStar, &GP_Display::OnGetLuckyStar);
  on(E::OnGetItemHp, &GP_Display::OnGetItemHp);
  on(E::OnGetItemLvUp, &GP_Display::OnGetItemLvUp);
  on(E::OnGetItemOverdrive, &GP_Display::OnGetItemOverdrive);
  on(E::AddCoin, &GP_Display::OnAddCoin);
  const PlayMode mode = GameMode::playMode();
  const bool pointsShown = (mode == PlayMode::Survival && Board_Survival::type() == EndlessType::Normal) ||
                           mode == PlayMode::Arena || mode == PlayMode::PVP;
  // In other modes the display does not listen for points at all.
  if (pointsShown) on(E::AddPoints, &GP_Display::OnChangePoints);
  on(E::OnSpawnEnemy, &GP_Display::OnSpawnEnemy);
}

// ---- the cluster's place ----

void GP_Display::Init() {
  if (!parentUiButtons) return;
  const bool left = GP_Setup::Instance().uiOnLeft();
  Vector3 parked = left ? posLeft : posRight;
  // Parks the cluster outward from its own side: a left home at x -4 waits at -9, a right home at
  // 4 waits at 9.
  parked.x += left ? -kParkOffset : kParkOffset;
  parentUiButtons->SetLocalPosition(parked);
  SetPlayerButtons();
}

// Puts the cluster home at once, without the slide, and lays the buttons out again for the current
// isReleased.
void GP_Display::ClusterHome() {
  if (parentUiButtons) parentUiButtons->SetLocalPosition(GP_Setup::Instance().uiOnLeft() ? posLeft : posRight);
  SetPlayerButtons();
}

void GP_Display::HoldPlayer(Vector3 /*position*/) {
  if (lockUiTut) return;
  // Must be cleared before ClusterHome, because SetPlayerButtons reads it to pick the column over
  // the ring.
  isReleased = false;
  ClusterHome();
}

void GP_Display::ReleasePlayer(Vector3 position) {
  if (lockUiTut) return;
  // Recorded even when the cluster does not follow the ship, so a later layout sees the true
  // state.
  isReleased = true;
  if (!GP_Setup::Instance().autoChangePosition() || !parentUiButtons) return;
  const Vector3 current = parentUiButtons->localPosition();
  // The ship's height is raised by deltaPosCam, the amount FitScreen lowered the rig. With the
  // default x limits and a deltaPosCam of 1, a ship released at (4, 2) puts the cluster at (2.5,
  // 3).
  parentUiButtons->SetLocalPosition({engine::Mathf::Clamp(position.x, boudary.xMin, boudary.xMax),
                                     engine::Mathf::Clamp(deltaPosCam + position.y, boudary.yMin, boudary.yMax),
                                     current.z});
  SetPlayerButtons();
}

void GP_Display::OnResumeGame() { ClusterHome(); }

// Moves the cluster a fixed step per frame, then plays the ready effect for drone slots whose
// cooldown has ended. Slots never used count as ready, since droneTimes starts at 0.
engine::Routine GP_Display::ShowUI() {
  // Read once, so a change of side during the slide does not alter where it ends.
  const Vector3 target = GP_Setup::Instance().uiOnLeft() ? posLeft : posRight;
  SetPlayerButtons();
  // MoveTowards does not overshoot, so the last step lands on the target and ends the loop. A
  // ClusterHome call during the slide ends it early.
  while (parentUiButtons && parentUiButtons->localPosition() != target) {
    parentUiButtons->SetLocalPosition(Vector3::MoveTowards(parentUiButtons->localPosition(), target, kSlideStep));
    co_await engine::NextFrame{};
  }
  for (int slot = 0; slot < kDroneSlots; ++slot)
    if (engine::Time::time() >= droneTimes[slot] && droneBtnFocusEfx[slot]) droneBtnFocusEfx[slot]->Play();
}

void GP_Display::ShowUi() { StartRoutine(ShowUI()); }

// Lays the buttons out as a ring around a released ship, or as a column at home. The column
// depends on which buttons are active, so change visibility first and call this afterwards.
void GP_Display::SetPlayerButtons() {
  auto place = [this](int button, float x, float y) {
    if (allButtons[button]) allButtons[button]->SetLocalPosition({x, y, kButtonZ});
  };
  // Both are needed: with automatic placement off, a release leaves the column in place.
  if (GP_Setup::Instance().autoChangePosition() && isReleased) {
    const bool talent = ButtonExists(kTalentButton);
    place(kChangeButton, talent ? -1.f : 0.f, kRingRowY);
    if (talent) place(kTalentButton, 1, kRingRowY);
    // The overdrive button takes the middle of the lower row and pushes the drones out to -2 and
    // 2; without it they close up to -1 and 1.
    if (ButtonExists(kOverdriveButton)) {
      place(kOverdriveButton, 0, -kRingRowY);
      place(kDroneButton0, -2, -kRingRowY);
      place(kDroneButton1, 2, -kRingRowY);
    } else {
      place(kDroneButton0, -1, -kRingRowY);
      place(kDroneButton1, 1, -kRingRowY);
    }
    return;
  }
  float y = kColumnTopY;
  // The change button keeps the top place even while hidden.
  place(kChangeButton, 0, y);
  for (int button = kTalentButton; button < kButtons; ++button) {
    // Hidden buttons take no row. With the talent button hidden and the rest shown, overdrive sits
    // at -3.736 and the drones at -5.286 and -6.836.
    if (!allButtons[button] || !allButtons[button]->gameObject().activeSelf()) continue;
    y -= kColumnStep;
    place(button, 0, y);
  }
}

void GP_Display::HoverUI(bool _hover) {
  // Repeated calls with the same value do nothing, so the fade is applied only when hovering
  // starts or ends.
  if (_hover == inFadeUi) return;
  inFadeUi = _hover;
  FadeButtons(_hover ? kFadedAlpha : 1);
}

// Works on the first child of a button, its face; a button without children is skipped.
void GP_Display::FadeButtons(float alpha) {
  for (int button = 0; button < kButtons; ++button) {
    engine::Transform* root = allButtons[button].get();
    if (!root || root->childCount() == 0) continue;
    engine::GameObject& face = root->GetChild(0)->gameObject();
    MyLib::FadeOpacity(face, alpha);
    // Only the drone buttons go on to have the material colour of the sprites under their face
    // set, to white at the given alpha.
    if (button < kDroneButton0) continue;
    for (engine::SpriteRenderer* sprite : face.GetComponentsInChildren<engine::SpriteRenderer>(true))
      sprite->material().SetColor("_Color", {1, 1, 1, alpha});
  }
}

// ---- showing and hiding ----

bool GP_Display::ButtonExists(int index) const {
  // Tested before the try-out rule, so the change button is the one button that exists in a
  // try-out.
  if (index == kChangeButton) return true;
  if (InTryOut()) return false;
  switch (index) {
    case kTalentButton: return Board_Talents::GetTalentIndex() != -1;
    case kOverdriveButton: return Tech_Datas::GetTechStatPoints(kOverdriveStat) >= 1;
    case kDroneButton0: return Drone_Saved_Datas::GetDroneUsed(0) >= 1;
    case kDroneButton1: return Drone_Saved_Datas::GetDroneUsed(1) >= 1;
    default: return false;
  }
}

void GP_Display::ShowButton(int index, bool shown) {
  if (allButtons[index]) allButtons[index]->gameObject().SetActive(shown);
}

void GP_Display::HideChangeButton() { ShowButton(kChangeButton, false); }

// Stays hidden while the tutorial index is 0 or less, and after OffButtons has set isOff.
void GP_Display::ShowChangeButton() { ShowButton(kChangeButton, GP_Tutorials::IndexTutorial() > 0 && !isOff); }

void GP_Display::HideSkillButtons() {
  // Otherwise a delayed ShowSkillButtons would bring the buttons back after this call.
  CancelInvoke(&GP_Display::ShowSkillButtons);
  // Starts at overdrive, so the talent button keeps its state. It sits above these in the column,
  // so hiding them leaves no gap and needs no new layout.
  for (int button = kOverdriveButton; button < kButtons; ++button) ShowButton(button, false);
}

void GP_Display::ShowSkillButtons() {
  if (GP_States::gameState() == GameState::Endgame) return;
  GP_Datas::Instance().isUsingSkill = false;
  // Asks ButtonExists again for each one, so a button the player does not own stays hidden. The
  // talent button is refreshed here although HideSkillButtons leaves it alone.
  for (int button : {kOverdriveButton, kTalentButton, kDroneButton0, kDroneButton1})
    ShowButton(button, ButtonExists(button));
  Morvix::Utility::Debug::Log(std::string("isReleased:") + (isReleased ? "True" : "False"));
  // Comes after the visibility changes because the column counts active buttons.
  SetPlayerButtons();
}

// Does not cancel a pending ShowSkillButtons, which can therefore still bring the drone buttons
// back.
void GP_Display::HideDroneSkillButtons() {
  ShowButton(kDroneButton0, false);
  ShowButton(kDroneButton1, false);
}

void GP_Display::ShowDroneSkillButtons() {
  ShowButton(kDroneButton0, ButtonExists(kDroneButton0));
  ShowButton(kDroneButton1, ButtonExists(kDroneButton1));
  SetPlayerButtons();
}

void GP_Display::OffButtons() {
  CancelInvoke(&GP_Display::ShowSkillButtons);
  // Keeps a later ShowChangeButton from showing the change button again.
  isOff = true;
  for (int button = 0; button < kButtons; ++button) ShowButton(button, false);
}

void GP_Display::OnLockSkills() {
  HideSkillButtons();
  HideDroneSkillButtons();
}

void GP_Display::OnUnlockSkills() {
  // Also clears isUsingSkill, unless the stage has already ended.
  ShowSkillButtons();
  ShowDroneSkillButtons();
}

void GP_Display::HidePause() { SetShown(btnPause, false); }

void GP_Display::HideMap() { SetShown(mapParent, false); }

// Changes no opacity itself; it only refreshes the power-up button's state.
void GP_Display::FadeIn() { SetStateButtonPowerup(); }

// ---- pause ----

void GP_Display::OnPauseGame() {
  // Must be read before the scale is set to 0, or it would always come out true. It tells the
  // pause board whether time already stood still.
  Board_Pause::freezeTime() = engine::Time::timeScale() == 0;
  engine::Time::SetTimeScale(0);
  // Pausing on this stage ends a running tutorial; on other stages the tutorial flag is left as it
  // is.
  if (GP_Tutorials::inTutorial() && GP_Setup::Instance().stageIndex() == kPauseEndsTutorialOnStage)
    GP_Tutorials::inTutorial() = false;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardPause, LoadBoardMode::Single));
}

void GP_Display::OnApplicationFocus(bool hasFocus) {
  // The time scale check keeps a focus loss during a pause from opening the board a second time.
  if (!hasFocus && engine::Time::timeScale() > 0 && GP_States::gameState() == GameState::Playing) OnPauseGame();
}

void GP_Display::Update() {
  StepTimers();
  StepDroneCooldowns();
}

}  // namespace Astrapod::Gameplay
