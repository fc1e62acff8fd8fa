#pragma once
// The ship catalogue (Player_Catalogue.cpp): which ships exist and are offered, their prices,
// legendary ships, base cannon damages and weapon constants; and the run formulas
// (Player_Get_Datas.cpp) that turn ship levels, tech points and drop-item stats into the
// numbers a run is played with. Ships are 10001 to 10022; per-ship tables are indexed by
// id - 10001, and a formula's `slot` is that index.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/records/ships/Data_Players.h"
#include "game/ui/rewards/Cards.h"

class Player_Get_Datas {
 public:
  using Shares = std::array<float, 3>;
  static constexpr int kShips = 22;
  template <typename T>
  using PerShip = std::array<T, kShips>;

  // ---- the catalogue ----
  static inline const std::array<std::string, 7> listRankStrings = {"C", "B", "A", "S", "SS", "X", "XS"};
  // The picture of a ship's avatar: a small portrait of the ship shown beside its name.
  static std::string AvatarName(int id) { return "Avatar_Player_" + std::to_string(id); }
  // Gem price of each ship; -1: no gem price.
  static constexpr PerShip<int> PlayerCosts = {0,  0,    1500, 4500, -1, 5500, 6500, 3500, 3500, -1, 5500,
                                               -1, 4500, 6500, 6500, -1, 6500, 3500, -1,   6500, -1, 6500};
  static inline const std::vector<int> listLegendaryPlayers = {10016, 10019, 10021};
  // Stars the player needs to try and to buy a legendary ship.
  static inline const std::map<int, int> listStarToTryLegendaryPlayers = {{10016, 100}, {10019, 100}, {10021, 100}};
  static inline const std::map<int, int> listStarToBuyLegendaryPlayers = {{10016, 200}, {10019, 200}, {10021, 200}};
  // Length in seconds of each ship's star-unlock period, and its star price while it runs.
  static constexpr PerShip<int> PlayerTimeStars = {};
  static constexpr PerShip<int> PlayerStarCosts = {};
  static constexpr PerShip<float> StartMainCannonDamages = {4500, 220,  2680, 8000, 710,  1650, 255, 800,
                                                            500,  95,   336,  3000, 2350, 400,  515, 3000,
                                                            2689, 1800, 100,  2250, 100,  2800};
  static constexpr PerShip<float> StartWingCannonDamages = {218,  75,  186, 118, 236,  309, 365, 99,  165, 725,  230,
                                                            2800, 595, 800, 265, 2150, 589, 345, 250, 435, 1650, 686};

  // The catalogue "Datas/Players/Data_Players", loaded on first use; empty when missing.
  static std::shared_ptr<const Data_Players> listPlayers();
  static const std::vector<Player_Info>& listAllPlayers();
  static const std::vector<int>& GetListAllIdPlayers();
  static const std::vector<int>& GetListAllIdPlayerActived();
  // The offered ships the player does not own, in catalogue order.
  static std::vector<int> GetAllShipNoUnlock();
  static bool IsUnlockedAll();
  // `count` distinct offered ships (owned ones only when `unlocked`), sharing `number` cards.
  static std::vector<Cards> GetListCards(int number, int count, bool unlocked);
  static int GetRandomPlayerCard(bool unlocked);
  // 0 for an id outside the catalogue.
  static int GetCostUnlockPlayer(int id);
  static double GetTimeStarUnlocks(int id);
  static int GetCostStarUnlockPlayer(int id);
  // "IsOpenBoardPlayer": the hangar has been opened once.
  static bool IsOpenBoardPlayer();
  static void SetIsOpenBoardPlayer(bool value);

