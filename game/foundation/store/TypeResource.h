#pragma once
// The balances whose change the wallet's writers announce with GRUpdate.
enum class TypeResource { Energy = 0, Star = 1, Coins = 2, Gems = 3, WingCoins = 4 };
