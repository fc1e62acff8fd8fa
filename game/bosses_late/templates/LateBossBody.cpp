/*
 * Supplies the shared steps from which the late boss templates are put together. A template adds
 * its director and bridge to the root, calls AddLateBossFrame, hangs parts and muzzles on the
 * result, and finishes with WireFrame. Health lives in inactive child enemies, while hits arrive
 * at a box on the body whose adapter names the part to hurt. The helpers return references to what
 * they create, so the template can store them on its director.
 */
#include "game/bosses_late/templates/LateBossBody.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bosses_late/frame/LateBossDirector.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/boss_weapons/Boss_BodyPhysics.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/enemies/health/Enemy_Physics.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"

using engine::GameObject;

namespace {

// Shown parts use the body order plus one, 10, which leaves them just under the cores of the
// hit-point parts at 11.
constexpr int kBodyOrder = 9, kPartOrder = 11;

// Pads to two digits, so 7 gives "07" and 12 gives "12". The buffer holds seven characters and the
// terminator; snprintf would cut anything longer.
std::string TwoDigits(int number) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

}  // namespace

std::string LateBossTemplatePath(int number) { return "PoolingObjects/Bosses/Boss" + TwoDigits(number); }

// A clipsOf of 0 means the boss's own number. For number 13 with clipsOf 12, the pool id and
// sprite belong to 13 and the controller is "Anim/Bosses/Boss12/Boss12".
LateBossFrame AddLateBossFrame(GameObject& root, int number, engine::Vector2 bodySize, int clipsOf) {
  const BossRoot boss = AddBossRoot(root, LateBossPoolId(number), "Boss" + TwoDigits(number) + "_Body", bodySize);
  GameObject& body = boss.body;
  // The body hurts the ship that flies into it, the charge included.
  body.AddComponent<Boss_BodyPhysics>().layerMask = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  auto& animator = root.AddComponent<engine::anim::Animator>();
  const std::string clips = TwoDigits(clipsOf ? clipsOf : number);
  animator.SetController("Anim/Bosses/Boss" + clips + "/Boss" + clips);
  // The struct holds plain references, so it is meant for use during the build and must not
  // outlive the boss.
  return {root, body, animator, boss.destroy};
}

// Call it once, at the end of a template: each call adds another Enemy_Controller to the root.
void WireFrame(LateBossDirector& director, const LateBossFrame& frame) {
  director.animatorParent = frame.animator;
  director.parentDestroy = frame.destroy;
  director.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  // The hub comes last, so the director and its bridge are there when it first looks.
  frame.root.AddComponent<Enemy_Controller>();
}

Obj_Collider& AddBodyHitBox(GameObject& body, engine::Vector2 size, GameObject& firstPart) {
  GameObject& box = SceneParts::Child("HitBox", body);
  box.SetLayer(PhysicsLayers::enemyHitBoxes);
  auto& collider = box.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(size);
  collider.SetIsTrigger(true);
  collider.SetEnabled(false);  // switched on once the boss has come in
  auto& adapter = box.AddComponent<Obj_Collider>();
  // Decides which part takes the hits. Pointing it at another part's transform moves the damage
  // there without touching the collider.
  adapter.rootTransform = firstPart.transform();
  return adapter;
}

// The part is a complete enemy of its own, but it comes back inactive and with its collider off. A
// caller that wants it hit directly has to undo the collider settings, as boss 15 does for its
// lantern.
engine::Ref<GameObject> AddHpPart(GameObject& boss, const std::string& name, float health, engine::Vector3 at) {
  GameObject& part = SceneParts::Child(name, boss, at);
  const EnemyCore core = AddEnemyCore(part, {.sprite = "Boss_Core",
                                             .size = 0.8f,
                                             .hitBox = 0.6f,
                                             .health = health,
                                             .speeds = {0},
                                             .order = kPartOrder,
                                             .explosion = 91002});
  core.movement.isTurret = false;
  // Hit through the body's hit boxes only.
  part.GetComponent<Enemy_Physics>()->autoCacheColliders = false;
  part.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  part.SetActive(false);
  return engine::Ref<GameObject>(&part);
}

engine::Ref<engine::Transform> AddMuzzle(GameObject& parent, const std::string& name, engine::Vector3 at, float angle) {
  GameObject& muzzle = SceneParts::Child(name, parent, at);
  // The angle is local, so any turn of the parent is added to it.
  muzzle.transform().SetLocalEulerAngles({0, 0, angle});
  return muzzle.transform();
}

std::vector<engine::Ref<engine::Transform>> AddMuzzles(
    GameObject& parent, const std::string& name, std::initializer_list<std::pair<engine::Vector3, float>> muzzles) {
  // The list doubles as the counter: its size before each insertion is the number in the name, so
  // the first muzzle ends in 0.
  std::vector<engine::Ref<engine::Transform>> placed;
  for (const auto& [at, angle] : muzzles)
    placed.push_back(AddMuzzle(parent, name + std::to_string(placed.size()), at, angle));
  return placed;
}

engine::Ref<engine::Transform> AddFanMuzzles(GameObject& parent, const std::string& name, engine::Vector3 at,
                                             float centre, int count, float step) {
  GameObject& group = SceneParts::Child(name, parent, at);
  // Half the total spread is taken off the centre. Centre 190, count 3 and step 10 start at 180
  // and go on to 190 and 200; a count of 1 gives just the centre, and a count of 0 leaves an empty
  // group.
  const float first = centre - step * static_cast<float>(count - 1) / 2;
  // The muzzles share the group's position and differ only in angle, so moving the group moves the
  // whole fan.
  for (int i = 0; i < count; ++i)
    AddMuzzle(group, "Muzzle" + std::to_string(i), engine::Vector3::zero(), first + step * static_cast<float>(i));
  return group.transform();
}

// The part name serves as both child name and sprite suffix: number 17 with "Hand_L" needs the
// sprite "Boss17_Hand_L".
GameObject& AddShownPart(GameObject& parent, int number, const std::string& part, engine::Vector3 at,
                         engine::Vector2 size) {
  GameObject& shown = SceneParts::Child(part, parent, at);
  SceneParts::Sprite(shown, "Boss" + TwoDigits(number) + "_" + part, size, kBodyOrder + 1);
  return shown;
}