  // ---- weapon constants; pN_ is ship 10000 + N ----
  struct ShotConstants {
    int idBltNormal, idBltPowerUp;
    float startShotRate, startBltSpeed, superPowerUpShotRate, superPowerUpBltSpeed;
    float speedMainCannonBlt;  // 0 where the ship's main cannon fires no bullet with a speed
  };
  static constexpr ShotConstants p1_{80001, 80002, 0.08f, 31, 0.05f, 36, 18};
  static constexpr ShotConstants p3_{80007, 80008, 0.15f, 30, 0.12f, 35, 18};
  static constexpr ShotConstants p5_{80104, 80104, 0.12f, 30, 0.12f, 30, 0};
  static constexpr ShotConstants p7_{80131, 80131, 0.12f, 30, 0.12f, 30, 0};
  static constexpr ShotConstants p9_{88012, 88013, 0.1f, 20, 0.08f, 25, 0};
  static constexpr ShotConstants p11_{88018, 88019, 0.08f, 31, 0.05f, 36, 18};
  static constexpr ShotConstants p13_{88022, 88023, 0.3f, 24, 0.3f, 26, 2};
  static constexpr ShotConstants p14_{88026, 88028, 0.075f, 12, 0.035f, 14, 18};
  static constexpr ShotConstants p16_{88041, 88041, 0.1f, 19, 0.05f, 22, 0};
  static constexpr ShotConstants p17_{88030, 88031, 0.1f, 31, 0.08f, 36, 18};
  static constexpr ShotConstants p18_{88032, 88033, 0.15f, 30, 0.12f, 35, 50};
  static constexpr ShotConstants p20_{88039, 88040, 0.08f, 31, 0.05f, 36, 18};
  static constexpr ShotConstants p21_{88045, 88045, 0.4f, 12, 0.2f, 12, 15};
  static constexpr ShotConstants p22_{88046, 88047, 0.12f, 28, 0.08f, 32, 7};
  static constexpr float p1_radiusCheck = 5.6f;
  static constexpr float p2_normalLifetime = 0.4f, p2_normalSize = 1.5f, p2_supermodeLifetime = 0.9f;
  static constexpr float p2_speedMainCannonBlt = 6;
  static constexpr float p4_radiusCheck = 4.6f, p4_radiusCheckMainCannon = 4.89f, p4_speedMainCannonBlt = 5;
  static constexpr float shipCloneLifeTime = 3;
  static constexpr std::array<float, 3> shipCloneDamage = {1.35f, 1.6f, 1.86f};
  static constexpr float forceFieldDuration = 4.8f;
  static constexpr float p19_startShotRate = 0.1f, p19_superPowerUpShotRate = 0.015f;
  // Seconds a zone of ship 10021 lasts.
  static constexpr float p21_zoneDuration = 2;

  // ---- run formulas ----
  static constexpr float stepCommon = 0.18f;
  static constexpr float StartHp = 2500;
  static constexpr float BaseHpRecoverSpeed = 0.01f;
  static constexpr float StartMagnetRange = 3;
  static constexpr float PercentFreeOverDrive = 0.1f;
  static constexpr float StartSecretWeaponDamage = 688;
  static constexpr float StartSecretWeaponDuration = 5;
  static constexpr float StartMaxDuration = 5;
  // Seconds of invulnerability after a revive or an extra life.
  static constexpr float TimeResetInvincible = 3;
  // Least seconds between two invisibility shields of a ship at rank X or above.
  static constexpr float TimeCanActiveInvincible = 10;

  // Cannons of ship `slot`, from its level (0 in a try-out run) and the tech points.
  static float stepLevel(int level);
  static float GetMainCannonDamage(int slot);
  static float GetWingCannonDamage(int slot);
  static float GetMainCannonStatPercent();
  static float GetWingCannonStatPercent();
  static float GetWingCannonDamageByBase(int slot);
  static float GetWingCannonDamageByTech(int slot);
  static float GetMainCannonRate(int slot);
  static float GetMainCannonRatePercent();
  static float GetMainCannonCritPercent();
  static float AddPowerPercentWhenHpBelow30();
  static float KillPercentWhenEnemyHpBelow30();

  // Hull.
  static float GetHpStatPercent();
  static float GetStartHp();
  // Share of the full health regained every 5 s.
  static float GetHpRecoverSpeed();
  // Seconds between two one-hit shields; never (the largest float) without the ability.
  static float TimeToImmuneOneHit();
  // A healing pick-up: health at once, health spread over time, and that time.
  static float GetGainHpItem();
  static float GetGainHpItemAddOverTime();
  static float GetGainHpItemAddTime();

