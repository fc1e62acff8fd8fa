#include "game/mini_bosses/templates/MiniBoss7Template.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/mini_bosses/mb7/MB7_Animations.h"
#include "game/mini_bosses/mb7/MB7_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

using engine::GameObject;

namespace {

constexpr int kNumber = 7;
constexpr float kBankX[] = {-1.4f, -0.7f, 0.7f, 1.4f};

}  // namespace

void BuildMiniBoss7(GameObject& root) {
  auto& director = root.AddComponent<MB7_Director>();
  const BossRoot boss = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini07_Body", {3.4f, 3});
  GameObject& body = boss.body;
  auto& animator = body.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/MiniBosses/MB07/MB07");
  director.animatorParent = animator;
  director.animEvents = body.AddComponent<MB7_Animations>();
  const PathRig rig = AddPathRig(root, body, 1.5f);
  director.lookatPlayer = rig.aim;
  director.moveScript = rig.movement;
  director.path = UpperLoop(3.5f, 1.5f, 5.5f);  // |x| <= 3.5, y 4 to 7

  director.parentHealth = AddCorePart(body, kNumber, kMiniBossTurnHealth, {0, 0.2f, -0.1f}, 1.4f);
  for (float x : kBankX) {
    GameObject& gun = AddAutoGun(body, root, "BankGun" + std::to_string(director.allGunAttacks1.size()),
                                 {x, -1.1f, -0.2f}, {.barrels = 2, .spread = 16, .damage = 350, .bullet = 80103, .speed = 6})
                          .gameObject();
    gun.SetActive(false);
    director.allGunAttacks1.emplace_back(&gun);
  }
  director.gunBigCenter = AddBigGun(body, root, "BigGun", {0, -1.4f, -0.2f}, {.damage = 600, .bullet = 80021, .speed = 8});
  root.AddComponent<Enemy_Controller>();
}
