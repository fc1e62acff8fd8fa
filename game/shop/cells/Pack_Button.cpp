/*
 * Fills a bundle offer cell and passes its purchase on to the owning board. SetInfo stores the ids
 * and callback that OnPressedButtonBuy later hands over, then lays the rewards out on the existing
 * children of parentRewards. Missing labels, border or row are skipped, so differently built cells
 * can share this code.
 */
#include "game/shop/cells/Pack_Button.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/shop/cells/RewardCells.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace {

// The full row is four steps: 4 × 2.4 = 9.6.
constexpr float kCellStep = 2.4f, kRowEdge = 0.248f, kRowWidth = 9.6f;

using engine::SetText;

bool IsItem(int index) { return index >= Shop_Pack::Item0 && index <= Shop_Pack::Item3; }

// The crossed-out price: the price text's first child, when it carries a text.
engine::TextLabel* FakePrice(const engine::Ref<engine::TextLabel>& price) {
  // A price without children has no crossed-out label, and child 0 must not be asked for then.
  if (!price || price->transform().childCount() == 0) return nullptr;
  return price->transform().GetChild(0)->gameObject().GetComponent<engine::TextLabel>();
}

}  // namespace

std::vector<int> Pack_Button::CellIndexes(const Shop_Pack& pack) {
  std::vector<int> indexes = Shop_Pack::GetListIndexRewards(pack);
  // The swap relies on coins and gems being the first two entries of the list, coins first.
  if (Shop_Pack::GetValueByIndex(pack, Shop_Pack::Gems) > 0 &&
      Shop_Pack::GetValueByIndex(pack, Shop_Pack::Gcoins) > 0 && indexes.size() >= 2)
    std::swap(indexes[0], indexes[1]);
  return indexes;
}

void Pack_Button::SetInfo(int pack_, int product, const Shop_Pack& pack, const std::string& name,
                          const std::string& price, const std::string& status, Buy buy,
                          const engine::Sprite& itemRndSpr, float multiple) {
  idProduct = product;
  idPack = pack_;
  multi = multiple;
  callback = std::move(buy);
  SetText(textName, name);
  SetText(textPrice, price);
  SetText(textStatus, status);
  if (textStatus && textStatus->transform().parent())
    textStatus->transform().parent()->gameObject().SetActive(!status.empty());
  if (!parentRewards) return;
  const int slot1 = Shop_Gifts::SlotFlag(1, product);
  const int slot2 = Shop_Gifts::SlotFlag(2, product);
  int shown = 0;
  for (int index : CellIndexes(pack)) {
    if (shown >= parentRewards->childCount()) break;
    int value = Shop_Pack::GetValueByIndex(pack, index);
    // Both index and value are local copies, so an exchange leaves the bundle itself unchanged.
    // Offers with product -1 skip it.
    if (product != -1) Shop_Gifts::ChangeRewards(index, value, slot1, slot2, idPack);
    // A child is used up even if it has no Box_Rewards, so rewards beyond the child count are not
    // shown.
    engine::GameObject& object = parentRewards->GetChild(shown++)->gameObject();
    if (auto* cell = object.GetComponent<Box_Rewards>()) {
      const bool randomItem = IsItem(index) && !itemRndSpr.empty();
      RewardCells::Show(*cell, index, value, IsItem(index) && !randomItem ? CellPlace::Cover : CellPlace::Offer);
      if (randomItem) cell->SetIconSprite(itemRndSpr, 0.7f);
    }
    object.SetActive(true);
  }
  const float rowScale = parentRewards->localScale().x;
  // The border follows the shown cells: 3 cells at scale 0.5 give 0.248 + 3 × 2.4 × 0.5 = 3.848.
  if (borderRenderer)
    borderRenderer->SetSize({kRowEdge + static_cast<float>(shown) * kCellStep * rowScale, borderRenderer->size().y});
  if (isSetPosition) {
    const engine::Vector3 at = parentRewards->localPosition();
    // Uses the full four-cell width, not the shown count: at scale 0.5 x becomes 2.524.
    parentRewards->SetLocalPosition({(kRowEdge + kRowWidth * rowScale) * 0.5f, at.y, at.z});
  }
  if (idPack == kBeginnerPack) return;
  for (int i = shown; i < parentRewards->childCount(); ++i) parentRewards->GetChild(i)->gameObject().SetActive(false);
}

void Pack_Button::SetPrice(const std::string& price, const std::string& priceFake) {
  engine::TextLabel* fake = FakePrice(textPrice);
  // An empty price keeps the old text and only hides the crossed-out one.
  if (price.empty()) {
    if (fake) fake->gameObject().SetActive(false);
    return;
  }
  SetText(textPrice, price);
  if (!fake) return;
  fake->gameObject().SetActive(!priceFake.empty());
  if (priceFake.empty()) {
    // A found crossed-out label implies textPrice is set, so it can be used here unchecked.
    const engine::Vector3 at = textPrice->transform().localPosition();
    textPrice->transform().SetLocalPosition({at.x, 0, at.z});
  } else {
    fake->SetText(priceFake);
  }
}

void Pack_Button::SetVipPoint(int point) {
  if (textVipPoint) textVipPoint->SetText(Shop_Cell::VipPointText(point));
}

void Pack_Button::OnPressedButtonBuy() {
  if (callback) callback(idPack, idProduct);
}
