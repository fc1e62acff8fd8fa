/*
 * Builds boss 16, which circles on a sampled path, and the eggs it lays. The frame comes first
 * because it supplies the Enemy_Movement that is then set up for looping flight and handed to the
 * director together with the path. Most attacks are then described by a muzzle, a bullet id and a
 * damage value stored side by side on the director. WireFrame ends the build.
 */
#include "game/bosses_late/templates/Boss16Template.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/bosses_late/boss16/Boss16_AnimationEvents.h"
#include "game/bosses_late/boss16/Boss16_Director.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kNumber = 16;
constexpr float kPartHealth[] = {120000, 160000, 200000};
constexpr int kEggOrder = 12;

// The loop it flies once in: a flat ellipse across the top of the field, starting on its left.
SampledPath HoverLoop() {
  // 32 steps give 33 points because the loop below includes both ends. The last point falls on the
  // first, up to rounding, which closes the ellipse.
  constexpr int kPoints = 32;
  constexpr float kCentreY = 5, kHalfWidth = 3, kHalfHeight = 0.8f;
  std::vector<Vector2> points;
  for (int i = 0; i <= kPoints; ++i) {
    // The angle runs from pi to three pi, one full turn from the left end. Point 0 is (-3, 5),
    // point 8 is (0, 4.2), point 16 is (3, 5), point 24 is (0, 5.8) and point 32 is back at (-3,
    // 5), so the lower half is flown first.
    const float a = static_cast<float>(M_PI) * (1 + 2.f * static_cast<float>(i) / kPoints);
    points.push_back({kHalfWidth * std::cos(a), kCentreY + kHalfHeight * std::sin(a)});
  }
  return SampledPath(std::move(points));
}

}  // namespace

void BuildBoss16(GameObject& root) {
  auto& director = root.AddComponent<Boss16_Director>();
  auto& events = root.AddComponent<Boss16_AnimationEvents>();
  const LateBossFrame frame = AddLateBossFrame(root, kNumber, {4.4f, 3});
  GameObject& body = frame.body;
  AddShownPart(body, kNumber, "Wing_L", {-2.1f, -0.3f, 0}, {1.8f, 1.4f});
  AddShownPart(body, kNumber, "Wing_R", {2.1f, -0.3f, 0}, {1.8f, 1.4f});

  // Entry 0 of this list is what the hit box below points at, so the order of the parts matters.
  for (int i = 0; i < 3; ++i)
    director.allHpParents.push_back(AddHpPart(root, "Part" + std::to_string(i + 1), kPartHealth[i], {0, -0.3f, 0}));
  director.allObjColliders = {AddBodyHitBox(body, {3.4f, 2.2f}, *director.allHpParents[0])};
  director.countGunCanHit = 3;
  director.animEvents = events;

  // The component was put on the root while the frame was built; this line cannot move above
  // AddLateBossFrame.
  auto& movement = *root.GetComponent<Enemy_Movement>();
  movement.driftWhenPlaced = false;  // it flies in by itself
  // Fits the closed path: going from the last point to the first covers no distance, so the boss
  // does not jump. An open path would show a leap here.
  movement.endOfPathInstruction = EndOfPathInstruction::Loop;
  // Replaces the whole list, so 1.5 becomes the only speed.
  movement.listSpeeds = {1.5f};
  director.moveScript = movement;
  director.path = HoverLoop();

  director.pointBulletDrop = AddMuzzle(body, "DropPoint", {0, -1.5f, 0}, 180);
  director.idBulletDrop = 80198;
  director.dmgBulletDrop = 350;
  // 90053 is the ship's laser: a drop bullet leaves the medium explosion.
  director.idExpl = 91002;
  director.pointBulletSounWave = AddMuzzle(body, "SoundWavePoint", {0, -1.1f, 0}, 180);
  director.idBulletSoundWave = 80200;
  director.dmgBulletSoundWave = 300;
  director.pointBulletRandom = AddMuzzle(body, "RandomPoint", {0, -1.3f, 0}, 180);
  director.idBulletRandom = 80203;
  director.dmgBulletRandom = 200;
  director.pointEgg = AddMuzzle(body, "EggPoint", {0, -0.9f, 0}, 0);
  director.idEgg1 = 90054;
  director.idEgg2 = 90055;
  director.handParentPoints = {AddMuzzle(body, "Hand_L", {-2, -1, 0}, 0), AddMuzzle(body, "Hand_R", {2, -1, 0}, 0)};
  // Four points mirrored around the middle, all at 180, so the feathers start out parallel and not
  // as a fan.
  director.pointFeathers = {
      AddMuzzle(body, "Feather0", {-2.6f, -0.5f, 0}, 180), AddMuzzle(body, "Feather1", {-1.4f, -0.9f, 0}, 180),
      AddMuzzle(body, "Feather2", {1.4f, -0.9f, 0}, 180), AddMuzzle(body, "Feather3", {2.6f, -0.5f, 0}, 180)};
  director.idFeather = 80204;
  director.dmgFeather = 250;
  director.pointDieFx = body.transform();
  WireFrame(director, frame);
}

void BuildBoss16Egg(GameObject& root, int id) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Sub_Object>();
  // The sprite number is the id less 90053: 90054 gives "Boss16_Egg1" and 90055 gives
  // "Boss16_Egg2". An id outside that pair would ask for a differently numbered sprite.
  SceneParts::Sprite(root, "Boss16_Egg" + std::to_string(id - 90053), {0.7f, 0.9f}, kEggOrder);
}
