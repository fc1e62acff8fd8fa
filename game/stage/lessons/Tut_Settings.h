#pragma once
// On a game-speed panel: shows its focus effect whenever the panel opens.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class Tut_Settings : public engine::Component {
 public:
  engine::Ref<engine::GameObject> focusEffect;

  void OnEnable() override;
};
