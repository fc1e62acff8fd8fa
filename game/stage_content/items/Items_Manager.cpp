/*
 * Turns posted events into pick-ups. A destroyed enemy passes through fixed steps: fragments,
 * coins, ability pick-ups, then at most one of a free overdrive, a carried super power-up or a
 * weighted roll, with early returns ending the sequence. For the roll, ApplyLimits zeroes the
 * weights that are not allowed now, and NoteDropped moves the timers and counts ApplyLimits reads
 * at the next kill. Those timers are members of the component, while the run's counts and
 * rare-drop flags live in DropStatics, so StartRun decides when they are cleared.
 */
#include "game/stage_content/items/Items_Manager.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/core/BurstGold.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/hub/IBringItem.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/challange/Board_Challange.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/records/ingame/Board_Begin.h"
#include "game/records/items/Board_Items.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/survival/Board_Survival.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/RunShip.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/abilities/AbilityOffers.h"
#include "game/stage_content/drops/DropStatics.h"
#include "game/stage_content/drops/IItem.h"
#include "game/stage_content/items/DropRolls.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/buttons/ItemAbility.h"

namespace RunShip = Astrapod::Gameplay::RunShip;

namespace {

constexpr const char* kLuckyKey = "countPercentLucky1";
constexpr int kMaxLuckyCount = 100;
constexpr int kFirstBossClassId = 39000;  // ids above it drop only coins and abilities
constexpr int kSupplyCrateId = 38001;
constexpr int kWideDropEnemyId = 30010;
constexpr int kOverdriveTechStat = 4;
constexpr int kLuckDevices = 1, kMagnetDevices = 3;  // device type = device id / 1000
// Compared with >, so a ship holding three can still be given a fourth; drops stop once four are
// held.
constexpr int kMaxHeldOverdrives = 3;
// Compared with <= against a count that starts at 0, so counts 0 to 9 pass: ten drops in a run.
constexpr int kMaxModeAbilityDrops = 9;
constexpr float kHealthyShare = 0.96f;
constexpr int kLastFragmentingId = 35999;
constexpr int kFragmentChallange = 3;
constexpr float kNormalFragmentDamage = 450;
// kFirstDroidWeight is the position of kDroid1 in Items_Manager::listItems. The two have to change
// together, or the droid limits would zero the weights of other pick-ups.
constexpr int kDroids = 3, kFirstDroidIndex = 101, kFirstDroidWeight = 4;

struct DropManagerInstance {
  engine::Ref<Items_Manager> instance;
};

float Now() { return static_cast<float>(engine::Time::time()); }
engine::Random& Rng() { return engine::Random::Global(); }
int Percent() { return Rng().Range(0, 100); }
DropStatics& Statics() { return DropStatics::Current(); }

// (1 - v / 20) x base, v the items-board value of the stat that shortens the interval.
float ShortenedInterval(float base, int tab, int stat) {
  // An amount of 0 leaves the base interval whole and an amount of 20 brings it down to 0.
  return (1 - Board_Items::GetStatAmount(tab, stat) / 20) * base;
}

// The ship's health as a share of its full health; full when there is no ship.
float ShipHealthShare() {
  IHealth* health = RunShip::Health();
  // The test on the start health also keeps the division below from dividing by zero. Answering 1
  // counts as unhurt, so ApplyLimits then rules out heals.
  if (!health || health->GetStartHealth() <= 0) return 1;
  return health->GetCurrentHealth() / health->GetStartHealth();
}

int PoolId(const engine::Transform& enemy) {
  // An enemy without a Sub_Object gets id 0. OnBurstItems then handles it as a common enemy, but
  // exempts it from the rule about the last enemies to spawn.
  const Sub_Object* pooled = enemy.gameObject().GetComponent<Sub_Object>();
  return pooled ? pooled->GetID() : 0;
}

// Pick-up `id` from the pool, shown at a random point of the circle of `radius` around
// `center` (mostly above it) and bursting there from `center`; nullptr without a template.
engine::GameObject* BurstFromPool(int id, engine::Vector2 center, float radius) {
  constexpr float kCircle = 0;  // eccentricity
  engine::GameObject* item = PoolingManager::GetObject(id);
  if (!item) return nullptr;
  // A small burst asks for a point at least half the radius out, so its items do not pile up on
  // the centre: radius 0.75 gives a minimum of 0.375. Above radius 1 the whole circle may be used.
  const float minRadius = radius > 1 ? 0 : radius * 0.5f;
  const engine::Vector2 target = MyPhysics2D::GetEllipseRandomizeVector(center, radius, true, kCircle, minRadius);
  item->transform().SetPosition({target.x, target.y, GameLayer::layerItem});
  // The position and the burst path are set before the item is activated, so whatever runs on
  // activation already finds both.
  if (IItem* pickUp = item->GetComponent<IItem>()) pickUp->BurstOut(center, target);
  item->SetActive(true);
  return item;
}

// Spills `split`'s small coins, then its big coins.
void BurstCoins(const drops::CoinSplit& split, engine::Vector2 center, float radius) {
  for (int i = 0; i < split.small; ++i) Items_Manager::BurstOut(Items_Manager::kCoinSmall, center, radius);
  for (int i = 0; i < split.big; ++i) Items_Manager::BurstOut(Items_Manager::kCoinBig, center, radius);
}

}  // namespace

