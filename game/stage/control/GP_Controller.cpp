/*
 * Turns touch events into ship movement, and requests into ship changes, skills and drone skills.
 * Start subscribes to the events; Init builds the helpers that reach the ship and needs `player`
 * and `gpDisplay` set beforehand. The touch handlers share `position`, `offset` and
 * `isHoldPlayer`, and the ship is moved from OnTouchMove, while Update only ends the wait after a
 * resume and steps the time scale. Flags in GP_Datas keep a second ship change or skill from
 * starting while one is running.
 */
#include "game/stage/control/GP_Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/input/IntAndFloat.h"
#include "game/foundation/store/GameDatas.h"
#include "game/ship/core/IPlayer.h"
#include "game/ship/core/IPlayerStartup.h"
#include "game/ship/core/IPlayerTalent.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/ControlLocks.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/StageCamera.h"
#include "game/stage/tutorials/GP_Tutorials.h"

namespace Astrapod::Gameplay {
namespace {

constexpr float kSleepDelay = 8;      // seconds after a release
constexpr float kRestoreStep = 0.1f;  // share of the way back to the target, per frame
constexpr float kSleepStep = 0.12f;   // time scale taken off per frame while asleep
constexpr float kAnimationDeadZone = 0.1f;
constexpr float kFarTouchSlowdown = 12;  // follow speed lost per unit between ship and finger
constexpr float kMinFollowSpeed = 2;

bool IsPlaying() { return GP_States::gameState() == GameState::Playing; }

// Whether the ship hovers over the button cluster, whose corner depends on its side.
bool HoversCluster(engine::Vector3 p) {
  if (GP_Setup::Instance().uiOnLeft()) return p.x < -3 && p.y < -1;
  return p.x > 3 && p.y < 1;
}

}  // namespace

// These accessors reach into the shared ControlLocks. `lockMove` turns touch down, move and up
// away entirely, while `lockOnlyPosition` lets them run but keeps the ship where it is.
bool& GP_Controller::lockMove() { return ControlLocks::Run().lockMove; }
bool& GP_Controller::lockTalent() { return ControlLocks::Run().lockTalent; }
bool& GP_Controller::lockRestoreTime() { return ControlLocks::Run().lockRestoreTime; }
bool& GP_Controller::lockOnlyPosition() { return ControlLocks::Run().lockOnlyPosition; }
bool& GP_Controller::hasChangePosition() { return ControlLocks::Run().hasChangePosition; }

// ---- set-up ----

void GP_Controller::Start() {
  const float camSize = StageCamSize();
  // The lower edge follows the camera size while the upper one is fixed: a size of 10 gives -10, a
  // size of 12 gives -14.
  boundary.yMin = 10 - 2 * camSize;
  boundary.yMax = 9.2f;

  EventDispatcherExtension::RegisterListener(*this, EventID::OnTouchDown, &GP_Controller::OnTouchDown);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnTouchUp, &GP_Controller::OnTouchUp);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnTouchMove, &GP_Controller::OnTouchMove);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnHold, &GP_Controller::OnHold);
  EventDispatcherExtension::RegisterListener(*this, EventID::ResumeGameEvent, &GP_Controller::OnResumeGame);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerAddOverdrive,
                                             &GP_Controller::OnPlayerAddOverdrive);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerDie, &GP_Controller::OnPlayerDie);
}

void GP_Controller::Init() {
  gpChangePlayer = std::make_unique<GP_ChangePlayerTypes>();
  gpStateAnimPlayer = std::make_unique<GP_StateAnimPlayer>();
  gpPlayerSkills = std::make_unique<GP_PlayerSkills>();
  gpChangePlayer->Init(*player);
  gpStateAnimPlayer->Init(*player);
  gpPlayerSkills->Init(*player);
  // Comes last because it uses gpChangePlayer. This opening change raises the count of all changes
  // but not the count of clicks.
  OnChangePlayer(false);
}

