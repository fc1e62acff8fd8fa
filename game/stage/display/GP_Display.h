#pragma once
// The stage's heads-up display: the frame over the play field, the button cluster, skill
// buttons and timers, health and power, pick-up flights, mission counters and end banners.
// It listens to the run and is called by the stage director and the ship control.
//
// For now it holds only what the director and the ship control call, with the behaviour the
// run depends on: pausing, and ending a running skill when its time is up. The drawing comes
// with the display itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Astrapod::Gameplay {

class GP_Display : public engine::Component {
 public:
  // While set, the cluster does not react to holding or releasing the ship (tutorial).
  bool lockUiTut = false;

  // ---- start and end of play ----
  void StartPlay() {}                    // brings up the bars and counters of the play mode
  engine::Routine ShowUI();              // slides the button cluster in
  void SetEndgame(bool /*_victory*/) {}  // the end banner
  void Summary() {}
  void HidePause() {}
  void HideMap() {}
  // Every button off for good (victory); a pending ShowSkillButtons is dropped.
  void OffButtons();
  // Freezes time and opens the pause board.
  void OnPauseGame();

  // ---- the button cluster ----
  void HoldPlayer(engine::Vector3 /*position*/) {}
  void ReleasePlayer(engine::Vector3 /*position*/) {}
  void HoverUI(bool /*_hover*/) {}
  void HideChangeButton() {}
  void ShowChangeButton() {}
  // Hides the skill and drone buttons; a pending ShowSkillButtons is dropped.
  void HideSkillButtons();
  // Brings the skill buttons back and ends a running skill; nothing once the stage has ended.
  void ShowSkillButtons();
  void ShowDroneSkillButtons() {}

  // ---- skills ----
  void SetStateButtonPowerup() {}  // the overdrive button's charges
  // The overdrive skill started: the skill buttons come back when it is over.
  void UsePlayerSkill();
  // A drone skill started with `_duration` of cooldown: the skill buttons come back when the
  // drone's skill is over.
  void SetDroneTimer(int _slotIndex, float _duration);
  void ResetDroneTimer() {}  // both drone buttons ready at once
};

}  // namespace Astrapod::Gameplay
