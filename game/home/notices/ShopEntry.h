#pragma once
// Where the home hub's boards send the player to buy coins or gems: the big shop board on its
// coins or gems tab. The tab is handed to the shop board once the shop is built; until then the
// request opens the board by its identifier, which shows nothing while it has no template.
#include "engine/core/Component.h"

enum class ShopTab { Coins, Gems };

void OpenBigShopTab(const engine::Component& sender, ShopTab tab);
