/*
 * Builds bosses 12 and 13 from one shared routine, along with the pooled objects their fight uses.
 * BuildWukong puts the director and the animation bridge on the root first, hangs the frame, parts
 * and muzzles below it, hands references to each piece to the director, and calls WireFrame last.
 * The smaller builders each stamp a pool id on their root and attach one behaviour script, setting
 * its references where it needs some. Damage to the boss goes through one body hit box, which
 * starts out pointing at the first hit-point part.
 */
#include "game/bosses_late/templates/Boss12Template.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/bosses_late/boss12/Boss12_AnimationEvents.h"
#include "game/bosses_late/boss12/Boss12_Director.h"
#include "game/bosses_late/boss12/CircleAttackFlight.h"
#include "game/bosses_late/boss12/Wukong_Children.h"
#include "game/bosses_late/boss12/Wukong_Shoot.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/boss_weapons/Boss_BodyPhysics.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Indexed by the part loop in BuildWukong, so it needs at least as many entries as that loop has
// turns.
constexpr float kPartHealth[] = {120000, 160000, 200000};
constexpr float kChildHealth = 12000, kCloneHealth = 6000, kCircleDamage = 600;
constexpr int kFightOrder = 8, kMarkerOrder = 30;
constexpr const char* kChildClips = "Anim/Bosses/Boss12/Child";

// Only 13 selects the other director; any other number gets Boss12_Director. The shared reference
// works because Boss13_Director converts to Boss12_Director, so both bosses are wired through the
// same fields.
void BuildWukong(GameObject& root, int number) {
  auto& director = number == 13 ? root.AddComponent<Boss13_Director>() : root.AddComponent<Boss12_Director>();
  auto& events = root.AddComponent<Boss12_AnimationEvents>();
  // The last argument makes both bosses play boss 12's clips, while the sprite names still follow
  // `number`: boss 13 shows "Boss13_Body" but loads "Anim/Bosses/Boss12/Boss12".
  const LateBossFrame frame = AddLateBossFrame(root, number, {4.2f, 3.4f}, 12);
  GameObject& body = frame.body;
  AddShownPart(body, number, "Hand_L", {-1.9f, -0.7f, 0}, {1.2f, 1.5f});
  AddShownPart(body, number, "Hand_R", {1.9f, -0.7f, 0}, {1.2f, 1.5f});
  director.body = body;

  // The parts hang from the root, named Part1 to Part3, with 120000, 160000 and 200000 health.
  // They must exist before the hit box below, which dereferences entry 0.
  for (int i = 0; i < 3; ++i)
    director.allHpParents.push_back(AddHpPart(root, "Part" + std::to_string(i + 1), kPartHealth[i], {0, -0.4f, 0}));
  director.allObjColliders = {AddBodyHitBox(body, {3.4f, 2.4f}, *director.allHpParents[0])};
  // Equal to the number of parts built above; change the two together.
  director.countGunCanHit = 3;
  director.animEvents = events;

  // Each fan has five muzzles 15 degrees apart: 170, 185, 200, 215, 230 on the left and 130, 145,
  // 160, 175, 190 on the right, mirrored around 180.
  director.allBananaPoints = {AddFanMuzzles(body, "BananaLeft", {-1.9f, -1.4f, 0}, 200, 5, 15),
                              AddFanMuzzles(body, "BananaRight", {1.9f, -1.4f, 0}, 160, 5, 15)};
  director.handPoints = AddMuzzles(body, "HandPoint", {{{-1.9f, -1.5f, 0}, 180}, {{1.9f, -1.5f, 0}, 180}});
  director.pointCircleAttack = AddMuzzle(body, "CirclePoint", {0, -1.6f, 0}, 0);
  director.pointAttack6 = AddMuzzle(body, "Attack6Point", {0, -1.5f, 0}, 180);
  director.bltIdAttack6 = 80141;
  // The angles 40, 15, -15 and -40 mirror each other around 0, as the x positions do, so the
  // volley stays symmetric.
  director.pointRockets = AddMuzzles(
      body, "RocketPoint", {{{-1.2f, 0.8f, 0}, 40}, {{-0.4f, 1, 0}, 15}, {{0.4f, 1, 0}, -15}, {{1.2f, 0.8f, 0}, -40}});
  // These stations, like the child places and start points below, belong to the root and not the
  // body, so motion of the body alone does not carry them along.
  director.pointTargets = AddMuzzles(
      root, "ChildStation", {{{-3.6f, -3, 0}, 0}, {{-1.2f, -3.6f, 0}, 0}, {{1.2f, -3.6f, 0}, 0}, {{3.6f, -3, 0}, 0}});
  director.pointChilds =
      AddMuzzles(root, "LastChildPlace",
                 {{{-3.8f, -2.2f, 0}, 0}, {{-1.6f, -3.2f, 0}, 0}, {{1.6f, -3.2f, 0}, 0}, {{3.8f, -2.2f, 0}, 0}});
  director.pointChildStartLeft = AddMuzzle(root, "ChildStartLeft", {-2.4f, 0, 0}, 0);
  director.pointChildStartRight = AddMuzzle(root, "ChildStartRight", {2.4f, 0, 0}, 0);
  // Stays last: it adds the Enemy_Controller, which should find the director already filled in.
  WireFrame(director, frame);
}

}  // namespace

