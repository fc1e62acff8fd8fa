// The game-speed lessons of the tutorial director: the stage lesson (stage index 3, until
// completed once) and the boss lesson (once per device, started by a mini-boss director).
// Both show a speed panel over a paused game and close it by sliding it into the pause button;
// only its accept closes it, a pause in between comes back to it.
#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/LogEvents.h"
#include "game/stage/lessons/GP_TutorialLessons.h"
#include "game/stage/lessons/TutorialFunnel.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage_boards/ingame/Board_Pause.h"

namespace Astrapod::Gameplay {
namespace {

constexpr float kSlideSpeed = 16;  // units per real second
constexpr float kShrinkSpeed = 2;  // scale per real second
constexpr engine::Vector3 kMarkerOverPause{0, 0, -0.5f};
// Under a parent the world position read back can miss the target by float rounding.
constexpr float kArrived = 1e-4f;

bool IsShown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

void StopGame() {
  GP_States::gameState() = GameState::Paused;
  engine::Time::SetTimeScale(0);
  Board_Pause::hasTutTimeScale() = true;  // the pause board shows its game-speed hint next time
}

}  // namespace

engine::Routine GP_TutorialLessons::GameSpeedLesson(engine::Ref<engine::GameObject> panel, float delay,
                                                    Completion done) {
  co_await engine::WaitForSeconds{delay};
  StopGame();
  TutorialFunnel::ChangeGameSpeed();
  Show(panel, true);
  Show(coverObject, true);
  engine::WaitWhile open{[panel] { return IsShown(panel); }};
  co_await open;
  if (done) done();
}

void GP_TutorialLessons::StartTutChangeGameSpeedBoss() {
  if (PlayerPreferences::GetInt(kBossGameSpeedShownKey, 0) != 0) return;
  PlayerPreferences::SetInt(kBossGameSpeedShownKey, 1);  // before anything shows: leaving now never repeats it
  StopGame();
  if (efxFocusButton && btnPause) {
    efxFocusButton->transform().SetPosition(btnPause->transform().position() + kMarkerOverPause);
    efxFocusButton->SetActive(true);
  }
  Show(tutSettings2, true);
  Show(coverObject, true);
  StartRoutine(BossGameSpeedLesson());
}

engine::Routine GP_TutorialLessons::BossGameSpeedLesson() {
  co_await engine::WaitWhile{[this] { return IsShown(tutSettings2); }};
  HideFocusMarker(false);
  inTutorial() = false;
}

void GP_TutorialLessons::OnPressedButtonQuitTutSettings() {
  if (IsShown(tutSettings)) {
    TutorialFunnel::SendOnce("First_ClickAcceptGameSpeed", LogEvents::LogEventClickAcceptGameSpeed);
    StartRoutine(SlideToPause(tutSettings));
  }
  if (IsShown(tutSettings2)) StartRoutine(SlideToPause(tutSettings2));
}

// Real time: the game is stopped while the panel flies.
engine::Routine GP_TutorialLessons::SlideToPause(engine::Ref<engine::GameObject> panel) {
  while (panel) {
    engine::Transform& moving = panel->transform();
    const engine::Vector3 at = moving.position();
    const engine::Vector3 pause = btnPause ? btnPause->transform().position() : at;
    const engine::Vector3 target{pause.x, pause.y, at.z};
    if ((target - at).magnitude() <= kArrived) {
      CloseGameSpeedPanel(*panel);
      GP_States::gameState() = GameState::Playing;
      co_return;
    }
    const float step = engine::Time::unscaledDeltaTime();
    moving.SetPosition(engine::Vector3::MoveTowards(at, target, kSlideSpeed * step));
    if (moving.localScale().x > 0)
      moving.SetLocalScale(
          engine::Vector3::MoveTowards(moving.localScale(), engine::Vector3::zero(), kShrinkSpeed * step));
    co_await engine::NextFrame{};
  }
}

// The pause board opened over a speed lesson gives the lesson back as it was: its panel and
// cover never left, and the game stops again under them until the panel is accepted (the
// controller, hearing the same resume, leaves the game state alone while the panel shows).
void GP_TutorialLessons::OnResumeGame() {
  if (ShowsGameSpeedPanel()) StopGame();
}

void GP_TutorialLessons::CloseGameSpeedPanel(engine::GameObject& panel) {
  panel.SetActive(false);
  Show(coverObject, false);
  HideFocusMarker(false);
  engine::Time::SetTimeScale(GP_Time::timeScale());
}

}  // namespace Astrapod::Gameplay
