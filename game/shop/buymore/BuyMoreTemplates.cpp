/*
 * Builds the two buy-more notices in code and registers their builders under the template names.
 * Each builder lays down the common notice, adds the popup component to its root, then creates the
 * cells and hands their labels, groups and loading cover to the component's fields. The popup
 * later finds labels and cells by position, so the order in which they are pushed must follow the
 * pack numbers. Clicks go the other way, from a cell to the popup with the pack's number.
 */
#include "game/shop/buymore/BuyMoreTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/home/notices/NoticeTemplate.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/shop/buymore/Popup_BuyMoreCoins.h"
#include "game/shop/buymore/Popup_BuyMoreGems.h"
#include "game/shop/cells/ShopCellParts.h"
#include "game/shop/cells/Shop_Cell.h"

using engine::GameObject;

namespace {

// Base drawing order of the cells, above the notice's own. Tags add 4 and the loading cover adds
// 10, so the cover lies over both.
constexpr int kCellOrder = NoticeTemplate::kNoticeOrder + 5;
// Puts two cells side by side around the centre: one at minus and one at plus this value are a
// full cell step apart.
constexpr float kHalfStep = ShopCellParts::kCellStep / 2;

Shop_Cell& Cell(GameObject& parent, const std::string& name, engine::Vector2 at, const std::string& picture) {
  Shop_Cell& cell = ShopCellParts::Build(parent, name, at, kCellOrder);
  cell.iconRenderer->SetSprite(engine::Sprite::Named(picture));
  return cell;
}

// The tag is a child of the cell, so its position is relative to the cell and it is hidden along
// with it.
GameObject& Tag(Shop_Cell& cell, const char* name, const char* sprite) {
  GameObject& tag = SceneParts::Child(name, cell.gameObject(), {0.9f, -1.3f, 0});
  SceneParts::Sprite(tag, sprite, {1.4f, 0.45f}, kCellOrder + 4);
  return tag;
}

// Starts hidden. The popup shows it when a purchase begins and hides it when the result arrives.
GameObject& Cover(GameObject& root, engine::Vector2 size) {
  GameObject& loading = SceneParts::Child("Loading", root, {0, 0, -1});
  SceneParts::Sprite(loading, "Cover_Loading", size, kCellOrder + 10).SetColor({0, 0, 0, 0.5f});
  loading.SetActive(false);
  return loading;
}

// The combo and the plain pack on top, the first special or sale packs below under the offer's
// countdown and purchases left.
void BuildNoGems(GameObject& root) {
  constexpr engine::Vector2 kSize{10.6f, 12.4f};
  NoticeTemplate::Build(root, "", "", kSize);  // NoGems writes its texts
  auto& popup = root.AddComponent<Popup_BuyMoreGems>();
  Shop_Cell& combo = Cell(root, "Combo", {-kHalfStep, 1.2f}, "Gem_Pack_0");
  combo.onClick = [&popup](Shop_Cell&) { popup.OnPressedButtonBuyCombo(); };
  popup.textPriceCombo = combo.textCost;
  popup.textVipPointCombo = combo.textVipPoint;
  popup.textValueGemCombo = combo.textValues;
  popup.textValueCoinCombo = ShopCellParts::ComboCoins(combo, kCellOrder);
  // The combo goes in first, so pack p is found at p + 1 in allCells.
  popup.allCells.push_back(&combo);

  GameObject& first = SceneParts::Child("FirstOffer", root, {0, -2.6f, -0.1f});
  GameObject& sale = SceneParts::Child("SaleOffer", root, {0, -2.6f, -0.1f});
  GameObject& plain = SceneParts::Child("Plain", root, {kHalfStep, 1.2f, -0.1f});
  // The order is fixed: first special, sale, plain. The groups are told apart by position alone.
  popup.allGroups = {&first, &sale, &plain};
  for (int pack = 0; pack < static_cast<int>(Popup_BuyMoreGems::allPackGemValues.size()); ++pack) {
    GameObject& group = pack == 0 ? plain : pack <= 3 ? first : sale;
    // Packs 1 to 3 and 4 to 6 each fill three columns: pack 4 gives (4 - 1) % 3 - 1 = -1, the left
    // one, and pack 6 gives 1, the right one. Pack 0 stays at 0 because its group is already
    // shifted.
    const float x = pack == 0 ? 0 : ShopCellParts::kCellStep * static_cast<float>((pack - 1) % 3 - 1);
    Shop_Cell& cell = Cell(group, "Pack" + std::to_string(pack), {x, 0}, "Gem_Pack_" + std::to_string(pack + 1));
    // The pack number is captured by value, since the loop variable moves on before a click.
    cell.onClick = [&popup, pack](Shop_Cell&) { popup.OnPressedButtonBuyPack(pack); };
    popup.allTextPackGemPrices.push_back(cell.textCost);
    popup.allTextPackGemVipPoints.push_back(cell.textVipPoint);
    popup.allTextPackGemValues.push_back(cell.textValues);
    popup.allCells.push_back(&cell);
  }
  // Entry 1 is pack 0, the plain pack, because the combo holds entry 0.
  popup.tagHotSales.push_back(&Tag(*popup.allCells[1], "Tag_HotSale", "Tag_HotSale"));

  GameObject& header = SceneParts::Child("Header", root, {0, -0.5f, 0});
  popup.textTimePurchaseLimit =
      ShopCellParts::Text(header, "TimeLimit", {-2.5f, 0}, ShopCellParts::kSmallText, {4.6f, 0.5f}, kCellOrder);
  popup.textCountOfferQuantity =
      ShopCellParts::Text(header, "Quantity", {2.5f, 0}, ShopCellParts::kSmallText, {4.6f, 0.5f}, kCellOrder);
  popup.header = header;
  popup.loadingObject = Cover(root, kSize);
  // Left inactive, so that showing the notice activates it and OnEnable fills the labels wired
  // above.
  root.SetActive(false);
}

// The three coin packs in a row; the largest in its medium or big presentation.
void BuildNoCoins(GameObject& root) {
  constexpr engine::Vector2 kSize{10.6f, 8.6f};
  NoticeTemplate::Build(root, "", "", kSize);  // NoCoins writes its texts
  auto& popup = root.AddComponent<Popup_BuyMoreCoins>();
  for (int pack = 0; pack < static_cast<int>(Popup_BuyMoreCoins::allProducts.size()); ++pack) {
    // Packs 0, 1 and 2 stand at minus one, zero and plus one cell step.
    Shop_Cell& cell =
        Cell(root, "Pack" + std::to_string(pack), {ShopCellParts::kCellStep * static_cast<float>(pack - 1), -0.9f},
             "Coin_Pack_" + std::to_string(pack));
    cell.onClick = [&popup, pack](Shop_Cell&) { popup.OnPressedButtonBuy(pack); };
    popup.allTextValues.push_back(cell.textValues);
    popup.allTextVipPoint.push_back(cell.textVipPoint);
    popup.allTextPrices.push_back(cell.textCost);
    // Both tags occupy the same place on the largest pack's cell; OnEnable shows one and hides the
    // other.
    if (pack == 2) {
      popup.packMedium = Tag(cell, "PackMedium", "Tag_Sale");
      popup.packBig = Tag(cell, "PackBig", "Tag_BigSale");
    }
  }
  popup.loadingObject = Cover(root, kSize);
  root.SetActive(false);
}

}  // namespace

// Has to run before a notice asks for either template name.
void RegisterBuyMoreTemplates() {
  engine::Resources::RegisterTemplate(Popup_Notices::kNoGemsTemplate, BuildNoGems);
  engine::Resources::RegisterTemplate(Popup_Notices::kNoCoinsTemplate, BuildNoCoins);
}
