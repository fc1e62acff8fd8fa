/*
 * Assembles mini-boss 5: a root with its own hit points, a spinning body, two rings, two circles
 * of children, a centre gun and two plasma beams. Most of it starts hidden, shrunk or switched
 * off, and the director opens it phase by phase. What hangs from the root stays clear of the
 * body's spin, while the centre gun is under the body and turns with it. The children's lists are
 * matched by index, so each pass of a loop must add to all of them.
 */
#include "game/mini_bosses/templates/MiniBoss5Template.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/boss_weapons/Boss_PlasmaBeam.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/mini_bosses/mb5/MB5_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"
#include "game/ui/effects/Rotate.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kNumber = 5;
constexpr float kHealth = 80000;
constexpr float kRingSprite = 2.4f;  // so the grown rings pass through the children's places
// The children's places lie on these circles around the boss, four on the inner and six on the
// outer.
constexpr float kInnerRadius = 1.6f, kOuterRadius = 2.4f;
constexpr int kInnerChildren = 4, kOuterChildren = 6;
constexpr int kRingOrder = 8, kChildOrder = 10;
constexpr float kBeamDamage = 350;

// `offset` is a share of one step. With 4 places and 0.5, place 0 lies at 45 degrees, about (1.13,
// 1.13) for radius 1.6; with 6 places and 0, place 0 lies at (2.4, 0) and the next 60 degrees on.
// `count` must not be 0.
Vector3 OnCircle(float radius, int i, int count, float offset) {
  const float a = static_cast<float>(M_PI) * 2 * (static_cast<float>(i) + offset) / static_cast<float>(count);
  return {radius * std::cos(a), radius * std::sin(a), -0.2f};
}

engine::Ref<engine::Transform> AddRing(GameObject& root, const std::string& name) {
  GameObject& ring = SceneParts::Child(name, root, {0, 0, 0.1f});
  SceneParts::Sprite(ring, "Boss_Mini05_" + name, {kRingSprite, kRingSprite}, kRingOrder);
  // Zero width and height keep the ring unseen until the director grows it.
  ring.transform().SetLocalScale({0, 0, 1});
  return ring.transform();
}

// A child drawn in at the centre, its hit box off: a hit on it hurts `owner`, or nothing
// (the shot is only stopped) without one.
GameObject& AddChild(GameObject& parent, const std::string& name, engine::Transform* owner) {
  GameObject& child = SceneParts::Child(name, parent, {0, 0, -0.2f});
  // The sprite name stops at the underscore, so "Child1_0" to "Child1_3" all use
  // "Boss_Mini05_Child1". A name with no underscore would be used whole.
  SceneParts::Sprite(child, "Boss_Mini05_" + name.substr(0, name.find('_')), {0.7f, 0.7f}, kChildOrder);
  child.SetLayer(PhysicsLayers::enemyHitBoxes);
  auto& box = child.AddComponent<engine::CircleCollider2D>();
  box.SetRadius(0.35f);
  box.SetIsTrigger(true);
  box.SetEnabled(false);
  child.AddComponent<Obj_Collider>().rootTransform = owner ? owner : &child.transform();
  return child;
}

// `body` is just the parent. The caller passes the root, so the beams do not turn with the
// spinning body.
engine::Ref<Boss_PlasmaBeam> AddPlasmaBeam(GameObject& body, const std::string& name, float x) {
  GameObject& origin = SceneParts::Child(name, body, {x, -1, -0.3f});
  origin.transform().SetLocalEulerAngles({0, 0, 180});  // the beam reaches down the field
  // Added before the line and the guides, whose lengths are read from its size.
  auto& beam = origin.AddComponent<Boss_PlasmaBeam>();
  auto& line = origin.AddComponent<engine::LineRenderer>();
  // In local space the line follows its origin: the end point at +y comes out below the boss
  // because of the half turn above.
  line.SetUseWorldSpace(false);
  line.SetPositionCount(2);
  line.SetPosition(0, Vector3::zero());
  line.SetPosition(1, {0, beam.size.y, 0});
  line.SetStartWidth(0.04f);
  line.SetEndWidth(0.04f);
  line.SetEnabled(false);
  beam.laser = line;
  beam.plasmaPoint = origin.transform();
  // The fifth character, '1' or '2', decides which of the beam's two guide references is filled,
  // so the names must keep this form.
  for (const char* guide : {"Line1", "Line2"}) {
    GameObject& lineObject = SceneParts::Child(guide, origin);
    SceneParts::Sprite(lineObject, "Boss_Mini05_Guide", {0.05f, beam.size.y}, kChildOrder);
    (guide[4] == '1' ? beam.line1 : beam.line2) = lineObject.transform();
  }
  beam.damage = kBeamDamage;
  beam.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  return engine::Ref<Boss_PlasmaBeam>(&beam);
}

}  // namespace

