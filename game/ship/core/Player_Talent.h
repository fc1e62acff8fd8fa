#pragma once
// The ship's talent, fired from the talent button.
#include "engine/core/Component.h"

class Player_Talent : public engine::Component {
 public:
  bool reborning = false;  // the ship is in its revive invulnerability

  // Fires the talent when its cooldown is over, it has talent points, talents are not
  // locked and the stage is playing; otherwise does nothing.
  virtual void OnActiveTalentByUI() = 0;
};
