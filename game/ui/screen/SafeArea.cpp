/*
 * Converts the safe area from pixels to world heights and shares the result through the run's
 * state, so both getters read one pair.
 */
#include "game/ui/screen/SafeArea.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/foundation/debug/RunState.h"

namespace {

struct SafeAreaEdges {
  float _top = 0;
  float _bot = 0;
};

SafeAreaEdges& Edges() {
  SafeAreaEdges& edges = foundation::RunState<SafeAreaEdges>();
  if (edges._top != 0 && edges._bot != 0) return edges;
  const engine::Rect safe = engine::Screen::safeArea();
  const auto screenHeight = static_cast<float>(engine::Screen::height());
  const engine::Camera* camera = engine::Camera::main();
  // Without a camera both edges come out 0, so nothing is kept and the next read tries again.
  const float c = camera ? camera->orthographicSize() : 0.f;
  const float unitsPerPixel = 2 * c / screenHeight;
  // With height 2340, camera size 11.7 and 100 pixels cut off at the top, a pixel is 0.01 units
  // and the edge 11.7 - 1 = 10.7.
  edges._top = c - (screenHeight - (safe.y + safe.height)) * unitsPerPixel;
  edges._bot = safe.y * unitsPerPixel - c;
  return edges;
}

}  // namespace

float SafeArea::top() { return Edges()._top; }
float SafeArea::bot() { return Edges()._bot; }
