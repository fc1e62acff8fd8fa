/*
 * Assembles the common pieces of a mini-boss on a game object passed in by a template and hands
 * back references for its director to hold. Enemy parts go through AddEnemyCore and guns through
 * AddSyncGun or AddGunOn, and much of it starts inactive or with its hit box off until the
 * director opens it. AddPathBody is the main composite: it builds the boss root first, since
 * AddPathRig then reads the movement component from that root, and adds the core part last. Object
 * and sprite names are formed from the mini-boss number, so they have to match the assets.
 */
#include "game/mini_bosses/templates/MiniBossParts.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/enemies/health/Enemy_Health.h"
#include "game/enemies/health/Enemy_Physics.h"
#include "game/enemies/looks/Enemy_CameraVibrate.h"
#include "game/enemies/looks/Enemy_EfxDestroyed.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

using engine::GameObject;

// Splits the health of the turn evenly over its parts: four places give 60000 / 4 = 15000 hit
// points each, so adding a place makes every gun weaker but leaves the total alone. An empty list
// builds nothing and returns an empty vector. The turn number also serves as the barrel count, so
// turn 3 has parts "Gun3_0", "Gun3_1" and so on with three barrels each.
std::vector<engine::Ref<GameObject>> AddGunTurn(GameObject& body, int number, int turn,
                                                std::initializer_list<engine::Vector3> places, GunTurnOptions options) {
  char sprite[32];
  std::snprintf(sprite, sizeof sprite, "Boss_Mini%02d_Gun", number);
  std::vector<engine::Ref<GameObject>> parts;
  const float health = kMiniBossTurnHealth / static_cast<float>(places.size());
  for (const engine::Vector3& at : places) {
    GameObject& part = SceneParts::Child("Gun" + std::to_string(turn) + "_" + std::to_string(parts.size()), body, at);
    const EnemyCore core = AddEnemyCore(part, {.sprite = sprite,
                                               .size = 0.9f,
                                               .hitBox = 0.8f,
                                               .health = health,
                                               .speeds = {0},
                                               .order = kMiniBossGunOrder,
                                               .explosion = 91002,
                                               .hitBoxOnBody = options.activeAtFirst});
    core.movement.isTurret = false;
    // The collider is looked up on the body child, which works because hitBoxOnBody was set from
    // the same flag above. The part stays visible and only its hit box is off; in the other case
    // the whole part is hidden.
    if (options.activeAtFirst) core.body.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    else part.SetActive(false);
    AddSyncGun(core.root, core.root, {.barrels = turn, .damage = 450});
    parts.emplace_back(&part);
  }
  return parts;
}

// The guns are plain sprites without an enemy core, so they have no health of their own here and
// name `root` as their enemy. The result holds the left gun first, then the right one.
std::vector<engine::Ref<GameObject>> AddSideGuns(GameObject& body, GameObject& root, int number, float y) {
  char sprite[32];
  std::snprintf(sprite, sizeof sprite, "Boss_Mini%02d_Gun", number);
  std::vector<engine::Ref<GameObject>> guns;
  for (float x : {-1.7f, 1.7f}) {
    GameObject& gun = SceneParts::Child(x < 0 ? "SideGun_L" : "SideGun_R", body, {x, y, -0.1f});
    SceneParts::Sprite(gun, sprite, {0.8f, 0.8f}, kMiniBossGunOrder);
    AddSyncGun(gun, root, {.barrels = 2, .damage = 350});
    gun.SetActive(false);
    guns.emplace_back(&gun);
  }
  return guns;
}

Gun_Attack& AddAutoGun(GameObject& mount, GameObject& enemyRoot, const std::string& name, engine::Vector3 at,
                       const GunSpec& shape) {
  Gun_Attack& gun = AddGunOn(SceneParts::Child(name, mount, at), enemyRoot, shape, GunType::Auto);
  gun.allGunDatas = {GunData{0, 1, 0, 0, 0}};
  return gun;
}

// Only damage, bullet and speed are taken from `shape`. Its barrel count is replaced by 1, and
// other settings such as the spread are dropped, so setting them in a template has no effect.
Gun_Attack& AddBigGun(GameObject& mount, GameObject& enemyRoot, const std::string& name, engine::Vector3 at,
                      const GunSpec& shape) {
  Gun_Attack& gun =
      AddGunOn(SceneParts::Child(name, mount, at), enemyRoot,
               {.barrels = 1, .damage = shape.damage, .bullet = shape.bullet, .speed = shape.speed}, GunType::Passive);
  // It is fired from its first child: that one points down, its barrel straight on.
  gun.parentBarrels->SetLocalEulerAngles({0, 0, 180});
  // Angles add up from parent to child: 180 on the parent and 0 here give 180, straight down. An
  // angle left on the child would tilt the shot by that much.
  gun.parentBarrels->GetChild(0)->SetLocalEulerAngles({0, 0, 0});
  return gun;
}

// `root` must already carry an Enemy_Movement, which is dereferenced unchecked. The speed list is
// replaced by the one speed given.
PathRig AddPathRig(GameObject& root, GameObject& body, float speed) {
  auto& aim = body.AddComponent<Enemy_LookAtPlayer>();
  aim.parentRotate = body.transform();
  auto& movement = *root.GetComponent<Enemy_Movement>();
  movement.driftWhenPlaced = false;  // it slides onto its path by itself
  movement.endOfPathInstruction = EndOfPathInstruction::Loop;
  movement.listSpeeds = {speed};
  return {movement, aim};
}

