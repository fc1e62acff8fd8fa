/*
 * Scrolls a drag view by working out where its view port must stand for a given row to sit in the
 * middle of the visible box. JumpTo and GlideTo share that target and differ in how the port gets
 * there; without a view port both do nothing.
 */
#include "game/events/battlepass_board/PassScroll.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace PassScroll {

namespace {

// The view port's world position that puts the row at the middle height of the visible box.
engine::Vector3 Centred(const Quorlan::ScrollView& view, const engine::Component& row) {
  // With the view at y 3, a row 4 above the port and a middle of 0, the port goes to 3 + 0 - 4 =
  // -1, which puts the row at y 3.
  const float rowInPort = row.transform().position().y - view.viewPort->transform().position().y;
  float middle = 0;
  if (view.boxBound) middle = view.boxBound->transform().localPosition().y + view.boxBound->offset().y;
  return view.transform().position() + engine::Vector3{0, middle - rowInPort, 0};
}

}  // namespace

void JumpTo(Quorlan::ScrollView& view, const engine::Component& row) {
  if (view.viewPort) view.SetPosition(Centred(view, row));
}

void GlideTo(Quorlan::ScrollView& view, const engine::Component& row, float speed, float delay) {
  if (!view.viewPort) return;
  // Speed and delay are set first, so that they are in place when the move starts.
  view.speedAutoScroll = speed;
  view.timeDelay = delay;
  view.MoveToPosition(Centred(view, row));
}

Side SideOf(const engine::Component& row, float top, float bottom) {
  const float y = row.transform().position().y;
  if (y > top) return Side::Above;
  if (y < bottom) return Side::Below;
  return Side::Inside;
}

void Enable(const engine::Ref<Quorlan::ScrollView>& view, bool enabled) {
  if (view) view->SetEnableScrollView(enabled);
}

std::function<void()> EnableAgain(const engine::Ref<Quorlan::ScrollView>& view) {
  // The lambda holds its own copy of the Ref, and Enable tests it when the popup closes, not when
  // the action is made.
  return [view] { Enable(view, true); };
}

}  // namespace PassScroll
