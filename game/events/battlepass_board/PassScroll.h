#pragma once
// How a pass board moves its drag view of level rows: a row brought to the middle of the view,
// at once or gliding there, whether a row lies above or below the visible part, and the view
// held still while a popup covers it.
//
//   PassScroll::JumpTo(*scrollView, *rows.front());
//   PassScroll::GlideTo(*scrollView, *rows[reached], 5, 0);
#include <functional>

#include "engine/core/Component.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace PassScroll {

void JumpTo(Quorlan::ScrollView& view, const engine::Component& row);
// Glides after `delay` game seconds at `speed`, stopping any glide already running.
void GlideTo(Quorlan::ScrollView& view, const engine::Component& row, float speed, float delay);
// Where a row lies against the visible part's top and bottom edges (world heights).
enum class Side { Above, Inside, Below };
Side SideOf(const engine::Component& row, float top, float bottom);

// Lets the rows be dragged or holds them still (nothing without a view).
void Enable(const engine::Ref<Quorlan::ScrollView>& view, bool enabled);
// A popup's closing action that lets the rows be dragged again, harmless once the view is gone.
std::function<void()> EnableAgain(const engine::Ref<Quorlan::ScrollView>& view);

}  // namespace PassScroll