Items_Manager* Items_Manager::instance() { return foundation::RunState<DropManagerInstance>().instance.get(); }

int& Items_Manager::maxDroidCount() { return Statics().maxDroidCount; }
bool& Items_Manager::hasDroneCardDrop() { return Statics().hasDroneCardDrop; }
bool& Items_Manager::hasStarDrop() { return Statics().hasStarDrop; }
bool& Items_Manager::dropStar() { return Statics().dropStar; }
int& Items_Manager::countItemOverdrive() { return Statics().countItemOverdrive; }
int& Items_Manager::countItemDroid() { return Statics().countItemDroid; }
int& Items_Manager::countItemDroneCard() { return Statics().countItemDroneCard; }

// Clears six of the seven run statics; maxDroidCount keeps its value, as it is a limit and not a
// tally.
void Items_Manager::ResetStaticVariables() {
  hasDroneCardDrop() = hasStarDrop() = dropStar() = false;
  countItemOverdrive() = countItemDroid() = countItemDroneCard() = 0;
}

float Items_Manager::GetMagnetRadius() {
  // A negative range marks a value not read yet. It is read once and kept, while magnetPercent is
  // applied on each call, so a change of ship takes effect at once without another read.
  if (rootMagnetRange < 0) rootMagnetRange = Player_Get_Datas::GetMagnetRange();
  return rootMagnetRange * magnetPercent;
}

int Items_Manager::countPercentLucky() { return PlayerPreferences::GetInt(kLuckyKey, 0); }
void Items_Manager::SetCountPercentLucky(int value) { PlayerPreferences::SetInt(kLuckyKey, value); }
int Items_Manager::minPercentLucky() { return IAP_Manager::IsPaidUser() ? 30 : 20; }
float Items_Manager::timeNextSuperUp() { return ShortenedInterval(30, 2, 1); }
float Items_Manager::timeNextMinHp() { return ShortenedInterval(20, 3, 2); }

void Items_Manager::BurstOut(int id, engine::Vector2 center, float radius) { BurstFromPool(id, center, radius); }

float Items_Manager::GetItemRate() const {
  float base = 14;
  if (GameMode::playMode() == PlayMode::Normal) base = Stage_Datas::StageCurrent() < 4 ? 15 : 12;
  if (GameMode::playMode() == PlayMode::TryPlayer) base = 30;
  // Each count of ability 23 adds 2.5 times the base. From stage 4 of a normal run, a count of 1
  // gives 12 x 3.5 = 42 percent, and a count of 3 gives 12 x 8.5 = 102, at which each roll
  // succeeds.
  return base * (1 + abi23AddItemRate * static_cast<float>(GP_Datas::GetNumberAbility(23)));
}

Items_Manager::Weights Items_Manager::GetCostItems() {
  // The nine numbers follow the order of listItems, and only their proportions matter. A zero here
  // removes a kind for the whole mode: a try run rolls no overdrives, droids, drone cards or
  // stars.
  if (GameMode::playMode() == PlayMode::TryPlayer) return {0, 1500, 2000, 150, 0, 0, 0, 0, 0};
  // Level-ups dominate: before the limits they hold 1500 of a total of 1960 here, and 1000 of 1331
  // in the later stages.
  if (Stage_Datas::StageCurrent() <= 4) return {60, 1500, 50, 150, 20, 20, 20, 120, 20};
  return {60, 1000, 35, 100, 12, 12, 12, 80, 20};
}

