/*
 * Builds the shop's boards and popups in code and registers each builder under its template name,
 * so that loading a name yields an object with its component and fields already connected. The
 * shop board is put together from one builder per tab, each of which returns its scroll so that
 * the board can collect the list areas. Labels made with an empty key are written later by the
 * component that holds them. Boards, tabs and covers are left inactive, and their components
 * decide when they show. Registration has to come before the first load, and the daily and startup
 * steps are filled in separately at the end.
 */
#include "game/shop/scene/ShopTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/home/startup/DailyReset.h"
#include "game/home/startup/StartupServices.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/coins/Board_ShopCoins.h"
#include "game/records/shop/Board_Shop.h"
#include "game/shop/board/Board_ShopView.h"
#include "game/shop/board/Shop_Menu.h"
#include "game/shop/board/Tab_Button.h"
#include "game/shop/buymore/BuyMoreTemplates.h"
#include "game/shop/cells/FloatingVipText.h"
#include "game/shop/cells/ShopCellParts.h"
#include "game/shop/cells/ShopScroll.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/coins_tab/Board_ShopCoinsView.h"
#include "game/shop/energy/Board_ShopEnergyView.h"
#include "game/shop/first_purchase/Popup_FirstPurchase.h"
#include "game/shop/gems/Board_ShopGems.h"
#include "game/shop/gems_tab/Board_ShopGemsView.h"
#include "game/shop/market/Board_BigShopView.h"
#include "game/shop/market_stock/Board_BigShop.h"
#include "game/shop/scene/ShopStore.h"
#include "game/shop/tech_offer/Popup_UpgradeTechIAP.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/screen/UIObjectAnchors.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
constexpr int kCellOrder = ShopCellParts::kCellOrder;
constexpr int kCellsPerRow = 3;
constexpr float kSmallText = ShopCellParts::kSmallText;
constexpr engine::Color kHeaderBlue{0.22f, 0.42f, 0.72f, 1};  // a market group's title band

// The pictures are named by their position, from 0 up: "Coin_Pack_" with 3 gives Coin_Pack_0 to
// Coin_Pack_2. The order is the cells' order, since a cell finds its picture by index.
std::vector<engine::Sprite> Pictures(const std::string& prefix, int count) {
  std::vector<engine::Sprite> sprites;
  for (int i = 0; i < count; ++i) sprites.push_back(engine::Sprite::Named(prefix + std::to_string(i)));
  return sprites;
}

// Each tab's list lies in a scroll view, its cells placed from the list's top edge (`kTop`
// of the tab, where the board's list area begins on the design screen).
const ShopScroll& BuildCoinTab(GameObject& tab) {
  // Heights in the list are written as design-screen height minus kTop, because the list's own
  // zero lies at its top edge: the cells at 2.6 get 2.6 - 5.4 = -2.8.
  constexpr float kTop = 5.4f;
  auto& coins = tab.AddComponent<Board_ShopCoinsView>();
  coins.scroll = ShopScroll::Build(tab, kTop, -3.4f);
  GameObject& list = coins.scroll.parentView->gameObject();
  BoardParts::Text(list, "Title_Gems", "txt_shop_coins_gems", {0, 4.6f - kTop});
  coins.allShopcells = ShopCellParts::Row(list, "Cell", 2.6f - kTop, kCellsPerRow);
  BoardParts::Text(list, "Title_IAP", "txt_shop_coins_packs", {0, 0.3f - kTop});
  coins.allShopIAPCells = ShopCellParts::Row(list, "CellIAP", -1.9f - kTop, kCellsPerRow);
  coins.listSprites = Pictures("Coin_Pack_", kCellsPerRow);
  // Hangs on the third real-money cell, the largest pack, whose doubled coins it announces; the
  // view switches it on and off.
  GameObject& tag = SceneParts::Child("BigSale", coins.allShopIAPCells[2]->gameObject(), {0.9f, -1.5f, 0});
  SceneParts::Sprite(tag, "Tag_BigSale", {1.5f, 0.5f}, kCellOrder + 4);
  coins.textBonusCoins = ShopCellParts::Text(tag, "Text", {}, kSmallText, {1.5f, 0.5f});
  coins.bigSaleCoins = tag;
  tab.SetActive(false);
  // Refers to the scroll kept in the component, not to a local copy, so it stays valid after the
  // builder returns.
  return coins.scroll;
}

