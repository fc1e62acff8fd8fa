#pragma once
// The ship's talent as the stage's control and the ship controller reach it (the component is
// Player_Talent of ship/talents).
#include "engine/core/Component.h"

class IPlayerTalent : public engine::Component {
 public:
  bool reborning = false;  // the ship is in its revive invulnerability
  // The talent is live in this run (chosen, and talents are open): set when play starts.
  bool isStarted = false;

  // Fires the talent when its lock is over, it has talent points, talents are not locked and
  // the stage is playing; otherwise does nothing.
  virtual void OnActiveTalentByUI() = 0;
};