void Items_Manager::Awake() { foundation::RunState<DropManagerInstance>().instance = this; }

void Items_Manager::OnDestroy() {
  DropManagerInstance& current = foundation::RunState<DropManagerInstance>();
  // On a scene reload the next manager's Awake may run before this one is destroyed. The
  // comparison keeps the old manager from clearing the new one's registration.
  if (current.instance == this) current.instance.reset();
}

void Items_Manager::Start() {
  // The run's timers and chances are set before the listeners are registered, so the first event
  // already meets them.
  StartRun();
  EventDispatcherExtension::RegisterListener(*this, EventID::BusrtItems, &Items_Manager::OnBurstItems);
  EventDispatcherExtension::RegisterListener(*this, EventID::BusrtGolds, &Items_Manager::OnBurstGolds);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerChanged, &Items_Manager::OnPlayerChanged);
}

void Items_Manager::OnPlayerChanged(int shipId) {
  // Both bonuses are rebuilt from their neutral values, so switching ships back and forth does not
  // add them up.
  magnetPercent = 1;
  addLuckBoxByDevice = 0;
  for (int instance : Player_Device_Saved_Datas::GetPlayerDevices(shipId)) {
    // The list holds device instance ids, with -1 for an empty slot.
    if (instance == -1) continue;
    const DevicePtr device = Device_Saved_Data::GetDevice(instance);
    if (!device) continue;
    // The stat is in percent. A value of 25 on device 3041, whose type is 3041 / 1000 = 3, adds
    // 0.25 to magnetPercent; several devices of one type add up.
    const float bonus = Device_Get_Data::GetStatValue2(*device) / 100;
    if (device->id / 1000 == kMagnetDevices) magnetPercent += bonus;
    if (device->id / 1000 == kLuckDevices) addLuckBoxByDevice += bonus;
  }
}

void Items_Manager::StartRun() {
  const PlayMode mode = GameMode::playMode();
  timeToDropAbility = Now() + static_cast<float>(Rng().Range(6, 8));
  switch (mode) {
    case PlayMode::FightBoss:
      // Each boss-fight wave starts a new manager after a scene reload. Only wave 0 resets and
      // rolls, so the star's state and the drop counts carry over into the later waves.
      if (GameMode::waveIndex() == 0) {
        ResetStaticVariables();
        RollStar(35);
      }
      break;
    case PlayMode::Survival:
    case PlayMode::Arena:
    case PlayMode::PVP:
      ResetStaticVariables();
      // A flat chance: the lucky count neither lowers it nor grows from it.
      hasStarDrop() = Percent() < 30;
      break;
    case PlayMode::Normal:
    case PlayMode::Challange:
    case PlayMode::TryPlayer:
      ResetStaticVariables();
      // Up to stage target 8 the reset above leaves hasStarDrop false, so no star can be rolled.
      if (mode != PlayMode::TryPlayer && Stage_Datas::StageTarget() > 8) RollStar(39);
      break;
  }
  // Runs in later boss-fight waves too, so the drone-card chance is rolled again in each wave. A
  // try run skips this and keeps the false set by the reset.
  if (mode != PlayMode::TryPlayer) {
    hasDroneCardDrop() = Percent() > 86;
    countItemDroneCardMax = Rng().Range(1, 3);
  }
  // A try run gets a time that is never reached, which switches free overdrives off; other runs
  // wait 30 seconds for the first.
  timeToDropFreeOverDrive = mode == PlayMode::TryPlayer ? std::numeric_limits<float>::max() : Now() + 30;
}

void Items_Manager::RollStar(int basePercent) {
  // Every counted run costs 2 points. From a base of 39, five counted runs give 29 percent;
  // fifteen would give 9, so the floor of 20 or 30 applies instead.
  const int chance = std::max(basePercent - 2 * countPercentLucky(), minPercentLucky());
  hasStarDrop() = Percent() < chance;
  // The count rises when the chance is granted at the start, whether or not the star is later
  // dropped. It is stored in the preferences, so it lasts beyond the run.
  if (hasStarDrop() && countPercentLucky() < kMaxLuckyCount) SetCountPercentLucky(countPercentLucky() + 1);
}

