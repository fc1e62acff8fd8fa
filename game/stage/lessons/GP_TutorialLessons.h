#pragma once
// The in-stage lessons of the first campaign stages: steering, ship change, the drone skill,
// the talent, the game speed and the ship's main skill. Each lesson is a frame-stepped routine
// that freezes or slows game time, shows its panel with the cover and the focus marker, waits
// for the player's action (a flag the director's hooks set), then restores time and hides it
// all. The lessons hold the ship control and ship changes through their locks.
//
// A stage's lesson is chosen at the start of play; lessons the stage ends before the player
// acts stay undone and run again next time. A drone lesson in a run without drones is skipped,
// and a talent lesson whose talent cannot fire in the run counts as done: a frozen lesson
// always waits for something the player can do.
#include <functional>

#include "engine/core/Routine.h"
#include "game/stage/tutorials/GP_Tutorials.h"

namespace Astrapod::Gameplay {

class GP_TutorialLessons : public GP_Tutorials {
 public:
  using Completion = std::function<void()>;

  static constexpr const char* kBossGameSpeedShownKey = "TUTTIMESCALE";
  // The child of a change-ship panel shown once its hint is done: what the change did.
  static constexpr const char* kNoteName = "Note";

  void GameStarted(StepCallback onStep) override { CheckRunTutorialNew(std::move(onStep)); }
  void StartTutChangeGameSpeedBoss() override;
  void OnResumeGame() override;
  // The accept button of both game-speed panels.
  void OnPressedButtonQuitTutSettings();

  void CheckRunTutorialNew(StepCallback onStep);

 private:
  engine::Routine MoveHint();
  engine::Routine ChangeShipLesson(int index, engine::Ref<engine::GameObject> panel, float delay, Completion done);
  engine::Routine DroneLesson(engine::Ref<engine::GameObject> panel, float delay, StepCallback onStep);
  engine::Routine TalentLesson(engine::Ref<engine::GameObject> panel, float delay, StepCallback onStep,
                               Completion done);
  engine::Routine MainSkillLesson(Completion done);
  engine::Routine GameSpeedLesson(engine::Ref<engine::GameObject> panel, float delay, Completion done);
  engine::Routine BossGameSpeedLesson();
  engine::Routine SlideToPause(engine::Ref<engine::GameObject> panel);

  // The hint (the panel's first child) at the ship's x and y + deltaPosCam; its bubble moved
  // sideways as far as it must to stay on the screen, clear of its sides.
  engine::Transform* PlaceHintOverShip(engine::GameObject& panel, float z);
  static void KeepBubbleOnScreen(engine::Transform& hint);
  // Shows the panel's note, when it has one.
  static void ShowNote(const engine::Ref<engine::GameObject>& panel);
  // Puts the focus marker under `button`, at its local origin, and shows it.
  void FocusOn(const engine::Ref<engine::Transform>& button);
  void HideFocusMarker(bool backToPool);
  // Hides a game-speed panel with the cover and the marker, and gives back the game time.
  void CloseGameSpeedPanel(engine::GameObject& panel);
  // The run has a drone to wait for.
  static bool RunHasDrone();
  // The ship's talent is chosen and live in this run, so the talent lesson can be done.
  bool RunHasLiveTalent() const;
};

}  // namespace Astrapod::Gameplay
