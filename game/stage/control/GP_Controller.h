#pragma once
// The stage's ship control. The ship follows the finger in one of two steering styles inside
// a rectangle of the play field; the game runs at the run's speed while a finger is down and,
// 8 seconds after the finger left the screen, falls asleep (the time scale slides down to
// almost zero) until the next touch. It also turns the ship's animation with its motion and
// takes the change-ship, overdrive, talent and drone-skill requests, checks them, counts them
// and passes them to the ship.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"
#include "game/foundation/input/IntAndFloat.h"
#include "game/stage/control/GP_ChangePlayerTypes.h"
#include "game/stage/control/GP_PlayerSkills.h"
#include "game/stage/datas/GP_StateAnimPlayer.h"
#include "game/stage/state/Boundary.h"

namespace Astrapod::Gameplay {

class GP_Display;

class GP_Controller : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<GP_Display> gpDisplay;
  engine::Ref<engine::Transform> player;        // the ship root
  engine::Ref<engine::GameObject> droneParent;  // the ship's drones, hidden while it is dead
  Boundary boundary;                            // xMin and xMax from the scene; y set at start
  float speed = 0;                              // follow speed
  engine::Ref<engine::GameObject> sleepObject;  // shown while the game sleeps
  bool offSleep = false;                        // the scene never lets the game sleep

  // Raised when a ship change, an overdrive skill or a drone skill is accepted.
  engine::EventList onChangePlayer, onSkillPlayer, onSkillDrone;

  // ---- steering state ----
  engine::Vector3 position;   // the ship's next target
  engine::Vector3 offset;     // from the finger to the ship
  float speedLerp = 0;        // current follow speed
  bool isHoldPlayer = false;  // a finger is down and steering
  bool isResumming = false;   // after a resume or a revive, control waits for the next press
  float alphaLerp = 0;        // growth of speedLerp in the left-to-centre style
  int countTouchOld = 0;      // the hold gesture's last report, 0 to 2
  bool isCharging = false;    // a second finger just landed: the release keeps the ship
  bool isSleep = false;       // the game is asleep

  // ---- switches shared with the tutorials and the ship ----
  static bool& lockMove();           // touch events are ignored
  static bool& lockTalent();         // the ship's talent may not fire
  static bool& lockRestoreTime();    // holding the finger does not restore the time scale
  static bool& lockOnlyPosition();   // the finger is tracked but the ship does not move
  static bool& hasChangePosition();  // the finger has moved the ship at least once

  // Set-up: makes the companions for the ship root, then asks for one ship change.
  void Init();
  void GameStarted();   // the ship's start of play
  void GameEnded();     // victory: no change under way, the ship flies out, idle animation
  void Defeat();        // hides the ship root's parent
  void OnRebornDone();  // drones back; control waits for the next press
  void OnChangePlayer(bool _uiEvent);
  void OnUsePlayerSkill();
  void OnUsePlayerTalent();
  void OnUseDroneSkill(int _indexSlot);
  // Playing, and not holding back after a resume or a revive.
  bool IsHasControl() const;
  void HoverUI(bool _hover);
  // Called by name 8 seconds after a release.
  void Sleep();

  void Start() override;
  void Update() override;

 private:
  void OnTouchDown(engine::Vector3 finger);
  void OnTouchMove(engine::Vector3 touch);
  void OnTouchUp(engine::Vector3 finger);
  void OnHold(const IntAndFloat& hold);
  void OnResumeGame();
  void OnPlayerAddOverdrive(int overdrive);
  void OnPlayerDie();

  void FingerDown(engine::Vector3 finger);
  void Hold();
  void ShowSleepObject(bool shown);
  void SetAnimation(StateAnimationPlayer state);
  void StepTimeScale();

  std::unique_ptr<GP_ChangePlayerTypes> gpChangePlayer;
  std::unique_ptr<GP_StateAnimPlayer> gpStateAnimPlayer;
  std::unique_ptr<GP_PlayerSkills> gpPlayerSkills;
};

}  // namespace Astrapod::Gameplay
