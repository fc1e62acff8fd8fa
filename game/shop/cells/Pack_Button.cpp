#include "game/shop/cells/Pack_Button.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/packs/statics/Shop_Gifts.h"
#include "game/shop/catalogue/DataShopPack.h"
#include "game/shop/catalogue/Shop_Pack.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace {

struct CellLook {
  engine::Sprite box, icon;
  float scale;
  bool cards;
};

// The reward-cell convention of an offer cell, with the bundle cell's own pictures for start
// items and cards.
CellLook LookOf(int index, const engine::Sprite& itemRndSpr) {
  const engine::Sprite icon = DataShopPack::SpriteReward(index);
  const engine::Sprite box = DataShopPack::GetBoxSpriteGeneral(index);
  if (index >= Shop_Pack::Item0 && index <= Shop_Pack::Item3) {
    if (!itemRndSpr.empty()) return {box, itemRndSpr, 0.7f, false};  // the items' frame is frame 0
    return {{}, icon, 1.42f, false};
  }
  switch (index) {
    case Shop_Pack::Overdrive: return {{}, icon, 1.28f, false};
    case Shop_Pack::DroneCards: return {box, DataShopPack::CardDroneRandom(), 0.6f, true};
    case Shop_Pack::PlayerCards: return {box, DataShopPack::CardPlayerRandom(), 0.6f, true};
    case Shop_Pack::WingCoins:
    case Shop_Pack::TimeRewards: return {box, icon, 1.25f, false};
    case Shop_Pack::VipPoint: return {box, icon, 1.5f, false};
    default: break;
  }
  const bool devices = index >= Shop_Pack::DeviceC && index <= Shop_Pack::DeviceSS;
  const bool keys = index >= Shop_Pack::Key0 && index <= Shop_Pack::Key2;
  return {box, icon, devices || keys ? 0.8f : 1.f, false};
}

}  // namespace

void Pack_Button::SetInfo(int pack, int product, const Shop_Pack& bundle, const std::string& name, const std::string& price,
                          const std::string& status, Callback onBuy, const engine::Sprite& itemRndSpr, float multiple) {
  idProduct = product;
  idPack = pack;
  multi = multiple;
  callback = std::move(onBuy);
  if (textName) textName->SetText(name);
  if (textPrice) textPrice->SetText(price);
  if (textStatus) {
    textStatus->SetText(status);
    if (engine::Transform* frame = textStatus->transform().parent()) frame->gameObject().SetActive(!status.empty());
  }
  std::vector<int> indexes = Shop_Pack::GetListIndexRewards(bundle);
  if (bundle.amounts[Shop_Pack::Gems] > 0 && bundle.amounts[Shop_Pack::Gcoins] > 0 && indexes.size() >= 2) std::swap(indexes[0], indexes[1]);
  const int slot1 = PlayerPreferences::GetInt("SlotRandom1_" + std::to_string(product), 0);
  const int slot2 = PlayerPreferences::GetInt("SlotRandom2_" + std::to_string(product), 0);
  if (!parentRewards) return;
  engine::Transform& row = parentRewards->transform();
  std::size_t shown = 0;
  const auto cells = static_cast<std::size_t>(row.childCount());
  for (std::size_t i = 0; i < indexes.size() && i < cells; ++i, ++shown) {
    int index = indexes[i];
    int value = Shop_Pack::GetValueByIndex(bundle, index);
    if (product != -1) Shop_Gifts::ChangeRewards(index, value, slot1, slot2, pack);
    engine::GameObject& cellObject = row.GetChild(static_cast<int>(i))->gameObject();
    if (Box_Rewards* cell = cellObject.GetComponent<Box_Rewards>()) {
      const CellLook look = LookOf(index, itemRndSpr);
      cell->id = index;
      cell->SetInfo(look.box, look.icon, value, look.cards, look.scale, "");
    }
    cellObject.SetActive(true);
  }
  const float xScale = row.localScale().x;
  if (borderRenderer) {
    const engine::Vector2 size = borderRenderer->size();
    borderRenderer->SetSize({0.248f + static_cast<float>(shown) * 2.4f * xScale, size.y});
  }
  if (isSetPosition) {
    engine::Vector3 at = row.localPosition();
    at.x = (0.248f + 9.6f * xScale) * 0.5f;
    row.SetLocalPosition(at);
  }
  if (pack == kBeginnerPack) return;
  for (std::size_t i = shown; i < cells; ++i) row.GetChild(static_cast<int>(i))->gameObject().SetActive(false);
}

void Pack_Button::SetPrice(const std::string& price, const std::string& priceFake) {
  engine::Transform* crossed = textPrice && textPrice->transform().childCount() > 0 ? textPrice->transform().GetChild(0) : nullptr;
  engine::TextLabel* crossedText = crossed ? crossed->gameObject().GetComponent<engine::TextLabel>() : nullptr;
  if (price.empty()) {
    if (crossedText) crossed->gameObject().SetActive(false);
    return;
  }
  if (textPrice) textPrice->SetText(price);
  if (!crossedText) return;
  if (priceFake.empty()) {
    crossed->gameObject().SetActive(false);
    engine::Vector3 at = textPrice->transform().localPosition();
    at.y = 0;
    textPrice->transform().SetLocalPosition(at);
  } else {
    crossed->gameObject().SetActive(true);
    crossedText->SetText(priceFake);
  }
}

void Pack_Button::SetVipPoint(int point) {
  if (textVipPoint) textVipPoint->SetText(Shop_Cell::VipPointText(point));
}

void Pack_Button::OnPressedButtonBuy() {
  if (callback) callback(idPack, idProduct);
}
