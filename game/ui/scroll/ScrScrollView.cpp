/*
 * Drives a scrolling view either freely, with a friction glide after release, or in pages when
 * fixedStep is set. Update arms on a press in the bound, begins the drag past the threshold and
 * hands the release to OnUp, which picks one of the two glides. Targeted moves and paging end in
 * ViewPortGlide, which reports the centre looked at as it goes. Limits and the bound are measured
 * from sprites in world space.
 */
#include "game/ui/scroll/ScrScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/scroll/GlideSettle.h"

using engine::Vector3;

namespace scr {

namespace {

// Closes 5/60, a twelfth, of the remaining way in each frame at 60 frames a second.
constexpr float kPageGlideSpeed = 5;

Vector3 ParentWorldPosition(const engine::Transform& t) { return t.parent() ? t.parent()->position() : Vector3{}; }

}  // namespace

bool ScrollView::active() const {
  // An empty function counts as a condition that holds, and so does an empty list.
  return std::all_of(condition.begin(), condition.end(), [](const auto& holds) { return !holds || holds(); });
}

// ---- limits ----

ScrollView::Extent ScrollView::GetContent(const engine::SpriteRenderer& sprite) {
  const engine::Transform& t = sprite.transform();
  const Vector3 at = t.position(), scale = t.lossyScale();
  const engine::Sprite& s = sprite.sprite();
  // The pixel count is halved as a whole number: 101 pixels at 100 per unit give 50 / 100 = 0.5,
  // before the scale.
  const auto half = [&](float pixels) { return static_cast<float>(static_cast<int>(pixels) / 2) / s.pixelsPerUnit; };
  return {{at.x, at.y, 0}, {half(s.pixelSize.x) * scale.x, half(s.pixelSize.y) * scale.y, 0}};
}

float ScrollView::AxisLimit(int axis, bool upper) const {
  const auto along = [axis](Vector3 v) { return axis == 0 ? v.x : v.y; };
  const Extent c = GetContent(*content), b = GetContent(*boundImage);
  const float spare = along(c.extents) - along(b.extents);
  // The spare length is in world units, and the division turns it into the port's own: 6 spare at
  // a port scale of 2 allows 3 either way.
  return (upper ? spare : -spare) / along(viewPort->transform().lossyScale()) + along(b.center) -
         along(content->transform().localPosition());
}

bool ScrollView::InsideBound(Vector3 point) const {
  const Extent b = GetContent(*boundImage);
  return std::fabs(point.x - b.center.x) <= b.extents.x && std::fabs(point.y - b.center.y) <= b.extents.y;
}

// ---- glides ----

void ScrollView::MoveToPosition(Vector3 end, float speed, float delay) {
  StopAllRoutines();
  StartRoutine(MoveTo(end, speed, delay));
}

void ScrollView::MoveToHome() {
  StopAllRoutines();
  // Takes a local position, so home is the parent's origin; there is no delay, and nothing starts
  // while the object is inactive.
  MoveViewPort({0, 0, 0}, kPageGlideSpeed);
}

engine::Routine ScrollView::MoveTo(Vector3 end, float speed, float delay) {
  co_await engine::WaitForSeconds{delay};
  const engine::Transform& port = viewPort->transform();
  Vector3 local = end - ParentWorldPosition(port);
  local.z = port.localPosition().z;
  // Hands over to a second routine; this one ends while the glide runs on.
  MoveViewPort(local, speed);
}

void ScrollView::MoveViewPort(Vector3 end, float speed) {
  if (gameObject().activeInHierarchy()) StartRoutine(ViewPortGlide(end, speed));
}

engine::Routine ScrollView::ViewPortGlide(Vector3 end, float speed) {
  engine::Transform& port = viewPort->transform();
  for (;;) {
    const Vector3 at = port.localPosition();
    // Where the glide can actually get to: when paging, the end held in the limits.
    const Vector3 goal = HeldWhenPaging(end);
    Vector3 next = HeldWhenPaging(at + (end - at) * (speed * engine::Time::unscaledDeltaTime()));
    // Arrival is judged against the held end. With an end of 8 and a limit of 6 the list stops at
    // 6, and measured against 8 it would stay 2 short and the routine would never finish.
    const bool arrived = glide::ApproachOver(at, next, goal);
    if (arrived) next = goal;
    // The listener is called before the port moves, so it still finds the port at its previous
    // place.
    ReportLookCenter(next);
    port.SetLocalPosition(next);
    if (arrived) co_return;
    co_await engine::NextFrame{};
  }
}

Vector3 ScrollView::HeldWhenPaging(Vector3 p) const {
  if (fixedStep) Along(p) = std::max(std::min(Along(p), UpperLimit()), LowerLimit());
  return p;
}

float ScrollView::OnGrid(float x) const {
  // A step of 0 means no grid and also avoids the division; with a step of 3, an x of 4 snaps to
  // 3.
  return distanceStep != 0 ? distanceStep * engine::Mathf::Round(x / distanceStep) : x;
}

void ScrollView::ReportLookCenter(Vector3 p) {
  const Vector3 c{OnGrid(p.x), p.y, p.z};
  if (c == posCenter) return;
  // Stored before the call, so a report of the same centre from inside the listener goes no
  // further. Only x is on the grid; a change in y or z is reported as it comes.
  posCenter = c;
  if (onLookCenter) onLookCenter(c);
}

// ---- the frame ----

Vector3 ScrollView::Pointer() const { return cameraView->ScreenToWorldPoint(engine::Input::mousePosition()); }

void ScrollView::Update() {
  if (!cameraView) return;
  const Vector3 pointer = Pointer();
  const bool down = engine::Input::GetMouseButtonDown(0);
  const int touches = engine::Input::touchCount();
  if (down) startAction = true;

  if ((down || (touches >= 1 && touches != touchCount)) && enableScrollView && InsideBound(pointer) && active()) {
    touchCount = touches;
    push = false;
    canPush = true;
    pushPos = pointer;
  }

  if (!push && canPush && InsideBound(pointer) && active()) {
    push = Vector3::Distance(pushPos, pointer) > kDragThreshold;
    // Taken anew each frame until the drag begins, so the list starts from where it is without a
    // jump.
    offsetPosition = pointer - viewPort->transform().localPosition();
    canPush = !push;
    // Running glides stop when the drag begins, not at the press, so a tap leaves them going.
    if (push && startAction) StopAllRoutines();
  }

  if (engine::Input::GetMouseButton(0) && push) DragAlongAxis(pointer, /*keepDepth=*/true);
  if (engine::Input::GetMouseButtonUp(0)) Release(pointer);
  oldMousePosition = pointer;
}

void ScrollView::OnApplicationFocus(bool /*hasFocus*/) {
  if (cameraView) Release(Pointer());
}

void ScrollView::Release(Vector3 pointer) {
  // Must come before push is cleared: only a real drag gets a glide, while a tap just disarms the
  // view.
  if (push) OnUp(LastMove(pointer));
  push = false;
  canPush = false;
  startAction = false;
}

void ScrollView::OnUp(Vector3 lastMove) {
  if (!fixedStep) {
    StartRoutine(MoveAdd(lastMove));
    return;
  }
  const Vector3 p = viewPort->transform().localPosition();
  // forceScroll is compared with the squared length. With a step of 3 and the list at -4, a fast
  // move to the left aims at -7 and snaps to -6, while a slow one goes to the nearest page, -3.
  // The limits are applied later, in ViewPortGlide.
  const Vector3 n = lastMove.sqrMagnitude() < forceScroll ? Vector3{} : lastMove.normalized();
  MoveViewPort({OnGrid(p.x + n.x * distanceStep), p.y + n.y * distanceStep, p.z + n.z * distanceStep}, kPageGlideSpeed);
}

}  // namespace scr
