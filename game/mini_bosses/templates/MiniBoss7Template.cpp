/*
 * Assembles mini-boss 7: a shared helper makes the frame with its core part and animations, then
 * the director is given its path and guns.
 */
#include "game/mini_bosses/templates/MiniBoss7Template.h"

#include "engine/core/GameObject.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/mini_bosses/mb7/MB7_Animations.h"
#include "game/mini_bosses/mb7/MB7_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"

using engine::GameObject;

namespace {

constexpr int kNumber = 7;

}  // namespace

void BuildMiniBoss7(GameObject& root) {
  auto& director = root.AddComponent<MB7_Director>();
  GameObject& body = AddPathFrame<MB7_Animations>(root, director, kNumber, {3.4f, 3}, 1.5f, {0, 0.2f, -0.1f});
  // The loop starts at its left end, (-3.5, 5.5), where the entry flight arrives; moving the path
  // changes how long that flight lasts.
  director.path = UpperLoop(3.5f, 1.5f, 5.5f);  // |x| <= 3.5, y 4 to 7
  director.allGunAttacks1 = AddGunBank(
      body, root, "BankGun", {{-1.4f, -1.1f, -0.2f}, {-0.7f, -1.1f, -0.2f}, {0.7f, -1.1f, -0.2f}, {1.4f, -1.1f, -0.2f}},
      {.barrels = 2, .spread = 16, .damage = 350, .bullet = 80103, .speed = 6});
  director.gunBigCenter =
      AddBigGun(body, root, "BigGun", {0, -1.4f, -0.2f}, {.damage = 600, .bullet = 80021, .speed = 8});
  root.AddComponent<Enemy_Controller>();
}
