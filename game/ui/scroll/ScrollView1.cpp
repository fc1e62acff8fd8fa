/*
 * Logs each drag callback and moves the content by the pointer's travel since the press, corrected
 * by InternalCalculateOffset for the axis switches and the movement type.
 */
#include "game/ui/scroll/ScrollView1.h"

#include "game/foundation/debug/Debug.h"

void ScrollView1::OnBeginDrag() {
  Morvix::Utility::Debug::Log("OnBeginDrag");
  ContentDragView::OnBeginDrag();
}

void ScrollView1::OnEndDrag() {
  Morvix::Utility::Debug::Log("OnEndDrag");
  ContentDragView::OnEndDrag();
}

void ScrollView1::OnDrag() {
  if (!m_Dragging) return;
  Morvix::Utility::Debug::Log("OnDrag");
  const engine::Vector2 position = m_ContentStartPosition + (Pointer() - m_PointerStartLocalCursor);
  // The correction is worked out for the step from the content's present place, not from the
  // press.
  SetContentPosition(position +
                     InternalCalculateOffset(m_Horizontal, m_Vertical, m_MovementType, position - ContentPosition()));
}