// The first-purchase header above the list; in the list the special packs in one row on top
// (the first special offer's or the sale's three), then the combo, the free cell and the six
// plain packs.
const ShopScroll& BuildGemTab(GameObject& tab) {
  constexpr float kTop = 4.0f;
  auto& gems = tab.AddComponent<Board_ShopGemsView>();
  GameObject& header = SceneParts::Child("HeaderFirstPurchase", tab, {0, 4.1f, 0});
  gems.textFirstPurchase = BoardParts::Text(header, "Text", "", {-1.9f, 0}, BoardParts::kTextSize, {4.6f, 0.8f});
  gems.textTimeFirstPurchase = BoardParts::Text(header, "Time", "", {2.5f, 0}, BoardParts::kTextSize, {4.4f, 0.8f});
  BoardParts::LabelBefore(*gems.textTimeFirstPurchase, "txt_end_in", 2.0f);  // "Ends in 23:59:59"
  gems.headerFirstPurchase = header;
  gems.scroll = ShopScroll::Build(tab, kTop, -7.6f);
  GameObject& list = gems.scroll.parentView->gameObject();
  // Everything that belongs to the special offers lies under this one object, so the row, its time
  // limit and its quantity can be hidden together when no offer runs.
  GameObject& offers = SceneParts::Child("OfferPacks", list, {0, 1.9f - kTop, 0});
  gems.textTimePurchaseLimit = BoardParts::Text(offers, "TimeLimit", "", {-2.4f, 1.8f}, kSmallText, {4, 0.5f});
  BoardParts::LabelBefore(*gems.textTimePurchaseLimit, "txt_end_in", 1.5f);
  gems.textCountOfferQuantity = BoardParts::Text(offers, "Quantity", "", {2.4f, 1.8f}, kSmallText, {4, 0.5f});
  // Both offer rows are built in the same place, so only one of them may be active at a time.
  GameObject& first = SceneParts::Child("FirstOffer", offers, {});
  GameObject& sale = SceneParts::Child("SaleOffer", offers, {});
  gems.parentOfferPacks = offers;
  gems.parentFirstOffer = first;
  gems.parentSaleOffer = sale;
  const std::vector<engine::Ref<Shop_Cell>> firstCells = ShopCellParts::Row(first, "Cell", 0, kCellsPerRow);
  const std::vector<engine::Ref<Shop_Cell>> saleCells = ShopCellParts::Row(sale, "Cell", 0, kCellsPerRow);
  // The plain cells' block; with no special offer it moves up into the offer row's place.
  GameObject& normalPacks = SceneParts::Child("NormalPacks", list, {});
  gems.parentNormalPacks = normalPacks.transform();
  gems.posOld = {};
  // The offer row lies at 1.9 and the first plain row at -0.7, so moving the block up by 2.6 puts
  // that row exactly where the offers were.
  gems.posCollapsed = {0, 2.6f, 0};
  std::vector<engine::Ref<Shop_Cell>> normal;
  // The rows lie 2.75 apart, at -0.7, -3.45 and -6.2 on the design screen, before kTop is taken
  // off.
  for (int row = 0; row < 3; ++row)
    for (const auto& cell : ShopCellParts::Row(normalPacks, "Cell" + std::to_string(row),
                                               -0.7f - 2.75f * static_cast<float>(row) - kTop, kCellsPerRow))
      normal.push_back(cell);
  // The ninth cell is hidden as well as dropped from the list: were it only dropped, it would stay
  // on screen with nothing to fill it; were it only hidden, it would take index 8 from the first
  // offer cell.
  normal.back()->gameObject().SetActive(false);  // eight cells in three rows
  normal.pop_back();
  // The order fixes the cells' indices: 0 to 7 are the plain block, 8 to 10 the first offer and 11
  // to 13 the sale. The view, the combo label and kFreeCell rely on it, so new cells cannot be put
  // in between without shifting the offers.
  gems.allShopcells = normal;
  for (const auto& cell : firstCells) gems.allShopcells.push_back(cell);
  for (const auto& cell : saleCells) gems.allShopcells.push_back(cell);
  // The free cell: its two-line stock and waiting time on top, a smaller icon under it, and a
  // price that may carry an icon or two lines and shrinks to stay inside the cell.
  Shop_Cell& free = *gems.allShopcells[Board_ShopGems::kFreeCell];
  gems.textTimeAds = ShopCellParts::Text(free.gameObject(), "TimeAds", {0, 0.8f}, kSmallText, {3, 0.8f});
  free.iconRenderer->transform().SetLocalPosition({0, 0.12f, 0});
  free.iconRenderer->transform().SetLocalScale({0.6f, 0.6f, 1});
  free.textValues->transform().SetLocalPosition({0, -0.3f, 0});
  free.textCost->transform().SetLocalPosition({0, -0.85f, 0});
  free.textCost->SetRectSize({3, 0.8f});
  BoardParts::ShrinkToFit(*free.textCost);
  gems.parentFreeGems = SceneParts::Child("FreeGems", free.gameObject(), {});
  gems.parentFreeLimited = SceneParts::Child("FreeLimited", free.gameObject(), {});
  // The cell's own background, which changes between the two pictures below: index 0 while the
  // gems can be claimed, index 1 otherwise.
  gems.boxFreeGems = free.gameObject().GetComponent<engine::SpriteRenderer>();
  gems.spriteBoxFreeGems = {engine::Sprite::Named("Shop_Cell_FreeReady"), engine::Sprite::Named("Shop_Cell")};
  // Makes a small picture on the free cell, drawn above the cell's own parts and hidden until the
  // view shows it. The lambda holds free by reference and is used only inside this builder.
  const auto mark = [&free](const char* name, engine::Vector3 at) {
    GameObject& object = SceneParts::Child(name, free.gameObject(), at);
    SceneParts::Sprite(object, name, {0.4f, 0.4f}, ShopCellParts::kCellOrder + 3);
    object.SetActive(false);
    return engine::Ref<GameObject>(object);
  };
  // This mark and the next share one spot at the icon's corner, because they stand for opposite
  // states and are not shown together.
  gems.statusFreeGemsAdd = mark("Status_FreeGemsAdd", {0.35f, 0.28f, -0.01f});  // at the icon's corner
  gems.statusFreeGemsNor = mark("Status_FreeGemsNor", {0.35f, 0.28f, -0.01f});
  gems.skipVideo = mark("Icon_Premium", {1.2f, -1.0f, -0.01f});  // beside the price
  gems.textComboCoins = ShopCellParts::ComboCoins(*gems.allShopcells[0]);
  // Counted from the value table, so a pack added there asks for a picture of its own.
  gems.listSprites = Pictures("Gem_Pack_", static_cast<int>(Board_ShopGems::allValues.size()));
  // At 10.8 by 19.2 it reaches past the board's 10.4 by 15.6 panel, and it lies in front of the
  // cells, so the whole board is dimmed while a purchase is pending.
  GameObject& loading = SceneParts::Child("Loading", tab, {0, 0, -2});
  SceneParts::Sprite(loading, "Cover_Loading", {10.8f, 19.2f}, BoardParts::kPanelOrder + 20).SetColor({0, 0, 0, 0.5f});
  loading.SetActive(false);
  gems.loadingObject = loading;
  tab.SetActive(false);
  return gems.scroll;
}

