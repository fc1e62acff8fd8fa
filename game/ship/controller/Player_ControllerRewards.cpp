// What the ship's pick-ups give: coins with their diminishing return, power-ups, heals,
// called droids, stars, cards and event coins, mostly posted for the display to show.
#include <algorithm>

#include "engine/core/Random.h"
#include "game/combat/core/Damager.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/items/Board_Items.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/controller/Player_Controller.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/RunShip.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/Vec3AndFloat.h"
#include "game/ui/buttons/ItemAbility.h"

namespace {

constexpr int kDroid101 = 101, kDroid103 = 103;
constexpr engine::Vector3 kDroidEntry{0, -14, 0};
constexpr int kCoinDevices = 5;  // device type (id / 1000) whose second stat adds coins
constexpr int kFullCoinStages = 41;

}  // namespace

// The order of the steps decides the result: base value, cut for coins already collected, device
// bonus, stage factor, then truncation. A small coin on stage 0 with every other argument 0 gives
// 1.5 + 2.5 = 4, times 6 × 0.86 = 20.64, paid as 20.
int Player_Controller::CoinValue(bool big, int stageIndex, int techLabLevel, int coinsSoFar, float deviceBonus) {
  // Integer division makes one step of every ten stages: 0 to 9 give 1, 10 to 19 give 2.
  const int k = (stageIndex + 10) / 10;
  float v = big ? 3.f * k : 1.5f * k;
  // Growth stops at a ceiling: big coins stay at 35 from stage 70 on (3 × 8 = 24), small ones at
  // 18.5 from stage 100 on (1.5 × 11 = 16.5).
  if (big) v = v > 23 ? 35 : v + 12;
  else v = v > 16 ? 18.5f : v + 2.5f;
  const int lab = techLabLevel - 14;
  // Levels up to 14 leave the thresholds alone and each level above adds a third. Level 17 gives 3
  // / 3 + 1 = 2, so the first cut comes after 5000 coins instead of 2500.
  const float d = lab < 1 ? 1 : static_cast<float>(lab) / 3 + 1;
  const float c = static_cast<float>(coinsSoFar);
  // Tested from the highest threshold down so that one cut applies; in rising order a count of
  // 6000 would stop at the halving. The comparisons are strict, so exactly 2500 still pays in
  // full.
  if (c > 5500 * d) v = big ? 2 : 1;
  else if (c > 4300 * d) v = big ? v / 6 : v * 0.25f;
  else if (c > 3300 * d) v = big ? v * 0.25f : v / 3;
  else if (c > 2500 * d) v *= 0.5f;
  // Applied after the cuts, so the bonus also raises the flat 1 or 2 of the last one.
  v *= 1 + deviceBonus;
  const float w = 6 * (stageIndex < kFullCoinStages ? v * 0.86f : v);
  return static_cast<int>(w);
}

// The coin is priced by the count before it is added. The event goes out last, so a listener that
// reads the total finds this coin in it.
void Player_Controller::CollectCoin(bool big) {
  GP_Datas::coinCount() += CoinValue(big, GP_Setup::Instance().stageIndex(), Tech_Datas::GetTechLabLevel(),
                                     GP_Datas::coinCount(), addPercentCoinByDevice);
  EventDispatcherExtension::PostEvent(*this, EventID::AddCoin);
}

void Player_Controller::OnCollectCoin1(engine::GameObject& /*item*/) { CollectCoin(false); }
void Player_Controller::OnCollectCoin2(engine::GameObject& /*item*/) { CollectCoin(true); }

// The sum restarts at zero, or every ship change would stack the bonus again. Several coin devices
// add up: stat values 10 and 15 give 0.25.
void Player_Controller::OnPlayerChanged(int shipId) {
  addPercentCoinByDevice = 0;
  for (int instance : Player_Device_Saved_Datas::GetPlayerDevices(shipId)) {
    if (instance == -1) continue;
    if (const auto device = Device_Saved_Data::GetDevice(instance); device && device->id / 1000 == kCoinDevices)
      addPercentCoinByDevice += Device_Get_Data::GetStatValue2(*device) / 100;
  }
}

void Player_Controller::OnLevelUp(engine::GameObject& item) {
  EventDispatcherExtension::PostEvent(*this, EventID::OnGetItemLvUp, item.transform().position());
  // Half of the level-ups also give a super power-up, but only with points in this stat; without
  // them no random number is drawn.
  if (Board_Items::GetStatPoints(1, 2) > 0 && engine::Random::Global().Range(0.f, 100.f) > 50) OnSuperPowerUp(item);
}

void Player_Controller::OnSuperPowerUp(engine::GameObject& /*item*/) {
  if (player) Astrapod::Gameplay::RunShip::SuperPowerUp(transform());
}

void Player_Controller::OnCollectOverdrive(engine::GameObject& item) {
  EventDispatcherExtension::PostEvent(*this, EventID::OnGetItemOverdrive, item.transform().position());
}

void Player_Controller::OnGainHp(engine::GameObject& item) {
  EventDispatcherExtension::PostEvent(*this, EventID::OnGetItemHp, item.transform().position());
}

// When the pool has no droid to give, nothing happens at all: no shield and no event. The shields
// get the droid's own time-out, 101's unconditionally and 103's only with points in its stat.
void Player_Controller::SpawnDroid(int id) {
  engine::GameObject* droid = PoolingManager::GetObject(id, kDroidEntry);
  if (!droid) return;
  const float timeOut = Droid_Data_Balance::GetDroidTimeOut(id);
  if (id == kDroid103 && Board_Items::GetStatPoints(kDroid103, 3) > 0)
    playerAbilityScript->ActiveShieldDroid103(timeOut);
  if (id == kDroid101) {
    playerAbilityScript->ActiveShieldDroid101(timeOut);
    EventDispatcherExtension::PostEvent(*this, EventID::OnCallDroid1, Vec3AndFloat(transform().position(), timeOut));
  }
  // Activated last, after its shield and event are set off.
  droid->SetActive(true);
}

void Player_Controller::OnCallDroid(int index, engine::GameObject& /*item*/) { SpawnDroid(100 + index); }

void Player_Controller::OnCollectStar(engine::GameObject& /*item*/) {
  // A flag, not a count: a second star leaves it as it is, though its event is posted again.
  GP_Datas::luckyStar() = true;
  EventDispatcherExtension::PostEvent(*this, EventID::OnGetLuckyStar, Vec3AndFloat(transform().position(), 0));
}

void Player_Controller::OnCollectStarToWin(engine::GameObject& /*item*/) {
  EventDispatcherExtension::PostEvent(*this, EventID::GetStarToWin, Vec3AndFloat(transform().position(), 0));
}

void Player_Controller::OnCollectDroneCards(engine::GameObject& /*item*/) {
  GP_Datas::countDroneCard() += 1;
  EventDispatcherExtension::PostEvent(*this, EventID::OnGetDroneCard, Vec3AndFloat(transform().position(), 0));
}

void Player_Controller::OnCollectEventCoin1(engine::GameObject& /*item*/) {
  GP_Datas::countCointEvent1() += 1;
  EventDispatcherExtension::PostEvent(*this, EventID::OnGetCoinEvent1, Vec3AndFloat(transform().position(), 0));
}

// An item without the ability component posts nothing, as there is no id to send.
void Player_Controller::OnCollectDropAbility(engine::GameObject& item) {
  if (const auto* ability = item.GetComponent<ItemAbility>())
    EventDispatcherExtension::PostEvent(*this, EventID::OnGetDropAbility, ability->id);
}
