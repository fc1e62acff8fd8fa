/*
 * Assembles the objects and components that enemy templates are made of. AddEnemyCore is the base
 * of an ordinary enemy, and AddGunPart reuses it together with AddSyncGun to make a complete small
 * enemy under a boss. AddBossRoot builds a different root, without health bar, hit box or
 * controller. AddSyncGun is AddGunOn plus the animator and the script that time the shots. Parts
 * that must wait for their turn are configured first and switched off or stopped last.
 */
#include "game/enemies/templates/EnemyParts.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/beams/Beam.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/attacks/Enemy_Sync_Attack.h"
#include "game/enemies/controller/Enemy_Appear.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/controller/Enemy_Sub.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/enemies/destroy/Enemy_DestroyDelayed.h"
#include "game/enemies/health/Enemy_Burned.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/enemies/health/Enemy_Health.h"
#include "game/enemies/health/Enemy_Physics.h"
#include "game/enemies/health/Enemy_Stun.h"
#include "game/enemies/looks/Enemy_Display.h"
#include "game/enemies/looks/Enemy_EfxDestroyed.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"

using engine::GameObject;

namespace {

constexpr float kBarWidth = 1, kBarHeight = 0.12f;
constexpr int kBarOrder = 30;
// A boss root takes no hits of its own: its parts do.
constexpr float kUnkillable = 100000000;
constexpr float kBossHoldY = 4.5f, kBossSpeed = 2.5f;
constexpr int kBossOrder = 9, kGunOrder = 11;

}  // namespace

// The sprite sits on a child, so turning the body leaves the root and the health bar upright.
// Enemy_Controller is added after the components beside it, the same order the header asks of
// those who call AddBossRoot. The returned references point into the objects just built, so a role
// can still adjust the movement or hang a gun on the body.
EnemyCore AddEnemyCore(GameObject& root, const EnemyBody& look) {
  root.SetTag("Enemy");
  root.SetLayer(PhysicsLayers::enemyHitBoxes);
  GameObject& body = SceneParts::Child("Body", root);
  engine::SpriteRenderer& sprite = SceneParts::Sprite(body, look.sprite, {look.size, look.size}, look.order);

  root.AddComponent<Enemy_Sub>();
  root.AddComponent<Enemy_Datas>().StartHealthPoint = look.health;
  root.AddComponent<Enemy_Health>();
  // Turned off when the hit box goes on the body, because that box is left to a director to
  // switch.
  root.AddComponent<Enemy_Physics>().autoCacheColliders = !look.hitBoxOnBody;
  auto& movement = root.AddComponent<Enemy_Movement>();
  movement.parentRotate = body.transform();
  movement.listSpeeds = look.speeds;
  // Whatever carries it (a wave, the terrain) ends it once below the field; put down in free
  // air it flies down the field.
  movement.isTurret = true;
  movement.driftWhenPlaced = true;

  // The bar hangs at 0.6 of the size above the centre. For a size of 1.2 that is 0.72, which is
  // 0.12 above the sprite's top edge at 0.6.
  GameObject& bar = SceneParts::Child("HpBar", root, {0, look.size * 0.6f, -0.1f});
  GameObject& fill = SceneParts::Child("Fill", bar);
  auto& display = root.AddComponent<Enemy_Display>();
  display.hpProgressBarRenderer = SceneParts::Sprite(fill, "HpBar_Fill", {kBarWidth, kBarHeight}, kBarOrder);
  // Must match the size the fill sprite was just built with, which is why both use the same
  // constants.
  display.size = {kBarWidth, kBarHeight};
  display.hitableRenderers = {engine::Ref<engine::SpriteRenderer>(&sprite)};

  if (look.delayedEnd) {
    root.AddComponent<Enemy_DestroyDelayed>();
  } else {
    root.AddComponent<Enemy_Destroy>();
  }
  root.AddComponent<Enemy_Appear>();
  root.AddComponent<Enemy_Stun>();
  root.AddComponent<Enemy_Burned>();
  root.AddComponent<Enemy_EfxDestroyed>().allDestroyEffects = {look.explosion};
  root.AddComponent<Enemy_Controller>();

  // The box goes either on the root or on the body, but its Obj_Collider names the root in both
  // cases, so a hit on the body's box still belongs to the whole enemy.
  GameObject& boxed = look.hitBoxOnBody ? body : root;
  boxed.SetLayer(PhysicsLayers::enemyHitBoxes);
  auto& hitBox = boxed.AddComponent<engine::BoxCollider2D>();
  hitBox.SetSize({look.hitBox, look.hitBox});
  // A trigger reports overlaps without pushing anything, so enemies and bullets don't shove each
  // other.
  hitBox.SetIsTrigger(true);
  boxed.AddComponent<Obj_Collider>().rootTransform = root.transform();
  return {root, body, movement};
}

// Unlike AddEnemyCore this adds no Enemy_Health, no collider and no Enemy_Controller. The destroy
// component is handed back because the caller still has to set up the defeat.
BossRoot AddBossRoot(GameObject& root, int id, const std::string& sprite, engine::Vector2 size) {
  root.AddComponent<ObjectPool>().id = id;
  root.SetTag("Boss");
  root.SetLayer(PhysicsLayers::enemyHitBoxes);
  root.transform().SetPosition({0, 0, GameLayer::layerBoss});
  GameObject& body = SceneParts::Child("Body", root);
  SceneParts::Sprite(body, sprite, size, kBossOrder);

  root.AddComponent<Enemy_Sub>();
  root.AddComponent<Enemy_Datas>().StartHealthPoint = kUnkillable;
  root.AddComponent<Enemy_Physics>();
  auto& movement = root.AddComponent<Enemy_Movement>();
  movement.parentRotate = body.transform();
  movement.facingMove = false;
  movement.fixedAngle = true;
  movement.listSpeeds = {kBossSpeed};
  movement.driftWhenPlaced = true;
  // The drift ends at this height instead of carrying the boss on down the field.
  movement.driftStopY = kBossHoldY;
  root.AddComponent<Enemy_Display>();
  return {body, root.AddComponent<Enemy_Destroy>()};
}