  // Magnet and overdrive.
  static float GetMagnetStatPercent();
  static float GetMagnetRange();
  static float GetPercentDropFreeOverDriveEvery30Seconds();
  static float GetTimeFreeOverdrive();
  static float GainHpPercentWhenUseOverDrive();

  // Secret weapon.
  static float GetSecretWeaponStatPercent();
  static float GetSecretWeaponDamage();
  static float GetSecretWeaponDuration();

  // Talents.
  static float GetTalentBombDamage();
  static float GetTalentRocketDamage();
  static float GetTalentStunDamage();
  static float GetTalentLaserDamage();
  static float GetTalentMegaBombDamage();
  static float GetTalentStunRanger();
  static float GetTalentInvisibleRanger();
  static float GetTalentInvisible2Ranger();

  // The touch ability's charge time and rockets.
  static float GetMaxChargeDuration();
  static int GetMaxCountRockets();

  // Power levels of a run: 6 plus the lab's bonus and the dropped abilities 12 and 13, the
  // bonus capped at 4; the start level spends start item 3 when it is in use.
  static int GetMaxPowerUpPoints();
  static int GetStartPowerUpPoints();
  // How often the run holds an ability; the stage's run data answers it while a stage runs
  // (nothing before that), so the catalogue never links the stage.
  static std::function<int(int)>& abilityCount();
  // Spends start item `item` when it is marked for the run and tells whether it was; the
  // stage's run data answers while a stage is set up (nothing before that).
  static std::function<bool(int)>& takeStartItem();

  // Revives: the price class, the two gem price tables by revive count, the revives a VIP
  // level allows (-1: no limit).
  static bool IsRichCountry();
  static int GetCostReborn(int n);
  static int GetCostReborn2(int n);
  static int GetMaxRebornCount(int vipLevel);

  // The kill shares of a stage's three star thresholds, by difficulty mode; the special-enemy
  // (1) and supply (3) branch stages; the protect branch stages share the kill missions'.
  static Shares GetKillPercentMissionComplete(int _modeIndex);
  static Shares GetBranchPercent1(int _modeIndex);
  static Shares GetBranchPercent2(int _modeIndex);
  static Shares GetBranchPercent3(int _modeIndex);

  // Per count of an in-run ability.
  static constexpr float abi5GainHp = 0.3f;
  static constexpr float abi7AddPlayerStartHp = 1;
  static constexpr float abi8AddDodgeRate = 50;
  static constexpr float abi9ReduceREDDmg = 0.2f;
  static constexpr float abi10ReduceREDDmg = 0.4f;
  static constexpr float abi11AddWingCannonDmg = 1;
  static constexpr float abi14ReduceCooldown = 0.68f;
  static constexpr float abi17AddPowerPerKill = 0.03f;
  static constexpr float abi19ReduceEnemyShotRate = 0.35f;
  static constexpr float abi20AddDmgSkillDrone = 1;
  static constexpr float abi21AddDmgDrone = 2.5f;
  static constexpr float abi22AddAgilityRate = 75;
  static constexpr float abi23AddItemRate = 2.5f;
  static constexpr float abi24CritRate = 10;
  static constexpr float abi25AddDroneShotRate = 2.5f;
  static constexpr float abi26AddDmgMelee = 2.9f;
  static constexpr float abi27AddDmgMelee = 1;
  static constexpr float abi30Rate = 100;
  static constexpr float abi30Amount = 0.68f;
  // Stun chance on a hit, in percent per copy of ability 31.
  static constexpr float abi31Rate = 0.9f;
  // On-kill blast chance per copy of ability 32, and the blast's damage.
  static constexpr float abi32Rate = 100;
  static constexpr float abi32Amount = 20000;
  // Burn chance on a hit per copy of ability 34.
  static constexpr float abi34Rate = 100;
  // Healing per kill of ability 29, in percent of full health per ability held.
  static float& abi29Amount();
};
