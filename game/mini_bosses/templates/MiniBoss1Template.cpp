#include "game/mini_bosses/templates/MiniBoss1Template.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"
#include "game/mini_bosses/mb1/MiniBoss1_Events.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

using engine::GameObject;
using engine::Vector3;
using Parts = std::vector<engine::Ref<GameObject>>;

namespace {

constexpr float kLaserWidth = 0.5f;
constexpr int kNumber = 1;
constexpr float kTurnHealth = 60000;  // shared by the parts of a turn
constexpr int kGunOrder = 11;

// A gun part: an enemy of its own whose hit box (on its first child) waits for its turn.
Parts AddTurn(GameObject& body, int turn, std::initializer_list<Vector3> places) {
  Parts parts;
  const float health = kTurnHealth / static_cast<float>(places.size());
  for (const Vector3& at : places) {
    GameObject& part = SceneParts::Child("Gun" + std::to_string(turn) + "_" + std::to_string(parts.size()), body, at);
    const EnemyCore core = AddEnemyCore(part, {.sprite = "Boss_Mini01_Gun",
                                               .size = 0.9f,
                                               .hitBox = 0.8f,
                                               .health = health,
                                               .speeds = {0},
                                               .order = kGunOrder,
                                               .explosion = 91002,
                                               .hitBoxOnBody = true});
    core.movement.isTurret = false;
    core.body.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    AddSyncGun(core.root, core.root, {.barrels = turn, .damage = 450});
    parts.emplace_back(&part);
  }
  return parts;
}

}  // namespace

void BuildMiniBoss1(GameObject& root) {
  auto& director = root.AddComponent<MiniBoss1_Director>();
  const BossRoot boss = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini01_Body", {3.4f, 3});
  GameObject& body = boss.body;
  auto& animator = body.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/MiniBosses/MB01/MB01");
  director.bossAnimator = animator;
  director.eventScript = body.AddComponent<MiniBoss1_Events>();
  director.allGunCanHitTurn1 = AddTurn(body, 1, {{-1.3f, -0.6f, -0.1f}, {1.3f, -0.6f, -0.1f},
                                                 {-0.6f, -1.1f, -0.1f}, {0.6f, -1.1f, -0.1f}});
  director.allGunCanHitTurn2 = AddTurn(body, 2, {{-0.9f, -0.9f, -0.1f}, {0.9f, -0.9f, -0.1f}, {0, -1.3f, -0.1f}});
  director.laserGuns = {AddLaserGun(body, "LaserGun_L", {-1.7f, -1.0f, -0.1f}, kLaserWidth),
                        AddLaserGun(body, "LaserGun_R", {1.7f, -1.0f, -0.1f}, kLaserWidth)};
  root.AddComponent<Enemy_Controller>();
}