// Three titled groups, then the countdown to the next draw and the reset button.
const ShopScroll& BuildMarketTab(GameObject& tab) {
  constexpr float kTop = 5.2f;
  auto& market = tab.AddComponent<Board_BigShopView>();
  market.scroll = ShopScroll::Build(tab, kTop, -7.0f);
  GameObject& list = market.scroll.parentView->gameObject();
  constexpr float kGroupPitch = 3.6f;  // the three groups and the reset button under them fit the list area
  const char* titles[] = {"TextGroup1", "TextGroup2", "TextGroup3"};
  // Pointers to the three title fields let the loop fill them by group number, although they are
  // separate members.
  engine::Ref<engine::TextLabel>* titleFields[] = {&market.textGroup1, &market.textGroup2, &market.textGroup3};
  for (int g = 0; g < Board_BigShop::kGroups; ++g) {
    // The titles lie at 4.9, 1.3 and -2.3 on the design screen, which are -0.3, -3.9 and -7.5 in
    // the list. Each group's cells follow 1.7 below its title.
    const float top = 4.9f - kGroupPitch * static_cast<float>(g) - kTop;
    GameObject& header = SceneParts::Child(std::string("Header") + std::to_string(g), list, {0, top, 0});
    market.headerRenderers.push_back(
        &SceneParts::Sprite(header, "Cover_Market_Header", {9.8f, 0.6f}, BoardParts::kPanelOrder + 1));
    market.headerRenderers.back()->SetColor(kHeaderBlue);
    *titleFields[g] = BoardParts::Text(list, titles[g], "", {0, top});
    // The group's position in listCells is also its number in the saved stock, so the cells have
    // to be stored by g.
    market.listCells[static_cast<std::size_t>(g)] =
        ShopCellParts::Row(list, "Group" + std::to_string(g) + "_Cell", top - 1.7f, kCellsPerRow);
  }
  market.listSpriteResourcePacks = Pictures("Market_Resource_", static_cast<int>(Board_BigShop::ResourcePacks.size()));
  // One picture more than the table has packs, so the last valid picture index equals
  // DevicePacks.size().
  market.listSpriteDevicePacks =
      Pictures("Market_DeviceCrate_", static_cast<int>(Board_BigShop::DevicePacks.size()) + 1);
  // Just under the last group, inside the list area.
  const float resetY = 4.9f - kGroupPitch * static_cast<float>(Board_BigShop::kGroups - 1) - kTop - 1.7f - 1.9f;
  // resetY comes to 4.9 - 7.2 - 5.2 - 1.7 - 1.9 = -11.1 in the list, or -5.9 on the design screen,
  // which is still above the -7.0 given to the scroll as its lower end.
  market.textTimer = BoardParts::Text(list, "Timer", "", {-2.2f, resetY}, BoardParts::kTextSize, {4.8f, 0.8f});
  BoardParts::LabelBefore(*market.textTimer, "txt_quest_reset", 2.5f);  // "Resets in 06:00:00"
  // Made without a caption, because the view writes the word and the current price together.
  ButtonEvents& reset = BoardParts::Button(list, "Btn_Reset", "", {2.4f, resetY}, kTouch, market,
                                           [&market] { market.OnPressedButtonResetShop(); });
  // The button's label is found by the child name "Text". Find gives null for an unknown name and
  // the result is used unchecked, so the name must stay the same as in the button helper.
  market.textCostReset = reset.transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
  tab.SetActive(false);
  return market.scroll;
}

