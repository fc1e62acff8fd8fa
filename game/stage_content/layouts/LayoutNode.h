#pragma once
// One scene object of a layout: a name, a place under its parent and its children.
//
//   {"name": "Points", "position": [0, 1.5], "rotation": 0, "active": true, "children": [...]}
//
// `position` is local to the parent: x and y, and z when given (0 otherwise); `rotation` is
// degrees about z. Every member may be left out.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/json/JsonField.h"

struct LayoutNode {
  std::string name;
  std::vector<float> position;
  float rotation = 0;
  bool active = true;
  std::vector<LayoutNode> children;

  engine::Vector3 localPosition() const;

  static constexpr auto JsonFields() {
    return std::tuple{
        engine::JsonField{"name", &LayoutNode::name}, engine::JsonField{"position", &LayoutNode::position},
        engine::JsonField{"rotation", &LayoutNode::rotation}, engine::JsonField{"active", &LayoutNode::active},
        engine::JsonField{"children", &LayoutNode::children}};
  }
};

// (x, y) or (x, y, z) as a point; z is 0 when left out.
engine::Vector3 LayoutPoint(const std::vector<float>& coordinates);
