/*
 * Turns the primary button's press, hold and release into OnBeginDrag, OnDrag and OnEndDrag, at
 * most one of them a frame. The press records the pointer and the content's position together, so
 * the two belong to the same moment. InternalCalculateOffset stands apart from that state and
 * works from its arguments alone.
 */
#include "game/ui/scroll/ContentDragView.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::Vector2;

namespace {

constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f;  // the design screen
constexpr float kDeadZone = 0.001f;

// The part of an axis' movement that leaves the view: all of it, unless it is tiny. The
// two edges are tried in the given order.
float Cancel(float delta, float halfExtent, bool lowEdgeFirst) {
  // Both offsets reduce to -delta apart from float rounding, whatever the half extent: a delta of
  // 2 gives -2 through the low edge, -2 gives 2 through the high edge, and 0.0005 falls in the
  // dead zone and gives 0.
  const float minOffset = -halfExtent - (delta - halfExtent);
  const float maxOffset = halfExtent - (delta + halfExtent);
  if (lowEdgeFirst) return minOffset < -kDeadZone ? minOffset : (maxOffset > kDeadZone ? maxOffset : 0.f);
  return maxOffset > kDeadZone ? maxOffset : (minOffset < -kDeadZone ? minOffset : 0.f);
}

}  // namespace

Vector2 ContentDragView::InternalCalculateOffset(bool horizontal, bool vertical, MovementType movementType,
                                                 Vector2 delta) {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  if (!horizontal) offset.x = Cancel(delta.x, kHalfWidth, /*lowEdgeFirst=*/true);
  if (!vertical) offset.y = Cancel(delta.y, kHalfHeight, /*lowEdgeFirst=*/false);
  return offset;
}

void ContentDragView::OnBeginDrag() {
  m_PointerStartLocalCursor = Pointer();
  m_ContentStartPosition = ContentPosition();
  m_Dragging = true;
}

void ContentDragView::OnEndDrag() { m_Dragging = false; }

void ContentDragView::Update() {
  // Pointer() uses the main camera unchecked, so this test has to come before the drag calls.
  if (!engine::Camera::main()) return;
  if (engine::Input::GetMouseButtonDown(0)) OnBeginDrag();
  else if (engine::Input::GetMouseButtonUp(0)) OnEndDrag();
  else if (engine::Input::GetMouseButton(0)) OnDrag();
}

Vector2 ContentDragView::Pointer() const {
  return engine::Camera::main()->ScreenToWorldPoint(engine::Input::mousePosition());
}

Vector2 ContentDragView::ContentPosition() const { return m_Content->localPosition(); }

void ContentDragView::SetContentPosition(Vector2 p) { m_Content->SetLocalPosition({p.x, p.y, 0}); }
