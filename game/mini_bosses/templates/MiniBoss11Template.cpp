/*
 * Builds mini-boss 11 around its director: the path frame supplies the body, and the muzzle groups
 * and gun animators hung on that body are handed to the director, which finds them by position in
 * its lists.
 */
#include "game/mini_bosses/templates/MiniBoss11Template.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/mini_bosses/mb11/MB11_Animations.h"
#include "game/mini_bosses/mb11/MB11_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"

using engine::GameObject;

void BuildMiniBoss11(GameObject& root) {
  constexpr int kNumber = 11;
  auto& director = root.AddComponent<MB11_Director>();
  GameObject& body = AddPathFrame<MB11_Animations>(root, director, kNumber, {3.4f, 3}, 1.5f, {0, 0, -0.1f});
  director.path = UpperLoop(4, 2, 5);  // |x| <= 4, y 3 to 7
  director.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  for (float x : {-1.4f, 1.4f}) {
    const engine::Ref<engine::Transform> gun =
        AddFanMuzzles(body, x < 0 ? "AutoGunL" : "AutoGunR", {x, -1.3f, 0}, 180, 2, 8);
    auto& animator = gun->gameObject().AddComponent<engine::anim::Animator>();
    animator.SetController("Anim/MiniBosses/MB11/MB11_Gun");
    // A gun's muzzle node and its animator go in at the same index, the left gun at 0 and the
    // right at 1.
    director.allAutoGunPoints.push_back(gun);
    director.gunAnims.emplace_back(&animator);
  }
  // Each pair mirrors about 180: 10 degrees off it for the hands, 20 for the wings, 30 for the
  // rockets.
  director.allHandPoints = AddMuzzles(body, "HandPoint", {{{-0.8f, -1.5f, 0}, 170}, {{0.8f, -1.5f, 0}, 190}});
  director.allWingPoints = AddMuzzles(body, "WingPoint", {{{-1.7f, 0.2f, 0}, 160}, {{1.7f, 0.2f, 0}, 200}});
  director.allRocketPoints = AddMuzzles(body, "RocketPoint", {{{-1, 0.6f, 0}, 150}, {{1, 0.6f, 0}, 210}});
  root.AddComponent<Enemy_Controller>();
}
