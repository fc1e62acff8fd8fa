#pragma once
// The in-stage tutorial director's shared part, and the owner of the device-wide tutorial step
// ("TUTORIAL") that boards of other parts of the game read. The stage director hands it a step
// callback when play starts; the step values drive the stage (0 play starts, 1 display
// revealed, 2 buttons unlocked, 3 skill buttons shown, 4 buttons locked with drone buttons
// shown, 5 skill buttons hidden, 6 changes and buttons locked, 7 skill buttons shown, 8 drones
// started, -1 the lesson part is over).
//
// This room sits low in the stage so that the run statistics, the display and the ship
// control can read the step and `inTutorial`. It holds the director's scene data, its action
// flags and hooks and its set-up; the lessons, which drive the ship control's locks and the
// run's ship-change lock, derive from it in game/stage/lessons (GP_TutorialLessons).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Astrapod::Gameplay {

class GP_Tutorials : public engine::Component {
 public:
  using StepCallback = std::function<void(int)>;

  static constexpr int kFocusMarkerPoolId = 90006;
  static constexpr const char* kStepKey = "TUTORIAL";
  static constexpr const char* kTouchSkillDoneKey = "TUT_TOUCH_SKILL";
  static constexpr const char* kMainSkillDoneKey = "TUT_MAIN_SKILL";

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
  static bool IsTutTouchSkillDone();
  static bool IsTutMainSkillDone();

  // ---- scene data ----
  engine::Ref<engine::GameObject> efxFocusButton;  // the focus marker; taken from the pool when unset
  engine::Ref<engine::Transform> player;           // the ship root
  engine::Ref<engine::GameObject> tutobjControl;   // the move hint
  engine::Ref<engine::GameObject> tutobjChangePlane, tutobjChangePlane2;  // the change-ship panels
  engine::Ref<engine::GameObject> tutobjUseDroneSkill;                    // the drone-skill panel
  engine::Ref<engine::GameObject> tutobjTouchSkill;                       // the talent panel
  engine::Ref<engine::GameObject> tutSettings, tutSettings2;              // the game-speed panels
  engine::Ref<engine::Transform> btnSkillPlayer, btnTalent, btnSkillDrone, btnSkillDrone2;
  engine::Ref<engine::GameObject> btnPause;
  engine::Ref<engine::GameObject> coverObject;  // the darkening cover

  // ---- state ----
  float deltaPosCam = 0;  // how far the tutorial layer sits above the design screen's centre
  bool droneAppear = false, hasChangePlayer = false, hasUseDroneSkill = false, hasTouchBurst = false,
       hasUseSkill = false;

  // Play starts: runs the lesson of this stage, reporting its steps through `onStep`.
  virtual void GameStarted(StepCallback onStep) = 0;
  // The game-speed lesson of a boss fight, once per device.
  virtual void StartTutChangeGameSpeedBoss() = 0;
  // The stage director's resume hook: an open game-speed lesson comes back, the game stopped under it.
  virtual void OnResumeGame() = 0;
  // A game-speed panel is open over the stopped game.
  bool ShowsGameSpeedPanel() const;

  // Hooks the stage director adds to the ship control's notifications; the lessons wait on them.
  void OnChangePlayer() { hasChangePlayer = true; }
  void OnUseSkill() { hasUseSkill = true; }
  void OnUseDroneSkill() { hasUseDroneSkill = true; }
  // The stage director's pause hook; it has no effect.
  void OnPaused() {}

  // The pause button is shown only when `active` and not in match play.
  void SetActiveBtnPause(bool active);
  // The primary pointer (mouse button or first touch) is held.
  static bool hasTouchMove();
  // No pointer went down, is held or went up this frame, and no finger is on the screen.
  static bool noTouch();

  void Awake() override;
  void Start() override;
};

}  // namespace Astrapod::Gameplay
