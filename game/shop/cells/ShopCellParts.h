#pragma once
// The offer cell as every shop template builds it: a box that presses as the buy button, its
// icon, amount and cost, the bonus in its frame (top left), the stock (top right), the VIP
// label over it, and the first-purchase extra under the amount (hidden until the bonus runs).
//
//   std::vector<engine::Ref<Shop_Cell>> row = ShopCellParts::Row(tab, "Cell", 2.6f, 3);
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/TextLabel.h"
#include "game/ui/templates/BoardParts.h"

class Shop_Cell;

namespace ShopCellParts {

// The cells draw in front of a board's panel; `order` of a template above the boards moves them.
inline constexpr int kCellOrder = BoardParts::kPanelOrder + 5;
inline constexpr float kSmallText = 3.2f;
inline constexpr float kSmallestText = 3;  // a cell's small texts shrink to this to keep apart
inline constexpr float kCellStep = 3.3f;
inline constexpr engine::Vector2 kCellSize{3.1f, 2.5f};

// A label of a cell (or of anything drawn with the cells), in front of the cell's box.
engine::TextLabel& Text(engine::GameObject& parent, const char* name, engine::Vector2 at, float size,
                        engine::Vector2 rect, int cellOrder = kCellOrder);
// The combo cell's coin count, beside its icon (moved to the left) under the VIP points.
engine::TextLabel& ComboCoins(Shop_Cell& cell, int cellOrder = kCellOrder);
Shop_Cell& Build(engine::GameObject& parent, const std::string& name, engine::Vector2 at, int cellOrder = kCellOrder);
// `count` cells side by side, centred, at height `y`, named prefix + index.
std::vector<engine::Ref<Shop_Cell>> Row(engine::GameObject& parent, const std::string& prefix, float y, int count,
                                        int cellOrder = kCellOrder);

}  // namespace ShopCellParts
