/*
 * Builds the object tree of mini-boss 6 and hands its parts to the director that runs the fight.
 * The director goes on first and its fields are filled as each part is made: the body with its
 * looping path, the loose group with the black hole and its four children, the phase-1 guns, the
 * sine gun and the phase-2 ring. Parts for a later stage, such as the hole's collider, the beams,
 * the guns and the ring, start switched off and wait for their moment in the fight.
 */
#include "game/mini_bosses/templates/MiniBoss6Template.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/health/Enemy_Physics.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/mini_bosses/mb6/MB6_ChildDirector.h"
#include "game/mini_bosses/mb6/MB6_Director.h"
#include "game/mini_bosses/mb6/MB6_GunBurst.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"
#include "game/ui/effects/Rotate.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr int kNumber = 6;
constexpr float kBodyHealth = 60000, kBlackHoleHealth = 40000, kChildHealth = 6000;
constexpr int kRingChildren = 6;
constexpr float kRingRadius = 2.2f, kRingSpin = 40;
constexpr int kChildOrder = 10;
constexpr Vector3 kCallFrom{0, 8, 0};  // where the loose children wait, above the field

// A child of mini-boss 6: an enemy of its own whose hub hands its appearance to its director.
MB6_ChildDirector& AddChild(GameObject& parent, const std::string& name, Vector3 at, bool move) {
  // One builder serves the three kinds of child: attackers are made with move true, the buff and
  // ring children with move false.
  GameObject& child = SceneParts::Child(name, parent, at);
  auto& director = child.AddComponent<MB6_ChildDirector>();  // before the hub's plain appearance
  const EnemyCore core = AddEnemyCore(child, {.sprite = "Boss_Mini06_Child",
                                              .size = 0.8f,
                                              .hitBox = 0.7f,
                                              .health = kChildHealth,
                                              .speeds = {0},
                                              .order = kChildOrder,
                                              .explosion = 91002});
  // With a listed speed of 0 and the drift off, the ordinary enemy movement leaves the child where
  // its director puts it.
  core.movement.isTurret = false;
  core.movement.driftWhenPlaced = false;
  auto& aim = child.AddComponent<Enemy_LookAtPlayer>();
  // The aim turns the body while moveParent is the child itself, so turning and travelling act on
  // separate transforms.
  aim.parentRotate = core.body.transform();
  director.lookatPlayer = aim;
  director.moveParent = child;
  director.move = move;
  return director;
}

// A station is a bare child that marks a place; the director keeps it in a list as a target for
// the child of the same side.
GameObject& AddStation(GameObject& parent, const std::string& name, Vector3 at) {
  return SceneParts::Child(name, parent, at);
}

}  // namespace

