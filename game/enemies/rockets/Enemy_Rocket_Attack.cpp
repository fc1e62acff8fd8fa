/*
 * Polls Shoot on each physics step and lets three times hold it back: the delay after enabling,
 * the rest between turns and the gap between volleys. A volley fires one shot per child of
 * `parentBarrels`, and each shot reports back through the callbacks set in FireFrom. Damage is
 * worked out at the hit, not at the firing.
 */
#include "game/enemies/rockets/Enemy_Rocket_Attack.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

void Enemy_Rocket_Attack::OnEnable() {
  // Zero lies in the past, so only the start delay holds back the first volley.
  timeToShot = timeToTurn = 0;
  countTurn = 0;
  timeDelayed = engine::Time::time() + timeDelay;
}

void Enemy_Rocket_Attack::FixedUpdate() {
  if (isAttack && !isStunned) Shoot();
}

void Enemy_Rocket_Attack::Shoot() {
  const double now = engine::Time::time();
  if (now < timeDelayed || now < timeToTurn) return;
  if (!isTurnStarted) {
    isTurnStarted = true;
    OnStartTurnShoot();
  }
  if (now < timeToShot) return;
  // Counted from now, so a late step shifts the rhythm instead of causing a burst to catch up.
  timeToShot = now + shotRate;
  if (shootAudioClipName != AllClipName::None) Morvix::AudioManager::PlayOneShot(shootAudioClipName, 1);
  if (parentBarrels)
    for (int i = 0; i < parentBarrels->childCount(); ++i) FireFrom(*parentBarrels->GetChild(i));
  if (turnNumber <= 0 || turnNumber <= static_cast<float>(countTurn)) return;
  // With turnNumber 2 the first volley counts to 1 and returns, the second reaches 2 and ends the
  // turn. The match is exact, so turnNumber must be whole.
  if (static_cast<float>(++countTurn) != turnNumber) return;
  if (isTurnStarted) {
    isTurnStarted = false;
    OnEndTurnShoot();
  }
  countTurn = 0;
  timeToTurn = now + turnRate;
}

void Enemy_Rocket_Attack::FireFrom(engine::Transform& barrel) {
  // Null when the rocket has fewer than two ancestors; used only with bltPinMap.
  engine::Transform* grandparent = transform().parent() ? transform().parent()->parent() : nullptr;
  position = barrel.position();
  position.z = GameLayer::layerBullet;
  const float angle = fixedAngle ? angleFixed : barrel.eulerAngles().z;
  EnemyShot shot{.id = idBlt,
                 .position = position,
                 .angle = angle,
                 .speed = bltSpeed,
                 .lifetime = bulletLifetime,
                 .targetLayer = targetLayer,
                 .target = GP_Datas::Instance().player,
                 .parent = bltPinMap ? grandparent : nullptr};
  if (!fixedAngle) shot.rotation = barrel.rotation();
  shot.onCollision = CallbackTo<&Enemy_Rocket_Attack::OnBulletNormalCollided>(this);
  shot.onDestroy = CallbackTo<&Enemy_Rocket_Attack::OnBulletNormalDestroyed>(this);
  bulletObject = shot.Fire();
}

void Enemy_Rocket_Attack::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3) {
  Obj_Collider* adapter = Obj_Collider::Of(obj);
  IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr;
  if (!target) return;
  Damager hit(Enemy_Get_Datas::GetDamagePowered(damage));
  target->TakeDamage(hit, false);
}