void GP_Controller::GameStarted() {
  if (IPlayerStartup* startup = player->gameObject().GetComponentInParent<IPlayerStartup>(true)) startup->Startup();
}

void GP_Controller::GameEnded() {
  // Clears the flag so that a change still under way no longer blocks later requests.
  GP_Datas::Instance().isTransforming = false;
  if (IPlayer* ship = player->gameObject().GetComponentInParent<IPlayer>(true)) ship->SetMoveVictory();
  SetAnimation(StateAnimationPlayer::Idle);
}

void GP_Controller::Defeat() {
  if (engine::Transform* parent = player->parent()) parent->gameObject().SetActive(false);
}

// Brings back the drones that OnPlayerDie hid. The ship ignores touches until Update sees a new
// press.
void GP_Controller::OnRebornDone() {
  if (droneParent) droneParent->SetActive(true);
  isHoldPlayer = false;
  isResumming = true;
}

bool GP_Controller::IsHasControl() const { return IsPlaying() && !isResumming; }

void GP_Controller::HoverUI(bool _hover) { gpDisplay->HoverUI(_hover); }

// ---- touches ----

void GP_Controller::OnTouchDown(engine::Vector3 finger) {
  if (lockMove() || !IsHasControl()) return;
  FingerDown(finger);
}

// Starts a hold, either from a touch down or from the first move after a hold was dropped, as
// happens on resume.
void GP_Controller::FingerDown(engine::Vector3 finger) {
  const engine::Vector3 ship = player->position();
  if (GP_Setup::Instance().leftToCenterTouch()) {
    // The ship sits just above the finger and a far touch starts slowly.
    offset = GP_Setup::Instance().defaultOffset;
    alphaLerp = 0;
    const float distance =
        engine::Vector2::Distance(engine::Vector2(ship.x, ship.y), engine::Vector2(finger.x, finger.y));
    // With a speed of 20, a finger 0.5 units away starts at 14; one 2 units away would give -4 and
    // is raised to 2.
    speedLerp = engine::Mathf::Clamp(speed - kFarTouchSlowdown * distance, kMinFollowSpeed, speed);
  } else {
    // The ship keeps its distance to the finger.
    offset = ship - finger;
    // A ship at (1, 2) under a finger at (3, 0) gets the offset (-2, 2), so the ship does not jump
    // when touched.
    speedLerp = speed;
  }
  position = finger + offset;
  Hold();
}

void GP_Controller::Hold() {
  isHoldPlayer = true;
  gpDisplay->HoldPlayer(position);
  // A new hold within the delay cancels the sleep that the last release scheduled.
  CancelInvoke(&GP_Controller::Sleep);
  isSleep = false;
  ShowSleepObject(false);
}

void GP_Controller::OnTouchMove(engine::Vector3 touch) {
  if (lockMove() || !IsHasControl()) return;
  const engine::Vector3 finger = touch;
  if (!isHoldPlayer) FingerDown(finger);

  const engine::Vector3 ship = player->position();
  const engine::Vector3 target = finger + offset;
  const float step = engine::Time::deltaTime();
  // The share of the remaining way covered by this move: speed 10, time scale 1 and a 0.02 s frame
  // give 0.2. The clamp keeps a long frame from overshooting the finger.
  const float t = engine::Mathf::Clamp01(speedLerp * engine::Time::timeScale() * step);
  position = ship + (target - ship) * t;
  if (GP_Setup::Instance().leftToCenterTouch()) {
    // The gain grows with every move event. `alphaLerp` starts at 0, so the first move adds
    // nothing, the second adds one step's time, the third two.
    speedLerp = engine::Mathf::MoveTowards(speedLerp, speed, alphaLerp * step);
    alphaLerp += 1;
  }

  // Compared before the border clamp, so a ship pushed against the side edge still leans that way.
  if (std::abs(position.x - ship.x) > kAnimationDeadZone)
    SetAnimation(position.x > ship.x ? StateAnimationPlayer::Right : StateAnimationPlayer::Left);
  else SetAnimation(StateAnimationPlayer::Idle);

  position.x = std::clamp(position.x, boundary.xMin, boundary.xMax);
  position.y = std::clamp(position.y, boundary.yMin, boundary.yMax);
  position.z = GameLayer::layerPlayer;
  gpDisplay->HoverUI(HoversCluster(position));

  // Animation and hover have been updated by now; only the ship's own position and the
  // changed-position flag are held back.
  if (lockOnlyPosition()) return;
  player->SetPosition(position);
  hasChangePosition() = true;
}

