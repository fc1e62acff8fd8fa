/*
 * Samples the curve again on every update from the children's current positions, so moving, adding
 * or removing a child shows at the next update.
 */
#include "game/devtools/layout/DrawCurve.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/devtools/layout/GizmoLine.h"
#include "game/foundation/helpers/GetPosPlugin.h"

void DrawCurve::Awake() { line_ = &devtools::AddGizmoLine(gameObject()); }

void DrawCurve::Update() {
  if (!line_) return;
  std::vector<engine::Vector3> points;
  // With fewer than two children `points` stays empty, and passing it on below clears a line drawn
  // earlier.
  if (transform().childCount() >= 2) {
    std::vector<engine::Vector3> controls;
    for (engine::Transform* child : transform().children()) controls.push_back(child->position());
    GetPosPlugin::GetLisPosBezier(controls, points, step, true);
  }
  devtools::SetGizmoLine(*line_, points, color);
}
