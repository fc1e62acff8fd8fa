#include "game/stage/display/GP_Display.h"

#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_boards/ingame/Board_Pause.h"
#include "game/ui/boards/BoardEvent.h"

namespace Astrapod::Gameplay {

namespace {
// The stage whose tutorial a pause ends.
constexpr int kPauseEndsTutorialOnStage = 3;
}  // namespace

engine::Routine GP_Display::ShowUI() { co_return; }

void GP_Display::OffButtons() { CancelInvoke(&GP_Display::ShowSkillButtons); }

void GP_Display::OnPauseGame() {
  Board_Pause::freezeTime() = engine::Time::timeScale() == 0;
  engine::Time::SetTimeScale(0);
  if (GP_Tutorials::inTutorial() && GP_Setup::Instance().stageIndex() == kPauseEndsTutorialOnStage)
    GP_Tutorials::inTutorial() = false;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardPause, LoadBoardMode::Single));
}

void GP_Display::HideSkillButtons() { CancelInvoke(&GP_Display::ShowSkillButtons); }

void GP_Display::ShowSkillButtons() {
  if (GP_States::gameState() == GameState::Endgame) return;
  GP_Datas::Instance().isUsingSkill = false;
}

void GP_Display::UsePlayerSkill() {
  HideSkillButtons();
  Invoke(&GP_Display::ShowSkillButtons, Player_Get_Datas::GetSecretWeaponDuration());
}

void GP_Display::SetDroneTimer(int _slotIndex, float /*_duration*/) {
  const float skillLength =
      Drone_Get_Datas::GetDroneSkillAttackDuration(GP_Setup::Instance().indexDrones().at(_slotIndex));
  HideSkillButtons();
  Invoke(&GP_Display::ShowSkillButtons, skillLength);
}

}  // namespace Astrapod::Gameplay
