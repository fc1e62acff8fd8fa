/*
 * Assembles mini-boss 4: an animated body with one turn of gun parts and two side guns, three
 * tails, and three groups of anchor points. Tails and points are children of the root, not of the
 * body. Tail i belongs to point i of whichever group the director has chosen, so the order in
 * which both are added matters.
 */
#include "game/mini_bosses/templates/MiniBoss4Template.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/mini_bosses/mb4/MB4_Animation.h"
#include "game/mini_bosses/mb4/MB4_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The number sets the pool id and is handed to the gun parts and side guns.
constexpr int kNumber = 4;
constexpr int kTails = 3;
constexpr float kTailHealth = 8000;
constexpr int kTailOrder = 8;

// Anchor groups below the body: tail i leaves point i of a group, pointing down the field.
constexpr float kGroupAngles[][kTails] = {{200, 180, 160}, {190, 180, 170}, {165, 180, 195}};
// Shared by the tails and by the points of each group, so a tail starts out exactly on its anchor,
// whichever group is in use.
constexpr float kAnchorX[kTails] = {-1.6f, 0, 1.6f};

// Builds one tail with its look as child 0 and its breakable part as child 1. The part is reached
// by that index, so a new child must go after these two. `index` picks the anchor and must stay
// below kTails.
GameObject& AddTail(GameObject& root, int index) {
  GameObject& tail = SceneParts::Child("Tail" + std::to_string(index), root, {kAnchorX[index], -1, 0});
  SceneParts::Sprite(SceneParts::Child("Look", tail, {0, -1.6f, 0}), "Boss_Mini04_Tail", {0.6f, 3.6f}, kTailOrder);
  // Child 1: the tail's own part, out only during a tail attack.
  GameObject& part = SceneParts::Child("TailPart", tail, {0, -3.2f, -0.1f});
  // Speed 0 keeps the part from moving by itself; it travels as a child of the tail.
  const EnemyCore core = AddEnemyCore(part, {.sprite = "Boss_Mini04_TailTip",
                                             .size = 0.7f,
                                             .hitBox = 0.7f,
                                             .health = kTailHealth,
                                             .speeds = {0},
                                             .order = kTailOrder + 1,
                                             .explosion = 91002});
  // `core` is const, but its movement member refers to the component, so this write reaches the
  // part.
  core.movement.isTurret = false;
  part.SetActive(false);
  return tail;
}

}  // namespace

void BuildMiniBoss4(GameObject& root) {
  auto& director = root.AddComponent<MB4_Director>();
  const BossRoot boss = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini04_Body", {3.4f, 2.8f});
  GameObject& body = boss.body;
  auto& animator = body.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/MiniBosses/MB04/MB04");
  director.anim = animator;
  director.animScript = body.AddComponent<MB4_Animation>();
  // Switched off at first; the turn comes out once the warning is over.
  director.allGunCanHitTurn1 = AddGunTurn(
      body, kNumber, 1, {{-1.1f, -0.7f, -0.1f}, {1.1f, -0.7f, -0.1f}, {0, -1.2f, -0.1f}}, {.activeAtFirst = false});
  director.allGunHideTurn1 = AddSideGuns(body, root, kNumber, -0.3f);
  // Added in order, so a tail's index in allTails is also its point's index.
  for (int i = 0; i < kTails; ++i) director.allTails.emplace_back(&AddTail(root, i));
  // The groups are looked up by position, GetChild(group) and then GetChild(tail), so nothing else
  // may be added between them. Names play no part in that lookup.
  GameObject& groups = SceneParts::Child("TailPoints", root);
  // The 3 is the number of rows in kGroupAngles; a new row needs this bound raised too.
  for (int g = 0; g < 3; ++g) {
    GameObject& group = SceneParts::Child("Group" + std::to_string(g), groups);
    for (int i = 0; i < kTails; ++i) {
      GameObject& point = SceneParts::Child("Point" + std::to_string(i), group, {kAnchorX[i], -1, 0});
      // For example, group 0 gives its points 200, 180 and 160 degrees: the middle tail goes
      // straight down and the outer two lean 20 degrees off it.
      point.transform().SetLocalEulerAngles({0, 0, kGroupAngles[g][i]});
    }
  }
  director.parentPoints = groups.transform();
  director.dieFxPoint = body.transform();
  root.AddComponent<Enemy_Controller>();
}
