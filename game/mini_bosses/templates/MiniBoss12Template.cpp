/*
 * Builds mini-boss 12 step by step and not through the path frame, as it has two parts and gets no
 * path. The director receives the animator, the aim, the movement, both parts and the punch, throw
 * and wall points.
 */
#include "game/mini_bosses/templates/MiniBoss12Template.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/mini_bosses/mb12/MB12_Animations.h"
#include "game/mini_bosses/mb12/MB12_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

using engine::GameObject;

void BuildMiniBoss12(GameObject& root) {
  constexpr int kNumber = 12;
  auto& director = root.AddComponent<MB12_Director>();
  GameObject& body = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini12_Body", {3.6f, 3}).body;
  auto& animator = body.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/MiniBosses/MB12/MB12");
  director.animatorParent = animator;
  director.animEvents = body.AddComponent<MB12_Animations>();
  auto& aim = body.AddComponent<Enemy_LookAtPlayer>();
  // The body is what the aim turns; whatever hangs on the root keeps its direction.
  aim.parentRotate = body.transform();
  director.lookatPlayer = aim;
  // Looked up and not added here, so it has to be on the root by this point.
  director.moveScript = root.GetComponent<Enemy_Movement>();
  // The order is that of the phases: the part with 40000 is fought first as index 0, then the one
  // with 60000 as index 1.
  director.allHpParents = {AddCorePart(body, kNumber, 40000, {0, 0, -0.1f}, 2),
                           AddCorePart(body, kNumber, 60000, {0, 0, -0.1f}, 2)};
  director.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  // Left comes first in the point lists, as index 0.
  director.punchPoints = {AddMuzzle(body, "PunchL", {-1.3f, -1.4f, 0}, 180),
                          AddMuzzle(body, "PunchR", {1.3f, -1.4f, 0}, 180)};
  director.throwPoints = {AddMuzzle(body, "ThrowL", {-1.6f, -0.6f, 0}, 15),
                          AddMuzzle(body, "ThrowR", {1.6f, -0.6f, 0}, -15)};
  // The walls stand at the field's sides, apart from the body's turn.
  director.wallPoints = {AddMuzzle(root, "WallL", {-3.4f, -1, 0}, 0), AddMuzzle(root, "WallR", {3.4f, -1, 0}, 0)};
  root.AddComponent<Enemy_Controller>();
}