void BuildBoss12(GameObject& root) { BuildWukong(root, 12); }
void BuildBoss13(GameObject& root) { BuildWukong(root, 13); }

// One builder serves several child ids. The id becomes both the pool id and the end of the sprite
// name, so 90047 needs a sprite called "Boss12_Child_90047".
void BuildBoss12Child(GameObject& root, int id) {
  root.AddComponent<ObjectPool>().id = id;
  const std::string sprite = "Boss12_Child_" + std::to_string(id);
  const EnemyCore core = AddEnemyCore(root, {.sprite = sprite.c_str(),
                                             .size = 1.2f,
                                             .hitBox = 1,
                                             .health = kChildHealth,
                                             .speeds = {0},
                                             .order = kFightOrder});
  // With drift off and 0 as the only speed, the movement component is left with no travel of its
  // own set here.
  core.movement.isTurret = false;
  core.movement.driftWhenPlaced = false;
  // The gun fires only while the "Attack" clip switches it on.
  AddSyncGun(core.body, root, {.barrels = 3, .spread = 15, .damage = 300, .speed = 6, .firstDelay = 0.2f});
  // Finds the gun by name, so it has to follow AddSyncGun and depends on that call hanging a child
  // named "Gun" on the core's body. Renaming that child breaks this lookup.
  core.body.transform().Find("Gun")->gameObject().SetActive(false);
  // The same controller serves each child id, so its clips have to fit all of them.
  auto& animator = root.AddComponent<engine::anim::Animator>();
  animator.SetController(kChildClips);
  root.AddComponent<Wukong_Child1>().animator = animator;
}

void BuildBoss12Clone(GameObject& root) {
  // The id comes from the director's own constant, so the pool entry and the director cannot drift
  // apart.
  root.AddComponent<ObjectPool>().id = Boss12_Director::kCloneId;
  const EnemyCore core = AddEnemyCore(root, {.sprite = "Boss12_Clone",
                                             .size = 1.1f,
                                             .hitBox = 0.9f,
                                             .health = kCloneHealth,
                                             .speeds = {0},
                                             .order = kFightOrder});
  core.movement.isTurret = false;
  core.movement.driftWhenPlaced = false;
  root.AddComponent<Wukong_Child2>();
}

void BuildBoss12BeamMarker(GameObject& root) {
  root.AddComponent<ObjectPool>().id = 80146;
  root.AddComponent<Sub_Object>();
  SceneParts::Sprite(root, "Bullet_Laser_Marker", {0.8f, 0.8f}, kMarkerOrder);
  auto& shooter = root.AddComponent<Wukong_Shoot>();
  // The field takes a bit mask, not a layer number, hence MaskOf.
  shooter.clearMaskTarget = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  GameObject& beam = SceneParts::Child("Beam", root);
  auto& line = beam.AddComponent<engine::LineRenderer>();
  line.SetPositionCount(2);
  // Both line points are read as world positions, so moving the marker does not drag the beam's
  // ends; whoever sets the points must give world coordinates.
  line.SetUseWorldSpace(true);
  shooter.line = line;
  shooter.pointRoot = SceneParts::Child("Root", root).transform();
}

void BuildBoss12CircleAttack(GameObject& root) {
  root.AddComponent<ObjectPool>().id = 80147;
  root.AddComponent<Sub_Object>();
  // The circle sits on the enemy hit box layer, while the mask further down selects what it hurts:
  // the ship's hit boxes.
  root.SetLayer(PhysicsLayers::enemyHitBoxes);
  SceneParts::Sprite(root, "Bullet_Boss_Circle", {1.6f, 1.6f}, kMarkerOrder);
  auto& circle = root.AddComponent<engine::CircleCollider2D>();
  // Slightly inside the picture: the sprite is 1.6 wide, so its half width is 0.8 against a radius
  // of 0.7.
  circle.SetRadius(0.7f);
  circle.SetIsTrigger(true);
  auto& hits = root.AddComponent<Boss_BodyPhysics>();
  hits.layerMask = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  hits.dmgFirst = kCircleDamage;
  root.AddComponent<CircleAttackFlight>();
}
