/*
 * Checks coordinate counts and walks a node tree depth first, extending the place text on the way
 * down, so the first problem carries its full path.
 */
#include "game/stage_content/layouts/LayoutChecks.h"

std::optional<std::string> CheckPoint(const std::vector<float>& coordinates, const std::string& where) {
  // Empty passes because LayoutPoint turns a left-out position into the origin.
  if (coordinates.empty() || coordinates.size() == 2 || coordinates.size() == 3) return std::nullopt;
  return where + ": 2 or 3 numbers expected, found " + std::to_string(coordinates.size());
}

std::optional<std::string> CheckNode(const LayoutNode& node, const std::string& where) {
  if (auto problem = CheckPoint(node.position, where + ".position")) return problem;
  for (std::size_t i = 0; i < node.children.size(); ++i)
    if (auto problem = CheckNode(node.children[i], where + ".children[" + std::to_string(i) + "]")) return problem;
  return std::nullopt;
}