void Items_Manager::OnBurstGolds(const BurstGold& gold) {
  const engine::Transform* parent = gold.parent.get();
  // Without its source there is no point to spill from, so the event is ignored.
  if (!parent) return;
  const drops::CoinSplit split = drops::SplitCoins(gold.burstCoins);
  BurstCoins(split, parent->position(), drops::GoldBurstRadius(split.count));
}

void Items_Manager::OnBurstItems(const std::vector<engine::Transform*>& nodes) {
  if (nodes.empty() || !nodes[0]) return;
  const engine::Transform& enemy = *nodes[0];
  // Coins and pick-ups leave from the second node when there is one; the fragments below use the
  // enemy's own position.
  const engine::Vector2 burstPoint = (nodes.size() > 1 && nodes[1] ? nodes[1] : nodes[0])->position();
  const int id = PoolId(enemy);
  BurstFragments(id, enemy.position());

  const drops::CoinSplit split = drops::SplitCoins(Enemy_Data_Balance::GetBonusCoin(id));
  const float factor = drops::EnemyBurstFactor(split.count);
  // The spread grows with the coin count, and a boss-class enemy spreads twice as wide as a common
  // one: a factor of 1.5 gives 1.875 or 3.75. The wide-drop enemy ignores the factor.
  const float radius = id == kWideDropEnemyId ? 3.6f : factor * (id <= kFirstBossClassId ? 1.25f : 2.5f);
  BurstCoins(split, burstPoint, radius);
  // Comes before the boss-class return, so bosses can drop abilities as well.
  DropAbilities(burstPoint, radius);

  if (id > kFirstBossClassId) return;
  const GP_Datas& run = GP_Datas::Instance();
  // In a normal run the enemies killed while five or fewer are left to spawn give no further
  // pick-up. With 100 enemies this begins once 95 have spawned.
  if (GameMode::playMode() == PlayMode::Normal && id != 0 && run.countAllEnemies - run.spawnCount <= 5) return;
  // A free overdrive takes the place of the carried item and of the roll for this kill.
  if (DropFreeOverdrive(burstPoint, radius)) return;

  float rate = GetItemRate();
  // The luck devices scale only the run's rate, not the flat 10: a rate of 12 with a bonus of 0.25
  // gives 10 + 12 x 1.25 = 25 percent.
  if (id == kSupplyCrateId) rate = 10 + rate * (1 + addLuckBoxByDevice);
  if (const IBringItem* carrier = enemy.gameObject().GetComponent<IBringItem>(); carrier && carrier->IsBringItems()) {
    // A carried item skips the rate roll, the limits and NoteDropped, so it does not delay the
    // next rolled super power-up.
    BurstOut(kSuperUp, burstPoint, radius);
    return;
  }
  if (static_cast<float>(Percent()) >= rate) return;

  Weights weights = GetCostItems();
  // Called only once the rate roll has succeeded, because it may use up the one-time first droid,
  // which must then really drop.
  int dropId = ApplyLimits(weights, ShipHealthShare());
  if (dropId == 0) {
    const int index = drops::GetRandomIndex(weights, Rng());
    if (index < 0) return;
    // The index picked among the weights is also the index into listItems, which is why both keep
    // one order.
    dropId = listItems[static_cast<std::size_t>(index)];
  }
  NoteDropped(dropId);
  BurstOut(dropId, burstPoint, radius);
}