void GP_Controller::OnTouchUp(engine::Vector3 finger) {
  if (lockMove() || !IsHasControl()) return;
  if (!lockOnlyPosition()) position = finger;
  SetAnimation(StateAnimationPlayer::Idle);

  isHoldPlayer = false;
  gpDisplay->ReleasePlayer(player->position());
  if (GP_Setup::Instance().autoChangePosition()) gpDisplay->HoverUI(false);
  if (GP_Setup::Instance().autoChange() && !isCharging) OnChangePlayer(false);
  // Hold cancels this if the finger returns in time.
  Invoke(&GP_Controller::Sleep, kSleepDelay);
}

void GP_Controller::OnHold(const IntAndFloat& hold) {
  if (GP_Tutorials::IndexTutorial() == 0 || !IsPlaying()) return;
  // Three or more fingers count as two. The early return on an unchanged count means `isCharging`
  // changes only on entering or leaving two touches.
  const int count = std::clamp(hold.intVal, 0, 2);
  if (count == countTouchOld) return;
  // A second finger landing on empty space starts a charge; the release that follows it
  // does not change the ship.
  if (countTouchOld == 2) isCharging = false;
  else if (count == 2) isCharging = true;
  countTouchOld = count;
}

// ---- other events ----

void GP_Controller::OnResumeGame() {
  // Drops the old hold and withholds control until the next press, so the ship does not jump to a
  // finger that was resting on the pause board.
  isHoldPlayer = false;
  isResumming = true;
  // A game-speed lesson left for the pause board comes back with the game stopped under it.
  const GP_Tutorials* tutorials = GP_Tutorials::instance();
  if (!tutorials || !tutorials->ShowsGameSpeedPanel()) GP_States::gameState() = GameState::Playing;
  Morvix::Utility::Debug::Log("Resume control");
}

void GP_Controller::OnPlayerAddOverdrive(int overdrive) {
  GP_Datas::countOverdrive() += overdrive;
  gpDisplay->SetStateButtonPowerup();
}

void GP_Controller::OnPlayerDie() {
  if (droneParent) droneParent->SetActive(false);
}

// ---- time scale, every frame ----

void GP_Controller::Update() {
  // If the press's own touch-down event was turned away, the next move starts the hold instead.
  if (IsPlaying() && isResumming && engine::Input::GetMouseButtonDown(0)) isResumming = false;
  StepTimeScale();
}

void GP_Controller::StepTimeScale() {
  const float current = engine::Time::timeScale();
  // A scale below the slowed value, such as a full stop at 0, was set on purpose elsewhere and
  // must not be eased back here.
  if (current < GP_Time::timeSlowed() || !IsPlaying()) return;
  if (isHoldPlayer && !lockRestoreTime()) {
    const float target = GP_Time::timeScale();
    // Goes a tenth of the remaining way per frame: from 0.2 towards 1 it passes 0.28, then 0.352.
    // A scale above the target is left alone.
    if (current < target) engine::Time::SetTimeScale(engine::Mathf::Lerp(current, target, kRestoreStep));
    return;
  }
  if (isSleep && current > 0)
    engine::Time::SetTimeScale(engine::Mathf::MoveTowards(current, GP_Time::timeSlowed(), kSleepStep));
}

// Only raises the flag and shows the sleep object; StepTimeScale does the slowing frame by frame.
void GP_Controller::Sleep() {
  // The first-run tutorial and matches never sleep.
  if (GP_Tutorials::IndexTutorial() == 0 || offSleep || GameMode::playMode() == PlayMode::PVP) return;
  ShowSleepObject(true);
  isSleep = true;
}