// A tab button of the bar: its caption, the dark cover and the press that chooses it.
Tab_Button& BuildTab(GameObject& bar, Shop_Menu& menu, int index, const char* key) {
  // Placed at zero for now, since the bar works out each tab's place from the chosen one. The
  // press captures index by value and so still names its own tab after the loop that builds the
  // bar has ended.
  ButtonEvents& button = BoardParts::Button(bar, std::string("Tab") + std::to_string(index), key, {0, 0}, kTouch, menu,
                                            [&menu, index] { menu.OnPressedButtonMenu(index); }, {2.75f, 1});
  button.GetComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::Named("Btn_Tab" + std::to_string(index)));
  auto& tab = button.gameObject().AddComponent<Tab_Button>();
  // Lies slightly in front of the button and is half transparent, so a tab that is not chosen
  // looks dark while its caption can still be read.
  GameObject& cover = SceneParts::Child("Cover", button.gameObject(), {0, 0, -0.01f});
  tab.coverRenderer = SceneParts::Sprite(cover, "Tab_Cover", {2.75f, 1}, BoardParts::kPanelOrder + 3);
  tab.coverRenderer->SetColor({0, 0, 0, 0.5f});
  return tab;
}

// Makes a point at a starting height and names the screen edge its anchor component works with.
// The board keeps these points to size the list area between a top and a bottom one.
Morvix::UIObjectAnchors& Anchor(GameObject& root, const char* name, float y, Morvix::Anchor anchor) {
  auto& point = SceneParts::Child(name, root, {0, y, 0}).AddComponent<Morvix::UIObjectAnchors>();
  point.anchor = anchor;
  return point;
}

