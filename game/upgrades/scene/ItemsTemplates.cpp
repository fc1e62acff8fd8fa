/*
 * Builds the drop-item board: a column of tabs, each a row of stat buttons, and below them the
 * picture, texts and upgrade button for the chosen stat. Tab makes one row and fills its Tab_Item;
 * BuildItemsBoard collects the rows and wires the lower area. A tap on a stat goes to its own tab,
 * while upgrade and back go straight to the board view. The root is left inactive.
 */
#include "game/upgrades/scene/ItemsTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/items/Board_Items.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"
#include "game/upgrades/drop_items_board/Board_ItemsView.h"
#include "game/upgrades/drop_items_board/Tab_Item.h"
#include "game/upgrades/scene/ItemsLayout.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
constexpr int kOrder = BoardParts::kPanelOrder;
constexpr int kPips = 5;

engine::Ref<engine::TextLabel> Label(GameObject& parent, const char* name, Vector2 at, Vector2 rect = {8.6f, 0.8f}) {
  engine::TextLabel& label = BoardParts::Text(parent, name, "", at, BoardParts::kTextSize, rect);
  label.SetSortingOrder(kOrder + 4);
  return label;
}

// The tab's object stays at the origin and its parts take their height from StatAt, so position 2
// puts them at y 5.6 - 3.1 = 2.5. Moving the object would therefore shift the row on top of that.
Tab_Item& Tab(GameObject& parent, int position) {
  GameObject& object = SceneParts::Child("Tab_" + std::to_string(position), parent, {0, 0, 0});
  auto& tab = object.AddComponent<Tab_Item>();
  tab.textName = Label(object, "Name", {-3.7f, ItemsLayout::StatAt(position, 0).y}, {2.4f, 0.8f});
  // Each pass adds one entry to each of the tab's five lists, so the same index finds a stat's
  // button, border, icon, pips and level text. Skipping one of them would shift the later stats.
  for (int stat = 0; stat < Board_Items::kStats; ++stat) {
    ButtonEvents& button = BoardParts::Button(
        object, "Stat" + std::to_string(stat), "", ItemsLayout::StatAt(position, stat), kTouch, tab,
        [&tab, stat] { tab.OnPressedButtonItemStat(stat); }, ItemsLayout::kStatSize);
    GameObject& statObject = button.gameObject();
    tab.allStatButtons.push_back(statObject);
    tab.allStatBorders.push_back(*statObject.GetComponent<engine::SpriteRenderer>());
    tab.allStatIcons.push_back(SceneParts::Sprite(SceneParts::Child("Icon", statObject, {0, 0.05f, -0.01f}), "ItemStat",
                                                  {0.8f, 0.8f}, kOrder + 3));
    GameObject& pips = SceneParts::Child("Points", statObject, {-0.4f, -0.45f, -0.02f});
    // The tab receives only the pips' parent, so it has to reach them as children. They all start
    // with the "Pip_On" sprite, whatever points the stat has.
    for (int pip = 0; pip < kPips; ++pip)
      SceneParts::Sprite(SceneParts::Child("Pip" + std::to_string(pip), pips, {0.2f * static_cast<float>(pip), 0, 0}),
                         "Pip_On", {0.16f, 0.12f}, kOrder + 4);
    tab.parentPoints.push_back(pips);
    tab.textLevels.push_back(Label(statObject, "Level", {0, 0.42f}, {1.1f, 0.3f}));
  }
  return tab;
}

}  // namespace

void BuildItemsBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_ItemsView>();
  BoardParts::Panel(root, {10, 17});
  BoardParts::Text(root, "Title", "txt_dropitems", {0, 7.8f}, BoardParts::kTitleSize).SetSortingOrder(kOrder + 2);
  board.textWingCoins = Label(root, "WingCoins", {0, 6.9f}, {6, 0.8f});
  BoardParts::LabelBefore(*board.textWingCoins, "txt_wingcoins", 3);  // "Wing coins 1,200"
  GameObject& tabs = SceneParts::Child("Tabs", root, {0, 0, 0});
  for (int position = 0; position < ItemsLayout::kTabs; ++position) board.allTabs.push_back(Tab(tabs, position));
  // One frame serves all tabs, so it hangs under the root and has to be moved to the chosen stat
  // before it is shown.
  GameObject& select = SceneParts::Child("SelectObject", root, {0, 0, -0.5f});
  SceneParts::Sprite(select, "Frame_Selected", ItemsLayout::kStatSize, kOrder + 2);
  select.SetActive(false);
  board.selectObject = select;
  GameObject& stat = SceneParts::Child("StatIcon", root, {-3.4f, -3.9f, 0});
  board.statRenderer = SceneParts::Sprite(stat, "ItemStat", {1.2f, 1.2f}, kOrder + 3);
  board.textStatName = Label(root, "StatName", {0.6f, -3.6f}, {7, 0.8f});
  // A smaller size: a long upgrade line takes two lines between the name and the upgrade button.
  board.textStatInfo = Label(root, "StatInfo", {0.6f, -4.25f}, {7, 0.8f});
  board.textStatInfo->SetFontSize(3.4f);
  // Level with the upgrade button and wide enough to run into it, so the two should not be visible
  // together.
  board.textCompleted = Label(root, "Completed", {0.6f, -5.2f}, {6, 0.8f});
  ButtonEvents& upgrade = BoardParts::Button(root, "Btn_Upgrade", "", ItemsLayout::kUpgrade, kTouch, board,
                                             [&board] { board.OnPressedButtonStatUpgrade(); }, {2.6f, 1.1f});
  board.btnUpgrade = upgrade.gameObject();
  board.textPrice = Label(upgrade.gameObject(), "Price", {0, 0}, {2.6f, 0.8f});
  BoardParts::Button(root, "Btn_Back", "txt_back", ItemsLayout::kBack, kTouch, board,
                     [&board] { board.OnPressedButtonBack(); });
  root.SetActive(false);
}
