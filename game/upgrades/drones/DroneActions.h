#pragma once
// What the drone hangar's buttons do to the selected drone: the two wingman slots (equip with
// a swap, the quick equip of a second tap, remove), the level-up for coins and the shared
// drone experience or for gems, the craft of a locked drone and the evolution of an owned one
// for cards and gems, the unlock for gems or during the star offer, and the figures the board
// shows. Each spends only when the whole step goes through and tells the counters.
#include <array>
#include <string>

#include "game/hangar/cells/Cell.h"

namespace DroneActions {

inline constexpr int kFirstDrone = 20001;
// The attack shown at level 0 and its growth per level, by id - 20001.
inline constexpr std::array<float, 12> allBasicAtk = {500,  600,  800,  1250, 1500, 1800,
                                                      2300, 2800, 2535, 2500, 1251, 2680};
inline constexpr float kDeltaAtk = 0.16f;

enum class Outcome { Done, NoCoins, NoExp, NoGems, NoCards, NoStars, AtCap, Owned };

// ---- figures ----
int GetMaxLevel(int id);
std::string GetStringRank(int rank);
std::string GetDroneStringRank(int id);
// "<color=white>ATK: " and the attack at the drone's level, rounded (halves to even) and grouped.
std::string GetPlayerPower(int id);
// The word for the drone's side: "Left" for the drone in slot 0, "Right" in slot 1, else nothing.
std::string GetStatus(int id);

// ---- wingman slots ----
// Puts `id` (0 = empty) into `slot`; when the other slot held it, the other slot takes what
// `slot` held. The two slots never hold the same drone.
void SetPlayerUsed(int slot, int id);
// The slot a second tap on an owned drone fills (0 before 1), or -1 when the slot popup opens
// instead (both slots full, or the drone already equipped).
int QuickEquipSlot(int id);
// Empties the slot holding `id`.
void Remove(int id);

// ---- level-up ----
// The next level's prices: experience, coins and gems; the first two levels of drone 20001
// cost no coins and no experience.
struct LevelCosts {
  int exp = 0, coins = 0, gems = 0;
  float expFill = 0;  // the experience bar, 0..1
};
LevelCosts CostsOf(int id);
Outcome LevelUpByCoins(int id);
Outcome LevelUpByGems(int id);

// ---- craft and evolution ----
int GetCraftCards(int id);
// Cards held reach the need and a rank is left: the craft dot.
bool CanEvolve(int id);
// A locked drone becomes owned from its cards; an owned one rises a rank for cards and gems.
Outcome Craft(int id);
// The card bar's fill and its text "held<color=white>/need</color>".
float CardFill(int id);
std::string CardText(int id);

// ---- unlock ----
bool HasStarOffer(int id);
// The star offer's countdown while it runs and the drone is not owned; empty text when over.
CountdownText StarOfferLeft(int id);
bool IsStarOfferRunning(int id);
Outcome UnlockNow(int id);
Outcome UnlockByStars(int id);
// The granted unlock offer: owned, told to the analytics as bought in the store.
void UnlockByOffer(int id);
// "txt_unlock" with the stars held and the star price while short; the gem label.
std::string UnlockLabel(int id);
std::string UnlockNowLabel(int id);

}  // namespace DroneActions
