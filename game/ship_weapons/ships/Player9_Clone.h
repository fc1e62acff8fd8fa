#pragma once
// Ship 9's clone (pool 99009): called by the main cannon, it shows up, fires its own rows of
// 88020 bullets for its life, hides and goes back to the pool. Nothing moves it once placed,
// and stopping the ship does not recall it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/pool/Sub_Object.h"

namespace engine {
class GameObject;
namespace anim {
class Animator;
}
}  // namespace engine

// A row of ship 9 and its clone: every second bullet 0.25 higher, the row centred on the
// shooter and as wide as 2 x |sin(3 x now)| x `width`. The offsets from the shooter.
std::vector<engine::Vector2> Ship9Row(int number, float width, float now);
// A show copy draws its rows narrower and its bullets smaller by this factor.
inline constexpr float kShip9ShowCopyScale = 0.68f;
// Where a row's bullet starts: at the bullet depth, or a show copy's narrower row just before
// the shooter.
engine::Vector3 Ship9BulletAt(engine::Vector3 shooter, engine::Vector2 offset, bool demo);

class Player9_Clone : public Sub_Object {
 public:
  static constexpr int kPool = 99009;
  static constexpr int kBullet = 88020;
  static constexpr float kHideSeconds = 0.34f;
  static constexpr float kBulletLifetime = 6;

  engine::LayerMask targetLayer = 0;             // template
  engine::Ref<engine::anim::Animator> animator;  // template: "Appear" and "Hide"
  float damage = 0;                              // of each bullet, set by the ship
  int numberNormal = 6;
  float shotRate = 0.15f;
  float btlSpeed = 18;
  float timeToShot = 0;
  bool isAttack = false;
  bool demo = false;

  // Fires for `duration` seconds, then hides and goes back to the pool.
  void StartAttack(float duration);
  void StopAttack();
  void Update() override;

 private:
  void Shoot(int number);
  void OnBulletNormalCollided(engine::GameObject* hit);
  engine::Routine DelayPool(float duration);
};
