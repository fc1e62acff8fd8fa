/*
 * Builds mini-boss 14: the path frame gives the body and its part, the muzzles go on the body, and
 * two pods with a gun and a small loop each go on the root. The director receives them all and
 * later moves the pods and switches their guns on.
 */
#include "game/mini_bosses/templates/MiniBoss14Template.h"

#include "engine/core/GameObject.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/mini_bosses/mb14/MB14_Animations.h"
#include "game/mini_bosses/mb14/MB14_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"

using engine::GameObject;

void BuildMiniBoss14(GameObject& root) {
  constexpr int kNumber = 14;
  auto& director = root.AddComponent<MB14_Director>();
  GameObject& body = AddPathFrame<MB14_Animations>(root, director, kNumber, {3.2f, 2.6f}, 1.5f, {0, 0, -0.1f});
  director.path = UpperLoop(4, 2, 5);  // |x| <= 4, y 3 to 7
  director.allColliders = AddBodyHitBoxFor(body, {2.8f, 2}, *director.parentHealth);
  director.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  director.pointAttack1 = AddMuzzles(body, "BombPoint", {{{-1, -1.2f, 0}, 170}, {{1, -1.2f, 0}, 190}});
  director.pointAttack2 = AddMuzzle(body, "ShotPoint", {0, -1.4f, 0}, 180);
  director.pointAttack3 = AddMuzzle(body, "FanPoint", {0, -1.2f, 0}, 180);
  for (float side : {-1.f, 1.f}) {
    // The pods are children of the root, so a turn of the body alone leaves them where they are.
    GameObject& pod = SceneParts::Child(side < 0 ? "PodL" : "PodR", root, {side * 2, 0, 0});
    SceneParts::Sprite(pod, "Boss_Mini14_Pod", {0.9f, 0.9f}, kMiniBossGunOrder);
    Gun_Attack& gun = AddAutoGun(pod, root, "Gun", {0, -0.3f, 0}, {.barrels = 2, .damage = 350, .firstDelay = 0.5f});
    gun.SetEnabled(false);  // on once its pod is on its path
    // The three pod lists share an index, 0 for the left pod and 1 for the right, so they have to
    // grow together.
    director.allChilds.push_back(pod.transform());
    // Radius 1 about x -2.5 or 2.5 and y 2: the right pod's loop spans x 1.5 to 3.5 and y 1 to 3.
    director.allChildPaths.push_back(UpperLoop(1, 1, 2, side * 2.5f));
    director.allChildGunAttacks.emplace_back(&gun);
  }
  root.AddComponent<Enemy_Controller>();
}
