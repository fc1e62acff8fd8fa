#pragma once
// The in-stage tutorial director, and the owner of the device-wide tutorial step ("TUTORIAL")
// that boards of other parts of the game read. The stage director hands it a step callback
// when play starts; the step values drive the stage (0 play starts, 1 display revealed,
// 2 buttons unlocked, 3 skill buttons shown, 4 buttons locked with drone buttons shown,
// 5 skill buttons hidden, 6 changes and buttons locked, 7 skill buttons shown, 8 drones
// started, -1 the lesson part is over).
//
// The lessons themselves are not here yet: every start of play runs the way a stage without
// a lesson does.
#include <functional>

#include "engine/core/Component.h"

namespace Astrapod::Gameplay {

class GP_Tutorials : public engine::Component {
 public:
  using StepCallback = std::function<void(int)>;

  // A lesson is in progress: set when the director starts, cleared when a lesson ends it.
  static bool& inTutorial();
  // Other parts treat the device-wide tutorial as finished once the step is above this.
  static constexpr int MaxIndexTutorial = 4;
  // The scene's director, set when it is created.
  static GP_Tutorials* instance();

  // The tutorial step, read once from "TUTORIAL" (default 0); a step of 0 becomes 6, and is
  // stored, once the campaign stage target is above 1.
  static int IndexTutorial();
  // Sets the step and stores it at once.
  static void SetIndexTutorial(int value);
  // Forgets the cached step, so the next read loads the store again.
  static void RefreshDatas();

  // Play starts: runs the lesson of this stage, reporting its steps through `onStep`.
  void GameStarted(StepCallback onStep);
  // Hooks the stage director adds to the ship control's notifications; the lessons wait on them.
  void OnChangePlayer() {}
  void OnUseSkill() {}
  void OnUseDroneSkill() {}
  // The stage director's pause hook; it has no effect.
  void OnPaused() {}
  // The stage director's resume hook: closes an open game-speed lesson.
  void OnResumeGame() {}

  void Awake() override;
  void Start() override;
};

}  // namespace Astrapod::Gameplay