void GP_Controller::ShowSleepObject(bool shown) {
  if (sleepObject) sleepObject->SetActive(shown);
}

void GP_Controller::SetAnimation(StateAnimationPlayer state) {
  // The helper exists only after Init, so earlier animation requests are ignored.
  if (gpStateAnimPlayer) gpStateAnimPlayer->SetStateAnimationPlayer(state, 1);
}

// ---- requests ----

void GP_Controller::OnChangePlayer(bool _uiEvent) {
  GP_Datas& datas = GP_Datas::Instance();
  if (datas.isTransforming || datas.isLockChange) return;
  onChangePlayer.Invoke();
  GP_Datas::countAllChangePlayer() += 1;
  if (_uiEvent) GP_Datas::countClickChangePlayer() += 1;
  gpDisplay->HideChangeButton();
  // Set before the request goes out. If the ship finished at once, setting it afterwards would
  // overwrite the callback's reset and block every later change.
  datas.isTransforming = true;
  // The change can outlive this controller, so the callback checks a Ref before touching the
  // display or the flag.
  engine::Ref<GP_Controller> self(this);
  gpChangePlayer->OnChangePlayerTypes([self] {
    if (!self) return;
    GP_Datas::Instance().isTransforming = false;
    self->gpDisplay->ShowChangeButton();
  });
}

void GP_Controller::OnUsePlayerSkill() {
  if (!IsPlaying() || GP_Datas::Instance().isUsingSkill || GP_Datas::countOverdrive() < 1) return;
  onSkillPlayer.Invoke();
  GP_Datas::countOverdrive() -= 1;
  // Extra charges are spent before the stock. With 3 charges, 2 of them from the stock, the first
  // use leaves 2 and touches nothing else; the second leaves 1, below 2, so the stock and the
  // saved count each drop by one.
  if (GP_Datas::countOverdrive() < GP_Datas::realCountOverdrive()) {
    // The charge came from the player's stock.
    GP_Datas::realCountOverdrive() -= 1;
    GameDatas::SetOverDrive(std::max(GameDatas::OverDrive() - 1, 0));
  }
  GP_Datas::Instance().isUsingSkill = true;
  gpDisplay->UsePlayerSkill();
  gpPlayerSkills->UsePlayerSkill();
}

void GP_Controller::OnUsePlayerTalent() {
  if (IPlayerTalent* talent = player->gameObject().GetComponentInChildren<IPlayerTalent>())
    talent->OnActiveTalentByUI();
}

void GP_Controller::OnUseDroneSkill(int _indexSlot) {
  if (!IsPlaying() || GP_Datas::Instance().isUsingSkill || !GP_Datas::IsDroneAbilityReady(_indexSlot)) return;
  onSkillDrone.Invoke();
  GP_Datas::countUseDroneSkill() += 1;
  // Counts this slot's uses; the new value tells the trial rule below whether this is the first.
  const int uses = ++GP_Datas::droneSkillCount()->at(_indexSlot);
  GP_Datas::Instance().isUsingSkill = true;

  float cooldown = Drone_Get_Datas::GetDroneAbilityCooldown(_indexSlot);
  const int drone = Drone_Saved_Datas::GetDroneUsed(_indexSlot);
  // A drone on trial gets its first skill of the run back right after it ends.
  if (Drone_Saved_Datas::IsOnTrial(drone) && uses == 1)
    cooldown = Drone_Get_Datas::GetDroneSkillAttackDuration(drone) + 1;
  // The timer on screen and the reload that gates the next use get the same cooldown, so they
  // agree.
  gpDisplay->SetDroneTimer(_indexSlot, cooldown);
  GP_Datas::SetDroneSkillTimeReload(_indexSlot, cooldown);
  gpPlayerSkills->UseDroneSkill(_indexSlot);
}

}  // namespace Astrapod::Gameplay
