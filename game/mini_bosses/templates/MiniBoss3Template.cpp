/*
 * Assembles mini-boss 3: a director on the root, an animated body, a path rig whose aim and
 * movement are passed to the director, and the gun parts. The guns are only built here; the
 * director brings them out when the boss reaches its path.
 */
#include "game/mini_bosses/templates/MiniBoss3Template.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/mini_bosses/mb3/MB3_Animations.h"
#include "game/mini_bosses/mb3/MB3_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kNumber = 3;

}  // namespace

void BuildMiniBoss3(GameObject& root) {
  auto& director = root.AddComponent<MB3_Director>();
  const BossRoot boss = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini03_Body", {3.2f, 2.8f});
  GameObject& body = boss.body;
  body.AddComponent<MB3_Animations>();
  const PathRig rig = AddPathRig(root, body, 1.5f);
  director.lookatPlayer = rig.aim;
  director.moveScript = rig.movement;
  // The arguments work as half width, half height and middle height: 5 - 1 = 4 and 5 + 1 = 6. The
  // fight test expects the loop to start at its left end, (-3.5, 5).
  director.path = UpperLoop(3.5f, 1, 5);  // |x| <= 3.5, y 4 to 6

  // Built switched off, since no part may be out during the warning and the entry.
  director.allGunCanHitTurn1 = AddGunTurn(
      body, kNumber, 1, {{-1.2f, -0.6f, -0.1f}, {1.2f, -0.6f, -0.1f}, {-0.5f, -1.1f, -0.1f}, {0.5f, -1.1f, -0.1f}},
      {.activeAtFirst = false});
  director.allGunHideTurn1 = AddSideGuns(body, root, kNumber, -0.2f);
  root.AddComponent<Enemy_Controller>();
}
