/*
 * Keeps a run's counters in one shared struct and changes them from set-up steps and event
 * listeners. Init either starts the run afresh or, on a boss fight's later waves, keeps the
 * totals; both paths go through ResetAlls, which registers the listeners. From then on spawns,
 * deaths, supplies and stars update the numbers and the event lists are told the new count. The
 * static accessors hand out references into the shared struct, so callers can write through them,
 * while the enemy list and the supply and star counts belong to the component.
 */
#include "game/stage/datas/GP_Datas.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/combat/core/DieEventStruct.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/IPooling.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/ingame/Board_Reborn.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/SceneInstance.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/drops/DropStatics.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/stage_content/tables/StageEnemyIds.h"

using Astrapod::Gameplay::GP_Tutorials;

namespace {

// The streak fields start at -1, so the first set-up opens a new streak. listUseItems is allocated
// here because TakeStartItems dereferences it without a check, whereas droneSkillCount stays null
// until the first ResetRun.
struct RunCounters {
  int countReborn = 0, countAllChangePlayer = 0, countClickChangePlayer = 0, countUseDroneSkill = 0, countUseTalent = 0;
  int killCount = 0, coinCount = 0, droneExpRewarded = 0, survivalScores = 0;
  float survivalTime = 0;
  int arenaPoints = 0, countVideoBox = 0, countDeviceBox = 0, countDroneCard = 0, countCointEvent1 = 0;
  bool luckyStar = false;
  int pvpLife = 3;
  int rebornNow = 0;
  std::shared_ptr<GP_Datas::DroneSkillCount> droneSkillCount;
  std::shared_ptr<GP_Datas::UseItems> listUseItems = std::make_shared<GP_Datas::UseItems>();
  GP_Datas::UseItems listRebornUseItems{};
  int countOverdrive = 0, realCountOverdrive = 0;
  std::vector<int> allAbilities;
  int countDefeat = -1, oldStageIndex = -1, oldStageMode = -1;
  std::array<float, 2> timeDroneAbilityReady{};
};
RunCounters& Counters() { return foundation::RunState<RunCounters>(); }

constexpr int kFunnelStages = 4;  // the first loads of stages 0 to 4 are marked

// Wave 0 of a boss fight is not a later wave, so it resets the run like any other stage.
bool IsLaterBossWave() { return GameMode::playMode() == PlayMode::FightBoss && GameMode::waveIndex() >= 1; }

// The first load of each of the first campaign stages, once per device.
void MarkFirstMapLoad(int stageIndex) {
  // The limit is inclusive: stage 4 is marked, stage 5 is not. Branch stages must leave here,
  // since branch stage 3 would otherwise use up the key of campaign stage 3.
  if (GameMode::playMode() != PlayMode::Normal || Stage_Datas::IsBranch() || stageIndex > kFunnelStages) return;
  const std::string key = "First_MapLoaded" + std::to_string(stageIndex);
  if (PlayerPreferences::GetInt(key, 0) != 0) return;
  PlayerPreferences::SetInt(key, 1);
  LogEvents::LogEventMapLoaded(stageIndex);
}

// Gives 0 both for a null object and for one without IPooling; OnEnemyDie drops ids below 1, so
// neither scores.
int PoolIdOf(const engine::GameObject* object) {
  const IPooling* pooling = object ? object->GetComponent<IPooling>() : nullptr;
  return pooling ? pooling->GetID() : 0;
}

}  // namespace

// ---- statics ----

