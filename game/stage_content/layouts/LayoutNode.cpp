/*
 * Builds a point from a coordinate list of any length: missing entries stay 0 and entries past the
 * third are ignored.
 */
#include "game/stage_content/layouts/LayoutNode.h"

engine::Vector3 LayoutPoint(const std::vector<float>& coordinates) {
  engine::Vector3 point = engine::Vector3::zero();
  if (coordinates.size() > 0) point.x = coordinates[0];
  if (coordinates.size() > 1) point.y = coordinates[1];
  if (coordinates.size() > 2) point.z = coordinates[2];
  return point;
}

engine::Vector3 LayoutNode::localPosition() const { return LayoutPoint(position); }
