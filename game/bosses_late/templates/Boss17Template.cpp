/*
 * Builds boss 17 together with its swarm. The body carries the muzzles, the aiming script and a
 * ramming box, while the hive, the bee formations and the soldier bee hang from the root beside
 * it. AddBee makes each bee as a small enemy that starts inactive and returns its data component,
 * and the director keeps those references so it can reach the bees by group. WireFrame comes last,
 * once the references are in place.
 */
#include "game/bosses_late/templates/Boss17Template.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bosses_late/boss17/Boss17_AnimationEvents.h"
#include "game/bosses_late/boss17/Boss17_Director.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/boss_weapons/Boss_BodyPhysics.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kNumber = 17;
constexpr float kPartHealth[] = {120000, 160000, 200000};
// One entry per formation group, 46 bees in all. The build loop runs over nine groups, so this
// table, that loop and the director's allBeeAttack must agree in length.
constexpr int kBeesPerGroup[] = {4, 5, 4, 5, 6, 5, 6, 5, 6};
constexpr float kBeeHealth = 2500, kSoldierHealth = 9000, kDashDamage = 900;
constexpr int kBeeOrder = 12;

// The hit box is 0.8 of the sprite size: 0.56 for a common bee of 0.7, and 0.88 for the soldier of
// 1.1.
engine::Ref<Enemy_Datas> AddBee(GameObject& parent, const std::string& name, const char* sprite, float size,
                                float health) {
  GameObject& bee = SceneParts::Child(name, parent);
  const EnemyCore core = AddEnemyCore(
      bee,
      {.sprite = sprite, .size = size, .hitBox = size * 0.8f, .health = health, .speeds = {0}, .order = kBeeOrder});
  core.movement.isTurret = false;
  core.movement.driftWhenPlaced = false;
  AddSyncGun(core.body, bee, {.barrels = 1, .damage = 250, .speed = 5, .firstDelay = 1.2f});
  // Switched off once fully built, so a bee takes part only after something activates it.
  bee.SetActive(false);
  return engine::Ref<Enemy_Datas>(bee.GetComponent<Enemy_Datas>());
}

}  // namespace

void BuildBoss17(GameObject& root) {
  auto& director = root.AddComponent<Boss17_Director>();
  auto& events = root.AddComponent<Boss17_AnimationEvents>();
  const LateBossFrame frame = AddLateBossFrame(root, kNumber, {4.4f, 3.2f});
  root.GetComponent<Enemy_Movement>()->driftWhenPlaced = false;  // it rides the map instead
  GameObject& body = frame.body;
  AddShownPart(body, kNumber, "Hand_L", {-2, -0.6f, 0}, {1.2f, 1.5f});
  AddShownPart(body, kNumber, "Hand_R", {2, -0.6f, 0}, {1.2f, 1.5f});

  for (int i = 0; i < 3; ++i)
    director.allHpParents.push_back(AddHpPart(root, "Part" + std::to_string(i + 1), kPartHealth[i], {0, -0.3f, 0}));
  director.allObjColliders = {AddBodyHitBox(body, {3.6f, 2.4f}, *director.allHpParents[0])};
  director.countGunCanHit = 3;
  director.animEvents = events;

  // Four muzzles 12 degrees apart stand at 177, 189, 201, 213 on the left and 147, 159, 171, 183
  // on the right. With an even count no muzzle sits on the centre angle itself.
  director.handPoints = {AddFanMuzzles(body, "HandLeft", {-2, -1.4f, 0}, 195, 4, 12),
                         AddFanMuzzles(body, "HandRight", {2, -1.4f, 0}, 165, 4, 12)};
  director.pointBigBullet = AddMuzzle(body, "BigBullet", {0, -1.6f, 0}, 180);
  director.allRocketPoints = AddMuzzles(
      body, "Rocket", {{{-1.2f, 1.2f, 0}, 30}, {{-0.4f, 1.4f, 0}, 10}, {{0.4f, 1.4f, 0}, -10}, {{1.2f, 1.2f, 0}, -30}});
  // Movement and aiming share the body's transform, so muzzles and boxes under the body travel and
  // turn with it.
  director.parentMove = body.transform();
  auto& aim = body.AddComponent<Enemy_LookAtPlayer>();
  aim.parentRotate = body.transform();
  director.lookAtPlayer = aim;
  // This box hurts the ship by ramming and takes no part in the boss's own health; AddBodyHitBox
  // above made the one that does. It stays inactive until the director's boxHit is switched on.
  GameObject& box = SceneParts::Child("BoxHit", body);
  box.SetLayer(PhysicsLayers::enemyHitBoxes);
  auto& collider = box.AddComponent<engine::BoxCollider2D>();
  collider.SetSize({3.6f, 2.6f});
  collider.SetIsTrigger(true);
  auto& ram = box.AddComponent<Boss_BodyPhysics>();
  ram.layerMask = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  ram.dmgFirst = kDashDamage;
  box.SetActive(false);
  director.boxHit = box;

  // Sorting order 7 is below the 10 that AddShownPart gives the hands, which keeps the hive behind
  // them.
  GameObject& hive = SceneParts::Child("Hive", root, {0, 0, 2});
  SceneParts::Sprite(hive, "Boss17_Hive", {3.2f, 3.6f}, 7);
  director.beehave = hive.transform();

  // The formations (their animator and clip event) under a root of their own, which the boss
  // sets free when it comes in.
  GameObject& formations = SceneParts::Child("Formations", SceneParts::Child("Bees", root));
  // Deactivated before the animator and the bees are added. A bee therefore needs both this object
  // and itself active before it appears.
  formations.SetActive(false);
  auto& bees = formations.AddComponent<engine::anim::Animator>();
  bees.SetController("Anim/Bosses/Boss17/Bees");
  director.beeParent = bees;
  // Placed on the same object as the animator that plays the formation clips.
  director.invader = formations.AddComponent<Invader_Controller>();
  for (int g = 0; g < 9; ++g) {
    GameObject& group = SceneParts::Child("Group" + std::to_string(g + 1), formations);
    // Names count groups from 1 but the array from 0: g = 4 builds "Group5" with Bee0 to Bee5 and
    // stores them in allBeeAttack[4].
    for (int k = 0; k < kBeesPerGroup[g]; ++k)
      director.allBeeAttack[static_cast<std::size_t>(g)].push_back(
          AddBee(group, "Bee" + std::to_string(k), "Boss17_Bee", 0.7f, kBeeHealth));
  }

  // The soldier has its own animator outside the formations, so it can be played independently of
  // them. Only the bee below it starts inactive, not this parent.
  GameObject& soldier = SceneParts::Child("Soldier", root);
  auto& soldierAnim = soldier.AddComponent<engine::anim::Animator>();
  soldierAnim.SetController("Anim/Bosses/Boss17/Soldier");
  director.soldierBeeAnim = soldierAnim;
  director.soldierBee = AddBee(soldier, "Bee", "Boss17_SoldierBee", 1.1f, kSoldierHealth);
  director.pointDieFx = body.transform();
  WireFrame(director, frame);
}
