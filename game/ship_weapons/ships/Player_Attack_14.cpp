/*
 * Sprays single bullets at random angles and keeps account of the clones its main cannon has out.
 * Each clone launched goes on a list and flies through callbacks built by Then: out to its point,
 * then Recall, then PutAway, which takes it off the list and returns it to the pool. OnDisable
 * cuts that path short, by pooling a demo's clones at once and by sending the others home early.
 */
#include "game/ship_weapons/ships/Player_Attack_14.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/ships/Player14_Clone.h"

namespace {

constexpr VolleyRates kRates{88026, 88028, 0.075f, 0.06f, 12, 50, 0.035f, 0.03f, 14, 50, 18, 0};
constexpr float kShotLifetime = 8;
constexpr float kSpray = 68, kSuperSpray = 86;
constexpr float kShotFloor = 0.036f;

float Draw(float min, float max) { return engine::Random::Global().Range(min, max); }

}  // namespace

// One shot a volley at every level, so a higher level shows in rate and speed alone; super power
// fires two.
Player_Attack_14::Player_Attack_14() {
  allNumberBullets.fill(1);
  numberSuper = 2;
}

const VolleyRates& Player_Attack_14::Rates() const { return kRates; }

// The floor comes after the level's change: level 4 gives 0.075 - 0.02 = 0.055 and stays, level 8
// gives 0.035 and is raised to 0.036.
void Player_Attack_14::ApplyLevel(int level) {
  ApplyLevelRates(level, 0.005f, 0.1f, 42);
  shotRate = std::max(shotRate, kShotFloor);
}

void Player_Attack_14::FireShot(int idBlt) {
  if (!barrel) return;
  const bool super = IsSuperPower();
  for (engine::Transform* muzzle : barrel->transform().children()) {
    // Drawn for each muzzle, so the bullets of one shot part ways.
    const float angle = super ? Draw(-kSuperSpray, kSuperSpray) : Draw(-kSpray, kSpray);
    engine::Vector3 at = muzzle->position();
    // The sideways shift takes the sign of the angle: a positive angle starts the bullet up to 0.1
    // towards +x, or 0.2 in super power.
    at.x += Draw(0, super ? 0.2f : 0.1f) * (angle > 0 ? 1.f : -1.f);
    at.y += 0.5f;
    at.z = demo ? muzzle->position().z + 0.1f : BulletDepth();
    // The random angle is added to the muzzle's own turn, so the spray stays centred on where the
    // muzzle points.
    ShipShot::Fire(
        {idBlt, at, muzzle->eulerAngles().z + angle, btlSpeed, kShotLifetime, targetLayer, {}, super && throughShield},
        [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
  }
}

void Player_Attack_14::MainCannonShoot() {
  if (MainCannonShotDue()) StartRoutine(IEMainCannonAttack());
}

engine::Transform* Player_Attack_14::Formation() const { return FormationOfRank(parentPoints, rank); }

engine::Transform* Player_Attack_14::Home() const { return transform().parent(); }

// Wraps a step of this weapon as the callback a clone runs on arrival; Recall and PutAway both go
// through it.
std::function<void(Player14_Clone&)> Player_Attack_14::Then(void (Player_Attack_14::*step)(Player14_Clone&)) {
  // A clone outliving its weapon just goes off at the end of its flight.
  return [weapon = engine::Ref<Player_Attack_14>(this), step](Player14_Clone& clone) {
    if (weapon) (weapon.get()->*step)(clone);
    else clone.gameObject().SetActive(false);
  };
}

engine::Routine Player_Attack_14::IEMainCannonAttack() {
  if (engine::Transform* formation = Formation()) {
    const engine::Vector3 w = transform().position();
    for (engine::Transform* point : formation->children()) {
      engine::GameObject* object = PoolingManager::GetObject(Player14_Clone::kPool);
      Player14_Clone* clone = object ? object->GetComponent<Player14_Clone>() : nullptr;
      if (!clone) continue;
      const float z = demo ? (barrel ? barrel->transform().position().z + 0.1f : w.z + 0.1f) : BulletDepth();
      object->transform().SetPosition({w.x, w.y, z});
      // Makes the clone a sibling of the ship, not its child, so it does not get carried along as
      // the ship moves.
      if (!demo && Home()) object->transform().SetParent(Home()->parent(), true);
      object->transform().SetEulerAngles({0, 0, 0});
      object->SetActive(true);
      // Listed before its flight begins, so OnDisable can find it at any stage.
      allMainBullets.emplace_back(object);
      clone->owner = this;
      clone->isAttack = true;
      clone->StartRoutine(clone->MoveObject(point, kCloneSpeed, kCloneStay, Then(&Player_Attack_14::Recall)));
    }
  }
  co_await engine::NextFrame{};
}

void Player_Attack_14::Recall(Player14_Clone& clone) {
  // Cleared before the flight home, so the clone no longer attacks on its way.
  clone.isAttack = false;
  clone.StartRoutine(clone.MoveObject(Home(), kCloneReturnSpeed, 0, Then(&Player_Attack_14::PutAway)));
}

void Player_Attack_14::PutAway(Player14_Clone& clone) {
  engine::GameObject& object = clone.gameObject();
  object.SetActive(false);
  const auto listed =
      std::find_if(allMainBullets.begin(), allMainBullets.end(),
                   [&object](const engine::Ref<engine::GameObject>& out) { return out.get() == &object; });
  // A clone that is no longer listed has been dealt with already; stopping here keeps it from
  // going into the pool twice.
  if (listed == allMainBullets.end()) return;
  allMainBullets.erase(listed);
  PoolingManager::PoolObject(&object);
}

void Player_Attack_14::OnDisable() {
  ShotRunWeapon::OnDisable();
  if (demo) {
    for (const engine::Ref<engine::GameObject>& out : allMainBullets)
      if (out) PoolingManager::PoolObject(out.get());
    allMainBullets.clear();
    return;
  }
  // The list is not cleared here: each clone leaves it in PutAway when it gets home. The flights
  // go on with the weapon disabled because they run on the clones.
  for (const engine::Ref<engine::GameObject>& out : allMainBullets) {
    Player14_Clone* clone = out ? out->GetComponent<Player14_Clone>() : nullptr;
    if (!clone) continue;
    clone->isAttack = false;
    // Ends the flight or stay in progress first; otherwise its own callback would still come and
    // recall the clone a second time.
    clone->StopAllRoutines();
    clone->StartRoutine(clone->MoveObject(Home(), kCloneReturnSpeed, 0, Then(&Player_Attack_14::PutAway)));
  }
}