int& GP_Datas::countReborn() { return Counters().countReborn; }
int& GP_Datas::countAllChangePlayer() { return Counters().countAllChangePlayer; }
int& GP_Datas::countClickChangePlayer() { return Counters().countClickChangePlayer; }
int& GP_Datas::countUseDroneSkill() { return Counters().countUseDroneSkill; }
int& GP_Datas::countUseTalent() { return Counters().countUseTalent; }
int& GP_Datas::killCount() { return Counters().killCount; }
int& GP_Datas::coinCount() { return Counters().coinCount; }
int& GP_Datas::droneExpRewarded() { return Counters().droneExpRewarded; }
int& GP_Datas::survivalScores() { return Counters().survivalScores; }
float& GP_Datas::survivalTime() { return Counters().survivalTime; }
int& GP_Datas::arenaPoints() { return Counters().arenaPoints; }
int& GP_Datas::countVideoBox() { return Counters().countVideoBox; }
int& GP_Datas::countDeviceBox() { return Counters().countDeviceBox; }
int& GP_Datas::countDroneCard() { return Counters().countDroneCard; }
int& GP_Datas::countCointEvent1() { return Counters().countCointEvent1; }
bool& GP_Datas::luckyStar() { return Counters().luckyStar; }
int& GP_Datas::pvpLife() { return Counters().pvpLife; }
int& GP_Datas::rebornNow() { return Counters().rebornNow; }
std::shared_ptr<GP_Datas::DroneSkillCount>& GP_Datas::droneSkillCount() { return Counters().droneSkillCount; }
std::shared_ptr<GP_Datas::UseItems>& GP_Datas::listUseItems() { return Counters().listUseItems; }
GP_Datas::UseItems& GP_Datas::listRebornUseItems() { return Counters().listRebornUseItems; }
int& GP_Datas::countOverdrive() { return Counters().countOverdrive; }
int& GP_Datas::realCountOverdrive() { return Counters().realCountOverdrive; }
std::vector<int>& GP_Datas::allAbilities() { return Counters().allAbilities; }
int& GP_Datas::countDefeat() { return Counters().countDefeat; }
int& GP_Datas::oldStageIndex() { return Counters().oldStageIndex; }
int& GP_Datas::oldStageMode() { return Counters().oldStageMode; }

GP_Datas& GP_Datas::Instance() { return SceneInstance<GP_Datas>::Get("GP_Datas"); }

void GP_Datas::SetInstance(GP_Datas* instance) { SceneInstance<GP_Datas>::Set(instance); }

void GP_Datas::Awake() { SetInstance(this); }

// Callers have to test for -1 before comparing it with countReborn, because as a plain number it
// lies below every count.
int GP_Datas::maxCountReborn() {
  if (Board_Reborn::IsFreeReborn()) return -1;
  return Player_Get_Datas::GetMaxRebornCount(GameDatas::PlayerVipLevel());
}

// Six entries of ability 7, whose limit is 5, give 5. An index outside 0 to 35 makes at() throw.
int GP_Datas::GetNumberAbility(int _abilityIndex) {
  const std::vector<int>& abilities = allAbilities();
  const int taken = static_cast<int>(std::count(abilities.begin(), abilities.end(), _abilityIndex));
  return std::min(taken, limitOfAbilities.at(_abilityIndex));
}

// Stores the moment the cool-down ends, not its length: at clock 10 a cool-down of 0.5 stores
// 10.5. A slot other than 0 or 1 throws.
void GP_Datas::SetDroneSkillTimeReload(int _indexSlot, float _cooldown) {
  Counters().timeDroneAbilityReady.at(_indexSlot) = static_cast<float>(engine::Time::time()) + _cooldown;
}

// The comparison is strict, so a slot is not ready at exactly its stored time, nor, after a reset
// to 0, while the clock still reads 0.
bool GP_Datas::IsDroneAbilityReady(int _indexSlot) {
  return static_cast<float>(engine::Time::time()) > Counters().timeDroneAbilityReady.at(_indexSlot);
}

void GP_Datas::ResetDroneTimer() { Counters().timeDroneAbilityReady = {0, 0}; }

// ---- set-up ----

