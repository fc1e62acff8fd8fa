/*
 * Builds both purchase popups in code, from one builder that takes the kind of goods. It adds the
 * view component first, then creates panel, labels, icons and buttons and stores each part the
 * view later writes to in the view's fields. Parts that one kind lacks leave their fields unset.
 * The finished root is left inactive until the view's SetPopup fills and shows it.
 */
#include "game/shop/buyitem/BuyItemTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/shop/buyitem/Popup_BuyItemView.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
// In front of the boards, behind the shared notice it may show.
constexpr int kOrder = BoardParts::kPanelOrder + 32;
constexpr float kButtonY = -2.2f;

// The text starts empty, as the view writes it on opening. Order kOrder + 3 puts labels over the
// panel at kOrder and the icons at kOrder + 2.
engine::TextLabel& Label(GameObject& parent, const char* name, engine::Vector2 at, float size = BoardParts::kTextSize) {
  engine::TextLabel& label = BoardParts::Text(parent, name, "", at, size, {3, 0.6f});
  label.SetSortingOrder(kOrder + 3);
  return label;
}

// A buy button with what it gives above it and its price as caption.
GameObject& BuyButton(GameObject& root, const char* name, float x, Popup_BuyItemView& popup,
                      std::function<void()> press, engine::Ref<engine::TextLabel>& given,
                      engine::Ref<engine::TextLabel>& price, engine::Ref<engine::SpriteRenderer>& icon) {
  // The caption is left empty too, since it becomes the price label that the view fills in.
  ButtonEvents& button = BoardParts::Button(root, name, "", {x, kButtonY}, kTouch, popup, std::move(press), {2.3f, 1});
  BoardParts::InFrontOf(button, kOrder);
  GameObject& object = button.gameObject();
  icon = *object.GetComponent<engine::SpriteRenderer>();
  // This lookup has to come before the \"Given\" label is added below: at this point the caption
  // is the button's own label, while later the search could meet either of the two.
  price = *object.GetComponentInChildren<engine::TextLabel>(true);
  given = Label(object, "Given", {0, 0.9f});
  return object;
}

// The booster popup shows the item's icon with its count in a box under its header; the chance
// popup shows the gem balance instead.
void BuildPopup(GameObject& root, Popup_BuyItemView::Goods goods) {
  auto& popup = root.AddComponent<Popup_BuyItemView>();
  // The view reads goods whenever it picks prices, wording and the count to store, so it is set
  // before the popup can be opened.
  popup.goods = goods;
  root.transform().SetLocalPosition({0, 0, -25});
  BoardParts::Panel(root, {8.2f, 7}, "Panel_Notice").SetSortingOrder(kOrder);
  popup.textInfo = Label(root, "Info", {0, 0.1f});
  if (goods == Popup_BuyItemView::Goods::Chances) {
    GameObject& gem = SceneParts::Child("Icon_Gem", root, {-0.6f, 1.6f, -0.01f});
    SceneParts::Sprite(gem, "Icon_Gem", {0.7f, 0.7f}, kOrder + 2);
    popup.textGems = Label(root, "Gems", {0.6f, 1.6f});
    popup.textNumber = Label(root, "Number", {0, 2.6f}, BoardParts::kTitleSize);
  } else {
    // These parts exist for items alone. The view checks its references before use, which lets the
    // chance popup do without them.
    popup.textHeader = Label(root, "Header", {0, 2.8f}, BoardParts::kTitleSize);
    GameObject& icon = SceneParts::Child("Icon", root, {0, 1.4f, -0.01f});
    popup.iconItemRenderer = SceneParts::Sprite(icon, "Item_0", {1.2f, 1.2f}, kOrder + 2);
    // The place in the list is the item's number, so the sprites have to be added in order from
    // Item_0 to Item_3.
    for (int item = 0; item < 4; ++item)
      popup.listIconSprites.push_back(engine::Sprite::Named("Item_" + std::to_string(item)));
    // The box hangs on the icon and the number on the box, so the view can shift the number
    // relative to the box when the box changes width.
    GameObject& box = SceneParts::Child("Box_Number", icon, {0.6f, -0.5f, -0.01f});
    popup.boxNumberRenderer = SceneParts::Sprite(box, "Frame_Number", {0.71f, 0.47f}, kOrder + 3);
    popup.textNumber = Label(box, "Number", {0, 0}, 3.4f);
  }
  // The number passed on press chooses the pack: 1 is the single unit, 2 the larger pack. The
  // handlers hold the popup by reference, which works because it sits on the root that also
  // carries the buttons.
  BuyButton(
      root, "Btn_Buy", -2.6f, popup, [&popup] { popup.OnPressedButtonBuyItems(1); }, popup.textLabelCost,
      popup.textCost, popup.iconBtnBuyRenderer);
  // Unlike the first button, this one and the free one are kept as objects, because Refresh moves
  // the one and shows or hides the other. At 2.3 wide the three buttons span -3.75 to -1.45, -1.15
  // to 1.15 and 1.35 to 3.65, so they don't overlap; with the free button hidden this one takes
  // its place at 0.
  popup.btnBuy2 = BuyButton(
      root, "Btn_Buy2", 2.5f, popup, [&popup] { popup.OnPressedButtonBuyItems(2); }, popup.textLabelCost2,
      popup.textCost2, popup.iconBtnBuyRenderer2);
  popup.btnFree = BuyButton(
      root, "Btn_Free", 0, popup, [&popup] { popup.OnPressedButtonFreeItems(); }, popup.textLabelCostFree,
      popup.textCostFree, popup.iconBtnBuyRendererFree);
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Exit", "txt_close", {3.4f, 2.9f}, kTouch, popup,
                                           [&popup] { popup.OnPressedButtonExit(); }, {1.2f, 0.8f}),
                        kOrder);
  // Hidden last, once all parts are attached.
  root.SetActive(false);
}

}  // namespace

void RegisterBuyItemTemplate() {
  // Both templates share BuildPopup, and each one's function fixes the goods it builds for.
  engine::Resources::RegisterTemplate(Popup_BuyItemView::kTemplate,
                                      [](GameObject& root) { BuildPopup(root, Popup_BuyItemView::Goods::Items); });
  engine::Resources::RegisterTemplate(Popup_BuyItemView::kChanceTemplate,
                                      [](GameObject& root) { BuildPopup(root, Popup_BuyItemView::Goods::Chances); });
}
