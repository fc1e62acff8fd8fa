#pragma once
// Everything a stage run counts: kills, supplies and stars, coins, drone experience,
// survival and arena scores, revives, the defeat streak, the start items in use, skill and
// overdrive counters, drone skill cool-downs and the enemies alive. A component of the stage
// scene whose static counters outlive it: the stage copies them into the results hand-off
// and some carry over to the next run (the defeat streak, a boss fight's waves).
//
//   GP_Datas::killCount() += 1;
//   GP_Datas::Instance().listActiveEnemies.empty();
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/DieEventStruct.h"
#include "game/stage/state/IntEventList.h"

class GP_Datas : public engine::Component {
 public:
  using UseItems = std::array<bool, 4>;
  using DroneSkillCount = std::array<int, 2>;
  static constexpr int kAbilities = 36;
  // Start items (index into listUseItems and listRebornUseItems).
  static constexpr int kItemSuperPowerUps = 0;  // three super power-ups at the start or after a revive
  static constexpr int kItemDoubleCoins = 1;
  static constexpr int kItemShield = 2;       // one-hit shield, used by the ship
  static constexpr int kItemPowerLevels = 3;  // three extra power levels
  // The most times each ability index counts.
  static constexpr std::array<int, kAbilities> limitOfAbilities = {
      1, 3, 2, 3, 2, 2, 1, 5, 1, 1, 1, 6, 2, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 2, 3, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1};

  // The live component; else the first found in the scene; else one made on a new object.
  static GP_Datas& Instance();
  static void SetInstance(GP_Datas* instance);

  // ---- the run's counters, kept across scene loads ----
  static int& countReborn();             // revive boards opened in this run
  static int& countAllChangePlayer();    // ship changes
  static int& countClickChangePlayer();  // ship changes asked for with the button
  static int& countUseDroneSkill();
  static int& countUseTalent();
  static int& killCount();  // kills that count for the mission
  static int& coinCount();
  static int& droneExpRewarded();
  static int& survivalScores();  // held with GameDatas::antiCheat added
  static float& survivalTime();
  static int& arenaPoints();
  static int& countVideoBox();
  static int& countDeviceBox();
  static int& countDroneCard();
  static int& countCointEvent1();
  static bool& luckyStar();
  static int& pvpLife();
  static int& rebornNow();                                     // extra lives used
  static std::shared_ptr<DroneSkillCount>& droneSkillCount();  // uses per drone slot; new each run
  static std::shared_ptr<UseItems>& listUseItems();            // one array for the whole program
  static UseItems& listRebornUseItems();                       // chosen on the revive board
  static int& countOverdrive();      // overdrive charges of the run, stored ones and picked-up ones
  static int& realCountOverdrive();  // charges of the run drawn from the stored stock
  static std::vector<int>& allAbilities();
  static int& countDefeat();  // defeats in a row on this stage and mode; -1 after a survived end
  static int& oldStageIndex();
  static int& oldStageMode();

  // -1 (no limit) when revives are free, else the limit of the player's VIP level.
  static int maxCountReborn();
  // How often the ability was taken, at most its limit.
  static int GetNumberAbility(int _abilityIndex);
  // The drone slot's skill is ready at the game clock + `_cooldown`.
  static void SetDroneSkillTimeReload(int _indexSlot, float _cooldown);
  static bool IsDroneAbilityReady(int _indexSlot);
  static void ResetDroneTimer();

  // ---- this scene's run ----
  IntEventList eventKillEnemy, eventGetSupply, eventGetStar;  // told the new count
  engine::Ref<engine::Transform> player;                      // the active ship
  engine::Ref<engine::GameObject> ship;                       // the escort ship of an escort stage
  engine::LayerMask enemyLayer = 0;                           // the enemies' hit boxes
  int supplyCount = 0, starCount = 0;
  int supplyGetCount = 0, starGetCount = 0;
  int countEnemies = 0, countAllEnemies = 0;
  int spawnCount = 0;
  bool isTransforming = false;  // a ship change is under way
  bool isLockChange = false;    // ship changes are locked
  bool lockItemSuper = false;   // no more super power-up drops
  bool startDropCard = false;   // the last wave has started: drone cards may drop
  bool isUsingSkill = false;
  std::vector<engine::Ref<engine::GameObject>> listActiveEnemies;

  // Stage set-up: resets the run (a boss fight's later waves keep it) and starts counting.
  void Init();

  void Awake() override;

 private:
  void ResetAlls();
  void ResetRun();
  void UpdateDefeatStreak();
  void TakeStartItems();
  void OnSpawnEnemy(engine::GameObject* enemy);
  void OnPoolEnemy(engine::GameObject* enemy);
  void OnEnemyDie(const DieEventStruct& death);
  void OnGetSupply();
  void OnGetStarToWin();
};
