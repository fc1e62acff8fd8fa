#pragma once
// The medal shop's panel as the boards that open it build it, hidden under `board`: the dark
// cover and the background, the medal panel with the balance, the renewal clock, the three
// rows of ship cards, drone cards and resources in a scrolling list, the close button and the
// exchange popup. `order` is the panel's drawing order, above the board's own popups.
#include "engine/core/GameObject.h"

class Arena_Shop;

namespace ArenaShopParts {

inline constexpr int kRowsPerGroup = 3;

Arena_Shop& Build(engine::GameObject& board, int order);

}  // namespace ArenaShopParts
