/*
 * Turns a reward pack into saved player data and a list of cells to display. Grant walks the pack
 * through Deal, which splits devices and cards into single rewards and passes each one to
 * SaveDataReward. The board's GrantMode decides which rewards are paid and whether VIP points wait
 * in a pending record. For boards that defer points the record is also stored in the preferences,
 * so it outlives the object until CloseCover settles and deletes it.
 */
#include "game/shop/grant/RewardGrant.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/events/EventID.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/vip/Board_Vip.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Ship ids count up from here, so offset 2 is ship 10003.
constexpr int kFirstShip = 10001;

// Relies on the device indices being consecutive from DeviceC to DeviceSS.
bool IsDevice(int index) { return index >= Shop_Pack::DeviceC && index <= Shop_Pack::DeviceSS; }
bool IsCards(int index) { return index == Shop_Pack::DroneCards || index == Shop_Pack::PlayerCards; }

}  // namespace

// Picks up what an earlier object for the same board stored but did not settle.
RewardGrant::RewardGrant(GrantBoard board) : board_(board), mode_(GrantModeOf(board)) { LoadPending(); }

// For cards idDrone is the offset from the first id, for ships as well as drones. A reward the
// mode excludes is skipped without a word, though Deal still lists its cell.
void RewardGrant::SaveDataReward(int index, int value, const DevicePtr& device, int idDrone) {
  const auto announce = [](TypeResource resource) {
    Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource);
  };
  switch (index) {
    case Shop_Pack::Gcoins:
      if (!mode_.currencies) return;
      GameDatas::SetCoins(GameDatas::Coins() + value);
      announce(TypeResource::Coins);
      return;
    case Shop_Pack::Gems:
      if (!mode_.currencies) return;
      GameDatas::SetGems(GameDatas::Gems() + value);
      announce(TypeResource::Gems);
      return;
    case Shop_Pack::Item0:
    case Shop_Pack::Item1:
    case Shop_Pack::Item2:
    case Shop_Pack::Item3: {
      const int item = index - Shop_Pack::Item0;
      Stage_Datas::SetItemCount(item, Stage_Datas::GetItemCount(item) + value);
      return;
    }
    case Shop_Pack::Overdrive: GameDatas::SetOverDrive(GameDatas::OverDrive() + value); return;
    case Shop_Pack::Energy:
      if (!mode_.currencies) return;
      GameDatas::SetEnergy(GameDatas::Energy() + value);
      announce(TypeResource::Energy);
      return;
    case Shop_Pack::DroneExp: Drone_Saved_Datas::SetDroneExp(Drone_Saved_Datas::GetDroneExp() + value); return;
    case Shop_Pack::DroneCards: {
      const int id = Drone_Get_Datas::kFirstDrone + idDrone;
      Drone_Saved_Datas::SetDroneCards(id, Drone_Saved_Datas::GetDroneCards(id) + value);
      return;
    }
    case Shop_Pack::PlayerCards: {
      const int id = kFirstShip + idDrone;
      Player_Saved_Datas::SetPlayerCards(id, Player_Saved_Datas::GetPlayerCards(id) + value);
      return;
    }
    case Shop_Pack::Key0: GameDatas::SetKeyCount0(GameDatas::KeyCount0() + value); return;
    case Shop_Pack::Key1: GameDatas::SetKeyCount1(GameDatas::KeyCount1() + value); return;
    case Shop_Pack::Key2: GameDatas::SetKeyCount2(GameDatas::KeyCount2() + value); return;
    case Shop_Pack::WingCoins: GameDatas::SetWingCoins(GameDatas::WingCoins() + value); return;
    case Shop_Pack::VipPoint:
      // Immediate adds to the balance without a level check, Deferred collects for CloseCover, and
      // None drops the points.
      if (mode_.vip == VipMode::Immediate) {
        GameDatas::SetVipPoints(GameDatas::VipPoints() + value);
      } else if (mode_.vip == VipMode::Deferred) {
        // Nothing pending is held as -1, so the first amount replaces it: 5 points give 5 and not
        // 4, and 10 more give 15.
        pending_.vipPoints = pending_.vipPoints < 1 ? value : pending_.vipPoints + value;
        StorePending();
      }
      return;
    case Shop_Pack::TimeRewards: GameDatas::SetTimeRewards(GameDatas::TimeRewards() + value); return;
    case Shop_Pack::ArenaMedal:
      if (mode_.arenaMedals) GameDatas::SetArenaMedal(GameDatas::ArenaMedal() + value);
      return;
    default:
      // A device index without a device object adds nothing.
      if (IsDevice(index) && device) {
        Device_Saved_Data::AddDevice(device, true);
        Device_Saved_Data::Backup();
      }
      return;  // match medals, trials and premium days are the board's own
  }
}

