/*
 * Runs the beam in two halves: Update casts a line to find where the beam stops and draws it that
 * far, and FixedUpdate lays a damage box along it. They share beamLength, which the box takes from
 * the latest cast, and beamSize, which sets both the drawn width and the box's height. The line
 * starts at this node and tests layerMask, while the box starts at plasmaPoint and tests
 * targetLayer. Disabling parks the line and both markers.
 */
#include "game/combat/lasers/BossLaser.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/beams/BeamDrawing.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/field/Aim.h"
#include "game/combat/lasers/LaserDamage.h"
#include "game/foundation/helpers/MyPhysics2D.h"

namespace Astrapod {
namespace {

constexpr float kHarmlessSize = 0.1f;

// The comma expression registers the setter during static initialisation, which lets an animation
// drive beamSize, and leaves true in the constant.
const bool kAnimatable = (engine::anim::AnimatedProperty::Register<BossLaser>(
                              "BossLaser", "beamSize", [](BossLaser& laser, float value) { laser.beamSize = value; }),
                          true);

engine::Vector2 AlongZ(const engine::Transform& node) {
  return MyPhysics2D::GetMultipleVector2(combat::ZAngle(node.rotation()), 1);
}

}  // namespace

void BossLaser::Awake() {
  (void)kAnimatable;
  if (!AnimateUV && !BeamFrames.empty() && lineRenderer) lineRenderer->material().SetMainTexture(BeamFrames[0]);
  // Gives beams different texture phases, so several of them do not scroll in step.
  initialBeamOffset = engine::Random::Global().Range(0.f, 5.f);
}

void BossLaser::Update() {
  if (AnimateUV) {
    animateUVTime = combat::AdvanceScrollCycle(animateUVTime, engine::Time::deltaTime());
    if (lineRenderer) lineRenderer->material().SetMainTextureOffset({initialBeamOffset + animateUVTime * UVTime, 0});
  }
  Raycast();
}

engine::Vector2 BossLaser::Direction() const { return AlongZ(transform()); }

// Takes the hits in the order given and returns the one that ends the beam, or null for full
// length. It also reports a damageable target to impactCallback, once per cast.
const engine::RaycastHit2D* BossLaser::FindStop(const std::vector<engine::RaycastHit2D>& hits) {
  for (const engine::RaycastHit2D& hit : hits) {
    engine::GameObject* touched = hit.gameObject();
    if (!touched) continue;
    // A shield that is the beam's direct parent does not block it as a shield, but it still goes
    // through the damageable test below.
    if (touched->CompareTag("Shield") && &touched->transform() != transform().parent()) {
      hitShield = true;
      return &hit;
    }
    // Without a callback, shields alone can stop the beam.
    if (!impactCallback) continue;
    Obj_Collider* adapter = Obj_Collider::Of(touched);
    if (!adapter || !adapter->GetIDamageable()) continue;
    impactCallback(touched->transform());
    // With Through the target has been reported, but the null lets the beam run on at full length.
    return Through ? nullptr : &hit;
  }
  return nullptr;
}

void BossLaser::Raycast() {
  const engine::Vector3 position = transform().position();
  const engine::Vector2 direction = Direction();
  const engine::Vector2 origin = position;
  const auto hits = engine::Physics2D::LinecastAll(origin, origin + direction * MaxBeamLength, layerMask);
  // Cleared before the search, so the flag speaks for this cast alone.
  hitShield = false;
  if (const engine::RaycastHit2D* stop = FindStop(hits)) {
    beamLength = engine::Vector2::Distance(origin, stop->point);
    const engine::Vector3 end{stop->point.x, stop->point.y, position.z};
    if (lineRenderer) combat::DrawSegment(*lineRenderer, position, end);
    combat::PlaceMarker(rayImpact, end);
  } else {
    beamLength = MaxBeamLength;
    const engine::Vector2 end = origin + direction * MaxBeamLength;
    if (lineRenderer) combat::DrawSegment(*lineRenderer, position, {end.x, end.y, position.z});
    combat::PlaceMarker(rayImpact, combat::kParkedPosition);
  }
  size.x = beamLength;
  combat::PlaceMarker(rayMuzzle, position);
  // The texture repeats in proportion to the length instead of stretching: a length of 20 with
  // beamScale 1 gives 2 repeats.
  if (lineRenderer) lineRenderer->material().SetMainTextureScale({beamLength * beamScale / 10, 1});
}

void BossLaser::FixedUpdate() {
  if (lineRenderer) lineRenderer->SetWidthMultiplier(beamSize);
  // A beam of size 0.1 or less is still drawn but does no damage.
  if (beamSize > kHarmlessSize) CheckLaserCollision();
}

void BossLaser::CheckLaserCollision() {
  if (!plasmaPoint) return;
  size.y = beamSize * sizeMult;
  size.x = beamLength > 0 ? beamLength : MaxBeamLength;
  const float angle = combat::ZAngle(plasmaPoint->rotation());
  // The box is centred on its point, so the centre lies half a length out: 4 units from
  // plasmaPoint for a beam of 8.
  point = engine::Vector2(plasmaPoint->position()) + AlongZ(*plasmaPoint) * (size.x / 2);
  resuftColliders = engine::Physics2D::OverlapBox(point, size, angle, targetLayer);
  // The overlap yields a single collider, so one physics step hurts at most one target.
  if (resuftColliders) OnLaserCollided(resuftColliders.get());
}

void BossLaser::OnLaserCollided(engine::Collider2D* collider) { combat::HurtWithLaser(collider, dmg); }

void BossLaser::OnDisable() {
  combat::ParkLine(lineRenderer);
  combat::PlaceMarker(rayImpact, combat::kParkedPosition);
  combat::PlaceMarker(rayMuzzle, combat::kParkedPosition);
}

}  // namespace Astrapod