void Items_Manager::BurstFragments(int enemyId, engine::Vector3 position) {
  const PlayMode mode = GameMode::playMode();
  const bool challange = mode == PlayMode::Challange && GameMode::indexChallange() == kFragmentChallange;
  if (!challange && mode != PlayMode::Normal) return;
  if (Percent() > 49 || enemyId > kLastFragmentingId) return;  // about half the enemies
  if (challange) {
    const float level = static_cast<float>(Board_Challange::GetChallangeLevel(kFragmentChallange));
    // The factor grows by 0.6 a level: level 1 deals 0.8 times the base damage and level 3 twice
    // the base, before the powering and the mission's 2.8.
    float hit = Enemy_Get_Datas::GetDamagePowered(damage * (0.2f + 0.6f * level));
    if (GameMode::IsActiveChallangeMissions(2)) hit *= 2.8f;
    BurstFragmentsDealing(hit, position);
  } else {
    if (Stage_Datas::IsBranch()) return;
    const int level = Stage_Datas::LevelCurrent(), difficulty = Stage_Datas::ModeCurrent();
    // Level 2 bursts on difficulties 0 and 2, level 1 only on difficulty 0; other pairs give no
    // fragments.
    if ((level == 2 && (difficulty == 0 || difficulty == 2)) || (level == 1 && difficulty == 0))
      BurstFragmentsDealing(Enemy_Get_Datas::GetDamagePowered(kNormalFragmentDamage), position);
  }
}

void Items_Manager::BurstFragmentsDealing(float hitDamage, engine::Vector3 position) {
  // Drawn before the count becomes 5. With the default of 6 the first burst is turned by up to 60
  // degrees and later ones by up to 72, while the spacing is 72 in each.
  const float offset = Rng().Range(0.f, 360.f / static_cast<float>(numberFragment));
  numberFragment = 5;
  const float step = 360.f / static_cast<float>(numberFragment);
  // The damage is captured by value because the bullets hit long after this function has returned.
  const BulletCallback onHit = [hitDamage](engine::GameObject* touched, engine::Vector3) {
    Damager hit(hitDamage);
    Obj_Collider::Damage(touched, hit);
  };
  for (int i = 0; i < numberFragment; ++i) {
    engine::GameObject* fragment = PoolingManager::GetObject(idFragment);
    IBullet* bullet = fragment ? fragment->GetComponent<IBullet>() : nullptr;
    // All fragments share one pool id, so when one cannot be had the rest of the burst is given
    // up.
    if (!bullet) return;
    const float angle = offset + step * static_cast<float>(i);
    bullet->SetBullet(
        BulletForceType::Enemy, nullptr, targetLayer, bltSpeed, bulletLifetime, angle, onHit,
        [](engine::GameObject*, engine::Vector3) {}, false);
    fragment->transform().SetPosition(position);
    fragment->transform().SetEulerAngles({0, 0, angle});
    // Activated last, once the bullet has its settings, position and angle.
    fragment->SetActive(true);
  }
}

void Items_Manager::DropAbilities(engine::Vector2 burstPoint, float radius) {
  const PlayMode mode = GameMode::playMode();
  const bool modeDrops =
      mode == PlayMode::Arena || (mode == PlayMode::Survival && Board_Survival::type() == EndlessType::Normal);
  // Mode drops and event drops share one timer and one count, so a drop of either kind delays the
  // other and uses up one of its slots.
  if (modeDrops && timeToDropAbility < Now() && countAbilityDrop <= kMaxModeAbilityDrops) {
    timeToDropAbility = Now() + timeNextSuperUp();
    DropAbility(AbilityOffers::GetModeAbilityIndex(countAbilityDrop), burstPoint, radius);
  }
  const bool eventDrops = Board_Maps::IsModeOfEvent() && Board_Maps::IsUnlockedEventAbility() &&
                          Board_Begin::AbilityEventType() == 1 && Board_Begin::AbilityEventState() == 1;
  // The level is used as an array index below, so it is clamped to the table first.
  const int level = std::clamp(Board_Begin::EventLevel(), 0, Board_Begin::kMaxEventLevel);
  if (eventDrops && countAbilityDrop < Board_Begin::AllLevelNumberSlot[static_cast<std::size_t>(level)] &&
      timeToDropAbility < Now()) {
    // Adds to the old deadline rather than to the present time. A deadline of 8 passed by a kill
    // at second 40 moves to 37 at most, so the next kill may drop again.
    timeToDropAbility += static_cast<float>(Rng().Range(16, 29));
    DropAbility(AbilityOffers::GetDropAbilityIndex(countAbilityDrop), burstPoint, radius);
  }
}

