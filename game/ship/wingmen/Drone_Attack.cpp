/*
 * Splits a wingman's fight over two clocks: the physics step picks `target`, and the frame step
 * turns the pivot towards whatever was picked last. Start has to run first, since it looks up the
 * damage that OnBulletCollided passes on with each hit. The aim is kept in `rotation` and `angle`
 * as well as on the pivot, because derived kinds read them.
 */
#include "game/ship/wingmen/Drone_Attack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/IAlive.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/drones/DroneHits.h"
#include "game/ship/drones/Drone_Get_Datas.h"

namespace {

constexpr int kAbilityDroneShield = 6;
constexpr engine::Vector3 kShieldOffset{1.5f, 1.75f, 0};
constexpr float kShieldTilt = 10;

float Now() { return static_cast<float>(engine::Time::time()); }

bool Alive(const engine::Transform& object) {
  IAlive* alive = object.gameObject().GetComponentInParent<IAlive>();
  return alive && alive->IsAlive();
}

// Filters what a search may pick: nothing tagged Shield, nothing without a live damageable behind
// its collider, and no id in the static enemy list. It governs aiming only; OnBulletCollided
// doesn't consult it.
bool Searchable(engine::Collider2D& collider) {
  if (collider.gameObject().CompareTag("Shield")) return false;
  Obj_Collider* adapter = Obj_Collider::Of(collider);
  if (!adapter || !adapter->GetIDamageable() || !adapter->GetIAlive() || !adapter->GetIAlive()->IsAlive()) return false;
  const auto& fixed = Enemy_Data_Balance::listStaticEmemies;
  return std::find(fixed.begin(), fixed.end(), adapter->GetId()) == fixed.end();
}

}  // namespace

void Drone_Attack::Start() {
  EventDispatcherExtension::RegisterListener(*this, EventID::OnGetDropAbility, &Drone_Attack::OnGetDropAbility);
  if (world().scenes().GetActiveScene().name == "Home") {
    SetEnabled(false);
    return;
  }
  damage = Drone_Get_Datas::GetBaseDamage(id, -1);
  CheckActiveShield();
}

void Drone_Attack::OnGetDropAbility(int ability) {
  if (ability == kAbilityDroneShield) CheckActiveShield();
}

void Drone_Attack::CheckActiveShield() {
  if (!shieldObject) return;
  const auto& count = Player_Get_Datas::abilityCount();
  if (!count || count(kAbilityDroneShield) < 1) {
    shieldObject->SetActive(false);
    return;
  }
  engine::Transform& shield = shieldObject->transform();
  const engine::Transform* slot = transform().parent();
  // A slot at x = -1 gives side -1, so the shield sits at (-1.5, 1.75), mirrored and tilted by -10
  // degrees. No slot, or one at x = 0, counts as the left.
  const float side = slot && slot->localPosition().x > 0 ? 1.f : -1.f;
  shield.SetLocalPosition({kShieldOffset.x * side, kShieldOffset.y, 0});
  shield.SetLocalScale({side, 1, 1});
  shield.SetLocalEulerAngles({0, 0, kShieldTilt * side});
  shieldObject->SetActive(true);
}

void Drone_Attack::FixedUpdate() {
  if (!isAttack || Now() < timeToCheck) return;
  timeToCheck = Now() + kSearchInterval;
  FindAndAttackEnemy();
}

void Drone_Attack::FindAndAttackEnemy() {
  const engine::Vector3 at = transform().position();
  const int found = engine::Physics2D::OverlapCircle({at.x, at.y}, checkRange, resuftCols, targetLayer);
  target = {};
  minDistance = checkRange;
  for (int i = 0; i < found; ++i) {
    engine::Collider2D* collider = resuftCols[static_cast<std::size_t>(i)];
    if (!collider || !Searchable(*collider)) continue;
    const engine::Vector3 p = collider->transform().position();
    const float distance = engine::Vector2::Distance({at.x, at.y}, {p.x, p.y});
    // Distance runs to the collider's own position, so a large enemy whose edge is in reach but
    // whose centre is 6 away is dropped at a range of 5. On a tie the later one wins.
    if (distance > minDistance) continue;
    minDistance = distance;
    target = collider->transform();
  }
  if (target && !Alive(*target)) target = {};
}

void Drone_Attack::Update() {
  if (isAttack) RotateToTarget();
}

void Drone_Attack::RotateToTarget() {
  if (!parentRotate) return;
  const float step = lerpAngle * static_cast<float>(engine::Time::deltaTime());
  if (!target) {
    // `angle` is left alone here, so a gun that fires along the aim keeps its last heading after
    // the target is gone.
    SetPivotAngle(engine::Mathf::LerpAngle(rotation.z, defaultAngle, step));
    return;
  }
  const engine::Vector3 from = parentRotate->position(), to = target->position();
  direction = {to.x - from.x, to.y - from.y};
  // Angle gives 0 to 180 without a sign, so a target below needs the flip: 3 left and 3 down gives
  // 135, then -135, before `offsetAngle` is added.
  float a = direction.sqrMagnitude() > 0 ? engine::Vector2::Angle(direction, {1, 0}) : 0;
  if (to.y < from.y) a = -a;
  angle = a + offsetAngle;
  SetPivotAngle(flashRotate ? angle : engine::Mathf::LerpAngle(rotation.z, angle, step));
}

void Drone_Attack::SetPivotAngle(float z) {
  rotation.z = z;
  if (parentRotate) parentRotate->SetEulerAngles({rotation.x, rotation.y, z});
}

void Drone_Attack::OnBulletCollided(engine::GameObject* touched, engine::Vector3 /*at*/) {
  DroneHit(touched, damage, true);
}
