#pragma once
// The in-stage input relay: the display's buttons and the desktop keys Q, W and E reach the
// ship control through the callbacks the stage director fills in.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "game/stage/state/IntEventList.h"

namespace Astrapod::Gameplay {

class GP_UI : public engine::Component {
 public:
  engine::EventList onClickChangePlayer, onClickPlayerSkill, onClickPlayerTalent;
  IntEventList onClickDroneSkill;  // with the drone slot
  engine::EventList onClickPause;

  // The first four act only while the stage is playing; pause acts in any state.
  void OnPressButtonChangeTypePlayer();
  void OnPressButtonUseSkill();
  void OnPressButtonUseTalent();
  void OnPressButtonUseDroneSkill(int _indexSlot);
  void OnPressedButtonPauseGame();

  // Q: overdrive skill (when tech stat 4 has points); W and E: the drone skills of slots 0
  // and 1 (when a drone is there).
  void Update() override;
};

}  // namespace Astrapod::Gameplay
