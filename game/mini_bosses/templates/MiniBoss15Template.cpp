/*
 * Assembles mini-boss 15 on an empty root: the director first, then the path frame with its body,
 * then the weapons as children of that body. Each weapon is handed to the director through its
 * lists and references, and nothing is fired or switched here.
 */
#include "game/mini_bosses/templates/MiniBoss15Template.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/mini_bosses/mb15/MB15_Animations.h"
#include "game/mini_bosses/mb15/MB15_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"

using engine::GameObject;

void BuildMiniBoss15(GameObject& root) {
  constexpr int kNumber = 15;
  auto& director = root.AddComponent<MB15_Director>();
  GameObject& body = AddPathFrame<MB15_Animations>(root, director, kNumber, {3.6f, 2.8f}, 1.5f, {0, 0, -0.1f});
  director.path = UpperLoop(4, 2, 5);  // |x| <= 4, y 3 to 7
  // Dereferences director.parentHealth, so it has to stay after AddPathFrame, which is given the
  // director.
  director.allColliders = AddBodyHitBoxFor(body, {3, 2.2f}, *director.parentHealth);
  director.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  director.laserGuns = {AddLaserGun(body, "LaserGun_L", {-0.6f, -1.4f, 0}, 0.5f),
                        AddLaserGun(body, "LaserGun_R", {0.6f, -1.4f, 0}, 0.5f)};
  director.pointAttack1 = AddMuzzle(body, "SprayPoint", {0, -1.2f, 0}, 180);
  // Left first, then right, so index 0 is the left hand in allGunRotate, handGunAuto and
  // handBigGun alike. The side also mirrors the offsets: the hands sit at x -1.8 and 1.8, each
  // heavy muzzle 0.2 further out.
  for (float side : {-1.f, 1.f}) {
    GameObject& hand = SceneParts::Child(side < 0 ? "HandGunL" : "HandGunR", body, {side * 1.8f, -0.8f, -0.1f});
    SceneParts::Sprite(hand, "Boss_Mini15_Gun", {0.8f, 1}, kMiniBossGunOrder);
    auto& mount = hand.AddComponent<Enemy_LookAtPlayer>();
    // The hand turns itself, and both its muzzles turn with it as its children.
    mount.parentRotate = hand.transform();
    director.allGunRotate.emplace_back(&mount);
    director.handGunAuto.push_back(AddMuzzle(hand, "Rapid", {0, -0.5f, 0}, 180));
    director.handBigGun.push_back(AddMuzzle(hand, "Heavy", {side * 0.2f, -0.6f, 0}, 180));
  }
  director.mixGunPoint1 = AddFanMuzzles(body, "MixGun1", {0, -1.3f, 0}, 180, 3, 15);
  // 165 and 195 lie 15 degrees to either side of 180, which points down the field.
  director.allMixGunPoint2 = {AddFanMuzzles(body, "MixGun2L", {-1.2f, -1.2f, 0}, 165, 3, 10),
                              AddFanMuzzles(body, "MixGun2R", {1.2f, -1.2f, 0}, 195, 3, 10)};
  root.AddComponent<Enemy_Controller>();
}
