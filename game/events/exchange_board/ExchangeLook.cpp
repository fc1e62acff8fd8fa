/*
 * Each call fills the caller's reward cell through one SetInfo: Show picks frame, picture and
 * scale from the first kind the pack lists, and ShowPrice puts the coin picture in the gems'
 * frame.
 */
#include "game/events/exchange_board/ExchangeLook.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/records/bundles/DataShopPack.h"

namespace ExchangeLook {

namespace {

constexpr float kCardScale = 0.6f, kDeviceScale = 0.8f;

}  // namespace

void Show(Box_Rewards& box, const Shop_Pack& pack, int units) {
  const std::vector<int> kinds = Shop_Pack::GetListIndexRewards(pack);
  // A pack with no rewards returns before SetActive, so the box keeps the state and picture it
  // had.
  if (kinds.empty()) return;
  const int kind = kinds.front();
  const int cardClass = Shop_Pack::GetValueByIndex(pack, kind);
  const engine::Sprite frame = DataShopPack::GetBoxSpriteGeneral(kind);
  box.gameObject().SetActive(true);
  if (kind == Shop_Pack::DroneCards || kind == Shop_Pack::PlayerCards) {
    // For cards the pack's value is the class, not an amount: DroneCards with value 3 shows
    // Card_Drone_3, and the count still comes from units.
    const std::string family = kind == Shop_Pack::DroneCards ? "Card_Drone_" : "Card_Ship_";
    box.SetInfo(frame, engine::Sprite::Named(family + std::to_string(cardClass)), units, true, kCardScale, "");
    return;
  }
  // The range test needs the device kinds to stay contiguous from DeviceC to DeviceSS.
  const bool device = kind >= Shop_Pack::DeviceC && kind <= Shop_Pack::DeviceSS;
  box.SetInfo(frame, DataShopPack::SpriteReward(kind), units, false, device ? kDeviceScale : 1, "");
}

void ShowPrice(Box_Rewards& box, int price) {
  box.SetInfo(DataShopPack::GetBoxSpriteGeneral(Shop_Pack::Gems), engine::Sprite::Named("Icon_EventCoin"), price, false,
              1, "");
}

}  // namespace ExchangeLook
