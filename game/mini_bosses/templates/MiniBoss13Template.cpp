/*
 * Builds mini-boss 13 and the three boomerangs it uses. The mini-boss gets its frame, hit box,
 * guns and muzzles, plus arcs sampled into points for the wave to follow. The boomerangs are
 * separate pooled objects made by one shared helper, and they meet the director through their ids.
 */
#include "game/mini_bosses/templates/MiniBoss13Template.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/mini_bosses/frame/ContactHit.h"
#include "game/mini_bosses/mb13/MB13_Animations.h"
#include "game/mini_bosses/mb13/MB13_Boomerang.h"
#include "game/mini_bosses/mb13/MB13_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"

using engine::GameObject;

namespace {

// A boomerang's arc: from above its launch side (`side` -1 left, 1 right) out to that side and
// `depth` down the field, round the bottom and back up to where it began.
SampledPath Arc(float side, float depth) {
  constexpr int kPoints = 40;
  constexpr float kTop = 4, kHalfWidth = 2.6f;
  std::vector<engine::Vector2> points;
  for (int i = 0; i <= kPoints; ++i) {
    // The angle makes a full turn over 41 points, so the last point meets the first. For side 1
    // and depth 5 the path goes through (1.2, 4), (3.8, 1.5), (1.2, -1) and (-1.4, 1.5), then back
    // to (1.2, 4).
    const float a = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / kPoints;
    points.push_back({side * (1.2f + kHalfWidth * std::sin(a)), kTop - depth / 2 * (1 - std::cos(a))});
  }
  return SampledPath(std::move(points));
}

// The three boomerangs differ in id and flight alone. The collider is a trigger 0.8 across, a
// little inside the 0.9 sprite, and ContactHit is limited to the ship's hit boxes.
void BuildBoomerang(GameObject& root, int id, MB13_Boomerang::Flight flight) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Sub_Object>();
  root.SetLayer(PhysicsLayers::enemyBullets);
  SceneParts::Sprite(root, "Fx_Boomerang", {0.9f, 0.9f}, 20);
  auto& box = root.AddComponent<engine::CircleCollider2D>();
  box.SetRadius(0.4f);
  box.SetIsTrigger(true);
  root.AddComponent<MB13_Boomerang>().flight = flight;
  root.AddComponent<ContactHit>().layerMask = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
}

}  // namespace

void BuildMiniBoss13(GameObject& root) {
  constexpr int kNumber = 13;
  auto& director = root.AddComponent<MB13_Director>();
  GameObject& body = AddPathFrame<MB13_Animations>(root, director, kNumber, {3.2f, 2.8f}, 1.5f, {0, 0, -0.1f});
  director.path = UpperLoop(4, 2, 5);  // |x| <= 4, y 3 to 7
  // Needs parentHealth, which AddPathFrame has filled in by now, so the two calls cannot be
  // swapped.
  director.allColliders = AddBodyHitBoxFor(body, {2.8f, 2.2f}, *director.parentHealth);
  director.allGunAttacks = AddSideGuns(body, root, kNumber, -0.4f);
  director.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  director.pointAttack1 = AddMuzzles(body, "FanPoint", {{{-0.9f, -1.3f, 0}, 180}, {{0.9f, -1.3f, 0}, 180}});
  director.pointAttack1Fast = AddMuzzles(body, "LaunchPoint", {{{-1.5f, -0.6f, 0}, 0}, {{1.5f, -0.6f, 0}, 0}});
  director.pointAttack2 = AddMuzzles(body, "SprayPoint", {{{0, -1.4f, 0}, 180}});
  // The sides go left, right, left, in step with the alternating launch points. Depth 5 turns at y
  // 4 - 5 = -1, depth 8 at y 4 - 8 = -4.
  director.allPathBoomerang = {Arc(-1, 5), Arc(1, 5), Arc(-1, 8)};
  root.AddComponent<Enemy_Controller>();
}

// The ids are the director's own constants, so what it spawns and what is built here stay in step.
void BuildMiniBoss13Boomerang(GameObject& root) {
  BuildBoomerang(root, MB13_Director::kBoomerang, MB13_Boomerang::Flight::Carried);
}
void BuildMiniBoss13FallingBoomerang(GameObject& root) {
  BuildBoomerang(root, MB13_Director::kFallingBoomerang, MB13_Boomerang::Flight::Falls);
}
void BuildMiniBoss13RunningBoomerang(GameObject& root) {
  BuildBoomerang(root, MB13_Director::kRunningBoomerang, MB13_Boomerang::Flight::OutAndBack);
}
