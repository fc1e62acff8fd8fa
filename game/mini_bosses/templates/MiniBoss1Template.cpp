/*
 * Assembles mini-boss 1: the director sits on the root, while the animator and its events
 * component share the body. Both gun turns and the lasers are children of the body too, so they
 * move with its clips. The director reaches them all through the references and lists filled here.
 */
#include "game/mini_bosses/templates/MiniBoss1Template.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"
#include "game/mini_bosses/mb1/MiniBoss1_Events.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kLaserWidth = 0.5f;
// Feeds both the pool id and the two gun turns, so they cannot drift apart.
constexpr int kNumber = 1;

}  // namespace

void BuildMiniBoss1(GameObject& root) {
  auto& director = root.AddComponent<MiniBoss1_Director>();
  const BossRoot boss = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini01_Body", {3.4f, 3});
  GameObject& body = boss.body;
  auto& animator = body.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/MiniBosses/MB01/MB01");
  director.bossAnimator = animator;
  director.eventScript = body.AddComponent<MiniBoss1_Events>();
  // Two mirrored pairs, the outer one first. The director's count of parts left starts from this
  // list's size, so adding a part here lengthens the turn.
  director.allGunCanHitTurn1 = AddGunTurn(
      body, kNumber, 1, {{-1.3f, -0.6f, -0.1f}, {1.3f, -0.6f, -0.1f}, {-0.6f, -1.1f, -0.1f}, {0.6f, -1.1f, -0.1f}}, {});
  director.allGunCanHitTurn2 =
      AddGunTurn(body, kNumber, 2, {{-0.9f, -0.9f, -0.1f}, {0.9f, -0.9f, -0.1f}, {0, -1.3f, -0.1f}}, {});
  director.laserGuns = {AddLaserGun(body, "LaserGun_L", {-1.7f, -1.0f, -0.1f}, kLaserWidth),
                        AddLaserGun(body, "LaserGun_R", {1.7f, -1.0f, -0.1f}, kLaserWidth)};
  root.AddComponent<Enemy_Controller>();
}