void BuildMiniBoss5(GameObject& root) {
  auto& director = root.AddComponent<MB5_Director>();
  const BossRoot boss = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini05_Body", {2.6f, 2.6f});
  // Puts the 80000 hit points on the root itself; the collider it returns is the one the director
  // switches on once the rings have grown.
  director.mainCol = MakeOwnHitPointPart(root, kHealth, 1.1f);

  // Dereferenced without a check, so the component must already be on the root by now.
  auto& movement = *root.GetComponent<Enemy_Movement>();
  movement.driftWhenPlaced = false;  // its director moves it
  movement.listSpeeds = {0};
  director.moveParent = root.transform();
  // Only the body spins; 360 is the starting value, which the director changes later.
  auto& spin = boss.body.AddComponent<Rotate>();
  spin.speedRotate = 360;
  director.bodyRotate = spin;

  director.circle1 = AddRing(root, "Ring1");
  director.circle2 = AddRing(root, "Ring2");
  // One parent for all children and their places: switching it off hides both circles at once, and
  // local positions of children, places and centre can be compared directly.
  GameObject& children = SceneParts::Child("Children", root);
  director.parentChilds = children;
  director.centerPoint = SceneParts::Child("Centre", children).transform();
  // Index i means the same child in class1Points, class1Childs and class1ChildsHp. The half step
  // of offset sets the four places on the diagonals.
  for (int i = 0; i < kInnerChildren; ++i) {
    director.class1Points.push_back(
        SceneParts::Child("Point1_" + std::to_string(i), children, OnCircle(kInnerRadius, i, kInnerChildren, 0.5f))
            .transform());
    // With the root as owner, a hit on an inner child costs the boss hit points.
    GameObject& child = AddChild(children, "Child1_" + std::to_string(i), &root.transform());
    // The gun is built disabled and is expected to run only once the child is out.
    AddAutoGun(child, root, "Gun", Vector3::zero(), {.barrels = 1, .damage = 350, .bullet = 80101, .speed = 5})
        .SetEnabled(false);
    director.class1Childs.push_back(child.transform());
    // An empty entry keeps this list as long as the others.
    director.class1ChildsHp.emplace_back();
  }
  for (int i = 0; i < kOuterChildren; ++i) {
    director.class2Points.push_back(
        SceneParts::Child("Point2_" + std::to_string(i), children, OnCircle(kOuterRadius, i, kOuterChildren, 0))
            .transform());
    // No owner is given, so an outer child stops shots without hurting the boss.
    GameObject& child = AddChild(children, "Child2_" + std::to_string(i), nullptr);
    GameObject& shield = SceneParts::Child("Shield", child, {0, 0, -0.1f});
    SceneParts::Sprite(shield, "Boss_Mini05_Shield", {0.9f, 0.9f}, kChildOrder + 1);
    // The shield stays down until the child has gone out to its place.
    shield.SetActive(false);
    director.class2Childs.push_back(child.transform());
    director.class2Shields.push_back(shield.transform());
    director.class2ChildsHp.emplace_back();
  }

  GameObject& centreGun = SceneParts::Child("CentreGun", boss.body);
  AddAutoGun(centreGun, root, "Gun", {0, -0.8f, -0.3f}, {.barrels = 5, .spread = 18, .damage = 350, .bullet = 80102});
  // Off until the body becomes hittable; its death switches it off again.
  centreGun.SetActive(false);
  director.class0Gun1 = centreGun;
  director.allPlasmaBeams = {AddPlasmaBeam(root, "Beam_L", -0.9f), AddPlasmaBeam(root, "Beam_R", 0.9f)};
  root.AddComponent<Enemy_Controller>();
}