void GP_Datas::Init() {
  // A later boss wave leaves before TakeStartItems, so the first wave's items stay in use and are
  // not paid for again. It still needs ResetAlls, because the new scene's component has to
  // register its own listeners.
  if (IsLaterBossWave()) {
    // A boss fight adds its waves up into one result: everything carries over.
    ResetAlls();
    return;
  }
  MarkFirstMapLoad(GP_Setup::Instance().stageIndex());
  ResetRun();
  // Must run before the droid cap is set, which reads the streak: three or more defeats raise the
  // cap from 2 to 3.
  UpdateDefeatStreak();
  DropStatics::Current().maxDroidCount = countDefeat() >= 3 ? 3 : 2;
  TakeStartItems();
  // Comes after TakeStartItems, which reads the selection: item 2 still works in this run and is
  // unselected for the next.
  if (GP_Tutorials::IndexTutorial() == 2 && Stage_Datas::StageCurrent() == 2) Stage_Datas::SetItemSelected(2, false);

  // A first free charge before the skill tutorial when none is stored.
  const bool firstFreeCharge = PlayerPreferences::GetInt("TUT_TOUCH_SKILL", 0) == 0 && GameDatas::OverDrive() == 0;
  // An empty stock with the tutorial flag at 0 gives 1 charge; a stock of 3 under a cap of 2 gives
  // 2. The stored stock is not reduced here.
  const int charges = firstFreeCharge ? 1 : GameDatas::OverDrive();
  countOverdrive() = std::min(charges, GP_Setup::Instance().maxCountOverDrive());
  realCountOverdrive() = countOverdrive();
  ResetAlls();
}

// Leaves the defeat streak, the start items and the overdrive charges alone; Init sets those in
// its later steps.
void GP_Datas::ResetRun() {
  RunCounters& c = Counters();
  c.countReborn = c.killCount = c.coinCount = c.droneExpRewarded = 0;
  c.countVideoBox = c.countDeviceBox = c.countDroneCard = c.countCointEvent1 = 0;
  c.luckyStar = false;
  c.survivalTime = 0;
  c.arenaPoints = 0;
  c.countAllChangePlayer = c.countClickChangePlayer = c.countUseDroneSkill = c.countUseTalent = 0;
  lockItemSuper = false;
  startDropCard = false;
  // The offset is this score's zero point, so a reader must subtract it, as OnEnemyDie does before
  // posting.
  c.survivalScores = GameDatas::antiCheat;
  c.pvpLife = PVP_Manager::pvpMaxLife;
  // A new array instead of zeros in the old one: a holder of the last run's pointer keeps that
  // run's numbers.
  c.droneSkillCount = std::make_shared<DroneSkillCount>();
}

void GP_Datas::UpdateDefeatStreak() {
  const int stage = GP_Setup::Instance().stageIndex();
  const int mode = Stage_Datas::ModeCurrent();
  // Three defeats on stage 4 fall to 0 on stage 5, and also on stage 4 in another mode. A count of
  // -1 becomes 0 even when stage and mode are unchanged.
  if (countDefeat() == -1 || oldStageIndex() != stage || oldStageMode() != mode) {
    oldStageIndex() = stage;
    oldStageMode() = mode;
    countDefeat() = 0;
  }
}

// Writes every slot of both lists, so no item from the run before stays in use.
void GP_Datas::TakeStartItems() {
  const int freeItem = Panel_Items::IndexItemFree();
  const bool tryOut = GameMode::playMode() == PlayMode::TryPlayer;
  UseItems& inUse = *listUseItems();
  for (int item = 0; item < static_cast<int>(inUse.size()); ++item) {
    const bool selected = Stage_Datas::IsItemSelected(item);
    // Tested before the stock and the try-out check, so the free item is granted even with none in
    // stock, provided it is selected.
    if (item == freeItem && selected) {
      inUse[item] = true;  // the free item costs nothing
    } else if (selected && !tryOut && Stage_Datas::GetItemCount(item) >= 1) {
      inUse[item] = true;
      // Paid at set-up, whether or not the item's effect comes into play later: a stock of 2
      // becomes 1.
      Stage_Datas::SetItemCount(item, Stage_Datas::GetItemCount(item) - 1);
    } else {
      inUse[item] = false;
    }
    listRebornUseItems()[item] = false;
  }
}

