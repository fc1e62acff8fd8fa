#pragma once
// The four shops of the shop board, in the order of its tab bar.
enum class ShopTab { Coins = 0, Gems = 1, Gift = 2, Sale = 3 };
