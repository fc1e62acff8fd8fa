#pragma once
// Ship 5's main-cannon laser object (pool 90036): its laser groups, shown by rank.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class Player_5_Lasers : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> allParentLevels;  // template: the groups in order

  // Shows group i exactly when `_lv` >= i.
  void SetLaserLevel(int _lv);
};
