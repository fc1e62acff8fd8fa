/*
 * Damages enemies through particle contacts, while the turret only steers the flame. Awake ties
 * two particle callbacks to OnFlameContact, and FireStep runs the main cannon, the super-power
 * check and the aim. UpdateParticle derives reach, lifetime and size from level and device bonus
 * into fields, and ApplyFlame copies the flame's values into the particle system, so a changed
 * field shows only after that second step. The turret search reads checkRange, which super power
 * raises to a fixed value and which must be recomputed when that ends.
 */
#include "game/ship_weapons/ships/Player_Attack_2.h"

#include <algorithm>
#include <limits>

#include "engine/anim/BoneFollower.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/ShipShot.h"

namespace {

constexpr float kRadiusCheck = 5.6f;  // the catalogue's search radius of ships 1 and 2
constexpr float kNormalLifetime = 0.4f, kNormalSize = 1.5f, kSupermodeLifetime = 0.9f;
constexpr float kShellSpeed = 6, kShellLifetime = 6;
constexpr float kSuperRange = 12;
constexpr float kBurnShare = 0.4f, kSplashBurnShare = 0.3f, kSplashShare = 0.3f, kBurnSeconds = 5;
constexpr std::size_t kMaxCandidates = 15;
// The z angle at which the turret points straight up.
constexpr float kTurretRest = 90;

}  // namespace

float Player_Attack_2::GetMainCannonDamage() { return Player_Get_Datas::GetMainCannonDamage(ShipIndex()); }

// Reads the current rank and level, so both must be up to date before the call.
void Player_Attack_2::SetupDatas() {
  GetDeviceAddPowerPercent();
  radiusCheck = kRadiusCheck * (1 + addRangeByDevice);
  // These three values last only while there is no Player_Ingame; otherwise UpdateParticle below
  // replaces them at once.
  normalLifetime = kNormalLifetime;
  normalSize = kNormalSize;
  supermodeLifetime = kSupermodeLifetime;
  speedMainCannonBlt = kShellSpeed;
  timeRateMainCannon = MainCannonPeriod();
  idMainCannonBlt = ShellOfRank(rank);
  UpdateParticle();
}

// The device bonus scales lifetimes and size as a whole, but in the reach it is already inside
// radiusCheck and does not touch the 0.3 per level. At level 10 without a bonus the reach is 5.6 +
// 3 = 8.6, the lifetime 0.952 and the size 2.3.
void Player_Attack_2::UpdateParticle() {
  if (!playerIngameScript()) return;
  const float level = static_cast<float>(Level());
  const float f = 1 + addRangeByDevice;
  checkRange = radiusCheck + 0.3f * level;
  supermodeLifetime = 0.97f * f;
  normalLifetime = f * (0.802f + 0.015f * level);
  normalSize = f * (1.5f + 0.08f * level);
}

void Player_Attack_2::Awake() {
  if (flameParticles) flameParticles->hasRadius = true;
  StandardWeapon::Awake();
  // The flag keeps a repeated Awake from adding the listeners twice, which would double the burn
  // and hit of each contact.
  if (!init && flameParticles) {
    init = true;
    flameParticles->collisionCallback.AddListener(
        *this, [this](engine::GameObject& other) { OnFlameContact(other, kBurnShare, 1); });
    // The second callback is the splash: its burn share falls from 0.4 to 0.3 and its hit to 0.3
    // of the direct one.
    flameParticles->collisionCallback2.AddListener(
        *this, [this](engine::GameObject& other) { OnFlameContact(other, kSplashBurnShare, kSplashShare); });
  }
  SetupDatas();
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerDie, [this] { StopFireSound(); });
  EventDispatcherExtension::RegisterListener(*this, EventID::OnVictory, [this] { StopFireSound(); });
}

// Stands the turret upright again, so it does not start from the angle it had when it was switched
// off. Only z changes.
void Player_Attack_2::OnEnable() {
  StandardWeapon::OnEnable();
  if (parentRotate) {
    const engine::Vector3 e = parentRotate->eulerAngles();
    parentRotate->SetEulerAngles({e.x, e.y, kTurretRest});
  }
}

