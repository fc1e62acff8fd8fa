#include "game/mini_bosses/templates/MiniBoss10Template.h"

#include "engine/core/GameObject.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/mini_bosses/mb10/MB10_Animations.h"
#include "game/mini_bosses/mb10/MB10_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"

void BuildMiniBoss10(engine::GameObject& root) {
  constexpr int kNumber = 10;
  auto& director = root.AddComponent<MB10_Director>();
  engine::GameObject& body = AddPathMiniBoss(root, director, kNumber, {3, 2.6f});
  director.animEvents = body.AddComponent<MB10_Animations>();
  director.allGunAttacks = AddSideGuns(body, root, kNumber, -0.4f);
  root.AddComponent<Enemy_Controller>();
}