// `size` sets both the sprite and the hit box, so the two can't drift apart.
engine::Ref<GameObject> AddCorePart(GameObject& body, int number, float health, engine::Vector3 at, float size) {
  char sprite[32];
  std::snprintf(sprite, sizeof sprite, "Boss_Mini%02d_Core", number);
  GameObject& part = SceneParts::Child("Core", body, at);
  const EnemyCore core = AddEnemyCore(part, {.sprite = sprite,
                                             .size = size,
                                             .hitBox = size,
                                             .health = health,
                                             .speeds = {0},
                                             .order = kMiniBossGunOrder,
                                             .explosion = 91002});
  core.movement.isTurret = false;
  part.SetActive(false);
  return engine::Ref<GameObject>(&part);
}

// Fills the director's animator, aim, movement and health part, but not animEvents, which
// AddPathFrame sets once it knows the bridge type. The core gets the full 60000 hit points, as it
// is a turn of one part.
GameObject& AddPathBody(GameObject& root, MiniBossPathDirector& director, int number, engine::Vector2 size, float speed,
                        engine::Vector3 core) {
  char name[32];
  std::snprintf(name, sizeof name, "Boss_Mini%02d_Body", number);
  GameObject& body = AddBossRoot(root, MiniBossPoolId(number), name, size).body;
  // The buffer is reused once the body sprite name has been passed on. For number 7 it held
  // "Boss_Mini07_Body" and now holds "MB07", giving the controller "Anim/MiniBosses/MB07/MB07".
  std::snprintf(name, sizeof name, "MB%02d", number);
  auto& animator = body.AddComponent<engine::anim::Animator>();
  animator.SetController(std::string("Anim/MiniBosses/") + name + "/" + name);
  director.animatorParent = animator;
  const PathRig rig = AddPathRig(root, body, speed);
  director.lookatPlayer = rig.aim;
  director.moveScript = rig.movement;
  director.parentHealth = AddCorePart(body, number, kMiniBossTurnHealth, core, 1.4f);
  return body;
}

std::vector<engine::Ref<GameObject>> AddGunBank(GameObject& body, GameObject& root, const std::string& name,
                                                std::initializer_list<engine::Vector3> places, const GunSpec& shape) {
  std::vector<engine::Ref<GameObject>> guns;
  for (const engine::Vector3& at : places) {
    // The size before the push is the index of the gun, so names run from 0 in the order of
    // `places`, the same order as the returned references.
    GameObject& gun = AddAutoGun(body, root, name + std::to_string(guns.size()), at, shape).gameObject();
    gun.SetActive(false);
    guns.emplace_back(&gun);
  }
  return guns;
}

// Needs Enemy_Datas and Enemy_Physics on `root` beforehand; both are used unchecked.
void MakeOwnHealth(GameObject& root, float health) {
  root.GetComponent<Enemy_Datas>()->StartHealthPoint = health;
  root.AddComponent<Enemy_Health>();
  root.GetComponent<Enemy_Physics>()->autoCacheColliders = false;  // its hit boxes are its director's
  auto& shake = root.AddComponent<Enemy_CameraVibrate>();
  shake.timeVibr = 100;
  shake.lvVibr = 0.15f;
}

// Obj_Collider names the root itself as the target, so a hit on this circle counts against the
// health set by MakeOwnHealth.
engine::Collider2D& MakeOwnHitPointPart(GameObject& root, float health, float radius) {
  MakeOwnHealth(root, health);
  auto& hitBox = root.AddComponent<engine::CircleCollider2D>();
  hitBox.SetRadius(radius);
  hitBox.SetIsTrigger(true);
  hitBox.SetEnabled(false);
  root.AddComponent<Obj_Collider>().rootTransform = root.transform();
  root.AddComponent<Enemy_EfxDestroyed>().allDestroyEffects = {91006};
  return hitBox;
}

// Samples 33 points of an ellipse, the last falling on the first so that the loop closes. With
// half width 2, half height 1 and centre (0, 3) it runs from (-2, 3) down to (0, 2), on to (2, 3),
// up to (0, 4) and back.
SampledPath UpperLoop(float halfWidth, float halfHeight, float centreY, float centreX) {
  constexpr int kPoints = 32;
  std::vector<engine::Vector2> points;
  for (int i = 0; i <= kPoints; ++i) {
    // The angle goes from pi to 3 pi: i = 0 is the left end, 8 the bottom, 16 the right end and 24
    // the top. Without the added 1 the path would start at the right end.
    const float a = static_cast<float>(M_PI) * (1 + 2.f * static_cast<float>(i) / kPoints);
    points.push_back({centreX + halfWidth * std::cos(a), centreY + halfHeight * std::sin(a)});
  }
  return SampledPath(std::move(points));
}

// Looks the collider up again as a plain Collider2D, the type the returned list holds; the list
// has exactly one entry.
std::vector<engine::Ref<engine::Collider2D>> AddBodyHitBoxFor(GameObject& body, engine::Vector2 size,
                                                              GameObject& part) {
  return {AddBodyHitBox(body, size, part).gameObject().GetComponent<engine::Collider2D>()};
}