// The order of the steps matters: the tab contents must exist before the tab builders fill them,
// the lists must be filled before they are put under the mask, and the sale tag needs the tab
// buttons.
void BuildShopBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_ShopView>();
  // Opened over another board (VIP's top-up), its panel keeps that board's taps off.
  constexpr engine::Vector2 kPanelSize{10.4f, 15.6f};
  BoardParts::Panel(root, kPanelSize);
  // Uses the panel's own size, so taps that miss every button of the shop stop here and do not
  // reach the board behind it.
  BoardParts::TouchBlocker(root, kPanelSize, kTouch);
  BoardParts::Text(root, "Title", "txt_shop", {0, 7.1f}, BoardParts::kTitleSize);
  BoardParts::Button(root, "Btn_Back", "txt_back", {-3.6f, 7.1f}, kTouch, board,
                     [&board] { board.OnPressedButtonBack(); }, {2.4f, 0.9f});
  // A faint rule under the tab bar, over the top of the lists that start under it.
  GameObject& header = SceneParts::Child("HeaderBg", root, {0, 4.95f, 0});
  SceneParts::Sprite(header, "Bar_Shop_Divider", {9.8f, 0.12f}, BoardParts::kPanelOrder + 1).SetColor({1, 1, 1, 0.5f});
  board.headerBg = header;
  // The area the tabs' lists show in (sized to the tab shown by the board): never over the
  // board's head or the menu bar.
  GameObject& mask = SceneParts::Child("SpriteMask", root, {});
  mask.AddComponent<engine::SpriteMask>();
  board.spriteMask = mask.transform();
  // There are two upper limits because the header does not show over every tab. The full one, 5.4,
  // equals the coin tab's kTop, and that tab has no header; the other lies 0.8 lower, below the
  // divider at 4.95.
  board.pointTopAnchorsFull = Anchor(root, "PointTopFull", 5.4f, Morvix::Anchor::Top);
  board.pointTopAnchors = Anchor(root, "PointTop", 4.6f, Morvix::Anchor::Top);
  board.pointBotAnchors = Anchor(root, "PointBottom", -7.6f, Morvix::Anchor::Bottom);

  GameObject& bar = SceneParts::Child("TabBar", root, {0, 6, 0});
  auto& menu = bar.AddComponent<Shop_Menu>();
  const char* captions[] = {"txt_shop_coins", "txt_shop_gems", "txt_shop_gifts", "txt_shop_market"};
  // The loop index is at once the tab's number, its caption and its content slot, so captions here
  // and contents below must stay in the same order: coins, gems, gifts, market.
  for (int index = 0; index < 4; ++index) menu.bar.allTabs.push_back(&BuildTab(bar, menu, index, captions[index]));
  // The row ends this far in from the panel's right edge, so that it stands centred on the panel.
  menu.bar.fixedXPoint = SceneParts::Child("RightEdge", bar, {4.51f, 0, 0}).transform();
  board.tabManager = menu;

  const char* contents[] = {"Shop_Coins", "Shop_Gems", "Shop_Gifts", "Shop_Market"};
  for (std::size_t slot = 0; slot < board.allShopParents.size(); ++slot) {
    GameObject& content = SceneParts::Child(contents[slot], root, {0, 0, -1});
    // Every slot starts hidden, the gift slot included, which none of the builders in this file
    // fills.
    content.SetActive(false);
    board.allShopParents[slot] = content;
  }
  // The braces evaluate the builders from left to right, so the bounds are stored as coins, gems,
  // market. The gift tab's bound comes after them when there is one, which means that a position
  // in allScrollViewBounds is not a slot number: the market is slot 3 but bound 2.
  for (const ShopScroll* scroll : {&BuildCoinTab(*board.allShopParents[0]), &BuildGemTab(*board.allShopParents[1]),
                                   &BuildMarketTab(*board.allShopParents[3])})
    board.allScrollViewBounds.push_back(scroll->boxBound);
  // The gift tab is filled by a builder that other code may hand in. It has to be set before this
  // template is built; without it, slot 2 stays an empty object and no bound is added.
  if (const Board_Shop::TabBuilder& buildGifts = Board_Shop::giftTabBuilder())
    board.allScrollViewBounds.push_back(buildGifts(*board.allShopParents[2]));
  // Looks each list up by its path in the scroll. A content without that path, such as a gift slot
  // left empty, gives null and is passed over, so only lists that exist are tied to the mask.
  for (const auto& content : board.allShopParents)
    if (engine::Transform* list = content->transform().Find("Scroll/View Port/List"))
      BoardParts::MaskedInside(list->gameObject());
  // A child of the coin tab's button, so it moves along when the bar lays the tabs out again for
  // another choice.
  GameObject& saleTag = SceneParts::Child("SaleTagOfCoins", menu.bar.allTabs[0]->gameObject(), {0.9f, 0.4f, 0});
  SceneParts::Sprite(saleTag, "Tag_Sale", {0.8f, 0.4f}, BoardParts::kPanelOrder + 4);
  saleTag.SetActive(false);
  board.saleTagOfCoins = saleTag;
  root.SetActive(false);
}

