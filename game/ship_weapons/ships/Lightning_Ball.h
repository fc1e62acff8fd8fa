#pragma once
// The lightning ball on ship 4's main-cannon shells: each physics step every point of the
// ball picks up to three live enemies within its reach and strikes each of them with a small
// bolt of an 80th of ship 4's main-cannon damage (no bonus of any kind), until the target
// dies, leaves the reach or goes inactive.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
class Lightning;

class Lightning_Ball : public engine::Component {
 public:
  static constexpr std::size_t kTargetsPerPoint = 3;

  struct BallLightning {
    engine::Ref<engine::GameObject> point;
    std::vector<engine::Ref<Lightning>> allLightnings;  // one segment per target
  };

  engine::LayerMask targetLayer = 0;            // template
  std::vector<BallLightning> allBallLightning;  // template
  std::vector<std::vector<engine::Ref<engine::Collider2D>>> listAllTargets;
  float ranger = 0;
  float damage = 0;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void Search();
  void Strike();
  void HideFrom(BallLightning& ball, std::size_t first);
};
