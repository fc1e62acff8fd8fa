/*
 * Computes the map's positions as plain data: MainNodes draws the climbing path, and BranchNode
 * and Gate derive their points from that same list.
 */
#include "game/campaign/scene/MapLayout.h"

#include <random>

#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr unsigned kSeed = 2024;
constexpr float kStartY = -3.6f;

// A float in [low, high] from the generator's raw draw, the same on every standard library.
float Between(std::mt19937& draw, float low, float high) {
  return low +
         (high - low) * static_cast<float>(static_cast<double>(draw()) / static_cast<double>(std::mt19937::max()));
}

}  // namespace

namespace MapLayout {

std::vector<engine::Vector3> MainNodes() {
  std::mt19937 draw(kSeed);
  std::vector<engine::Vector3> nodes;
  float y = kStartY;
  for (int index = 0; index < kMainNodes; ++index) {
    // The order of draws is part of the layout: y then x, and x alone for the first node. An extra
    // or swapped draw moves the nodes after it.
    if (index > 0) y += Between(draw, 3.2f, 3.5f);
    float x = Between(draw, 1.5f, 2.85f);
    if (index % 2 == 1) x = -x;
    // Cut after the flip, so only the right side is limited: 2.7 becomes 2.5, but -2.7 stays.
    if (x > 2.5f) x = 2.5f;
    nodes.push_back({x, y, 0});
  }
  return nodes;
}

engine::Vector3 BranchNode(const std::vector<engine::Vector3>& main, int branch) {
  const engine::Vector3 root = main[Stage_Datas::GetStageIndexRootOfBranch(branch)];
  return {root.x, root.y + 2.5f, 0};
}

engine::Vector3 Gate(const std::vector<engine::Vector3>& main, int zone) {
  // Reads one node past the zone: zone 4 needs nodes 49 and 50.
  const engine::Vector3 last = main[zone * 10 + 9], next = main[zone * 10 + 10];
  return {0, (last.y + next.y) / 2, 0};
}

}  // namespace MapLayout
