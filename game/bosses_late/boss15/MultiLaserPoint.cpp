/*
 * Draws a laser between two points and turns it into a rotated hit box that deals damage while
 * armed. Connect sets the line's ends and starts the clip, whose events, registered here by name,
 * arm and disarm the check in Update and finally release the pair through the callback.
 */
#include "game/bosses_late/boss15/MultiLaserPoint.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kLineLift = 0.2f;  // the line is drawn a little nearer the camera than its ends
constexpr float kRad2Deg = 57.29578f;

const bool kCallable = [] {
  engine::MethodRegistry::Register<MultiLaserPoint>("OnActive", &MultiLaserPoint::OnActive);
  engine::MethodRegistry::Register<MultiLaserPoint>("OnDeavtive", &MultiLaserPoint::OnDeavtive);
  engine::MethodRegistry::Register<MultiLaserPoint>("Disconnect", &MultiLaserPoint::Disconnect);
  return true;
}();

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

}  // namespace

MultiLaserPoint::MultiLaserPoint() { (void)kCallable; }

void MultiLaserPoint::Connect(engine::Transform* targetPoint) {
  // Every Connect disarms the end, so the line does no damage until the clip calls OnActive.
  laserActived = false;
  pointB = targetPoint;
  if (!targetPoint) {
    if (laser) laser->SetEnabled(true);
    return;
  }
  if (anim) anim->SetTrigger("Active");
  if (!laser) return;
  laser->SetEnabled(true);
  laser->SetPositionCount(2);
  Vector3 a = pointA ? pointA->position() : transform().position();
  Vector3 b = targetPoint->position();
  laser->SetPosition(0, {a.x, a.y, a.z - kLineLift});
  laser->SetPosition(1, {b.x, b.y, b.z - kLineLift});
}

void MultiLaserPoint::Disconnect() {
  if (!onDisconnect) return;
  // The callback is moved out before it runs, so a repeated event finds it empty and the pair is
  // released once.
  auto release = std::move(onDisconnect);
  onDisconnect = nullptr;
  release(index);
}

void MultiLaserPoint::Update() {
  if (!laserActived || !pointA || !pointB || !laser) return;
  const Vector2 a = Flat(pointA->position()), b = Flat(pointB->position());
  point = (a + b) * 0.5f;
  const Vector2 along = b - a;
  // A width multiplier of 1.8 gives a box 0.3 wide, which hurts; 0.6 gives 0.1, which does not.
  boxSize = {laser->widthMultiplier() * kWidthPerMultiplier, along.magnitude()};
  if (boxSize.x <= kHarmlessWidth) return;
  // The box's length runs along the line: its angle from +x, signed by which way it goes, less 90.
  float angle = std::acos(std::clamp(along.x / std::max(boxSize.y, 1e-6f), -1.f, 1.f)) * kRad2Deg;
  // acos yields 0 to 180 and cannot tell up from down. For a line going 3 right and 3 down it
  // gives 45, which becomes -45 here and -135 after the quarter turn that lays the box's height
  // along the line.
  if (b.y < a.y) angle = -angle;
  resuftColliders = engine::Physics2D::OverlapBox(point, boxSize, angle - 90, targetLayer);
  if (!resuftColliders) return;
  Damager hit(Enemy_Get_Datas::GetDamagePowered(dmg));
  Obj_Collider::Damage(&resuftColliders->gameObject(), hit);
}
