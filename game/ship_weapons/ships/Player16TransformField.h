#pragma once
// Ship 16's transform field (pool 91022): an outline of corners dropped where the ship was.
// Each frame it removes the enemy bullets crossing the outline, boosts the ship's own bullets
// that cross it (their boosted look, and their hits go to the weapon's boosted handler) and
// reports every other object on it; after its time it hides and goes back to the pool.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/IBullet.h"
#include "game/foundation/pool/Sub_Object.h"

namespace engine {
class Transform;
namespace anim {
class Animator;
}
}  // namespace engine
class Bullet_Transforms;

class Player16TransformField : public Sub_Object {
 public:
  engine::Ref<engine::anim::Animator> anim;    // template: "Hide" plays the hiding, which ends in Off
  engine::Ref<engine::Transform> parentScale;  // template: scaled by rank
  float timeToHide = 0;
  bool actived = false;
  std::function<void(engine::Transform&)> onHitEnemy;
  BulletCallback onBoostedCollided;
  engine::LayerMask allLayers = 0;              // template: what the outline tests
  engine::LayerMask bulletLayer = 0;            // template: what counts as a bullet
  engine::Ref<engine::Transform> parentPoints;  // template: its children are the corners, in order

  // The field's scale at `rank`: 1 at rank 2, 1.2 at rank 3, 1.35 above.
  static float ScaleAt(int rank) { return rank <= 2 ? 1 : rank == 3 ? 1.2f : 1.35f; }

  void SetField(int rank, float duration, std::function<void(engine::Transform&)> hitEnemy,
                BulletCallback boostedCollided);
  // Starts hiding while up (at once without a hiding animation); off when already hiding.
  void HideField();
  void Off();
  void Update() override;
  // One pass over the open chain of corners: what crosses each edge.
  void CheckObjects();

 private:
  void OnHitBullets(const std::vector<Bullet_Transforms*>& listBullets);
  void OnHitEnemies(const std::vector<engine::Transform*>& listEnemies);
};