void BuildMiniBoss6(GameObject& root) {
  auto& director = root.AddComponent<MB6_Director>();
  const BossRoot boss = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini06_Body", {3, 2.6f});
  GameObject& body = boss.body;
  director.mainCol = MakeOwnHitPointPart(root, kBodyHealth, 1.2f);
  // The movement is looked up, not added, so this has to stay after the helpers above that set up
  // the root.
  auto& movement = *root.GetComponent<Enemy_Movement>();
  movement.driftWhenPlaced = false;  // it slides onto its path by itself
  movement.endOfPathInstruction = EndOfPathInstruction::Loop;
  movement.listSpeeds = {1.2f};
  director.moveScript = movement;
  // The arguments are half width, half height and centre height: y runs from 5.5 - 1 = 4.5 to 5.5
  // + 1 = 6.5.
  director.path = UpperLoop(3, 1, 5.5f);  // |x| <= 3, y 4.5 to 6.5

  // The loose parts, set apart at (0, 0, 5) when it appears.
  GameObject& loose = SceneParts::Child("Loose", root);
  director.parentAlls = loose;
  // Positions in the loose group are local to it. With the group at (0, 0, 5) the hole stands at
  // (0, 2.2, 5.5), and it does not follow the body along its loop.
  GameObject& hole = SceneParts::Child("BlackHole", loose, {0, 2.2f, 0.5f});
  const EnemyCore holeCore = AddEnemyCore(hole, {.sprite = "Boss_Mini06_BlackHole",
                                                 .size = 2,
                                                 .hitBox = 1.6f,
                                                 .health = kBlackHoleHealth,
                                                 .speeds = {0},
                                                 .order = kChildOrder - 1,
                                                 .explosion = 91003});
  holeCore.movement.isTurret = false;
  holeCore.movement.driftWhenPlaced = false;
  hole.GetComponent<Enemy_Physics>()->autoCacheColliders = false;  // hittable once grown
  auto& holeBox = *hole.GetComponent<engine::BoxCollider2D>();
  // The collider stays off until the hole has reached full size, so shots cannot wear it down
  // while it grows.
  holeBox.SetEnabled(false);
  // This is the size the hole grows from, up to 1. The scale is set on the core's body, not on the
  // object that holds the collider.
  holeCore.body.transform().SetLocalScale({0.2f, 0.2f, 1});
  director.blackHoldObject = hole;
  director.blackHoldCol = holeBox;
  director.blackHole = holeCore.body;

  // Side 0 gives x = -1 and side 1 gives x = 1, so the buff points lie at x -3 and 3 and the
  // attack points at -2 and 2. Each pass adds one entry to each per-side list, which keeps equal
  // indices on the same side; allChildAttackPlayer gets two per pass, attacker first.
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -1 : 1;
    const std::string index = std::to_string(side);
    director.childBuffPoints.emplace_back(&AddStation(loose, "BuffPoint" + index, {3 * x, 2.2f, 0}));
    // The child is made at the waiting place above the field, not at its BuffPoint; it takes up
    // its station during the fight.
    MB6_ChildDirector& buff = AddChild(loose, "Buff" + index, kCallFrom, false);
    // The beam has an object of its own, so it can be switched without touching the child that
    // carries it.
    GameObject& lineObject = SceneParts::Child("Line", buff.gameObject());
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    line.SetStartWidth(0.15f);
    line.SetEndWidth(0.4f);
    lineObject.SetActive(false);
    buff.line = line;
    // The child comes first and the hole second, so the beam widens from 0.15 at the child to 0.4
    // at the hole. Both ends are transforms, not fixed points, because the child travels.
    buff.allPosLine = {Ref<engine::Transform>(&buff.transform()), Ref<engine::Transform>(&hole.transform())};
    director.allChildBuff.emplace_back(&buff.gameObject());
    director.laserBuff.emplace_back(&buff);

    director.childAttackPoints.emplace_back(&AddStation(loose, "AttackPoint" + index, {2 * x, 3.8f, 0}));
    MB6_ChildDirector& attacker = AddChild(loose, "Attacker" + index, kCallFrom, true);
    director.allChildAttack.emplace_back(&attacker.gameObject());
    // The buff children go with the attackers when the black hole falls, and at its death.
    director.allChildAttackPlayer.emplace_back(&attacker);
    director.allChildAttackPlayer.emplace_back(&buff);
  }

  // Phase 1's guns: one bursts its slow shells into eight fragments where they end.
  Gun_Attack& shells = AddAutoGun(body, root, "ShellGun", {0, -1, -0.2f},
                                  {.barrels = 3, .spread = 30, .damage = 450, .bullet = 80112, .speed = 3});
  // At speed 3 a shell covers 3 * 1.6 = 4.8 units before it ends and bursts, so this lifetime also
  // sets how far down the field the fragments appear.
  shells.bltLifetime = 1.6f;
  Gun_Attack& spray = AddAutoGun(body, root, "SprayGun", {0, -0.6f, -0.2f},
                                 {.barrels = 5, .spread = 14, .damage = 350, .bullet = 80103, .speed = 6});
  // Only the gun components are disabled here, not their objects; phase 1 counts as firing when
  // each gun in this list is enabled.
  for (Gun_Attack* gun : {&shells, &spray}) {
    gun->SetEnabled(false);
    director.allClass1Guns.emplace_back(gun);
  }
  // The burst refers to both guns, so they must exist first. The fragments have their own speed,
  // lifetime and damage: at speed 5 for 3 s they reach 15 units, much farther than the shells that
  // release them.
  auto& burst = body.AddComponent<MB6_GunBurst>();
  burst.gunEvent = shells;
  burst.gunAction = spray;
  burst.gunType = 1;
  burst.numberFragment = 8;
  burst.idFragment = 80211;
  burst.bltSpeed = 5;
  burst.bulletLifetime = 3;
  burst.damage = 350;
  burst.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);

  // An object around the gun lets the director switch it as a whole with SetActive, unlike the
  // phase-1 guns, which are switched by their enabled flag.
  GameObject& sine = SceneParts::Child("SineGun", body);
  AddAutoGun(sine, root, "Gun", {0, -1.2f, -0.2f},
             {.barrels = 3, .spread = 25, .damage = 350, .bullet = 80100, .speed = 4});
  sine.SetActive(false);
  director.gunSine = sine;

  // Phase 2: a turning ring of points, each carrying a child.
  GameObject& ring = SceneParts::Child("Ring", root, {0, 0, -0.3f});
  ring.AddComponent<Rotate>().speedRotate = kRingSpin;
  for (int i = 0; i < kRingChildren; ++i) {
    // The points are spread evenly over a full turn: i = 0 lies at (2.2, 0), i = 1 at 60 degrees,
    // about (1.1, 1.91).
    const float a = static_cast<float>(M_PI) * 2 * static_cast<float>(i) / kRingChildren;
    GameObject& point =
        SceneParts::Child("Point" + std::to_string(i), ring, {kRingRadius * std::cos(a), kRingRadius * std::sin(a), 0});
    // At zero offset from its point, the child is carried round as the ring turns. The children
    // are not handed to the director one by one; it is given the ring.
    AddChild(point, "Child", Vector3::zero(), false);
  }
  ring.SetActive(false);
  director.parentChildDfPoints = ring;
  root.AddComponent<Enemy_Controller>();
}
