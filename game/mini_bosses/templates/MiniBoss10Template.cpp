/*
 * Puts mini-boss 10 together on the given root; the director comes first because the path frame
 * and the later steps fill in its fields.
 */
#include "game/mini_bosses/templates/MiniBoss10Template.h"

#include "engine/core/GameObject.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/mini_bosses/mb10/MB10_Animations.h"
#include "game/mini_bosses/mb10/MB10_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"

void BuildMiniBoss10(engine::GameObject& root) {
  constexpr int kNumber = 10;
  auto& director = root.AddComponent<MB10_Director>();
  engine::GameObject& body = AddPathFrame<MB10_Animations>(root, director, kNumber, {3, 2.6f}, 1.5f, {0, 0, -0.1f});
  // Half-width 4, half-height 2, middle at y 5: 5 - 2 = 3 and 5 + 2 = 7.
  director.path = UpperLoop(4, 2, 5);  // |x| <= 4, y 3 to 7
  director.allGunAttacks = AddSideGuns(body, root, kNumber, -0.4f);
  root.AddComponent<Enemy_Controller>();
}
