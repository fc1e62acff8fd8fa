/*
 * Assembles boss 15 and two pooled objects, a drain effect and a laser end. The boss has two
 * separate ways to be hurt: the body hit box, which passes hits to a hit-point part, and the
 * lantern, which has health and a live collider of its own. The director receives references to
 * all of these, and WireFrame closes the build by adding the controller. The pooled objects take
 * their ids from constants in the classes that own them.
 */
#include "game/bosses_late/templates/Boss15Template.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/bosses_late/boss15/Boss15_AnimationEvents.h"
#include "game/bosses_late/boss15/Boss15_Director.h"
#include "game/bosses_late/boss15/MultiLaserPoint.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/enemies/health/Enemy_Physics.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/Sub_Object.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kNumber = 15;
constexpr float kPartHealth[] = {120000, 160000, 200000};
constexpr float kLanternHealth = 20000;
// Used twice as a local offset: under the body for the lantern's sprite and under the root for its
// health part. The two line up as long as the body sits unturned at the root's origin.
constexpr Vector3 kLantern{0, -1.6f, 0};
constexpr int kEffectOrder = 12;

}  // namespace

void BuildBoss15(GameObject& root) {
  auto& director = root.AddComponent<Boss15_Director>();
  auto& events = root.AddComponent<Boss15_AnimationEvents>();
  const LateBossFrame frame = AddLateBossFrame(root, kNumber, {4.8f, 3.2f});
  GameObject& body = frame.body;
  AddShownPart(body, kNumber, "Hand_L", {-2.3f, -0.6f, 0}, {1.3f, 1.7f});
  AddShownPart(body, kNumber, "Hand_R", {2.3f, -0.6f, 0}, {1.3f, 1.7f});
  GameObject& lantern = AddShownPart(body, kNumber, "Lantern", kLantern, {0.9f, 1.1f});

  for (int i = 0; i < 3; ++i)
    director.allHpParents.push_back(AddHpPart(root, "Part" + std::to_string(i + 1), kPartHealth[i], {0, -0.3f, 0}));
  // Points at Part1 to begin with, so the loop above has to run first.
  director.allObjColliders = {AddBodyHitBox(body, {3.8f, 2.4f}, *director.allHpParents[0])};
  director.countGunCanHit = 3;
  director.animEvents = events;

  // The lantern is hit on its own box, not through the body's.
  director.lanternHp = AddHpPart(root, "LanternHp", kLanternHealth, kLantern);
  // Undoes two settings AddHpPart makes for ordinary parts, which are hit only through the body.
  // The part itself is still inactive, so the lantern takes no hits until something activates it.
  director.lanternHp->GetComponent<Enemy_Physics>()->autoCacheColliders = true;
  director.lanternHp->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
  director.lanternPoint = lantern.transform();
  // No director field keeps these three; they are reachable as children of the lantern, whose
  // transform is stored as lanternPoint just above. Being its children, they also move and turn
  // with it.
  AddMuzzles(lantern, "Spray", {{{-0.3f, -0.4f, 0}, 200}, {{0, -0.5f, 0}, 180}, {{0.3f, -0.4f, 0}, 160}});

  director.rocketPoint = AddMuzzle(body, "RocketPoint", {0, 1.1f, 0}, 180);
  // Left hand first, then right, the same order as pointHandGuns below.
  director.handParentPoints = {AddMuzzle(body, "Hand_L_Point", {-2.3f, -1.4f, 0}, 180),
                               AddMuzzle(body, "Hand_R_Point", {2.3f, -1.4f, 0}, 180)};
  director.stomachPoint = AddMuzzle(body, "StomachPoint", {0, -0.9f, 0}, 180);
  // The hand guns point at each other; the falling bullets leave them turned half round.
  director.pointHandGuns = {AddMuzzle(body, "HandGun_L", {-2.3f, -1.8f, 0}, 0),
                            AddMuzzle(body, "HandGun_R", {2.3f, -1.8f, 0}, 0)};
  director.pointDieFx = body.transform();
  WireFrame(director, frame);
}

void BuildBoss15DrainEffect(GameObject& root) {
  root.AddComponent<ObjectPool>().id = Boss15_Director::kDrainEffectId;
  root.AddComponent<Sub_Object>();
  SceneParts::Sprite(root, "Fx_Boss15_Drain", {0.5f, 0.5f}, kEffectOrder);
}

void BuildBoss15LaserEnd(GameObject& root) {
  // Shares the constant with MultiLaserPoint, so the id is changed in one place.
  root.AddComponent<ObjectPool>().id = MultiLaserPoint::kPoolId;
  root.AddComponent<Sub_Object>();
  SceneParts::Sprite(root, "Fx_Boss15_LaserEnd", {0.6f, 0.6f}, kEffectOrder);
  auto& line = root.AddComponent<engine::LineRenderer>();
  line.SetStartWidth(0.25f);
  line.SetEndWidth(0.25f);
  line.SetStartColor({1, 0.35f, 0.5f, 1});
  line.SetEndColor({1, 0.35f, 0.5f, 1});
  // The line gets its width and colour now but starts switched off, so a fresh laser end shows
  // only its sprite.
  line.SetEnabled(false);
  auto& animator = root.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/Bosses/Boss15/LaserEnd");
  // Added after the line and the animator, since it is given references to both.
  auto& laser = root.AddComponent<MultiLaserPoint>();
  laser.anim = animator;
  laser.laser = line;
  // The beam's first point is the laser end itself, so it follows this object wherever it is
  // placed.
  laser.pointA = root.transform();
  laser.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
}