// The rank is stored first because SetupDatas derives the main cannon's period and shell from it.
// The main cannon's next shot time is set a quarter of a second ahead.
void Player_Attack_2::SetPlayerRank(int _rank) {
  rank = _rank;
  idMainCannonBlt = ShellOfRank(rank);
  timeToShotMainCannon = Now() + 0.25f;
  SetupDatas();
}

void Player_Attack_2::StopFireSound() {
  if (sfxFire) sfxFire->Stop();
}

// The bone follower is switched together with the flame, so it does not run while the flame is
// hidden.
void Player_Attack_2::ShowFlame(bool shown) {
  if (flameParticles) flameParticles->gameObject().SetActive(shown);
  if (auto* follower = gameObject().GetComponent<engine::anim::BoneFollower>()) follower->SetEnabled(shown);
}

void Player_Attack_2::StopAttack() {
  StandardWeapon::StopAttack();
  StopFireSound();
  ShowFlame(false);
}

// Size comes from normalSize in both modes; super power differs in colours and lifetime alone.
// Without a particle system the call does nothing.
void Player_Attack_2::ApplyFlame(const engine::Gradient& colours, const engine::ParticleValue& lifetime) {
  engine::ParticleSystem* system = flameParticles ? flameParticles->part.get() : nullptr;
  if (!system) return;
  system->colorOverLifetime().color = colours;
  system->main().startLifetime = lifetime;
  system->main().startSize = normalSize;
}

// Recomputes the fields first, which also brings checkRange back from the super-power reach to
// that of the level.
void Player_Attack_2::ApplyNormalFlame() {
  UpdateParticle();
  ApplyFlame(colorGraNormal, normalLifetime);
}

// Does nothing once the stage is won, so the sound stopped by the victory event does not start
// again. The demo copy stays silent, and the audio source is fetched once and then reused.
void Player_Attack_2::ResumeAttack() {
  if (IsVictory) return;
  if (!demo) {
    if (!sfxFire) sfxFire = Morvix::AudioManager::GetAudioSource(AllClipName::Sfx_Flamethrower, true);
    if (sfxFire) sfxFire->Play();
  }
  Player_Ingame* ingame = playerIngameScript();
  // The flame object appears only while the ship is attacking, yet its particle settings are
  // applied below either way.
  if (ingame && ingame->IsAttacking()) ShowFlame(true);
  if (IsSuperPower()) {
    checkRange = kSuperRange;
    ApplyFlame(colorGraSuper, supermodeLifetime);
  } else {
    ApplyNormalFlame();
  }
}

void Player_Attack_2::LevelUp() {
  StepLevel();
  UpdateParticle();
  // During super power the new values wait in the fields, and OnResetSuperPowerUp applies the
  // flame for the level reached by then.
  if (!IsSuperPower()) ApplyNormalFlame();
}

void Player_Attack_2::SuperPowerUp() {
  StandardWeapon::SuperPowerUp();
  checkRange = kSuperRange;
  ApplyFlame(colorGraSuper, supermodeLifetime);
}

void Player_Attack_2::OnResetSuperPowerUp() { ApplyNormalFlame(); }

void Player_Attack_2::FireStep() {
  if (maincannonActived) MainCannonShoot();
  if (IsSuperPower()) CheckResetSuperPowerUp();
  AimTurret();
}

void Player_Attack_2::AimTurret() {
  if (Now() > timeToShot) FindAndAttackEnemy();
}

