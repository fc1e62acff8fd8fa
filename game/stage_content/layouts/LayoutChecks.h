#pragma once
// Checks that the JSON reader cannot make by type alone, shared by the map and wave readers.
// Each returns the problem ("points[2].position: 2 or 3 numbers expected"), or nothing.
#include <optional>
#include <string>
#include <vector>

#include "game/stage_content/layouts/LayoutNode.h"

std::optional<std::string> CheckPoint(const std::vector<float>& coordinates, const std::string& where);
std::optional<std::string> CheckNode(const LayoutNode& node, const std::string& where);