// Drawn in front of the boards it opens over (the shop board's cells among them).
void BuildEnergyShop(GameObject& root) {
  auto& shop = root.AddComponent<Board_ShopEnergyView>();
  // All of the shop's parts are stacked from this value: panel at + 0, labels at + 2 and the cover
  // over the free button at + 4. A part left at the helpers' default order would vanish behind the
  // panel.
  constexpr int kOrder = BoardParts::kPanelOrder + 30;
  constexpr engine::Vector2 kPanelSize{8.4f, 8};
  BoardParts::Panel(root, kPanelSize).SetSortingOrder(kOrder);
  BoardParts::ModalDim(root, kOrder, kTouch);  // it opens over the home board, like a popup
  auto text = [&root](const char* name, const char* key, engine::Vector2 at, float size) -> engine::TextLabel& {
    engine::TextLabel& label = BoardParts::Text(root, name, key, at, size, {3.4f, 0.8f});
    label.SetSortingOrder(kOrder + 2);
    return label;
  };
  auto button = [&root, &shop](const char* name, const char* key, engine::Vector2 at,
                               std::function<void()> press) -> ButtonEvents& {
    // press is taken by value and moved on, so the button ends up with its own copy of the action.
    ButtonEvents& made = BoardParts::Button(root, name, key, at, kTouch, shop, std::move(press));
    BoardParts::InFrontOf(made, kOrder);
    return made;
  };
  text("Title", "txt_energyshop", {0, 3}, BoardParts::kTitleSize);
  // The left column, at x = -2, is the energy bought at a price; the right one, at x = 2, is the
  // free energy with its waiting time.
  shop.textValueBuyEnergy = text("ValueBuy", "", {-2, 1.8f}, BoardParts::kTextSize);
  shop.textCostBuyEnergy = text("CostBuy", "", {-2, 0.9f}, BoardParts::kTextSize);
  button("Btn_BuyEnergy", "txt_buy", {-2, -0.1f}, [&shop] { shop.OnPressedButtonBuyEnergy(); });
  shop.textValueFreeEnergy = text("ValueFree", "", {2, 1.8f}, BoardParts::kTextSize);
  shop.textTimeAds = text("TimeAds", "", {2, 0.9f}, BoardParts::kTextSize);
  ButtonEvents& free =
      button("Btn_FreeEnergy", "txt_watchvideo", {2, -0.1f}, [&shop] { shop.OnPressedButtonFreeEnergy(); });
  // As large as the button and a child of it, it dims the free button while no video can be taken.
  GameObject& cover = SceneParts::Child("CoverAds", free.gameObject(), {0, 0, -0.1f});
  SceneParts::Sprite(cover, "Cover_Ads", BoardParts::kButtonSize, kOrder + 4).SetColor({0, 0, 0, 0.5f});
  shop.coverAds = cover;
  button("Btn_Premium", "txt_premium", {-2, -2.2f}, [&shop] { shop.OnPressedButtonBuyPremiumPack(); });
  button("Btn_Back", "txt_close", {2, -2.2f}, [&shop] { shop.OnPressedButtonBack(); });
  root.SetActive(false);
}

