#pragma once
// Drawing helpers shared by the beams and lasers that draw themselves with line renderers:
// where hidden markers and line ends wait, a two-point line, and the texture scroll cycle.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

namespace combat {

// Far outside the field: where a hidden beam's line ends and markers wait.
inline const engine::Vector3 kParkedPosition{-99, -99, -99};

inline void PlaceMarker(const engine::Ref<engine::GameObject>& marker, engine::Vector3 at) {
  if (marker) marker->transform().SetPosition(at);
}

inline void DrawSegment(engine::LineRenderer& line, engine::Vector3 from, engine::Vector3 to) {
  line.SetPositionCount(2);
  line.SetPosition(0, from);
  line.SetPosition(1, to);
}

// A line that has its two points moves both to the parked position.
inline void ParkLine(const engine::Ref<engine::LineRenderer>& line) {
  if (line && line->positionCount() >= 2) DrawSegment(*line, kParkedPosition, kParkedPosition);
}

// Advances the 1-second texture scroll cycle by `delta`, restarting at 0 once past 1.
inline float AdvanceScrollCycle(float cycleTime, float delta) {
  cycleTime += delta;
  return cycleTime > 1 ? 0 : cycleTime;
}

}  // namespace combat
