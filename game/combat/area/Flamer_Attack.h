#pragma once
// The enemy flamethrower: each collision event of its flames on a hit box deals fireDamage
// (scaled as enemy damage). Its flame hit is added to each flame once, however often a
// pooled flamethrower is enabled again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class FlameParticles;

class Flamer_Attack : public engine::Component {
 public:
  std::vector<engine::Ref<FlameParticles>> flameParticles;
  float fireDamage = 50;

  void OnEnable() override;

 private:
  void OnFlameHit(engine::GameObject& other);
  bool handlerAdded = false;
};