// The animator, the attack script and the gun share one object. Whatever turns `mount` turns the
// gun with it, while the gun object can also be turned alone, as AddGunPart does for its aim.
Gun_Attack& AddSyncGun(GameObject& mount, GameObject& enemyRoot, const GunSpec& shape) {
  GameObject& gunObject = SceneParts::Child("Gun", mount);
  Gun_Attack& gun = AddGunOn(gunObject, enemyRoot, shape, GunType::Sync);
  gunObject.AddComponent<engine::anim::Animator>().SetController("Anim/Enemies/Gunner");
  gunObject.AddComponent<Enemy_Sync_Attack2>();
  return gun;
}

Gun_Attack& AddGunOn(GameObject& gunObject, GameObject& enemyRoot, const GunSpec& shape, GunType type) {
  GameObject& barrels = SceneParts::Child("Barrels", gunObject);
  // Centres the fan on straight down. Three barrels 20 degrees apart start at -20 and end up at
  // 160, 180 and 200; two stand at 170 and 190; a single one stands at 180. With 0 barrels the
  // loop adds none.
  const float first = -shape.spread * static_cast<float>(shape.barrels - 1) / 2;
  for (int i = 0; i < shape.barrels; ++i) {
    GameObject& barrel = SceneParts::Child("Barrel", barrels);
    // Bullets fly along their up; a barrel at 180 fires down the enemy's facing.
    barrel.transform().SetLocalEulerAngles({0, 0, 180 + first + shape.spread * static_cast<float>(i)});
  }
  auto& gun = gunObject.AddComponent<Gun_Attack>();
  gun.gunType = type;
  gun.iCanAttackParent = enemyRoot;
  gun.parentBarrels = barrels.transform();
  gun.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  gun.bltId = shape.bullet;
  gun.bltSpeed = shape.speed;
  gun.bltDamage = shape.damage;
  gun.timeStart = shape.firstDelay;
  return gun;
}

// Speed 0 keeps the gun where its owner carries it. The weapon hangs on the root rather than the
// body, so the aim turns only the weapon and the part's sprite stays still.
engine::Ref<GameObject> AddGunPart(GameObject& owner, const std::string& name, const GunPart& part) {
  GameObject& gun = SceneParts::Child(name, owner, part.at);
  const EnemyCore core = AddEnemyCore(gun, {.sprite = "Boss_Gun",
                                            .size = 0.9f,
                                            .hitBox = 0.8f,
                                            .health = part.health,
                                            .speeds = {0},
                                            .order = kGunOrder,
                                            .explosion = 91002});
  // AddEnemyCore sets this for enemies that end once their carrier is below the field; a gun part
  // belongs to its boss and takes it back.
  core.movement.isTurret = false;
  Gun_Attack& weapon = AddSyncGun(core.root, core.root, {.barrels = part.barrels, .damage = part.damage});
  gun.AddComponent<Enemy_LookAtPlayer>().parentRotate = weapon.transform();
  // Comes last, once the part is fully wired, so it stays out of play until its turn switches it
  // on.
  gun.SetActive(false);
  return engine::Ref<GameObject>(&gun);
}

// A particle flies at 6 to 8 units a second for 0.8 to 1.2 seconds, so the flame reaches between
// 4.8 and 9.6 units if nothing stops it. About 40 particles are alive at once, from a rate of 40
// and a mean life of one second.
engine::Ref<engine::ParticleSystem> AddFlame(GameObject& owner, const std::string& name, float x,
                                             std::vector<engine::Ref<FlameParticles>>& flames) {
  GameObject& flameObject = SceneParts::Child(name, owner, {x, -1.8f, 0});
  // A turn of -90 degrees takes the object's right-hand axis to straight down.
  flameObject.transform().SetLocalEulerAngles({0, 0, -90});
  auto& fire = flameObject.AddComponent<engine::ParticleSystem>();
  fire.main().loop = true;
  fire.main().startSpeed = {6, 8};
  fire.main().startLifetime = {0.8f, 1.2f};
  fire.main().startColor = {1, 0.5f, 0.1f, 1};
  fire.emission().rateOverTime = 40;
  fire.shape().angle = 15;
  fire.collision().enabled = true;
  fire.collision().collidesWith = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  // The system is set to loop, so once started it burns until something stops it again.
  fire.Stop();
  auto& flame = flameObject.AddComponent<FlameParticles>();
  flame.part = fire;
  // Appends and never clears, so one list can gather the flames of several calls.
  flames.emplace_back(&flame);
  return engine::Ref<engine::ParticleSystem>(&fire);
}

// Beam and line sit below the returned object, so switching that one object shows or hides both.
// The same -90 degree turn as for the flames points the beam down.
engine::Ref<GameObject> AddLaserGun(GameObject& body, const std::string& name, engine::Vector3 at, float beamSize) {
  GameObject& gun = SceneParts::Child(name, body, at);
  GameObject& beamObject = SceneParts::Child("Beam", gun);
  beamObject.transform().SetLocalEulerAngles({0, 0, -90});
  GameObject& line = SceneParts::Child("Line", beamObject);
  auto& beam = beamObject.AddComponent<Beam>();
  beam.layerMask = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  beam.lineRenderer = &line.AddComponent<engine::LineRenderer>();
  beam.beamSize = beamSize;
  gun.SetActive(false);
  return engine::Ref<GameObject>(&gun);
}
