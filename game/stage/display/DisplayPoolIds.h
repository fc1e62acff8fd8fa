#pragma once
// Pool ids of what the display takes from the object pool: the flying copies of pick-ups
// and the bonus items it drops.
namespace Astrapod::Gameplay::DisplayPoolIds {

inline constexpr int kSuperPowerUpCopy = 93005;
inline constexpr int kDroneCardCopy = 93008;
inline constexpr int kDroidCopy = 93009;
inline constexpr int kLuckyStarCopy = 93012;
inline constexpr int kCoinEventCopy = 93013;
inline constexpr int kOverdriveCopy = 90017;
inline constexpr int kHealCopy = 90018;
inline constexpr int kLevelUpCopy = 90019;
inline constexpr int kSuperPowerUpItem = 70005;
inline constexpr int kHealItem = 70006;

}  // namespace Astrapod::Gameplay::DisplayPoolIds
