/*
 * Works out how a reward cell looks from the reward index and the place of the cell, then writes
 * that look to the cell. LookOf picks frame, icon, cards badge and scale without touching the
 * cell, and Show passes the result on in a single SetInfo call.
 */
#include "game/shop/cells/RewardCells.h"

#include "engine/render/Sprite.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace {

struct Look {
  bool frame = true;
  engine::Sprite icon;
  bool cards = false;
  float scale = 1;
};

// Both ends count, so the indices from Item0 to Item3 have to stay consecutive: an index put
// between them would take the item look.
bool IsItem(int index) { return index >= Shop_Pack::Item0 && index <= Shop_Pack::Item3; }
bool IsDevice(int index) { return index >= Shop_Pack::DeviceC && index <= Shop_Pack::DeviceSS; }

Look LookOf(int index, CellPlace place) {
  Look look{true, DataShopPack::SpriteReward(index), false, 1};
  // Only a cover shows the item's own picture, unframed at 1.42; a day cell and an offer both show
  // the random-item picture, framed at 0.7.
  if (IsItem(index)) {
    if (place != CellPlace::Cover) return {true, DataShopPack::ItemRandom(), false, 0.7f};
    return {false, look.icon, false, 1.42f};
  }
  if (IsDevice(index)) return {true, look.icon, false, 0.8f};
  // Read by the two cards kinds alone; the other kinds keep one scale in every place.
  const float cards = place == CellPlace::Offer ? 0.6f : 1;
  switch (index) {
    case Shop_Pack::Overdrive: return {false, look.icon, false, 1.28f};
    case Shop_Pack::DroneCards: return {true, DataShopPack::CardDroneRandom(), true, cards};
    case Shop_Pack::PlayerCards: return {true, DataShopPack::CardPlayerRandom(), true, cards};
    case Shop_Pack::Key0:
    case Shop_Pack::Key1:
    case Shop_Pack::Key2: return {true, look.icon, false, 0.8f};
    case Shop_Pack::WingCoins:
    case Shop_Pack::TimeRewards: return {true, look.icon, false, 1.25f};
    case Shop_Pack::VipPoint: return {true, look.icon, false, 1.5f};
    case Shop_Pack::TryDrone:
    case Shop_Pack::TryShip: return {true, look.icon, false, 0.45f};
    case Shop_Pack::Premium: return {false, look.icon, false, 1};
    default: return look;
  }
}

}  // namespace

namespace RewardCells {

void Show(Box_Rewards& cell, int index, int value, CellPlace place, std::string_view bonus) {
  const Look look = LookOf(index, place);
  cell.id = index;
  cell.SetInfo(look.frame ? DataShopPack::GetBoxSpriteGeneral(index) : engine::Sprite{}, look.icon, value, look.cards,
               look.scale, bonus);
}

}  // namespace RewardCells
