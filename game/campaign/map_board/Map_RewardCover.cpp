/*
 * Grants the contents of a reward pack and shows them as a grid of cells under a cover. Collect
 * has the pack dealt with SaveDataReward as the saving step, then lays out the dealt cells through
 * ShowCells, CellAt and ShowCell and stops the map's drag. Cells are kept as children of
 * parentRewards and reused by index, so a later pack only adds the cells it lacks.
 * OnPressedButtonExitRewardCover hides them again and gives the drag back.
 */
#include "game/campaign/map_board/Map_RewardCover.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"

namespace {

constexpr int kColumns = 5;
constexpr float kCellStep = 2.6f;
constexpr int kCellOrder = BoardParts::kPanelOrder + 72;

// A range test, so it relies on the device rewards having consecutive values from DeviceC to
// DeviceSS; the items below and the keys in IconScale rely on the same.
bool IsDevice(int index) { return index >= Shop_Pack::DeviceC && index <= Shop_Pack::DeviceSS; }
bool IsCards(int index) { return index == Shop_Pack::DroneCards || index == Shop_Pack::PlayerCards; }
bool IsItem(int index) { return index >= Shop_Pack::Item0 && index <= Shop_Pack::Item3; }

// The stored balance a reward index adds to; -1 for the rewards that are no balance.
int Balance(int index) {
  switch (index) {
    case Shop_Pack::Gcoins: return GameDatas::Coins();
    case Shop_Pack::Gems: return GameDatas::Gems();
    case Shop_Pack::Overdrive: return GameDatas::OverDrive();
    case Shop_Pack::Energy: return GameDatas::Energy();
    case Shop_Pack::DroneExp: return Drone_Saved_Datas::GetDroneExp();
    case Shop_Pack::Key0: return GameDatas::KeyCount0();
    case Shop_Pack::Key1: return GameDatas::KeyCount1();
    case Shop_Pack::Key2: return GameDatas::KeyCount2();
    case Shop_Pack::WingCoins: return GameDatas::WingCoins();
    case Shop_Pack::VipPoint: return GameDatas::VipPoints();
    case Shop_Pack::TimeRewards: return GameDatas::TimeRewards();
    case Shop_Pack::ArenaMedal: return GameDatas::ArenaMedal();
    case Shop_Pack::PvPMedal: return GameDatas::PvPMedal();
    // An item's count is stored by its place from 0, hence the subtraction of Item0.
    default: return IsItem(index) ? Stage_Datas::GetItemCount(index - Shop_Pack::Item0) : -1;
  }
}

// What can still be added to a balance without passing the largest stored value.
int Headroom(int balance) { return std::numeric_limits<int>::max() - std::max(balance, 0); }

float IconScale(int index) {
  if (IsItem(index)) return 1.42f;
  if (index == Shop_Pack::Overdrive) return 1.28f;
  if (IsDevice(index) || (index >= Shop_Pack::Key0 && index <= Shop_Pack::Key2)) return 0.8f;
  if (index == Shop_Pack::WingCoins || index == Shop_Pack::TimeRewards) return 1.25f;
  if (index == Shop_Pack::VipPoint) return 1.5f;
  return 1;
}

// Holds the random source in the run's state, so draws share one sequence within a run.
struct RewardCoverStatics {
  engine::Random source;
};

}  // namespace

engine::Random& Map_RewardCover::drawSource() { return foundation::RunState<RewardCoverStatics>().source; }

void Map_RewardCover::SaveDataReward(int index, int value, const DevicePtr& device, int idDrone) {
  const int balance = Balance(index);
  // Caps the gain so that the sum cannot overflow an int. With a balance of 2147483000 the
  // headroom is 647, so a reward of 1000 is cut to 647. Rewards without a balance give -1 and keep
  // their value.
  if (balance >= 0) value = std::min(value, Headroom(balance));
  switch (index) {
    case Shop_Pack::ArenaMedal: GameDatas::SetArenaMedal(balance + value); return;
    case Shop_Pack::PvPMedal: GameDatas::SetPvPMedal(balance + value); return;
    case Shop_Pack::TryDrone: ShipTrial::GrantDrones(value); return;
    case Shop_Pack::TryShip: ShipTrial::GrantShip(value); return;
    case Shop_Pack::Premium: GameDatas::SetProExpiryDateTime(value); return;
    // Everything else goes to the shared grant code, with the value already capped.
    default: RewardGrant(*this, GrantBoard::Board_Maps).SaveDataReward(index, value, device, idDrone);
  }
}

