#pragma once
// What the droid board's buttons do: a level for coins or gems up to level 50, and the unlock
// for gems once the stars reach the droid's threshold (stars are not spent); the first droid,
// whose gem price is 0, is unlocked by a rewarded video instead. Its texts too.
#include <string>

namespace DroidActions {

inline constexpr int kFirstDroid = 101;

enum class Outcome { Done, NoCoins, NoGems, NoStars, NeedsVideo, AtCap, Owned };

Outcome LevelUpByCoins(int id);
Outcome LevelUpByGems(int id);
// Pays and unlocks when gems and stars reach the prices; NeedsVideo for a free droid whose
// stars are enough (the board plays the video, then calls `UnlockAfterVideo`).
Outcome Unlock(int id);
void UnlockAfterVideo(int id);

// The unlock label while not owned, the two price texts and the attack text.
std::string UnlockText(int id);
std::string CoinPriceText(int id);
std::string GemPriceText(int id);
std::string AttackText(int id);

}  // namespace DroidActions