// With AfterGrant the product has to be remembered before this call, as its points are handed on
// right after the rewards are saved.
std::vector<GrantedCell> RewardGrant::Grant(const Shop_Pack& pack, CardForm cards, engine::Random& random) {
  std::vector<GrantedCell> cells =
      Deal(pack, cards, random, [this](int index, int value, const DevicePtr& device, int idDrone) {
        SaveDataReward(index, value, device, idDrone);
      });
  if (mode_.productPoints == ProductPoints::AfterGrant) HandOnProductPoints();
  return cells;
}

// Saves nothing itself; each reward goes to the callback and then into the list, so the cells
// appear in the order of saving.
std::vector<GrantedCell> RewardGrant::Deal(const Shop_Pack& pack, CardForm cards, engine::Random& random,
                                           const SaveReward& save) {
  std::vector<GrantedCell> cells;
  for (const int index : Shop_Pack::GetListIndexRewards(pack)) {
    const int amount = Shop_Pack::GetValueByIndex(pack, index);
    if (IsDevice(index)) {
      DealDevices(index, amount, random, save, cells);
    } else if (IsCards(index)) {
      DealCards(index, amount, cards, random, save, cells);
    } else {
      // Plain rewards stay together in one cell with the full amount, while devices get a cell per
      // unit.
      save(index, amount, nullptr, 0);
      cells.push_back({index, amount, nullptr, 0});
    }
  }
  return cells;
}

void RewardGrant::DealDevices(int index, int amount, engine::Random& random, const SaveReward& save,
                              std::vector<GrantedCell>& cells) {
  // The rank is the distance from DeviceC, which itself is rank 0.
  const int rank = index - Shop_Pack::DeviceC;
  // Each unit draws its own type, so an amount of 3 gives three separate devices that may differ.
  for (int unit = 0; unit < amount; ++unit) {
    const int type = random.Range(1, 6);  // 1 to 5
    auto device = std::make_shared<Device>(Device::IdOf(type, rank), Device_Saved_Data::DeviceLevelDefault, rank, -1);
    save(index, 1, device, 0);
    cells.push_back({index, 1, device, 0});
  }
}

void RewardGrant::DealCards(int index, int amount, CardForm form, engine::Random& random, const SaveReward& save,
                            std::vector<GrantedCell>& cells) {
  const bool drone = index == Shop_Pack::DroneCards;
  const int firstId = drone ? Drone_Get_Datas::kFirstDrone : kFirstShip;
  const auto give = [&](int id, int number) {
    // The callback gets the offset and the cell the full id: ship 10003 is saved as 2 and listed
    // as 10003.
    save(index, number, nullptr, id - firstId);
    cells.push_back({index, number, nullptr, id});
  };
  // The whole amount goes to one random drone or ship.
  if (form == CardForm::Single) {
    const int id =
        drone ? firstId + random.Range(0, Drone_Get_Datas::CountDrones) : Player_Get_Datas::GetRandomPlayerCard(true);
    give(id, amount);
    return;
  }
  // The two six-holder forms spread over up to six ids, the others over four. The last argument
  // differs by kind: drones pass true only for Spread, ships pass true for all but SpreadSixAny.
  const int holders = form == CardForm::SpreadSixAnyDrone || form == CardForm::SpreadSixAny ? 6 : 4;
  const auto spread = drone ? Drone_Get_Datas::GetListCards(amount, holders, form == CardForm::Spread)
                            : Player_Get_Datas::GetListCards(amount, holders, form != CardForm::SpreadSixAny);
  // Empty shares are left out, so no cell shows zero cards.
  for (const Cards& entry : spread)
    if (entry.number > 0) give(entry.id, entry.number);
}

