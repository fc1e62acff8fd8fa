#pragma once
// The drop manager of a stage: decides what a destroyed enemy drops (its coins, ability
// pick-ups in some modes, a free overdrive now and then, at most one pick-up rolled by
// weights under per-kind intervals and run caps), spills the coins other code posts, sets
// the run's rare-drop chances at the stage start and gives the pick-ups their magnet radius.
//
//   EventDispatcherExtension::PostEvent(*this, EventID::BusrtItems,
//                                       std::vector<engine::Transform*>{&enemy, &burstPoint});
//   Items_Manager::BurstOut(Items_Manager::kCoinSmall, center, 0.75f);
#include <array>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/Sprite.h"
#include "game/combat/core/BurstGold.h"

class Items_Manager : public engine::Component {
 public:
  // Pool ids of the pick-ups.
  static constexpr int kCoinSmall = 70001, kCoinBig = 70002;
  static constexpr int kOverdrive = 70003, kLevelUp = 70004, kSuperUp = 70005, kHeal = 70006;
  static constexpr int kDroneCard = 70008, kStar = 70009;
  static constexpr int kDroid1 = 71001;  // droids 1 to 3 are 71001 to 71003
  static constexpr int kAbility = 72000;
  // The rollable pick-ups; GetCostItems weighs them in this order.
  static constexpr std::array<int, 9> listItems = {kOverdrive,  kLevelUp,    kSuperUp,   kHeal, kDroid1,
                                                   kDroid1 + 1, kDroid1 + 2, kDroneCard, kStar};
  using Weights = std::array<int, listItems.size()>;
  static constexpr float abi23AddItemRate = 2.5f;

  // The stage's drop manager, or nullptr.
  static Items_Manager* instance();

  // Run statics (see DropStatics): they survive the scene reload between boss-fight waves.
  static int& maxDroidCount();
  static bool& hasDroneCardDrop();
  static bool& hasStarDrop();
  static bool& dropStar();
  static int& countItemOverdrive();
  static int& countItemDroid();
  static int& countItemDroneCard();
  static void ResetStaticVariables();

  float timeToDropFreeOverDrive = std::numeric_limits<float>::max();
  float rootMagnetRange = -1;
  float magnetPercent = 1;
  float addLuckBoxByDevice = 0;
  int countAbilityDrop = 0;
  float timeMinSuperUp = 4;
  float timeMinOverdrive = 16;
  float timeMinLvUp = 0;
  float timeMinDroid = 12;
  float timeMinHp = 8;
  float timeMinDroneCard = 26;
  int countItemDroneCardMax = 2;
  float timeToDropAbility = 8;
  std::vector<engine::Sprite> allAbilityIcons;  // by in-stage ability index (template)
  // The fragment bullets some stages' enemies burst into (template).
  int idFragment = 0;
  int numberFragment = 6;  // 5 after the first burst
  float damage = 0;        // base damage of a challenge fragment
  engine::LayerMask targetLayer = 0;
  float bltSpeed = 0;
  float bulletLifetime = 5;

  // Radius within which pick-ups are pulled to the ship.
  float GetMagnetRadius();
  // Runs granted the lucky-star chance, "countPercentLucky1"; it lowers the next runs' chance.
  static int countPercentLucky();
  static void SetCountPercentLucky(int value);
  // The lowest lucky-star chance in percent: 30 for a paying player, else 20.
  static int minPercentLucky();
  // Seconds between super power-ups and between heals, shortened by the items board.
  static float timeNextSuperUp();
  static float timeNextMinHp();

  // Takes pick-up `id` from the pool and bursts it from `center` to a random point around it.
  static void BurstOut(int id, engine::Vector2 center, float radius);

  // This run's drop rate in percent, and the pick-up weights before the current limits.
  float GetItemRate() const;
  static Weights GetCostItems();

  // What a stage starts with: the run's caps and the lucky-star and drone-card chances
  // (the statics stay as they are in the later waves of a boss fight). Start runs it.
  void StartRun();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RollStar(int basePercent);
  // The destroyed enemy's transform, then its burst point if it has one.
  void OnBurstItems(const std::vector<engine::Transform*>& nodes);
  // Spills burstCoins coins: one for each enemy bullet the display turns into a coin, the
  // stated amount for an enemy's gold drop.
  void OnBurstGolds(const BurstGold& gold);
  // The ship now flying: its magnet devices widen the magnet radius and its luck devices
  // raise the supply crate's drop rate.
  void OnPlayerChanged(int shipId);

  // Fragments out of a destroyed enemy, on the stages and challenge that have them.
  void BurstFragments(int enemyId, engine::Vector3 position);
  void BurstFragmentsDealing(float hitDamage, engine::Vector3 position);
  void DropAbilities(engine::Vector2 burstPoint, float radius);
  void DropAbility(int abilityIndex, engine::Vector2 burstPoint, float radius);
  // True when a free overdrive dropped.
  bool DropFreeOverdrive(engine::Vector2 burstPoint, float radius);
  // Sets to 0 the weight of each pick-up not allowed now; a droid that must appear first
  // is returned, else 0.
  int ApplyLimits(Weights& weights, float shipHealth);
  void NoteDropped(int id);
};
