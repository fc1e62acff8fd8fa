/*
 * Fires ship 18's gun, hearts and plasma cannon. SetBarrels picks the barrel set for the level,
 * and Volley then sends one bullet from each of its barrels whenever the shared shot timer allows.
 * The main cannon places its plasmas from a fixed offset table and reports their hits to
 * OnPlasmaHit, which adds an area blast. Hearts arrive by a separate path, a collision callback
 * hooked up in Start, and deal their damage directly.
 */
#include "game/ship_weapons/ships/Player_Attack_18.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/bullets/Bullet_Plasma.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ui/effects/ParticleCollision.h"

namespace {

// Filled by position, so the values must keep the order of the fields in VolleyRates.
constexpr VolleyRates kRates{88032, 88033, 0.15f, 0.08f, 30, 50, 0.12f, 0.03f, 35, 50, 50, 88034};
constexpr float kShotLifetime = 2, kPlasmaLifetime = 6, kBlastRadius = 2.5f;
constexpr float kHeartKillDepth = 1;

}  // namespace

const VolleyRates& Player_Attack_18::Rates() const { return kRates; }

void Player_Attack_18::Awake() {
  VolleyWeapon::Awake();
  idMainCannonBlt = PlasmaId();
}

void Player_Attack_18::Start() {
  if (heartCollision) heartCollision->onCollision = [this](engine::GameObject& target) { OnHeartCollision(target); };
}

void Player_Attack_18::SetBarrels() {
  const int level = Level();
  const auto index = static_cast<std::size_t>(LevelIndex(level));
  // An index past the end is held at the last set, the one with five barrels.
  currentListBarrels = &listAllBarrels[std::min(index, listAllBarrels.size() - 1)];
  numberNormal = static_cast<int>(currentListBarrels->size());
  numberSuper = static_cast<int>(superBarrels.size());
  // The set is chosen even during super power, ready for when it ends, but the level rates are
  // held back so that they don't overwrite the super ones.
  if (IsSuperPower()) return;
  ApplyLevelRates(level, 0.001f, 1.15f, 38);
}

void Player_Attack_18::Volley(int /*number*/, int idBlt) {
  const bool super = IsSuperPower();
  // Before the first SetBarrels there is no normal set to walk through. Super power has its own
  // set and can fire without one.
  if (!super && !currentListBarrels) return;
  const float now = Now();
  if (now < timeToShot) return;
  timeToShot = now + shotRate;
  PlayShotSound(AllClipName::Sfx_Shot2, 0.5f, 0.3f);
  const engine::Vector3 ship = transform().position();
  const float scale = transform().localScale().x;
  for (const Barrel& barrel : super ? superBarrels : *currentListBarrels) {
    // Offsets grow with the ship's scale: at scale 0.5 and ship x = 2, a barrel at 0.7 fires from
    // 2.35. The depth is then replaced, so a barrel's own z has no effect.
    engine::Vector3 at = barrel.position * scale + ship;
    at.z = BulletDepth();
    ShipShot::Fire(
        {idBlt, at, barrel.angle + AimAngle(), btlSpeed, kShotLifetime, targetLayer, {}, super && throughShield},
        [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit, Executable::BelowBossIds); });
  }
}

void Player_Attack_18::MainCannonShoot() {
  if (MainCannonShotDue()) PlasmaVolley();
}

void Player_Attack_18::PlasmaVolley() {
  // The rank may have changed since Awake, so the id is worked out again for each volley.
  idMainCannonBlt = PlasmaId();
  const int count = PlasmaCount();
  const engine::Vector3 ship = transform().position();
  const float scale = transform().localScale().x;
  for (int i = 0; i < count; ++i) {
    // The table runs from the middle outwards in pairs, so a count of 3, 5 or 7 gives a symmetric
    // V. Seven is also its size, so PlasmaCount must not exceed it.
    const PlasmaOffset& plasma = offsetBullet[static_cast<std::size_t>(i)];
    engine::Vector3 at = plasma.offset * scale + ship;
    at.z = BulletDepth();
    engine::GameObject* shot = ShipShot::Fire(
        {idMainCannonBlt, at, 0, speedMainCannonBlt, kPlasmaLifetime, targetLayer, {}, IsSuperPower() && throughShield},
        [this](engine::GameObject* hit, engine::Vector3) { OnPlasmaHit(hit); });
    if (!shot) continue;
    // The last plasma alone carries the sound, so a volley is heard once; a demo ship stays
    // silent.
    const bool sounds = i == count - 1 && !demo;
    if (auto* delayed = shot->GetComponent<Bullet_Plasma>())
      delayed->SetDelay(plasma.delay, sounds ? AllClipName::Sfx_EnemyShoot30 : AllClipName::None);
  }
}

void Player_Attack_18::OnPlasmaHit(engine::GameObject* hit) {
  if (!hit) return;
  const engine::Vector3 at = hit->transform().position();
  ShowEffect(kHeartKillEffect, at);
  ShowEffect(allDestroyEffects[static_cast<std::size_t>(engine::Random::Global().Range(0, 3))], at);
  // The struck object normally lies inside its own blast, so it is hit here and again by the
  // direct hit below.
  for (engine::Collider2D* near : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastRadius, targetLayer))
    HitWithMainCannon(&near->gameObject());
  HitWithMainCannon(hit);
}

void Player_Attack_18::OnHeartCollision(engine::GameObject& target) {
  Obj_Collider* adapter = Obj_Collider::Of(&target);
  IDamageable* damageable = adapter ? adapter->GetIDamageable() : nullptr;
  if (!damageable) return;
  // The callback runs if this heart kills its victim, and places the effect one unit lower in z
  // than the victim.
  Damager heart(kHeartDamageFactor * GetWingCannonDamage(), [this](engine::GameObject& victim) {
    const engine::Vector3 at = victim.transform().position();
    ShowEffect(kHeartKillEffect, {at.x, at.y, at.z - kHeartKillDepth});
  });
  damageable->TakeDamage(heart, false);
}

void Player_Attack_18::ShowEffect(int id, engine::Vector3 at) {
  if (engine::GameObject* fx = PoolingManager::GetObject(id, at)) fx->SetActive(true);
}
