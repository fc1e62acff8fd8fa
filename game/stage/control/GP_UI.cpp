/*
 * Turns button presses and three desktop keys into calls of the callback lists. The keys go
 * through the same press methods as the buttons, so both meet the same check of the play state.
 * Ship change, talent and pause have no key here.
 */
#include "game/stage/control/GP_UI.h"

#include "engine/input/Input.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/state/GP_States.h"

namespace Astrapod::Gameplay {
namespace {

constexpr int kOverdriveStat = 4;

bool IsPlaying() { return GP_States::gameState() == GameState::Playing; }

}  // namespace

void GP_UI::OnPressButtonChangeTypePlayer() {
  if (IsPlaying()) onClickChangePlayer.Invoke();
}

void GP_UI::OnPressButtonUseSkill() {
  if (IsPlaying()) onClickPlayerSkill.Invoke();
}

void GP_UI::OnPressButtonUseTalent() {
  if (IsPlaying()) onClickPlayerTalent.Invoke();
}

void GP_UI::OnPressButtonUseDroneSkill(int _indexSlot) {
  if (IsPlaying()) onClickDroneSkill.Invoke(_indexSlot);
}

void GP_UI::OnPressedButtonPauseGame() { onClickPause.Invoke(); }

void GP_UI::Update() {
  if (!IsPlaying()) return;
  // This stat check guards the key alone; OnPressButtonUseSkill itself tests just the play state.
  if (engine::Input::GetKeyDown(engine::KeyCode::Q) && Tech_Datas::GetTechStatPoints(kOverdriveStat) > 0)
    OnPressButtonUseSkill();
  if (engine::Input::GetKeyDown(engine::KeyCode::W) && Drone_Saved_Datas::GetDroneUsed(0) > 0)
    OnPressButtonUseDroneSkill(0);
  if (engine::Input::GetKeyDown(engine::KeyCode::E) && Drone_Saved_Datas::GetDroneUsed(1) > 0)
    OnPressButtonUseDroneSkill(1);
}

}  // namespace Astrapod::Gameplay
