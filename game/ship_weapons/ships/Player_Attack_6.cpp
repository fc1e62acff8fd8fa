/*
 * Launches ship 6's main-cannon saws and steers them. MainCannonAttack arms a pooled saw for each
 * launch and starts a routine on it; the routine moves the saw from one enemy to the next and
 * finally returns it to the pool. Damage does not come from the steering but from the contact
 * callback, so whatever the saw touches on its way is hurt too.
 */
#include "game/ship_weapons/ships/Player_Attack_6.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship_weapons/shared/Saw_Physics.h"
#include "game/ship_weapons/ships/StrikeTargets.h"

namespace {

constexpr float kSawDelayStep = 0.2f;
constexpr float kFirstSearch = 20, kNextSearch = 10;
constexpr float kLeaveHeight = 20, kLeaveSpeed = 12;
constexpr float kChaseSpeed = 15, kReachedWithin = 0.5f;

}  // namespace

void Player_Attack_6::MainCannonShoot() {
  if (MainCannonShotDue()) MainCannonAttack();
}

// A rank of 1 or less launches nothing. Callback and layer are set before the saw becomes active,
// so no contact goes unreported.
void Player_Attack_6::MainCannonAttack() {
  const engine::Vector3 at = transform().position();
  for (int k = 0; k < SawsOfRank(rank); ++k) {
    engine::GameObject* projectile = PoolingManager::GetObject(kSaw, at);
    auto* contact = projectile ? projectile->GetComponent<Saw_Physics>() : nullptr;
    if (!contact) continue;
    contact->onCollision = [this](engine::GameObject* hit) { HitWithMainCannon(hit); };
    contact->SetLayer(layerOnlyEnemy);
    projectile->SetActive(true);
    // The saw's own routine, so that it ends when the saw goes back to the pool.
    contact->StartRoutine(ControlMainCannonBullet(projectile, static_cast<float>(k) * kSawDelayStep,
                                                  engine::Ref<engine::Transform>(&transform()), layerOnlyEnemy,
                                                  numberTargets));
  }
}

// Layer and target count are passed by value and the weapon as a Ref, so the flight can go on
// after the weapon is gone. Refs are tested again after each wait, as their objects may have
// vanished meanwhile.
engine::Routine Player_Attack_6::ControlMainCannonBullet(engine::Ref<engine::GameObject> _bltObj, float _delay,
                                                         engine::Ref<engine::Transform> weapon, engine::LayerMask layer,
                                                         int targets) {
  // The saw is already active and waits at its launch point: the third one for 0.4 s.
  if (_delay > 0) co_await engine::WaitForSeconds{_delay};
  StrikeTargets::Taken visited;
  for (int index = 0; index < targets && _bltObj; ++index) {
    const engine::Ref<engine::GameObject> enemy = StrikeTargets::Nearest(
        _bltObj->transform().position(), visited.empty() ? kFirstSearch : kNextSearch, layer, visited);
    if (!enemy) {
      // Only a saw that never had a target leaves upwards: 20 units at 12 a second, about 1.7 s.
      // MoveTowards does not overshoot, so the distance does reach 0. A later saw without a target
      // ends where it is.
      if (index == 0 && weapon) {
        const engine::Vector3 away = weapon->position() + engine::Vector3{0, kLeaveHeight, 0};
        while (_bltObj && StrikeTargets::PlanarDistance(_bltObj->transform().position(), away) > 0) {
          engine::Transform& blade = _bltObj->transform();
          blade.SetPosition(
              engine::Vector3::MoveTowards(blade.position(), away, kLeaveSpeed * engine::Time::deltaTime()));
          co_await engine::NextFrame{};
        }
      }
      break;
    }
    // Noted before the chase, so an enemy that dies on the way also uses up one visit.
    visited.emplace_back(enemy);
    // The enemy's position is read anew each frame, so the saw follows a moving target.
    while (_bltObj && StrikeTargets::CanAttack(enemy.get()) &&
           StrikeTargets::PlanarDistance(_bltObj->transform().position(), enemy->transform().position()) >
               kReachedWithin) {
      engine::Transform& blade = _bltObj->transform();
      blade.SetPosition(engine::Vector3::MoveTowards(blade.position(), enemy->transform().position(),
                                                     kChaseSpeed * engine::Time::deltaTime()));
      co_await engine::NextFrame{};
    }
  }
  if (_bltObj) PoolingManager::PoolObject(_bltObj.get());
}
