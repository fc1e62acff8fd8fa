/*
 * A routine started on each enable watches the object's position and fires a bomb through
 * EnemyShot while the object is on screen. The bomb's end calls back into this component, which
 * fires a ring of damaging fragments if that point is on screen too. Both decisions share
 * IsOnScreen.
 */
#include "game/combat/guns/AutoDropBullets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/combat/bullets/BulletScreen.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/field/PlayField.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/ui/screen/ObjectScaler.h"

namespace {
constexpr float kDropPause = 0.45f;
constexpr float kBombSpeed = 1, kBombLifetime = 2;
constexpr float kFragmentSpeed = 3, kFragmentLifetime = 10;
constexpr float kFragmentStep = 45;
}  // namespace

bool AutoDropBullets::IsOnScreen(engine::Vector3 at) {
  // The smaller half-height sets the lower edge, measured down from the field's top: 9.6 gives 9.6
  // - 19.2 = -9.6.
  const float h = std::min(BulletScreen::CameraHalfHeight(), ObjectScaler::clampCamSize);
  return std::abs(at.x) < combat::kFieldHalfWidth && at.y < combat::kFieldTop && at.y > combat::kFieldTop - 2 * h;
}

void AutoDropBullets::OnEnable() { StartRoutine(DropRoutine()); }

engine::Routine AutoDropBullets::DropRoutine() {
  for (;;) {
    const engine::Vector3 at = transform().position();
    // Off screen it looks again each frame, so a bomb falls without a pause once the object comes
    // in.
    if (!IsOnScreen(at)) {
      co_await engine::NextFrame{};
      continue;
    }
    EnemyShot bomb{.id = kBomb,
                   .position = {at.x, at.y, GameLayer::layerBullet},
                   .speed = kBombSpeed,
                   .lifetime = kBombLifetime,
                   .targetLayer = targetLayer,
                   .onCollision = CallbackTo<&AutoDropBullets::OnBulletNormalCollided>(this),
                   .onDestroy = CallbackTo<&AutoDropBullets::OnBulletNormalDestroyed>(this),
                   .rotation = transform().rotation()};
    bomb.Fire();
    co_await engine::WaitForSeconds{kDropPause};
  }
}

void AutoDropBullets::OnBulletNormalCollided(engine::GameObject* /*obj*/, engine::Vector3 /*pos*/) {}

void AutoDropBullets::OnBulletNormalDestroyed(engine::GameObject* /*obj*/, engine::Vector3 pos) {
  if (!IsOnScreen(pos)) return;
  // One random turn for the whole ring: 10 gives 10, 55, 100 and so on up to 325.
  const int b = engine::Random::Global().Range(0, 50);  // 0 to 49
  // Copied so that the fragments keep this burst's damage even if the field changes while they
  // fly.
  const float fragmentDamage = damage;
  EnemyShot fragment{.id = kFragment,
                     .position = pos,
                     .speed = kFragmentSpeed,
                     .lifetime = kFragmentLifetime,
                     .targetLayer = targetLayer,
                     .onCollision = [fragmentDamage](engine::GameObject* touched, engine::Vector3) {
                       Damager hit(Enemy_Get_Datas::GetDamagePowered(fragmentDamage));
                       Obj_Collider::Damage(touched, hit);
                     }};
  fragment.FireFan(kFragments, static_cast<float>(b), kFragmentStep);
}
