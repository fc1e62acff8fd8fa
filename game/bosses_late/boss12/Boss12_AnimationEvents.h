#pragma once
// Boss 12's (and Boss 13's) clip events: the hand bosses' shared ones.
#include "game/bosses_late/frame/HandClipEvents.h"

class Boss12_AnimationEvents : public HandClipEvents {
 public:
  Boss12_AnimationEvents();
};