void Items_Manager::DropAbility(int abilityIndex, engine::Vector2 burstPoint, float radius) {
  // Counted before the checks, so an attempt that finds no ability to offer still uses up a slot.
  countAbilityDrop += 1;
  if (abilityIndex < 0) return;  // the run holds every ability it may gain
  engine::GameObject* item = BurstFromPool(kAbility, burstPoint, radius);
  ItemAbility* ability = item ? item->GetComponent<ItemAbility>() : nullptr;
  if (!ability) return;
  ability->id = abilityIndex;
  // An ability without an entry in the icon list still drops and keeps the sprite the item already
  // has.
  const bool hasIcon = abilityIndex >= 0 && static_cast<std::size_t>(abilityIndex) < allAbilityIcons.size();
  if (ability->icon && hasIcon) ability->icon->SetSprite(allAbilityIcons[static_cast<std::size_t>(abilityIndex)]);
}

bool Items_Manager::DropFreeOverdrive(engine::Vector2 burstPoint, float radius) {
  if (timeToDropFreeOverDrive >= Now() || Tech_Datas::GetTechStatPoints(kOverdriveTechStat) < 1 ||
      GP_Datas::countOverdrive() > kMaxHeldOverdrives)
    return false;
  // The wait restarts only when one drops; an overdue overdrive stays due until the stat and the
  // held count allow it. It does not count toward the cap on rolled overdrives.
  timeToDropFreeOverDrive = Now() + Player_Get_Datas::GetTimeFreeOverdrive();
  BurstOut(kOverdrive, burstPoint, radius);
  return true;
}

int Items_Manager::ApplyLimits(Weights& weights, float shipHealth) {
  const float now = Now();
  const GP_Datas& run = GP_Datas::Instance();
  const int stage = GP_Setup::Instance().stageIndex();
  const int overdriveCap = stage < 10 ? 1 : 0;
  // A timer still in the future blocks its kind, and so does a used-up count. Below stage 10 a run
  // may roll one overdrive, from stage 10 none.
  if (timeMinOverdrive > now || countItemOverdrive() >= overdriveCap ||
      Tech_Datas::GetTechStatPoints(kOverdriveTechStat) < 1 || GP_Datas::countOverdrive() > kMaxHeldOverdrives)
    weights[0] = 0;
  if (RunShip::Level() >= Player_Get_Datas::GetMaxPowerUpPoints() || timeMinLvUp > now) weights[1] = 0;
  if (timeMinSuperUp > now || run.lockItemSuper || stage <= 2) weights[2] = 0;
  if (timeMinHp > now || shipHealth > kHealthyShare) weights[3] = 0;

  int chosenDroid = 0;
  if (countItemDroid() > maxDroidCount() || timeMinDroid > now) {
    std::fill_n(weights.begin() + kFirstDroidWeight, kDroids, 0);
  } else {
    for (int i = 0; i < kDroids; ++i) {
      if (!Droid_Data_Balance::IsBought(kFirstDroidIndex + i)) {
        weights[static_cast<std::size_t>(kFirstDroidWeight + i)] = 0;
      } else if (chosenDroid == 0 && PlayerPreferences::GetInt("FirstDroidAppear", 0) == 0) {
        chosenDroid = kDroid1 + i;
        PlayerPreferences::SetInt("FirstDroidAppear", 1);
      }
    }
  }
  if (countItemDroneCard() >= countItemDroneCardMax || !run.startDropCard || timeMinDroneCard > now ||
      !hasDroneCardDrop())
    weights[7] = 0;
  // The star needs the chance granted at the start of the run, and drops once at most.
  if (!hasStarDrop() || dropStar()) weights[8] = 0;
  return chosenDroid;
}

// Called for rolled drops only. Each kind moves its own timer, so a heal, for example, does not
// hold back a level-up.
void Items_Manager::NoteDropped(int id) {
  const float now = Now();
  switch (id) {
    case kOverdrive:
      countItemOverdrive() += 1;
      timeMinOverdrive = now + 15;
      break;
    case kLevelUp: timeMinLvUp = now + 6; break;
    case kSuperUp: timeMinSuperUp = now + timeNextSuperUp(); break;
    case kHeal: timeMinHp = now + timeNextMinHp(); break;
    case kDroneCard:
      countItemDroneCard() += 1;
      timeMinDroneCard = now + static_cast<float>(Rng().Range(15, 25));
      break;
    case kStar: dropStar() = true; break;
    default:  // the droids
      countItemDroid() += 1;
      timeMinDroid = now + 30;
      break;
  }
}
