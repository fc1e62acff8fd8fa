#pragma once
// Where the map's nodes and gates stand inside its scrolled content: main nodes climb the
// screen 3.2 to 3.5 units apart, alternating sides 1.5 to 2.85 units off the middle (cut to
// 2.5 on the right), drawn from a fixed seed so the map is the same on every device; a branch
// node stands 2.5 above its root, a gate half-way between a zone's last node and the next.
#include <vector>

#include "engine/core/Math.h"

namespace MapLayout {

inline constexpr int kMainNodes = 60;  // 50 stages and ten still to come
inline constexpr int kBranches = 9;
inline constexpr int kZones = 5;

std::vector<engine::Vector3> MainNodes();
engine::Vector3 BranchNode(const std::vector<engine::Vector3>& main, int branch);
engine::Vector3 Gate(const std::vector<engine::Vector3>& main, int zone);

}  // namespace MapLayout
