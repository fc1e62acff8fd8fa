/*
 * Builds the arena shop as a tree of objects under a board and wires the parts into its Arena_Shop
 * component. Build makes the cover, the medal panel and the scroll list first, then fills the list
 * with three groups through Group, and adds the close button and the exchange popup last. Sorting
 * orders are counted up from the `order` passed in, so the whole shop can be moved in front of
 * another board by one number.
 */
#include "game/arena/shop/ArenaShopParts.h"

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/arena/shop/Arena_Shop.h"
#include "game/arena/shop/Popup_ArenaShopExchange.h"
#include "game/events/scene/ExchangePopupParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/shop/cells/ShopCellParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace ArenaShopParts {

namespace {

constexpr float kListTop = 6.2f, kListBottom = -7.4f;
// The groups sit at 0, -4.2 and -8.4 inside the content.
constexpr float kGroupStep = 4.2f;

// A titled group of cells inside the list; its cells become the shop's rows, in order.
engine::Ref<engine::Transform> Group(GameObject& content, const char* name, const char* titleKey, float y, int order) {
  GameObject& group = SceneParts::Child(name, content, {0, y, 0});
  BoardParts::Text(group, "Title", titleKey, {0, 1.75f}, BoardParts::kTextSize, {9, 0.6f}).SetSortingOrder(order + 4);
  ShopCellParts::Row(group, "Cell", 0, kRowsPerGroup, order + 2);
  // Called once the title and the cells are in the group, so that they are there to be masked.
  HangarParts::MaskedInside(group);
  return group.transform();
}

}  // namespace

Arena_Shop& Build(GameObject& board, int order) {
  GameObject& root = SceneParts::Child("Arena_Shop", board, {0, 0, -14});
  // Nothing below switches the root on again, so the shop is returned hidden and has to be shown
  // by its user.
  root.SetActive(false);
  auto& shop = root.AddComponent<Arena_Shop>();
  GameObject& cover = SceneParts::Child("Cover", root, {0, 0, 0.2f});
  shop.cover = SceneParts::Sprite(cover, "Cover_Dark", {14.4f, 26}, order);
  cover.AddComponent<engine::BoxCollider2D>().SetSize({14.4f, 26});  // takes every tap under the panel
  shop.background =
      SceneParts::Sprite(SceneParts::Child("Background", root, {0, 0, 0.1f}), "Panel_Board", {9.6f, 17.6f}, order + 1);
  HangarParts::Label(root, "Title", {0, 8.1f}, {8, 0.9f}, BoardParts::kTitleSize, order + 3)
      .SetText(language::LanguageManager::GetText("txt_arena_shop"));

  GameObject& medals = SceneParts::Child("PanelMedal", root, {0, 7.1f, -0.1f});
  SceneParts::Sprite(medals, "Panel_Header", {6, 0.9f}, order + 2);
  HangarParts::Picture(medals, "Icon", "Icon_Medal", {-2.2f, 0, 0}, {0.7f, 0.7f}, order + 3);
  shop.textMedal = HangarParts::Label(medals, "Medal", {0, 0}, {3, 0.7f}, BoardParts::kTextSize, order + 3);
  shop.panelMedal = medals.transform();
  // The point named Up shares the panel's height of 7.1, and the one named Down lies above it at
  // 10.5.
  shop.pointMedalUp = SceneParts::Child("PointMedalUp", root, {0, 7.1f, 0}).transform();
  shop.pointMedalDown = SceneParts::Child("PointMedalDown", root, {0, 10.5f, 0}).transform();
  shop.textTime = HangarParts::Label(root, "Time", {0, 6.45f}, {6, 0.6f}, BoardParts::kTextSize, order + 3);

  const HangarParts::ScrollParts list = HangarParts::ScrollList(root, "Scroll", kListTop, kListBottom);
  // Starts 2.3 below the list's top edge, at 3.9. The first group's title, 1.75 higher, then
  // stands at 5.65, still under the edge at 6.2.
  GameObject& content = SceneParts::Child("Groups", *list.viewPort, {0, kListTop - 2.3f, 0});
  shop.groupPlayers = Group(content, "ItemPlayers", "txt_arena_shop_ships", 0, order);
  shop.groupDrones = Group(content, "ItemDrones", "txt_arena_shop_drones", -kGroupStep, order);
  shop.groupResources = Group(content, "ItemResources", "txt_arena_shop_resources", -2 * kGroupStep, order);
  shop.listArea = list.area;
  shop.listContent = content.transform();

  // The handler keeps a reference to the component on the root, not to a local of Build, so it
  // still works after the return.
  ButtonEvents& close = BoardParts::Button(root, "Btn_Close", "txt_close", {0, -8.2f}, HangarParts::kTouch, shop,
                                           [&shop] { shop.OnPressedButtonEsc(); });
  BoardParts::InFrontOf(close, order + 2);

  GameObject& popup = SceneParts::Child("Popup_ArenaShopExchange", root, {0, 0, -3});
  // The popup starts at order + 10, above the shop's own parts, which are given orders up to order
  // + 4 here.
  ExchangePopupParts::Build(popup, popup.AddComponent<Popup_ArenaShopExchange>(), order + 10);
  shop.popupExchange = popup.GetComponent<Popup_ArenaShopExchange>();
  return shop;
}

}  // namespace ArenaShopParts
