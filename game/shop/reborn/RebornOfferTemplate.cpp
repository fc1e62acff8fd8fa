/*
 * Builds the gem offer panel in code and registers the builder under the board's template name,
 * which has to happen before that name is loaded. The builder adds the board component first, then
 * hands it each label, group, cell and cover as it is made, so that the board's methods can work
 * on them by field or by index. The three groups lie in the same place and the board shows the one
 * that applies. The root is left inactive until the board is opened.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/shop/cells/ShopCellParts.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/reborn/Board_Reborn_IAP.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

// In front of the revive board it opens over.
constexpr int kOrder = BoardParts::kPanelOrder + 10;
constexpr int kCellOrder = kOrder + 5;
constexpr float kCellsY = -0.9f;
// Short enough to leave the revive board's give-up button free below it.
constexpr engine::Vector2 kPanelSize{10.6f, 6.6f};

// Raises the label above the panel, whose own order is kOrder; with the order the shared helper
// gives, it could end up behind it.
engine::TextLabel& Label(GameObject& parent, const char* name, const char* key, engine::Vector2 at,
                         engine::Vector2 rect) {
  engine::TextLabel& label = BoardParts::Text(parent, name, key, at, BoardParts::kTextSize, rect);
  label.SetSortingOrder(kOrder + 2);
  return label;
}

void BuildRebornOffer(GameObject& root) {
  auto& offer = root.AddComponent<Board_Reborn_IAP>();
  BoardParts::Panel(root, kPanelSize, "Panel_Offer").SetSortingOrder(kOrder);
  Label(root, "Title", "txt_notenoughgems", {0, 2.75f}, {8, 1});
  Label(root, "GemsLabel", "txt_yourgems", {-1.2f, 1.95f}, {4, 0.8f});
  offer.textGems = Label(root, "Gems", "", {1.8f, 1.95f}, {2.4f, 0.8f});
  offer.pointGem = offer.textGems->transform();
  GameObject& header = SceneParts::Child("Header", root, {0, 1.25f, 0});
  offer.textTimePurchaseLimit = Label(header, "TimeLimit", "", {-2.5f, 0}, {4.6f, 0.6f});
  offer.textCountOfferQuantity = Label(header, "Quantity", "", {2.5f, 0}, {4.6f, 0.6f});
  offer.header = header;
  const char* groups[] = {"FirstOffer", "SaleOffer", "Plain"};
  for (const char* name : groups) {
    GameObject& group = SceneParts::Child(name, root, {0, kCellsY, -0.1f});
    // The cells of all groups go into one flat list in group order, so cell c belongs to group c /
    // kCellsPerGroup. Product ids are looked up by the same index.
    for (const auto& cell : ShopCellParts::Row(group, "Cell", 0, Board_Reborn_IAP::kCellsPerGroup, kCellOrder))
      offer.allShopcells.push_back(cell);
    offer.allGroups.push_back(&group);
  }
  // Only the third group's cells carry a tag, so tagHotSales[0] belongs to cell 2 *
  // kCellsPerGroup, not to cell 0.
  for (int c = 2 * Board_Reborn_IAP::kCellsPerGroup; c < Board_Reborn_IAP::kCells; ++c) {
    GameObject& tag = SceneParts::Child("Tag_HotSale", offer.allShopcells[static_cast<std::size_t>(c)]->gameObject(),
                                        {0.9f, -1.3f, 0});
    SceneParts::Sprite(tag, "Tag_HotSale", {1.2f, 0.45f}, kCellOrder + 4);
    offer.tagHotSales.push_back(&tag);
  }
  ButtonEvents& close = BoardParts::Button(root, "Btn_Close", "txt_close", {4.1f, 2.75f}, PhysicsLayers::touchControls,
                                           offer, [&offer] { offer.OnPressedButtonBack(); }, {2, 0.8f});
  BoardParts::InFrontOf(close, kOrder);
  // Drawn above the cells and their tags (kCellOrder + 10 against + 4) and as large as the panel;
  // it starts hidden and shows while a purchase is waited for.
  GameObject& loading = SceneParts::Child("Loading", root, {0, 0, -1});
  SceneParts::Sprite(loading, "Cover_Loading", kPanelSize, kCellOrder + 10).SetColor({0, 0, 0, 0.5f});
  loading.SetActive(false);
  offer.loadingObject = loading;
  root.SetActive(false);
}

}  // namespace

void RegisterRebornOfferTemplate() {
  engine::Resources::RegisterTemplate(Board_Reborn_IAP::kTemplate, BuildRebornOffer);
}
