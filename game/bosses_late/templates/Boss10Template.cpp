/*
 * Assembles boss 10 and its bullet circle in code. The boss builder adds the director and the
 * event bridge to the root, hangs hands, muzzles and lasers on the body, and hands each to the
 * director, which reads them during the fight. WireFrame then joins the director to the shared
 * frame.
 */
#include "game/bosses_late/templates/Boss10Template.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/bosses_late/boss10/Boss10_AnimationEvents.h"
#include "game/bosses_late/boss10/Boss10_BulletCircle.h"
#include "game/bosses_late/boss10/Boss10_Director.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kLaserWidth = 0.6f;
constexpr int kNumber = 10;
constexpr float kPartHealth[] = {120000, 160000, 200000};

}  // namespace

void BuildBoss10(GameObject& root) {
  auto& director = root.AddComponent<Boss10_Director>();
  auto& events = root.AddComponent<Boss10_AnimationEvents>();
  const LateBossFrame frame = AddLateBossFrame(root, kNumber, {4.6f, 3.4f});
  GameObject& body = frame.body;
  AddShownPart(body, kNumber, "Hand_L", {-1.9f, -0.8f, 0}, {1.3f, 1.6f});
  AddShownPart(body, kNumber, "Hand_R", {1.9f, -0.8f, 0}, {1.3f, 1.6f});

  // Push order is phase order: Part1 with 120000 health is fought first, Part3 with 200000 last.
  // The loop bound, the entries of kPartHealth and countGunCanHit below have to agree.
  for (int i = 0; i < 3; ++i)
    director.allHpParents.push_back(AddHpPart(root, "Part" + std::to_string(i + 1), kPartHealth[i], {0, -0.4f, 0}));
  // Needs the parts built above, since the hit box starts out on the first one; the director
  // points it at the others as parts fall.
  director.allObjColliders = {AddBodyHitBox(body, {3.6f, 2.4f}, *director.allHpParents[0])};
  director.countGunCanHit = 3;
  director.animEvents = events;

  director.barrel1Left = AddMuzzle(body, "Barrel1Left", {-1.9f, -1.6f, 0}, 180);
  director.barrel1Right = AddMuzzle(body, "Barrel1Right", {1.9f, -1.6f, 0}, 180);
  director.circlePoint = AddMuzzle(body, "CirclePoint", {0, -1.6f, 0}, 0);
  // The angles mirror about 180: 165 pairs with 195 and 175 with 185, so the two hands fire
  // symmetrically.
  director.allHandPoints = AddMuzzles(
      body, "HandPoint",
      {{{-1.9f, -1.6f, 0}, 165}, {{-1.2f, -1.7f, 0}, 175}, {{1.2f, -1.7f, 0}, 185}, {{1.9f, -1.6f, 0}, 195}});
  director.allHand8Points =
      AddMuzzles(body, "Hand8Point", {{{-1.9f, -1.6f, 0}, 165}, {{0, -1.8f, 0}, 180}, {{1.9f, -1.6f, 0}, 195}});
  director.allHand9Points = {AddFanMuzzles(body, "Hand9Group0", {-1.9f, -1.6f, 0}, 170, 5, 12),
                             AddFanMuzzles(body, "Hand9Group1", {1.9f, -1.6f, 0}, 190, 5, 12)};
  director.knifeLeft = AddMuzzle(body, "KnifeLeft", {-1.3f, -1.7f, 0}, 170);
  director.knifeRight = AddMuzzle(body, "KnifeRight", {1.3f, -1.7f, 0}, 190);
  director.laserGuns = {AddLaserGun(body, "LaserGun_L", {-1.2f, -1.7f, 0}, kLaserWidth),
                        AddLaserGun(body, "LaserGun_R", {1.2f, -1.7f, 0}, kLaserWidth)};
  director.moveObject = body.transform();
  WireFrame(director, frame);
}

void BuildBoss10BulletCircle(GameObject& root) {
  // The id is the director's own constant, so the pool and the code that asks for the circle
  // cannot drift apart.
  root.AddComponent<ObjectPool>().id = Boss10_Director::kCircleId;
  root.AddComponent<Sub_Object>();
  SceneParts::Sprite(root, "Fx_BulletCircle", {1.2f, 1.2f}, 20);
  root.AddComponent<Boss10_BulletCircle>().targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
}