void RewardGrant::RememberProduct(int idProduct) {
  pending_.product = idProduct;
  StorePending();
}

void RewardGrant::SetPendingShipTrial(int idShip) {
  pending_.shipTrial = idShip;
  StorePending();
}

// Clearing the product after its points are handed on makes a second call do nothing.
void RewardGrant::HandOnProductPoints() {
  if (pending_.product < 0) return;
  const int level = Board_Vip::ReachVip(IAP_Manager::GetVipPoint(pending_.product));
  pending_.product = -1;
  StorePending();
  ShowReachVipNotice(level, &RefreshMembersEnergy);
}

// Settles the pending record in one go. Deferred points and product points are added before
// ReachVip, so 10 and 25 count as 35 and give at most one level result. The level stays -1 when
// there was nothing to hand on.
CoverSettlement RewardGrant::CloseCover() {
  // The ship trial is copied out here because the record is reset below.
  CoverSettlement settled{-1, pending_.shipTrial};
  const bool withProduct = mode_.productPoints == ProductPoints::AtCoverClose && pending_.product >= 0;
  if (pending_.vipPoints != -1 || withProduct) {
    int points = pending_.vipPoints < 0 ? 0 : pending_.vipPoints;
    if (withProduct) points += IAP_Manager::GetVipPoint(pending_.product);
    settled.vipLevel = Board_Vip::ReachVip(points);
  }
  // Both the memory and the stored copy are cleared, otherwise the same points would be paid again
  // at the next close or by the next object.
  pending_ = Pending{};
  PlayerPreferences::DeleteKey(PendingKey());
  return settled;
}

std::string RewardGrant::PendingKey() const { return kPendingKeyPrefix + std::string(GrantBoardName(board_)); }

void RewardGrant::LoadPending() {
  const std::string text = PlayerPreferences::GetString(PendingKey(), "");
  Pending stored;
  // Reads into a temporary and takes it over only when all three numbers were found, so a missing
  // or damaged entry leaves the defaults.
  if (std::sscanf(text.c_str(), "%d:%d:%d", &stored.vipPoints, &stored.product, &stored.shipTrial) == 3)
    pending_ = stored;
}

void RewardGrant::StorePending() const {
  // Other modes keep the record in memory only. The format matches LoadPending: 10 points, product
  // 12 and trial 3 become "10:12:3".
  if (mode_.vip != VipMode::Deferred) return;
  PlayerPreferences::SetString(PendingKey(), std::to_string(pending_.vipPoints) + ":" +
                                                 std::to_string(pending_.product) + ":" +
                                                 std::to_string(pending_.shipTrial));
}

// Passed as the closing action of the level notice; it posts only for pro members.
void RefreshMembersEnergy() {
  if (GameDatas::IsProVersion())
    Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, TypeResource::Energy);
}

void ShowReachVipNotice(int vipLevel, std::function<void()> closed) {
  if (vipLevel < 0) return;
  Popup_Notices* notice = Popup_Notices::Shared();
  // Without a popup the closing action runs at once, so the follow-up is not lost.
  if (!notice) {
    if (closed) closed();  // nothing to wait for
    return;
  }
  using language::LanguageManager;
  notice->SetPopup(LanguageManager::GetText("txt_reachvip"),
                   LanguageManager::GetText("txt_congratulationreachvip") + " VIP" + std::to_string(vipLevel), {},
                   std::move(closed), true);
}
