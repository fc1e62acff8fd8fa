#pragma once
// The ship catalogue's formulas, as far as the stage core reads them.
#include <array>
#include <functional>

class Player_Get_Datas {
 public:
  using Shares = std::array<float, 3>;

  // Revives per run: 4 below VIP 1, 5 below VIP 5, 6 below VIP 8, otherwise -1 (no limit).
  static int GetMaxRebornCount(int vipLevel);
  // Seconds the overdrive skill lasts: 5 scaled by the level of tech stat 4.
  static float GetSecretWeaponDuration();
  // The kill shares of a stage's three star thresholds, by difficulty mode.
  static Shares GetKillPercentMissionComplete(int _modeIndex);
  // The shares of the special-enemy (1) and supply (3) branch stages, by difficulty mode.
  static Shares GetBranchPercent1(int _modeIndex);
  static Shares GetBranchPercent3(int _modeIndex);
  // The shares of the protect branch stages: those of the kill missions.
  static Shares GetBranchPercent2(int _modeIndex);

  // Radius within which pick-ups are pulled to the ship. Until the tech lab's magnet stat is
  // in, the base radius.
  static float GetMagnetRange();
  // Seconds between free overdrive pick-ups in a run. Until the tech lab's overdrive stat is
  // in, the base interval.
  static float GetTimeFreeOverdrive();
  // The ship's full health as the health bar shows it.
  static float GetStartHp();
  // Power levels of the run: 6, plus the tech-lab bonus, 1 per dropped ability 12 and 2 per
  // dropped ability 13, the bonus part capped at 4 (6 to 10).
  static int GetMaxPowerUpPoints();
  // How often the run holds an ability, for the power levels; the stage's run data answers
  // it while a stage runs (nothing before that).
  static std::function<int(int)>& abilityCount();
  // What a healing pick-up gives: health at once, health spread over time, and that time.
  static float GetGainHpItem();
  static float GetGainHpItemAddOverTime();
  static float GetGainHpItemAddTime();
  // Healing per kill of ability 29, in percent of full health per ability held.
  static float& abi29Amount();
  // Stretch of the enemies' fire times per count of ability 19.
  static constexpr float abi19ReduceEnemyShotRate = 0.35f;
  // Stun chance on a hit, in percent per copy of ability 31.
  static constexpr float abi31Rate = 0.9f;
  // On-kill blast chance per copy of ability 32, and the blast's damage.
  static constexpr float abi32Rate = 100;
  static constexpr float abi32Amount = 20000;
  // Burn chance on a hit per copy of ability 34.
  static constexpr float abi34Rate = 100;
};