// Picks the nearest living target and turns the turret part of the way toward it. The circle is
// centred on the ship but distances are measured from the turret, so a collider the circle touches
// can still be rejected as too far. With no target the turret swings gradually back to upright.
void Player_Attack_2::FindAndAttackEnemy() {
  if (!parentRotate) return;
  const engine::Vector3 turret = parentRotate->position();
  const engine::Vector3 ship = transform().position();
  target = nullptr;
  float minDistance = checkRange;
  auto found = engine::Physics2D::OverlapCircleAll({ship.x, ship.y}, checkRange, targetLayer);
  // The cut comes before the filters and follows the order of the query, so colliders skipped
  // below use up places too, and the nearest enemy is found only among these 15.
  if (found.size() > kMaxCandidates) found.resize(kMaxCandidates);
  const auto& fixed = Enemy_Data_Balance::listStaticEmemies;
  for (engine::Collider2D* collider : found) {
    Obj_Collider* adapter = collider ? Obj_Collider::Of(*collider) : nullptr;
    if (!adapter) continue;
    const int id = adapter->GetId();
    if (id == kIgnoredByTurret || std::find(fixed.begin(), fixed.end(), id) != fixed.end()) continue;
    IAlive* alive = adapter->GetIAlive();
    if (!alive || !alive->IsAlive() || !collider->gameObject().activeInHierarchy()) continue;
    const engine::Vector3 at = collider->transform().position();
    const float distance = engine::Vector2{at.x - turret.x, at.y - turret.y}.magnitude();
    // An equal distance passes, so of two enemies equally far away the later one in the list wins.
    if (distance > minDistance) continue;
    minDistance = distance;
    target = &collider->transform();
  }
  float aim = kTurretRest;
  if (target) {
    const engine::Vector3 at = target->position();
    aim = BulletAngle::Of({at.x - turret.x, at.y - turret.y}) + 90 + offsetAngle;
  }
  const engine::Vector3 e = parentRotate->eulerAngles();
  // Closes only a fraction of the remaining angle per frame: with lerpAngle 5 and a frame of 0.02
  // s, a gap of 40 degrees shrinks by a tenth to 36.
  parentRotate->SetEulerAngles({e.x, e.y, engine::Mathf::LerpAngle(e.z, aim, lerpAngle * engine::Time::deltaTime())});
}

// Barrel offsets grow and shrink with the ship's x scale, so shells leave from the muzzles of a
// resized ship. The z angle of the first child is added to each barrel's angle; a ship without
// children adds 0.
void Player_Attack_2::MainCannonShoot() {
  if (!MainCannonShotDue()) return;
  const engine::Vector3 ship = transform().position();
  const float scale = transform().localScale().x;
  const engine::Transform* aim = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
  for (const Barrel& barrel : mainCannonBarrels)
    ShipShot::Fire({idMainCannonBlt, barrel.position * scale + ship, barrel.angle + (aim ? aim->eulerAngles().z : 0),
                    speedMainCannonBlt, kShellLifetime, targetLayer},
                   [this](engine::GameObject* hit, engine::Vector3) { OnShellHit(hit); });
}

// One roll decides the critical hit for both effects: 4500 damage becomes 9000 for the direct hit,
// and the burn starts from the same Damager's value. A target may take either effect without the
// other, as each interface is tested separately.
void Player_Attack_2::OnShellHit(engine::GameObject* hit) {
  if (!hit) return;
  const bool crit = engine::Random::Global().Range(0.f, 1.f) <= Player_Get_Datas::GetMainCannonCritPercent();
  Obj_Collider* adapter = Obj_Collider::Of(hit);
  if (!adapter) return;
  Damager damager(GetMainCannonDamage() * (crit ? 2.f : 1.f));
  if (IDamageable* target = adapter->GetIDamageable()) target->TakeDamage(damager, false);
  if (IBurn* burn = adapter->GetIBurn()) {
    // The burn gets a Damager of its own, so it does not share the object handed to TakeDamage.
    Damager burning(damager.damage);
    burn->Burn(burning, kBurnShare, kBurnSeconds);
  }
}

void Player_Attack_2::OnFlameContact(engine::GameObject& other, float burnShare, float share) {
  Obj_Collider* adapter = Obj_Collider::Of(&other);
  if (!adapter) return;
  if (IBurn* burn = adapter->GetIBurn()) {
    // The burn's damage is chosen at the moment of contact, so a particle emitted in super power
    // but landing after it burns with the normal damage.
    Damager burning(IsSuperPower() ? GetWingCannonMaxPowerDamage() : GetWingCannonDamage());
    burn->Burn(burning, burnShare, kBurnSeconds);
  }
  HitWithWingCannon(&other, Executable::NonBosses, share);
}
