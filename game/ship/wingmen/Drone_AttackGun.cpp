/*
 * Fires on the physics step once both the shot wait and the burst pause are over, whether or not a
 * target was found. Volley builds one shot description, fits its callbacks to the kind's ending
 * and launches it from each barrel. Hits, blasts and fragments all end in OnBulletCollided, so
 * they deal the same damage.
 */
#include "game/ship/wingmen/Drone_AttackGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/AllyShot.h"
#include "game/ship/skill_objects/EnemyFire.h"

namespace {

constexpr int kAbilityDroneRate = 25;
constexpr float kBulletNearer = 0.1f;

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void Drone_AttackGun::Start() {
  Drone_Attack::Start();
  shotRate = gun.shotRate;
  turnRate = firesAlongAim ? 0 : gun.turnRate;
  const auto& count = Player_Get_Datas::abilityCount();
  if (const int held = count ? count(kAbilityDroneRate) : 0; held > 0) {
    const float faster = Player_Get_Datas::abi25AddDroneShotRate * static_cast<float>(held);
    shotRate /= faster;
    if (pauseScales) turnRate /= faster;
  }
}

void Drone_AttackGun::Update() {
  if (aims) Drone_Attack::Update();
}

void Drone_AttackGun::FixedUpdate() {
  Drone_Attack::FixedUpdate();
  if (!isAttack) return;
  const float now = Now();
  if (now < timeToTurn || now < timeToShot) return;
  timeToShot = now + shotRate;
  Volley(now);
}

void Drone_AttackGun::Volley(float now) {
  // Bullets can land after the wingman is gone, so the callbacks hold a reference and test it
  // instead of keeping `this`.
  const engine::Ref<Drone_AttackGun> self(*this);
  AllyShot shot{.speed = gun.shotSpeed,
                .lifetime = lifetime,
                .targetLayer = targetLayer,
                .onHit = [self](engine::GameObject* touched, engine::Vector3 at) {
                  if (self) self->OnBulletCollided(touched, at);
                }};
  if (ending == Ending::Explodes) {
    shot.onHit = [self](engine::GameObject*, engine::Vector3 at) {
      if (self) self->Explode(at, true);
    };
    shot.onEnd = [self](engine::GameObject*, engine::Vector3 at) {
      if (self) self->Explode(at, false);
    };
  }
  for (const engine::Ref<engine::Transform>& barrel : barrels) {
    if (!barrel) continue;
    const engine::Vector3 at = barrel->position();
    const float heading = firesAlongAim ? angle : barrel->eulerAngles().z;
    // Set anew for each barrel because the fragments need the heading of the bullet they come
    // from.
    if (ending == Ending::Splits)
      shot.onEnd = [self, heading](engine::GameObject*, engine::Vector3 end) {
        if (self) self->Split(end, heading);
      };
    LaunchAllyBullet(gun.idBlt, {at.x, at.y, GameLayer::layerBullet - kBulletNearer}, heading, shot);
    // Two barrels and a `turnNumber` of 4 pause after every second volley. Reaching the count
    // midway doesn't stop the volley; the remaining barrels fire and start the next count. A
    // `turnNumber` of 0 never pauses.
    if (gun.turnNumber > 0 && ++countTurn >= gun.turnNumber) {
      countTurn = 0;
      timeToTurn = now + turnRate;
    }
  }
}

void Drone_AttackGun::Explode(engine::Vector3 at, bool fromHit) {
  if (engine::GameObject* effect = PoolingManager::GetObject(idDestroyEfx, at)) effect->SetActive(true);
  // An enemy bullet 3 away is cleared by a hit, which reaches 4, but not when the shot merely ran
  // out. Damage reaches 2.5 in both cases.
  if (fromHit)
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll({at.x, at.y}, kHitClearReach, enemyAndBulletLayer))
      RevokeEnemyBullet(collider->gameObject());
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll({at.x, at.y}, kExplosionReach, enemyAndBulletLayer))
    OnBulletCollided(&collider->gameObject(), at);
}

void Drone_AttackGun::Split(engine::Vector3 at, float heading) {
  const engine::Ref<Drone_AttackGun> self(*this);
  // The fragments get no `onEnd`, which keeps them from splitting again. A heading of 90 sends
  // them at 75, 90 and 105.
  const AllyShot fragment{.speed = gun.shotSpeed,
                          .lifetime = kSplitLifetime,
                          .targetLayer = targetLayer,
                          .onHit = [self](engine::GameObject* touched, engine::Vector3 hit) {
                            if (self) self->OnBulletCollided(touched, hit);
                          }};
  for (float turn : {-kSplitAngle, 0.f, kSplitAngle}) LaunchAllyBullet(gun.idBlt, at, heading + turn, fragment);
}