// Saving is part of the deal and comes before any display, so it does not depend on parentRewards
// being set. Without that object the cover still comes up, just with no cells.
void Map_RewardCover::Collect(const Shop_Pack& pack) {
  const std::vector<GrantedCell> cells = RewardGrant::Deal(
      pack, CardForm::Spread, drawSource(), [this](int index, int value, const DevicePtr& device, int idDrone) {
        SaveDataReward(index, value, device, idDrone);
      });
  if (parentRewards) ShowCells(cells);
  if (coverRewards) coverRewards->SetActive(true);
  if (scrollActive) scrollActive(false);
}

void Map_RewardCover::ShowCells(const std::vector<GrantedCell>& cells) {
  const int count = static_cast<int>(cells.size());
  for (int i = 0; i < count; ++i) {
    Box_Rewards& cell = CellAt(i);
    // Rows of five, the last row centred on what it holds.
    const int inRow = std::min(kColumns, count - i / kColumns * kColumns);
    // Seven cells make a full row with x from -5.2 to 5.2 and a second row of two at -1.3 and 1.3,
    // one step of 2.6 lower.
    cell.transform().SetLocalPosition(
        {(static_cast<float>(i % kColumns) - static_cast<float>(inRow - 1) / 2) * kCellStep,
         -static_cast<float>(i / kColumns) * kCellStep, 0});
    ShowCell(cell, cells[static_cast<std::size_t>(i)]);
  }
  engine::Transform& list = parentRewards->transform();
  // Cells left from a larger earlier pack are hidden, not destroyed, so that CellAt can use them
  // again.
  for (int i = count; i < list.childCount(); ++i) list.GetChild(i)->gameObject().SetActive(false);
  parentRewards->SetActive(true);
}

// Hides the cells themselves and leaves parentRewards active; ShowCell turns on again the ones it
// needs.
void Map_RewardCover::OnPressedButtonExitRewardCover() {
  if (parentRewards) {
    for (int i = 0; i < parentRewards->transform().childCount(); ++i)
      parentRewards->transform().GetChild(i)->gameObject().SetActive(false);
  }
  if (coverRewards) coverRewards->SetActive(false);
  if (scrollActive) scrollActive(true);
}

Box_Rewards& Map_RewardCover::CellAt(int i) {
  engine::Transform& list = parentRewards->transform();
  // Every child of parentRewards must carry a Box_Rewards, since the result is used unchecked. Any
  // other child placed there would also shift the cell indices.
  if (i < list.childCount()) return *list.GetChild(i)->gameObject().GetComponent<Box_Rewards>();
  return BoardParts::RewardCell(*parentRewards, "Cell" + std::to_string(i), engine::Vector3::zero(), kCellOrder);
}

void Map_RewardCover::ShowCell(Box_Rewards& cell, const GrantedCell& granted) {
  const int index = granted.index;
  engine::Sprite box = DataShopPack::GetBoxSpriteGeneral(index);
  engine::Sprite icon = DataShopPack::SpriteReward(index);
  // Items and Overdrive are drawn without a box behind the icon.
  if (IsItem(index) || index == Shop_Pack::Overdrive) box = {};
  // A device reward dealt without a device keeps the general icon chosen above.
  if (IsDevice(index) && granted.device) icon = DataShopPack::DeviceIcon(granted.device->id);
  if (index == Shop_Pack::DroneCards) icon = DataShopPack::SpriteDrone(granted.cardsId);
  if (index == Shop_Pack::PlayerCards) icon = DataShopPack::SpritePlayer(granted.cardsId);
  cell.gameObject().SetActive(true);
  // Cards are drawn at scale 1 whatever IconScale would give, and are flagged as cards to the
  // cell.
  cell.SetInfo(box, icon, granted.value, IsCards(index), IsCards(index) ? 1.f : IconScale(index), "");
}
