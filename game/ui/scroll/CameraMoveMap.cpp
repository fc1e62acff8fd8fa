/*
 * Turns one-finger input into movement of the component's own object. Update handles press, drag
 * and release in that order; each drag frame clamps the wanted position to boxMax and stores the
 * movement that was really made. Release hands that movement to MoveAdd, which glides on and
 * starts SetSmoothPosition when the view leaves boxMin. Both routines write the same position and
 * can run together, so a new press stops both before the drag takes over.
 */
#include "game/ui/scroll/CameraMoveMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/ui/scroll/GlideSettle.h"

using engine::Vector3;

namespace {

// As a squared value it stands for a distance of 0.00001 units, enough to ignore rounding in the
// clamp.
constexpr float kSamePoint = 1e-10f;  // squared distance

bool Differs(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() >= kSamePoint; }

}  // namespace

Vector3 CameraMoveMap::GetPositionCameraInBound(Vector3 position, const engine::Camera& camera,
                                                const engine::BoxCollider2D& box) const {
  const engine::Bounds b = box.bounds();
  const Vector3 top = b.max(), bottom = b.min();
  const float h = camera.orthographicSize();
  const float w = h * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  if (position.y + h > top.y) position.y = top.y - h;
  // The lower limit is tested after the upper one, so it wins when the box is too small. With a
  // box from -5 to 5 and h 9.6, y first becomes -4.6 and then 4.6.
  if (position.y - h < bottom.y) position.y = bottom.y + h;
  if (position.x + w > top.x) position.x = top.x - w;
  if (position.x - w < bottom.x) position.x = bottom.x + w;
  // Locks come after the clamp, so a locked axis stays at its start even where that lies outside
  // the box.
  if (!horizontal) position.x = startPosition.x;
  if (!vertical) position.y = startPosition.y;
  return position;
}

void CameraMoveMap::Start() { startPosition = transform().position(); }

void CameraMoveMap::StopGlides() {
  StopRoutine(moveAddControl);
  StopRoutine(setSmoothPositionControl);
}

void CameraMoveMap::Update() {
  // This gates input only; the glide routines do not ask the condition.
  if (condition && !condition()) return;
  engine::Transform& self = transform();
  // Converted with the camera where it stands now, before this frame's move; the drag below relies
  // on that.
  const Vector3 p = cameraView->ScreenToWorldPoint(engine::Input::mousePosition());
  const int touches = engine::Input::touchCount();

  if (engine::Input::GetMouseButtonDown(0) && (touches == 1 || !engine::Input::touchSupported())) {
    scrollScreen = true;
    pushPosition = {p.x, p.y, self.position().z};
    // The drag measures its movement from here, not from where the last drag ended.
    screenPositionOld = self.position();
    StopGlides();
  }
  if (touches > 1) scrollScreen = false;  // a second finger ends the drag, without a glide

  if (engine::Input::GetMouseButton(0) && scrollScreen) {
    const Vector3 at = self.position();
    // Moves the view by the gap between the grab point and the finger. If the grab was at 0 and
    // the finger is now over -1, the view goes from 0 to 1, which brings point 0 back under the
    // finger.
    const Vector3 q{at.x + pushPosition.x - p.x, at.y + pushPosition.y - p.y, pushPosition.z};
    const Vector3 b = GetPositionCameraInBound(q, *cameraView, *boxMax);
    screenPosition = b;
    // Measured after the clamp, so a view held at a limit gains no release force on that axis.
    direction = b - screenPositionOld;
    screenPositionOld = b;
    // Held at a limit: re-anchor, so the view follows as soon as the finger turns back.
    if (q.x != b.x) pushPosition.x = p.x;
    if (q.y != b.y) pushPosition.y = p.y;
    self.SetPosition(b);
  }

  // A drag ended by a second finger has already cleared the flag, so lifting the finger then
  // starts no glide.
  if (engine::Input::GetMouseButtonUp(0) && scrollScreen) {
    scrollScreen = false;
    moveAddControl = StartRoutine(MoveAdd(direction));
  }
}

engine::Routine CameraMoveMap::MoveAdd(Vector3 force) {
  engine::Transform& self = transform();
  float s = 1;
  bool moveToBound = false;
  for (;;) {
    // The first step repeats the whole last drag movement. With friction 0.05 the steps shrink by
    // 1.05 each, so an unhindered glide covers 1.05 / 0.05 = 21 times the force.
    const Vector3 q = self.position() + force * s;
    s /= 1 + friction;
    const Vector3 b1 = GetPositionCameraInBound(q, *cameraView, *boxMax);
    if (Differs(b1, q)) s = 0;  // stops at the outer box after this step
    const Vector3 b2 = GetPositionCameraInBound(q, *cameraView, *boxMin);
    // The ease-back starts at most once per glide, and its target is the inner position found at
    // that moment.
    if (!moveToBound && Differs(b2, q)) {
      moveToBound = true;
      // The handle is kept so that the next press can stop the ease-back, which may outlast this
      // glide.
      setSmoothPositionControl = StartRoutine(SetSmoothPosition(b2));
    }
    self.SetPosition(b1);
    // The test uses the distance still to come, with s already reduced; after a stop at the outer
    // box s is 0 and the glide ends here.
    if (s <= 0 || glide::Settled(glide::FrictionGlideRest(force.magnitude() * s, friction))) co_return;
    co_await engine::NextFrame{};
  }
}

engine::Routine CameraMoveMap::SetSmoothPosition(Vector3 target) {
  engine::Transform& self = transform();
  for (;;) {
    const Vector3 at = self.position();
    // Per frame, not per second; it holds still while the game is paused.
    const float k = engine::Mathf::Clamp01(speedAmplitude * engine::Time::timeScale());
    // A factor of 0.5 halves the remaining distance, and 1 steps right onto the target.
    const Vector3 next = at + (target - at) * k;
    if (glide::ApproachOver(at, next, target)) {
      // Sets the exact target, since ever smaller steps would leave a small remainder.
      self.SetPosition(target);
      co_return;
    }
    self.SetPosition(next);
    co_await engine::NextFrame{};
  }
}