// Three of the labels have no text key, because the bonus, its description and the time left
// depend on the player and are written by the popup. Both buttons act through the popup, which
// decides what closes and where to go next.
void BuildFirstPurchase(GameObject& root) {
  auto& popup = root.AddComponent<Popup_FirstPurchase>();
  // Depth and drawing order are raised together: -20 with + 30 here, and -30 with + 40 in the tech
  // offer, so that one is drawn in front when both are open.
  root.transform().SetLocalPosition({0, 0, -20});
  constexpr int kOrder = BoardParts::kPanelOrder + 30;
  BoardParts::ModalDim(root, kOrder, kTouch);
  BoardParts::Panel(root, {8.4f, 7}, "Panel_Notice").SetSortingOrder(kOrder);
  auto text = [&root](const char* name, const char* key, engine::Vector2 at, float size) -> engine::TextLabel& {
    engine::TextLabel& label = BoardParts::Text(root, name, key, at, size, {7.6f, 1.2f});
    label.SetSortingOrder(kOrder + 2);
    return label;
  };
  text("Title", "txt_firstpurchase", {0, 2.6f}, BoardParts::kTitleSize);
  popup.textXGems = text("XGems", "", {0, 1.3f}, BoardParts::kTitleSize);
  popup.textDesc = text("Desc", "", {0, 0.1f}, BoardParts::kTextSize);
  popup.textTimeFirstPurchase = text("Time", "", {0, -0.9f}, BoardParts::kTextSize);
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Go", "txt_go", {-1.9f, -2.4f}, kTouch, popup,
                                           [&popup] { popup.OnPressedButtonGo(); }),
                        kOrder);
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Exit", "txt_close", {1.9f, -2.4f}, kTouch, popup,
                                           [&popup] { popup.OnPressedButtonExit(); }),
                        kOrder);
  root.SetActive(false);
}

