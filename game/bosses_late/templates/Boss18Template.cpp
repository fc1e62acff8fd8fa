/*
 * Builds boss 18 and the timed marks that show its target zones. Its guns are groups of muzzles on
 * the body, apart from the turret's, which sits on the turret, and the black hole's, which sits on
 * the root. The director gets the parts, the hit box and the muzzles before WireFrame adds the
 * controller. A mark is a pooled effect with a lifetime and a single sprite child.
 */
#include "game/bosses_late/templates/Boss18Template.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/bosses_late/boss18/Boss18_AnimationEvents.h"
#include "game/bosses_late/boss18/Boss18_Director.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/stage/effects/Effect_Timer.h"
#include "game/stage/effects/Sub_Effect.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kNumber = 18;
constexpr float kPartHealth[] = {120000, 160000, 200000};
constexpr float kMarkLifetime = 2.5f;
constexpr int kMarkOrder = 4;

}  // namespace

void BuildBoss18(GameObject& root) {
  auto& director = root.AddComponent<Boss18_Director>();
  auto& events = root.AddComponent<Boss18_AnimationEvents>();
  const LateBossFrame frame = AddLateBossFrame(root, kNumber, {4.6f, 3.2f});
  GameObject& body = frame.body;
  AddShownPart(body, kNumber, "Hand_L", {-2.2f, -0.8f, 0}, {1.3f, 1.6f});
  AddShownPart(body, kNumber, "Hand_R", {2.2f, -0.8f, 0}, {1.3f, 1.6f});
  // Kept in a variable because the turret muzzle is hung on it further down and must turn with it.
  GameObject& turret = AddShownPart(body, kNumber, "Turret", {0, -1.4f, 0}, {0.8f, 0.8f});

  for (int i = 0; i < 3; ++i)
    director.allHpParents.push_back(AddHpPart(root, "Part" + std::to_string(i + 1), kPartHealth[i], {0, -0.3f, 0}));
  director.allObjColliders = {AddBodyHitBox(body, {3.8f, 2.4f}, *director.allHpParents[0])};
  director.countGunCanHit = 3;
  director.animEvents = events;
  // The transform the director may turn is the whole body, so its hands, muzzles and hit box turn
  // too.
  director.bodyRotate = body.transform();

  director.rocketPoint = AddMuzzle(body, "RocketPoint", {0, 1, 0}, 180);
  director.handParentPoints = {AddFanMuzzles(body, "HandLeft", {-2.2f, -1.5f, 0}, 195, 4, 12),
                               AddFanMuzzles(body, "HandRight", {2.2f, -1.5f, 0}, 165, 4, 12)};
  // Three muzzles 10 degrees apart: 180, 190, 200 on the left shoulder and 160, 170, 180 on the
  // right.
  director.shoulderGunPoints = {AddFanMuzzles(body, "ShoulderLeft", {-1.4f, 0.7f, 0}, 190, 3, 10),
                                AddFanMuzzles(body, "ShoulderRight", {1.4f, 0.7f, 0}, 170, 3, 10)};
  director.handGunPoints = AddMuzzles(body, "HandGun", {{{-2.2f, -1.7f, 0}, 180}, {{2.2f, -1.7f, 0}, 180}});
  // The angles lie 10 and 3 degrees to either side of 180, so the bombs spread slightly and
  // evenly.
  director.allBombPoints = AddMuzzles(
      body, "Bomb",
      {{{-1.5f, -1.6f, 0}, 190}, {{-0.5f, -1.7f, 0}, 183}, {{0.5f, -1.7f, 0}, 177}, {{1.5f, -1.6f, 0}, 170}});
  director.turretPoint = AddMuzzle(turret, "TurretPoint", {0, -0.4f, 0}, 180);
  // Hung on the root because the body rotates: at 8.5 units away, even a small turn of the body
  // would swing this point far to the side.
  director.blackHoldPoint = AddMuzzle(root, "BlackHole", {0, -8.5f, 0}, 0);
  director.pointDieFx = body.transform();
  WireFrame(director, frame);
}

// The sprite number is the id less 90055, so 90056 uses "Fx_Target_Zone_1" and 90059 uses
// "Fx_Target_Zone_4". "Mark" must remain the first child; anything added ahead of it would be
// turned in its place.
void BuildBoss18TargetMark(GameObject& root, int id) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  root.AddComponent<Astrapod::Effect::Effect_Timer>().lifeTime = kMarkLifetime;
  // The first child is the mark the boss turns.
  SceneParts::Sprite(SceneParts::Child("Mark", root), "Fx_Target_Zone_" + std::to_string(id - 90055), {1.4f, 14},
                     kMarkOrder);
}
