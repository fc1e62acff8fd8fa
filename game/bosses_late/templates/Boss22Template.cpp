/*
 * Builds boss 22, which has a single hit-point part where its neighbours have three. The guns are
 * one shown part that carries two of the muzzles, so both follow it and can be switched off with
 * it. The director is filled in first and WireFrame then adds the controller.
 */
#include "game/bosses_late/templates/Boss22Template.h"

#include "engine/core/GameObject.h"
#include "game/bosses_late/boss22/Boss22_AnimationEvents.h"
#include "game/bosses_late/boss22/Boss22_Director.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"

using engine::GameObject;

namespace {

constexpr int kNumber = 22;
constexpr float kPartHealth = 300000;

}  // namespace

void BuildBoss22(GameObject& root) {
  auto& director = root.AddComponent<Boss22_Director>();
  auto& events = root.AddComponent<Boss22_AnimationEvents>();
  const LateBossFrame frame = AddLateBossFrame(root, kNumber, {4.8f, 3.2f});
  GameObject& body = frame.body;
  // Held on to for three later uses: parent of two muzzles, and the object stored in offWhenDie.
  GameObject& guns = AddShownPart(body, kNumber, "Guns", {0, -1.2f, 0}, {3.2f, 1.2f});
  AddShownPart(body, kNumber, "Hand_L", {-2.1f, -0.6f, 0}, {1.2f, 1.4f});
  AddShownPart(body, kNumber, "Hand_R", {2.1f, -0.6f, 0}, {1.2f, 1.4f});
  director.ball = AddShownPart(body, kNumber, "Ball", {0, -0.4f, 0}, {0.9f, 0.9f}).transform();

  // A list of one, matched by countGunCanHit = 1 below.
  director.allHpParents = {AddHpPart(root, "Part", kPartHealth, {0, -0.3f, 0})};
  director.allObjColliders = {AddBodyHitBox(body, {3.8f, 2.4f}, *director.allHpParents[0])};
  director.countGunCanHit = 1;
  director.animEvents = events;
  director.pointBigGun = AddMuzzle(guns, "BigGun", {0, -0.5f, 0}, 180);
  director.pointCircleGun = AddMuzzle(guns, "CircleGun", {0, -0.2f, 0}, 180);
  director.pointHand = AddMuzzle(body, "HandPoint", {2.1f, -1.4f, 0}, 185);
  director.pointDieFx = body.transform();
  // Covers the BigGun and CircleGun muzzles as well, since they are children of this object.
  director.offWhenDie = guns;
  WireFrame(director, frame);
}
