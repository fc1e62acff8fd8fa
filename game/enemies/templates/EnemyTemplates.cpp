/*
 * Turns each EnemyKind into a registered template. BuildEnemy gives every kind the shared core,
 * then its role adds a weapon, an aim or a spawner on top. RegisterEnemyTemplates is the single
 * entry point and also registers the bosses, the effects, the meteorites and the mothership.
 */
#include "game/enemies/templates/EnemyTemplates.h"

#include "engine/core/Resources.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/behaviours/Enemy_SpawnChilds.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/rockets/Enemy_Rocket.h"
#include "game/enemies/rockets/Enemy_Rocket_Physics.h"
#include "game/enemies/templates/BossTemplates.h"
#include "game/enemies/templates/EnemyEffects.h"
#include "game/enemies/templates/EnemyKinds.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/enemies/templates/MeteoriteTemplates.h"
#include "game/enemies/templates/MothershipTemplate.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

using engine::GameObject;

namespace {

// A weapon's nominal damage where the damage table has no row.
constexpr float kDefaultDamage = 300;
// A rocket flies its run-in at the first speed, then on at the last.
constexpr float kRocketRunIn = 4;

// A listed damage of zero or less counts as no row, so such an id shoots with 300.
float NominalDamage(int id) {
  const float listed = Enemy_Get_Datas::GetStartDamage(id);
  return listed > 0 ? listed : kDefaultDamage;
}

// The gun hangs on the body, the part that movement turns, so the shots follow the flyer's facing.
void BuildFlyer(const EnemyCore& core, const EnemyKind& kind) {
  AddSyncGun(core.body, core.root, {.barrels = kind.look.barrels, .damage = NominalDamage(kind.id)});
}

// Movement must not turn the body here, because the aim alone turns the gun. The gun hangs on the
// root, so the sprite stays still while the gun follows the ship.
void BuildTurret(const EnemyCore& core, const EnemyKind& kind) {
  core.movement.facingMove = false;
  Gun_Attack& gun = AddSyncGun(core.root, core.root, {.barrels = kind.look.barrels, .damage = NominalDamage(kind.id)});
  auto& aim = core.root.AddComponent<Enemy_LookAtPlayer>();
  aim.parentRotate = gun.transform();
}

void BuildRocket(const EnemyCore& core) {
  // The core was built with one speed, which back() reads before the list is replaced. A look with
  // speed 12 ends up with {4, 12}.
  core.movement.listSpeeds = {kRocketRunIn, core.movement.listSpeeds.back()};
  core.movement.facingMove = false;
  auto& aim = core.root.AddComponent<Enemy_LookAtPlayer>();
  // A rocket has no gun, so the aim turns its whole body; movement leaves the facing alone so that
  // the two don't compete.
  aim.parentRotate = core.body.transform();
  auto& rocket = core.root.AddComponent<Enemy_Rocket>();
  rocket.lookatPlayerScript = aim;
  rocket.movementScript = core.movement;
  core.root.AddComponent<Enemy_Rocket_Physics>();
}

void BuildCarrier(const EnemyCore& core) {
  core.movement.facingMove = false;
  core.root.AddComponent<Enemy_SpawnChilds>();
}

void BuildEnemy(GameObject& root, const EnemyKind& kind) {
  root.AddComponent<ObjectPool>().id = kind.id;
  root.transform().SetPosition({0, 0, GameLayer::layerEnemy});
  const EnemyCore core = AddEnemyCore(root, {.sprite = kind.look.sprite,
                                             .size = kind.look.size,
                                             .hitBox = kind.look.hitBox,
                                             .health = kind.look.health,
                                             .speeds = {kind.look.speed}});
  // Obstacles and crates keep just the core, so they have health, movement and a hit box but no
  // gun.
  switch (kind.role) {
    case EnemyRole::Flyer: return BuildFlyer(core, kind);
    case EnemyRole::Turret: return BuildTurret(core, kind);
    case EnemyRole::Rocket: return BuildRocket(core);
    case EnemyRole::Carrier: return BuildCarrier(core);
    case EnemyRole::Obstacle:
    case EnemyRole::Crate: return;
  }
}

}  // namespace

// Id 30001 gives "PoolingObjects/Enemies/Enemy_30001".
std::string EnemyTemplatePath(int id) { return "PoolingObjects/Enemies/Enemy_" + std::to_string(id); }

void RegisterEnemyTemplates() {
  // The builder copies the kind. The copied sprite pointer stays good because it points at a
  // string literal.
  for (const EnemyKind& kind : EnemyKinds())
    engine::Resources::RegisterTemplate(EnemyTemplatePath(kind.id),
                                        [kind](GameObject& root) { BuildEnemy(root, kind); });
  RegisterBossTemplates();
  RegisterEnemyEffects();
  RegisterMeteoriteTemplates();
  RegisterMothershipTemplate();
}
