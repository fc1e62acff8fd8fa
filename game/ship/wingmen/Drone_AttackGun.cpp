#include "game/ship/wingmen/Drone_AttackGun.h"

#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/ship/core/AllyShot.h"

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
  const AllyShot shot{.speed = gun.shotSpeed,
                      .lifetime = lifetime,
                      .targetLayer = targetLayer,
                      .onHit = [self = engine::Ref<Drone_AttackGun>(*this)](engine::GameObject* touched, engine::Vector3 at) {
                        if (self) self->OnBulletCollided(touched, at);
                      }};
  for (const engine::Ref<engine::Transform>& barrel : barrels) {
    if (!barrel) continue;
    const engine::Vector3 at = barrel->position();
    const float heading = firesAlongAim ? angle : barrel->eulerAngles().z;
    LaunchAllyBullet(gun.idBlt, {at.x, at.y, GameLayer::layerBullet - kBulletNearer}, heading, shot);
    if (gun.turnNumber > 0 && ++countTurn >= gun.turnNumber) {
      countTurn = 0;
      timeToTurn = now + turnRate;
    }
  }
}