void GP_Datas::ResetAlls() {
  // The timers outlive the scene, so without this a cool-down from the last one could still hold a
  // slot back.
  ResetDroneTimer();
  isUsingSkill = false;
  EventDispatcherExtension::RegisterListener(*this, EventID::OnSpawnEnemy, &GP_Datas::OnSpawnEnemy);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPoolEnemy, &GP_Datas::OnPoolEnemy);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnEnemyDie, &GP_Datas::OnEnemyDie);
  EventDispatcherExtension::RegisterListener(*this, EventID::GetSupply, &GP_Datas::OnGetSupply);
  EventDispatcherExtension::RegisterListener(*this, EventID::GetStarToWin, &GP_Datas::OnGetStarToWin);
}

// ---- listeners ----

void GP_Datas::OnSpawnEnemy(engine::GameObject* enemy) {
  if (!enemy) return;
  // Keeping each enemy listed once lets OnPoolEnemy stop after erasing a single entry.
  const bool known = std::any_of(listActiveEnemies.begin(), listActiveEnemies.end(),
                                 [enemy](const engine::Ref<engine::GameObject>& e) { return e == enemy; });
  if (!known) listActiveEnemies.emplace_back(enemy);
}

void GP_Datas::OnPoolEnemy(engine::GameObject* enemy) {
  auto it = std::find_if(listActiveEnemies.begin(), listActiveEnemies.end(),
                         [enemy](const engine::Ref<engine::GameObject>& e) { return e == enemy; });
  // An enemy that is not listed, as on a repeated pool event, changes nothing.
  if (it != listActiveEnemies.end()) listActiveEnemies.erase(it);
}

void GP_Datas::OnEnemyDie(const DieEventStruct& death) {
  const int id = PoolIdOf(death.go.get());
  if (id < 1) return;
  // Experience and score are added before the mission filter below, so an enemy that is no mission
  // kill still pays them.
  droneExpRewarded() += Enemy_Data_Balance::GetBonusExp(id);
  switch (GameMode::playMode()) {
    case PlayMode::Survival:
      survivalScores() += Enemy_Data_Balance::GetSurvivalScore(id);
      // Posts the running total, not this kill's points: two kills worth 90 each post 90 and then
      // 180.
      EventDispatcherExtension::PostEvent(*this, EventID::AddPoints, survivalScores() - GameDatas::antiCheat);
      break;
    case PlayMode::Arena:
    case PlayMode::PVP:
      arenaPoints() += Enemy_Data_Balance::GetArenaScore(id, death.timeLife);
      EventDispatcherExtension::PostEvent(*this, EventID::AddPoints, arenaPoints());
      break;
    default: break;
  }
  // A kill counts only for an enemy the stage's count holds: on the special-enemy branch
  // stages the special enemy alone, elsewhere every enemy but the ignored ones (turrets and
  // towers on the map, crates), so the kills never pass the stage's total.
  const int stage = GP_Setup::Instance().stageIndex();
  const bool specialOnly = Stage_Datas::IsBranch() && BranchStageKindOf(stage) == BranchStageKind::SpecialEnemies;
  // One of the two tests applies, not both: on a special-enemy stage the ignore list is not asked
  // at all.
  if (specialOnly ? id != kSpecialEnemy : IsIgnoredEnemy(id)) return;
  killCount() += 1;
  // Comes after the increment, so listeners see this kill included; on a later boss wave the
  // number continues from the wave before.
  eventKillEnemy.Invoke(killCount());
}

void GP_Datas::OnGetSupply() {
  // A member, unlike killCount, so it starts at 0 with each new component, even on a boss fight's
  // later waves.
  supplyGetCount += 1;
  eventGetSupply.Invoke(supplyGetCount);
}

void GP_Datas::OnGetStarToWin() {
  starGetCount += 1;
  eventGetStar.Invoke(starGetCount);
}
