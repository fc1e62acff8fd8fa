/*
 * Runs a scrolling list from one Update a frame: auto-scroll first, then the pointer, which arms
 * the view, starts a drag, moves the list and finally releases it. canPush and push carry that
 * state between frames, and beginning a drag clears canPush. Limits come from the two boxes on
 * each use, so a resized list needs no notice. Placing, dragging and the glides all write the view
 * port's position, which is why SetPosition and a new arming stop the running routines.
 */
#include "game/ui/scroll/QuorlanScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/ui/scroll/GlideSettle.h"

using engine::Vector3;

namespace Quorlan {

namespace {

// More touches than this on the screen and the view ignores the pointer.
constexpr int kMaxTouches = 2;

// A view port without a parent is treated as if its parent stood at the origin.
Vector3 ParentWorldPosition(const engine::Transform& t) { return t.parent() ? t.parent()->position() : Vector3{}; }
Vector3 ParentLocalPosition(const engine::Transform& t) { return t.parent() ? t.parent()->localPosition() : Vector3{}; }

}  // namespace

// ---- limits ----

ScrollView::Extent ScrollView::GetContent(const engine::BoxCollider2D& box) {
  return {{box.offset().x, box.offset().y, 0}, {box.size().x * 0.5f, box.size().y * 0.5f, 0}};
}

float ScrollView::AxisLimit(int axis, bool upper) const {
  const auto along = [axis](Vector3 v) { return axis == 0 ? v.x : v.y; };
  const Extent c = GetContent(*boxContent), b = GetContent(*boxBound);
  const engine::Transform& content = boxContent->transform();
  // Half of what the list has beyond the visible area. A content 20 high in a bound 8 high gives
  // 10 - 4 = 6, so limits of -6 and 6; a content 4 high gives -2, which puts the lower limit above
  // the upper one. The content needs a parent, whose scale turns its local offset into the limits'
  // units.
  const float spare = along(c.extents) - along(b.extents);
  return (upper ? spare : -spare) + along(b.center) -
         along(content.localPosition()) * along(content.parent()->lossyScale());
}

bool ScrollView::InsideBound(Vector3 point) const {
  const Extent b = GetContent(*boxBound);
  return point.x >= b.center.x - b.extents.x && point.x <= b.center.x + b.extents.x &&
         point.y >= b.center.y - b.extents.y && point.y <= b.center.y + b.extents.y;
}

Vector3 ScrollView::LocalTarget(Vector3 world) const {
  const engine::Transform& port = viewPort->transform();
  Vector3 t = world - ParentWorldPosition(port);
  // Both axes are held, not just the scroll axis, and the depth stays as it is.
  t.x = engine::Mathf::Clamp(t.x, GetRight(), GetLeft());
  t.y = engine::Mathf::Clamp(t.y, GetTop(), GetBottom());
  t.z = port.localPosition().z;
  return t;
}

// ---- placing and gliding ----

void ScrollView::SetPosition(Vector3 pos) {
  // Disarming keeps a finger that is still down from dragging the list away from its new place;
  // stopping the routines keeps a glide from overwriting it.
  canPush = false;
  push = false;
  StopAllRoutines();
  viewPort->transform().SetLocalPosition(LocalTarget(pos));
}

void ScrollView::SetPositionForced(Vector3 pos) {
  engine::Transform& port = viewPort->transform();
  port.SetLocalPosition(pos - ParentLocalPosition(port));
}

void ScrollView::SetPositionAppear() {
  engine::Transform& port = viewPort->transform();
  // The start edge is the smallest coordinate unless scrollInverse is set, which matches the sign
  // in AutoScrollStep: the list starts at one limit and runs towards the other.
  const float y = !horizontal() && !scrollInverse ? GetTop() : GetBottom();
  const float x = horizontal() && !scrollInverse ? GetRight() : GetLeft();
  port.SetLocalPosition({x, y, port.localPosition().z});
}

void ScrollView::MoveToPosition(Vector3 end) {
  StopAllRoutines();
  StartRoutine(MoveTo(end, speedAutoScroll, timeDelay));
}

void ScrollView::MoveToPosition(Vector3 end, float speed, float delay) { StartRoutine(MoveTo(end, speed, delay)); }

engine::Routine ScrollView::MoveTo(Vector3 end, float speed, float delay) {
  co_await engine::WaitForSeconds{delay};
  engine::Transform& port = viewPort->transform();
  // Taken after the wait, so content resized during the delay counts, while a later change of the
  // limits does not.
  const Vector3 target = LocalTarget(end);  // fixed from here on
  for (;;) {
    const Vector3 at = port.localPosition();
    // Real time: the glide keeps its pace while the game is slowed or paused.
    const float k = engine::Mathf::Clamp01(speed * engine::Time::unscaledDeltaTime());
    // With k limited to 1, a long frame reaches the target but cannot pass it. Speed 12 at 60
    // frames a second gives k = 0.2, so a way of 3 begins with a step of 0.6.
    const Vector3 next = at + (target - at) * k;
    if (glide::ApproachOver(at, next, target)) {
      port.SetLocalPosition(target);
      co_return;
    }
    port.SetLocalPosition(next);
    co_await engine::NextFrame{};
  }
}

// ---- lifecycle ----

void ScrollView::Awake() {
  if (!viewPort)
    if (engine::Transform* found = transform().Find("View Port")) viewPort = &found->gameObject();
  // Searched under the view port, so the view port has to be found first. References that are
  // already set are kept.
  if (!boxContent && viewPort)
    if (engine::Transform* found = viewPort->transform().Find("Content"))
      boxContent = found->gameObject().GetComponent<engine::BoxCollider2D>();
  if (!boxBound)
    if (engine::Transform* found = transform().Find("BoundImage"))
      boxBound = found->gameObject().GetComponent<engine::BoxCollider2D>();
  if (!cameraView) cameraView = engine::Camera::main();
}

void ScrollView::OnEnable() {
  timeCount = 0;
  // Enabling the object again sends an auto-scrolling list back to its start edge and makes it
  // wait out the delay anew.
  if (autoScroll) SetPositionAppear();
}

void ScrollView::OnDisable() { StopAllRoutines(); }

void ScrollView::OnApplicationFocus(bool /*hasFocus*/) {
  // Gaining and losing focus both end a drag. Update leaves oldMousePosition equal to
  // mousePosition, so the movement passed here is zero and the glide serves to spring back a list
  // beyond its end.
  if (push) StartRoutine(MoveAdd(LastMove(mousePosition)));
  canPush = false;
  push = false;
}

// ---- the frame ----

void ScrollView::AutoScrollStep(float dt) {
  // A held button pauses the scrolling but not timeCount, so it resumes on release without a new
  // delay.
  if (!autoScroll || engine::Input::GetMouseButton(0) || timeCount <= timeDelay) return;
  engine::Transform& port = viewPort->transform();
  const float sign = scrollInverse ? -1.f : 1.f;
  port.SetPosition(GetPositionInBound(port.position() + GetDirection() * (sign * speedAutoScroll * dt)));
}

Vector3 ScrollView::LimitedPointer() const {
  const Vector3 world = cameraView->ScreenToWorldPoint(engine::Input::mousePosition());
  // The range is centred on the world origin, where the boards' camera stands.
  const float h = cameraView->orthographicSize(), w = h * cameraView->aspect();
  // An orthographic size of 9.6 with an aspect of 0.5625 limits x to 5.4 and y to 9.6 either way.
  return {std::min(std::max(world.x, -w), w), std::min(std::max(world.y, -h), h), 0};
}

void ScrollView::Update() {
  if (!cameraView || !enableScrollView) return;
  const float dt = engine::Time::deltaTime();
  timeCount += dt;
  AutoScrollStep(dt);

  const int touches = engine::Input::touchCount();
  // Leaves both pointer fields as they were; the clock and auto-scroll above have already
  // advanced.
  if (touches > kMaxTouches) return;
  mousePosition = LimitedPointer();

  const bool down = engine::Input::GetMouseButtonDown(0);
  const bool held = engine::Input::GetMouseButton(0);
  const bool up = engine::Input::GetMouseButtonUp(0);

  // A press in the bound box, or a change in the number of fingers, arms the view and halts
  // any glide at once.
  if ((down || (touches >= 1 && touches != touchCount)) && enableScrollView && InsideBound(mousePosition) &&
      ConditionHolds()) {
    // A finger added during a drag ends it here, so the threshold must be passed again and the
    // list does not jump to the new pointer.
    push = false;
    canPush = true;
    touchCount = touches;
    pushPos = mousePosition;
    StopAllRoutines();
  }

  if (held && ConditionHolds() && !push && canPush) {
    push = Vector3::Distance(pushPos, mousePosition) > kDragThreshold;
    canPush = !push;
    // Refreshed until the drag begins, so the travel up to the threshold is not applied: pressed
    // at 0 and dragging from 1, a list at 0 reaches 2 when the pointer is at 3.
    offsetPosition = mousePosition - viewPort->transform().localPosition();
  }

  if (held && push) DragAlongAxis(mousePosition, /*keepDepth=*/false);

  // A button that is simply no longer down also counts as a release, since the frame with the up
  // event may have returned early on too many touches.
  if (push && (up || (!held && !down))) {
    push = false;
    StartRoutine(MoveAdd(LastMove(mousePosition)));
  } else if (up) {
    canPush = false;  // a tap: the next press must land in the bound box again
  }

  // Has to stay last: LastMove above needs the previous frame's pointer.
  oldMousePosition = mousePosition;
}

}  // namespace Quorlan
