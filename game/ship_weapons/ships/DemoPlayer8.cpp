/*
 * Flies a ship by itself and fights with a saw and bolts of fixed damage. The ControlMove routine
 * moves the ship frame by frame, while FixedUpdate carries the saw along and steps the bolts from
 * wherever the ship then is. Saw contacts come back through the callback set in OnEnable and bolt
 * strikes through the functions passed to LockedBolts; both take their damage to enemies from
 * ExecutedOr.
 */
#include "game/ship_weapons/ships/DemoPlayer8.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/shared/Saw_Physics.h"

namespace {

constexpr int kHitSpark = 90003;
constexpr float kSparkDepth = 0.4f;
constexpr float kExecuteBelow = 0.3f;
constexpr float kNormalSize = 2.2f, kSuperSize = 2.68f, kStartScale = 0.8f;
constexpr float kSpinUpPerFrame = 20;
constexpr float kFlightSearch = 20, kScreenHalfWidth = 5.4f, kScreenHalfHeight = 9;
constexpr float kFirstSearchAfter = 1, kSearchAfterLoss = 0.25f, kDriftAfter = 0.5f;
constexpr float kRestRadius = 2, kArrived = 0.05f;

// The fixed damage, or what a weak non-boss has lost when the ship hit rule's execution draws it.
float ExecutedOr(Obj_Collider& adapter, float damage) {
  // At 30% of the starting health or more the damage stays fixed. Below that, a drawn execution
  // exceeds the health left: with 1000 at the start and 250 now, 250 < 300 and the blow is 1000 -
  // 250 = 750.
  IHealth* health = adapter.GetIHealth();
  if (!health || Enemy_Data_Balance::IsBosses(adapter.GetId())) return damage;
  const float start = health->GetStartHealth(), current = health->GetCurrentHealth();
  if (current >= kExecuteBelow * start) return damage;
  return Player_Get_Datas::KillPercentWhenEnemyHpBelow30() >= engine::Random::Global().Range(0.f, 1.f) ? start - current
                                                                                                       : damage;
}

// Objects without an adapter or a damage receiver are passed over. Shields come with `executable`
// false and take the plain amount.
void Strike(engine::GameObject& touched, float damage, bool executable) {
  Obj_Collider* adapter = Obj_Collider::Of(&touched);
  IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr;
  if (!target) return;
  Damager blow(executable ? ExecutedOr(*adapter, damage) : damage);
  target->TakeDamage(blow, false);
}

// `from` moved the fraction min(1, max(1, d / 3) x dt) of the way to `to`, d their distance.
engine::Vector3 Approach(engine::Vector3 from, engine::Vector3 to, float dt) {
  // At d = 6 and dt = 0.02 the fraction is 2 x 0.02 = 0.04, a move of 0.24; from 3 inward the
  // factor stays 1, so the motion eases out. The cap of 1 keeps a long frame from overshooting.
  const float d = StrikeTargets::PlanarDistance(from, to);
  const engine::Vector3 goal{to.x, to.y, from.z};
  return engine::Vector3::Lerp(from, goal, std::min(1.f, std::max(1.f, d / 3) * dt));
}

}  // namespace

void DemoPlayer8::Awake() {
  // The flag has to change before the call, because SetSizeSaw reads it.
  EventDispatcherExtension::RegisterListener(*this, EventID::OnSupperUpStart, [this] {
    supper = true;
    SetSizeSaw();
  });
  EventDispatcherExtension::RegisterListener(*this, EventID::OnSupperUpEnded, [this] {
    supper = false;
    SetSizeSaw();
  });
}

void DemoPlayer8::OnEnable() {
  if (saw.sawPhysics) saw.sawPhysics->onCollision = [this](engine::GameObject* other) { OnCollision(other); };
  StartRoutine(SawAppear());
  StartRoutine(ControlMove(engine::Ref<engine::Transform>(&transform()), 0));
}

// Step is what redraws and hides the segments, so when the steps stop they have to be hidden here.
void DemoPlayer8::OnDisable() { bolts.HideFrom(); }

void DemoPlayer8::FixedUpdate() {
  saw.Move(transform().position(), engine::Time::deltaTime(), true);
  FindAndAttackEnemies();
}

void DemoPlayer8::SetSizeSaw() { saw.SetMode(supper, supper ? kSuperSize : kNormalSize, layerOnlyEnemy); }

void DemoPlayer8::DestroyedEffect(engine::Vector3 fxPosition) {
  if (engine::GameObject* spark = PoolingManager::GetObject(kHitSpark, fxPosition)) spark->SetActive(true);
}

