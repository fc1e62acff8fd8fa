/*
 * Assembles boss 11 and the two kinds of tentacle it uses. The boss builder gives the director its
 * parts, muzzles, laser points and aiming mouth; the tentacle builders make separate pooled
 * objects, found by ids that the director declares. One tentacle is an enemy with health and a
 * gun, the other only a strike that hurts on contact.
 */
#include "game/bosses_late/templates/Boss11Template.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bosses_late/boss11/Boss11_AnimationEvents.h"
#include "game/bosses_late/boss11/Boss11_Director.h"
#include "game/bosses_late/boss11/Tentacles.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/boss_weapons/Boss_BodyPhysics.h"
#include "game/enemies/destroy/Enemy_DestroyDelayed.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kNumber = 11;
// One entry per phase, in the order the parts are fought.
constexpr float kPartHealth[] = {120000, 160000, 200000};
constexpr float kTentacleHealth = 15000, kStrikeDamage = 500;
// Both tentacle kinds draw at this order, so they sit on the same level.
constexpr int kTentacleOrder = 8;
constexpr const char* kTentacleClips = "Anim/Bosses/Boss11/Tentacle";
constexpr const char* kStrikeClips = "Anim/Bosses/Boss11/TentacleStrike";

}  // namespace

void BuildBoss11(GameObject& root) {
  auto& director = root.AddComponent<Boss11_Director>();
  auto& events = root.AddComponent<Boss11_AnimationEvents>();
  const LateBossFrame frame = AddLateBossFrame(root, kNumber, {4.8f, 3.4f});
  GameObject& body = frame.body;
  AddShownPart(body, kNumber, "Hand_L", {-2, -0.8f, 0}, {1.3f, 1.7f});
  AddShownPart(body, kNumber, "Hand_R", {2, -0.8f, 0}, {1.3f, 1.7f});
  GameObject& head = AddShownPart(body, kNumber, "Head", {0, -0.6f, 0}, {1.6f, 1.4f});
  GameObject& mouth = SceneParts::Child("Mouth", body, {0, -1.2f, 0});

  // The parts come before the hit box, which takes the first of them as its target. Three parts
  // are built, so countGunCanHit has to be 3 as well.
  for (int i = 0; i < 3; ++i)
    director.allHpParents.push_back(AddHpPart(root, "Part" + std::to_string(i + 1), kPartHealth[i], {0, -0.4f, 0}));
  director.allObjColliders = {AddBodyHitBox(body, {3.8f, 2.6f}, *director.allHpParents[0])};
  director.countGunCanHit = 3;
  director.animEvents = events;

  director.barrel1Left = AddMuzzle(body, "Barrel1Left", {-2, -1.7f, 0}, 180);
  director.barrel1Right = AddMuzzle(body, "Barrel1Right", {2, -1.7f, 0}, 180);
  director.allHandPoints = AddMuzzles(
      body, "HandPoint",
      {{{-2.4f, -1.6f, 0}, 180}, {{-1.6f, -1.8f, 0}, 180}, {{1.6f, -1.8f, 0}, 180}, {{2.4f, -1.6f, 0}, 180}});
  // These points are built on the root, not on the body like the hand points, so they do not
  // follow the body when it moves by itself.
  director.allPointsTentacle =
      AddMuzzles(root, "TentaclePoint",
                 {{{-3.6f, -1.6f, 0}, 0}, {{-1.9f, -2.6f, 0}, 0}, {{1.9f, -2.6f, 0}, 0}, {{3.6f, -1.6f, 0}, 0}});
  director.head = head.transform();
  // The root laser hangs straight down from the head; its bullets leave it to both sides.
  director.pointRootLaser = AddMuzzle(head, "RootLaser", {0, -0.6f, 0}, 0);
  // Same x as the root point and 6 lower (-0.6 to -6.6), which makes the line between them
  // vertical while the head is unturned.
  director.pointEndLaser = AddMuzzle(head, "EndLaser", {0, -6.6f, 0}, 0);
  // The mouth turns to the ship (straight below is its rest); its muzzle fires along angle - 90.
  auto& aim = mouth.AddComponent<Enemy_LookAtPlayer>();
  // The mouth rotates itself, and the muzzle below is built on it, so the firing direction turns
  // along.
  aim.parentRotate = mouth.transform();
  director.lookAtPlayer = aim;
  director.attack5Point = AddMuzzle(mouth, "Attack5Point", {0, -0.3f, 0}, -90);
  WireFrame(director, frame);
}

void BuildBoss11Tentacle(GameObject& root) {
  root.AddComponent<ObjectPool>().id = Boss11_Director::kTentacleId;
  // The core comes first, because the lines below use its movement and body, and the delayed end
  // it is asked for is looked up again further down.
  const EnemyCore core = AddEnemyCore(root, {.sprite = "Boss11_Tentacle",
                                             .size = 1.3f,
                                             .hitBox = 1.1f,
                                             .health = kTentacleHealth,
                                             .speeds = {0},
                                             .order = kTentacleOrder,
                                             .delayedEnd = true});
  core.movement.isTurret = false;
  core.movement.driftWhenPlaced = false;
  AddSyncGun(core.body, root, {.barrels = 3, .spread = 25, .damage = 250, .speed = 5, .firstDelay = 1});
  auto& animator = root.AddComponent<engine::anim::Animator>();
  animator.SetController(kTentacleClips);
  auto& tentacle = root.AddComponent<Tentacle_Destroy1>();
  // Dereferenced without a test: the root must already carry an Enemy_DestroyDelayed, so
  // delayedEnd above has to stay true.
  tentacle.delayDestroy = *root.GetComponent<Enemy_DestroyDelayed>();
  tentacle.animator = animator;
}

// No enemy core is added here, so this builder gives the strike no health or gun; it works through
// its trigger box and Boss_BodyPhysics.
void BuildBoss11StrikingTentacle(GameObject& root) {
  root.AddComponent<ObjectPool>().id = Boss11_Director::kStrikingTentacleId;
  root.AddComponent<Sub_Object>();
  SceneParts::Sprite(SceneParts::Child("Body", root), "Boss11_Tentacle_Strike", {1.2f, 3}, kTentacleOrder);
  root.SetLayer(PhysicsLayers::enemyHitBoxes);
  auto& box = root.AddComponent<engine::BoxCollider2D>();
  // A little smaller than the 1.2 by 3 sprite, so a ship that only grazes the picture's edge is
  // not hit.
  box.SetSize({0.9f, 2.8f});
  box.SetIsTrigger(true);
  auto& strike = root.AddComponent<Boss_BodyPhysics>();
  // The object itself sits on the enemy hit box layer, while this mask picks whom it hurts: the
  // ship's hit boxes.
  strike.layerMask = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  strike.dmgFirst = kStrikeDamage;
  auto& animator = root.AddComponent<engine::anim::Animator>();
  animator.SetController(kStrikeClips);
  auto& tentacle = root.AddComponent<Tentacle_Destroy2>();
  tentacle.animator = animator;
  // The tentacle's parent is the pooled root itself, the same object that carries the component.
  tentacle.parent = engine::Ref<GameObject>(&root);
}
