#pragma once
// The ship catalogue's formulas, as far as the stage core reads them.
#include <array>
#include <functional>

class Player_Get_Datas {
 public:
  using Shares = std::array<float, 3>;

  // Revives per run: 4 below VIP 1, 5 below VIP 5, 6 below VIP 8, otherwise -1 (no limit).
  static int GetMaxRebornCount(int vipLevel);
  // The device's price class, decided once: "IS_RICH_COUNTRY" is written 1 when the device
  // language is a gift language, else 0, the first time it is asked.
  static bool IsRichCountry();
  // Gems for the revive of revive count `n` (counted from 1): entry clamp(n - 1, 0, 5) of
  // 30, 150, 300, 600, 800, 1000 in the rich class, else of 30, 90, 150, 300, 500, 650.
  static int GetCostReborn(int n);
  // Seconds the overdrive skill lasts: 5 scaled by the level of tech stat 4.
  static float GetSecretWeaponDuration();
  // The touch salvo: the full charge time, 5 s cut by the level of tech stat 5, and the rows of
  // rockets a salvo fires by that level.
  static float GetMaxChargeDuration();
  // Damage of one rocket of the rocket talent: 3690 x (1 + 0.18 x p x f) for the points p of
  // tech stat 6, f by point band.
  static float GetTalentRocketDamage();
  static int GetMaxCountRockets();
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
  // The ship weapons' cannons, by catalogue index (ship id - 10001): the base damage raised by
  // the cannon's tech stat (0.18 per point) and the ship's saved level (a try-out in the stage
  // scene counts level 0); 0 outside the catalogue.
  static float GetWingCannonDamage(int i);
  static float GetMainCannonDamage(int i);
  // The main cannon has no timed fire in a run: the largest finite float for every ship.
  static float GetMainCannonRate(int i);
  // Tech-driven chances, by the ability level of tech stat 1 (crit) and 2 (the others).
  static float GetMainCannonCritPercent();
  static float AddPowerPercentWhenHpBelow30();
  static float KillPercentWhenEnemyHpBelow30();
  static constexpr float abi11AddWingCannonDmg = 1;
  static constexpr float abi17AddPowerPerKill = 0.03f;
  static constexpr float abi26AddDmgMelee = 2.9f;
  static constexpr float abi27AddDmgMelee = 1;
  // How often the run holds an ability, for the power levels; the stage's run data answers
  // it while a stage runs (nothing before that).
  static std::function<int(int)>& abilityCount();
  // What a healing pick-up gives: health at once, health spread over time, and that time.
  static float GetGainHpItem();
  static float GetGainHpItemAddOverTime();
  static float GetGainHpItemAddTime();
  // Healing per kill of ability 29, in percent of full health per ability held.
  static float& abi29Amount();
  // Damage of one secret-weapon beam hit: 688 raised by the points of tech stat 4.
  static float GetSecretWeaponDamage();
  // Share of the full health the secret weapon restores, by the level of tech stat 3.
  static float GainHpPercentWhenUseOverDrive();
  // The start power level of a run; until the catalogue's power stat is in, 0.
  static int GetStartPowerUpPoints();
  // Share of the full health regained every 5 s; until the tech lab's stat is in, none.
  static float GetHpRecoverSpeed();
  // Seconds between hits the ship shrugs off; never (infinity) until the tech lab's stat is in.
  static float TimeToImmuneOneHit();

  // Seconds of invulnerability after a revive or an extra life.
  static constexpr float TimeResetInvincible = 3;
  // Seconds between two short invisibilities of a high-rank ship.
  static constexpr float TimeCanActiveInvincible = 10;
  // Per count of an in-stage ability: health share at a drone skill (5), dodge chance in
  // percent (8), damage cuts (9, 10), the share of the drone cooldown removed (14), agility
  // when hurt (22), chance and heal of a hit taken while invincible (30).
  static constexpr float abi5GainHp = 0.3f;
  static constexpr float abi8AddDodgeRate = 50;
  static constexpr float abi9ReduceREDDmg = 0.2f;
  static constexpr float abi10ReduceREDDmg = 0.4f;
  static constexpr float abi14ReduceCooldown = 0.68f;
  // Stretch of the enemies' fire times per count of ability 19.
  static constexpr float abi19ReduceEnemyShotRate = 0.35f;
  // Drone-skill and wingman damage bonuses (20, 21), agility (22), item rate (23), critical
  // chance in percent (24), divisor of the wingman shot intervals (25).
  static constexpr float abi20AddDmgSkillDrone = 1;
  static constexpr float abi21AddDmgDrone = 2.5f;
  static constexpr float abi22AddAgilityRate = 75;
  static constexpr float abi23AddItemRate = 2.5f;
  static constexpr float abi24CritRate = 10;
  static constexpr float abi25AddDroneShotRate = 2.5f;
  static constexpr float abi30Rate = 100;
  static constexpr float abi30Amount = 0.68f;
  // Stun chance on a hit, in percent per copy of ability 31.
  static constexpr float abi31Rate = 0.9f;
  // On-kill blast chance per copy of ability 32, and the blast's damage.
  static constexpr float abi32Rate = 100;
  static constexpr float abi32Amount = 20000;
  // Burn chance on a hit per copy of ability 34.
  static constexpr float abi34Rate = 100;
};