void DemoPlayer8::OnCollision(engine::GameObject* other) {
  Obj_Collider* adapter = Obj_Collider::Of(other);
  // The saw may report a bullet it has just cleared; whatever has no damage receiver ends here,
  // without spark or blow.
  if (!adapter || !adapter->GetIDamageable()) return;
  const engine::Vector3 at = other->transform().position();
  DestroyedEffect({at.x, at.y, at.z - kSparkDepth});
  Strike(*other, kSawDamage, true);
}

void DemoPlayer8::FindAndAttackEnemies() {
  bolts.Step(transform().position(), layerOnlyEnemy, targetLayer,
             {[](engine::GameObject& shield) { Strike(shield, kShieldDamage, false); },
              [](engine::GameObject& target, float falloff) {
                Obj_Collider* adapter = Obj_Collider::Of(&target);
                IDamageable* damageable = adapter ? adapter->GetIDamageable() : nullptr;
                if (!damageable) return;
                // The fall-off scales an execution too: on the second bolt a plain 100 becomes 75
                // and a drawn 750 becomes 562.5.
                Damager blow(ExecutedOr(*adapter, kBoltDamage) * falloff);
                damageable->TakeDamage(blow, false);
              }});
}

engine::GameObject* DemoPlayer8::GetEnemy(engine::Vector3 pointCenter, float radius) const {
  // The empty list means that no enemy is excluded as already taken. An enemy at y = 9.5 is
  // refused however near the ship is.
  return StrikeTargets::Nearest(pointCenter, radius, layerOnlyEnemy, {}, [](const engine::Collider2D& collider) {
    const engine::Vector3 at = collider.transform().position();
    return std::abs(at.x) < kScreenHalfWidth && std::abs(at.y) < kScreenHalfHeight;
  });
}

engine::Routine DemoPlayer8::SawAppear() {
  saw.LetOut(0, kStartScale);
  SetSizeSaw();
  // The speed grows by 20 a frame, whatever the frame's length, and the clamp makes it land
  // exactly on kSpin, which ends the loop.
  while (saw.speedRotate < SpinningSaw::kSpin) {
    saw.speedRotate = std::min(saw.speedRotate + kSpinUpPerFrame, SpinningSaw::kSpin);
    co_await engine::NextFrame{};
  }
}

engine::Routine DemoPlayer8::ControlMove(engine::Ref<engine::Transform> objMove, float delay) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  if (!objMove) co_return;
  engine::Ref<engine::GameObject> enemy;
  engine::Vector3 defaultPosition{0, 0, objMove->position().z};
  const float start = static_cast<float>(engine::Time::time());
  float timeToSearch = start + kFirstSearchAfter, timeToDrift = start + kDriftAfter;
  // Besides choosing a point, this puts off the drift by 0.5 s, so the ship pauses before it sets
  // out again.
  auto newRestPoint = [&] {
    const float now = static_cast<float>(engine::Time::time());
    timeToDrift = now + kDriftAfter;
    const engine::Vector2 p = MyPhysics2D::GetEllipseRandomizeVector({0, 0}, kRestRadius, 0, 0);
    defaultPosition = {p.x, p.y, objMove->position().z};
  };
  while (objMove) {
    const float now = static_cast<float>(engine::Time::time());
    const float dt = engine::Time::deltaTime();
    engine::Transform& moved = *objMove;
    if (enemy) {
      const engine::Vector3 at = enemy->transform().position();
      const engine::Vector3 from = moved.position();
      const float d = StrikeTargets::PlanarDistance(from, at);
      if (!StrikeTargets::CanAttack(enemy.get())) {
        enemy = nullptr;
        timeToSearch = now + kSearchAfterLoss;
        newRestPoint();
      } else if (d > kStandOff) {
        // d is above 2.5 here, so this cannot divide by zero. With the ship at (0, 0) and the
        // enemy at (0, 6), back is (0, -1) and the goal (0, 3.5). At 2.5 or closer the ship stays
        // put instead of backing away.
        const engine::Vector2 back{(from.x - at.x) / d, (from.y - at.y) / d};
        moved.SetPosition(Approach(from, {at.x + back.x * kStandOff, at.y + back.y * kStandOff, from.z}, dt));
      }
    } else {
      if (now >= timeToDrift) {
        moved.SetPosition(Approach(moved.position(), defaultPosition, dt));
        if (StrikeTargets::PlanarDistance(moved.position(), defaultPosition) < kArrived) newRestPoint();
      }
      // Once due, the search repeats each frame until it finds an enemy, and the drift goes on
      // meanwhile; pursuit begins on the next frame.
      if (now >= timeToSearch) enemy = GetEnemy(moved.position(), kFlightSearch);
    }
    co_await engine::NextFrame{};
  }
}