// Shows the level, five stats, the price and the VIP points of the tech upgrade; all of these are
// written by the popup, so the builder only fixes their places and order.
void BuildTechOffer(GameObject& root) {
  auto& offer = root.AddComponent<Popup_UpgradeTechIAP>();
  root.transform().SetLocalPosition({0, 0, -30});
  constexpr int kOrder = BoardParts::kPanelOrder + 40;
  BoardParts::ModalDim(root, kOrder, kTouch);
  BoardParts::Panel(root, {8.4f, 8}, "Panel_Notice").SetSortingOrder(kOrder);
  auto text = [&root](const std::string& name, const char* key, engine::Vector2 at) -> engine::TextLabel& {
    engine::TextLabel& label = BoardParts::Text(root, name, key, at, BoardParts::kTextSize, {7.6f, 0.8f});
    label.SetSortingOrder(kOrder + 2);
    return label;
  };
  offer.textTechLevel = text("TechLevel", "", {0, 3});
  // The five labels stand 1.6 apart and centred, at -3.2, -1.6, 0, 1.6 and 3.2. Their position in
  // allTextStatLevels is the stat's number.
  for (int stat = 0; stat < 5; ++stat)
    offer.allTextStatLevels.push_back(
        &text("Stat" + std::to_string(stat), "", {-3.2f + 1.6f * static_cast<float>(stat), 1.6f}));
  offer.textPrice = text("Price", "", {0, 0.2f});
  offer.textVipPoint = text("VipPoint", "", {0, -0.7f});
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Upgrade", "txt_upgrade", {-1.9f, -2.6f}, kTouch, offer,
                                           [&offer] { offer.OnPressedButtonUpgrade(); }),
                        kOrder);
  BoardParts::InFrontOf(BoardParts::Button(root, "Btn_Exit", "txt_close", {1.9f, -2.6f}, kTouch, offer,
                                           [&offer] { offer.OnPressedButtonExit(); }),
                        kOrder);
  // As large as the panel and eight orders above its labels, so price and buttons are dimmed
  // together while the store is answering.
  GameObject& loading = SceneParts::Child("Loading", root, {0, 0, -1});
  SceneParts::Sprite(loading, "Cover_Loading", {8.4f, 8}, kOrder + 10).SetColor({0, 0, 0, 0.5f});
  loading.SetActive(false);
  offer.loadingObject = loading;
  root.SetActive(false);
}

// This template has nothing to show: it is a data holder, filled with placeholder packs as soon as
// its component is added.
void BuildDataShop(GameObject& root) { DataShopPack::FillPlaceholders(root.AddComponent<DataShopPack>()); }

// The pool id has to be the one Shop_Cell names when it asks for this text, or the cell would not
// find it. The order of + 8 keeps the rising points above the cells and their tags at + 4.
void BuildVipText(GameObject& root) {
  root.AddComponent<ObjectPool>().id = Shop_Cell::kVipTextPoolId;
  root.AddComponent<FloatingVipText>();
  ShopCellParts::Text(root, "Text", {}, BoardParts::kTextSize, {3, 0.6f}).SetSortingOrder(kCellOrder + 8);
}

}  // namespace

// Each name must be registered before something loads it. The buy-more templates come along here,
// so one call covers the shop.
void RegisterShopTemplates() {
  RegisterBuyMoreTemplates();
  engine::Resources::RegisterTemplate(ShopTemplates::kBoardShop, BuildShopBoard);
  engine::Resources::RegisterTemplate(ShopTemplates::kBoardShopEnergy, BuildEnergyShop);
  engine::Resources::RegisterTemplate(Popup_FirstPurchase::kTemplate, BuildFirstPurchase);
  engine::Resources::RegisterTemplate(Popup_UpgradeTechIAP::kTemplate, BuildTechOffer);
  engine::Resources::RegisterTemplate(DataShopPack::kTemplate, BuildDataShop);
  engine::Resources::RegisterTemplate(ShopTemplates::kVipText, BuildVipText);
}

// Hands the shop's functions to named steps of the daily reset and the startup. Nothing runs here;
// the steps are called when their turn comes, so this has to be done before the startup reaches
// them.
void FillShopSteps() {
  DailyReset::Fill(DailyReset::Step::ShopGemsDailyReset, &Board_ShopGems::DailyReset);
  DailyReset::Fill(DailyReset::Step::BigShopResetDaily, &Board_BigShop::ResetDaily);
  StartupServices::FillStoreStart(&ShopStore::Start);
}
