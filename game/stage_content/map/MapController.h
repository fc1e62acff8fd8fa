#pragma once
// The component at the root of every map template: how fast the map scrolls and the hooks
// the survival waves call. The stage core stops the map at set-up and starts it with play.
#include <functional>

#include "engine/core/Component.h"

class MapController : public engine::Component {
 public:
  float multipleSpeed = 1;  // scroll speed factor; 0 holds the map still
  bool isMoveEnemyLayer = false;
  std::function<void()> onSpawnLasers;  // the survival waves order a laser routine
  std::function<void()> onSpawnEMP;     // ... or an EMP object
};
