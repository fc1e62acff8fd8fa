#include "game/campaign/scene/StageTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/Panel_ItemsView.h"
#include "game/campaign/stage_board/Panel_OverDrive.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

constexpr int kTouch = CampaignParts::kTouch;
constexpr int kModes = 3;

// The overdrive panel: the charges and stock, the purchase, or the shortcut to the tech lab.
void BuildOverDrivePanel(GameObject& root) {
  GameObject& object = SceneParts::Child("Panel_OverDrive", root, {0, 0.4f, -0.1f});
  auto& panel = object.AddComponent<Panel_OverDrive>();
  GameObject& content = SceneParts::Child("Content", object);
  panel.textOverDrive = BoardParts::Text(content, "Title", "", {-2, 0.5f}, BoardParts::kTextSize, {4, 0.7f});
  GameObject& frame = SceneParts::Child("Stock", content, {0.6f, 0.5f, 0});
  panel.boxNumberRenderer = SceneParts::Sprite(frame, "Frame_Number", {0.71f, 0.47f}, BoardParts::kPanelOrder + 2);
  panel.textPowerCount = BoardParts::Text(frame, "Count", "", {0, 0}, BoardParts::kTextSize, {1, 0.5f});
  GameObject& buy = SceneParts::Child("Buy", content, {2.6f, 0.5f, 0});
  panel.parentBuyItems = buy;
  ButtonEvents& buyButton = BoardParts::Button(buy, "Btn_BuyOverDrive", "", {0, 0}, kTouch, panel, [&panel] { panel.OnPressedButtonBuyPowerUp(); },
                                               {2.2f, 0.8f});
  panel.iconBtnBuyRenderer = CampaignParts::ButtonPicture(buyButton.gameObject());
  panel.textPowerCost = CampaignParts::ButtonCaption(buyButton.gameObject());
  GameObject& unlock = SceneParts::Child("Unlock", content, {0, -0.4f, 0});
  panel.parentUnlock = unlock;
  panel.textUnlock = BoardParts::Text(unlock, "Text", "", {-1.2f, 0}, 3.4f, {5.6f, 0.7f});
  BoardParts::Button(unlock, "Btn_Upgrade", "txt_techlab", {3, 0}, kTouch, panel, [&panel] { panel.OnPressedButtonUpgrade(); }, {2, 0.8f});
}

// The start-item panel: four slot buttons, the highlight frame and the item's description.
Panel_ItemsView& BuildItemsPanel(GameObject& root) {
  GameObject& object = SceneParts::Child("Panel_Items", root, {0, -1.2f, -0.1f});
  auto& panel = object.AddComponent<Panel_ItemsView>();
  GameObject& slots = SceneParts::Child("Items", object);
  panel.parentItems = slots;
  for (int item = 0; item < Panel_Items::kItems; ++item) {
    ButtonEvents& button = BoardParts::Button(slots, "Item (" + std::to_string(item) + ")", "", {-3.3f + 2.2f * static_cast<float>(item), 0},
                                              kTouch, panel, [&panel, item] { panel.OnPressedButtonItem(item); }, {1.4f, 1.4f});
    CampaignParts::ItemSlot(button.gameObject(), item, BoardParts::kPanelOrder + 2);
  }
  GameObject& frame = SceneParts::Child("ItemSelected", object, {0, 0, -0.05f});
  SceneParts::Sprite(frame, "Frame_ItemSelected", {1.6f, 1.6f}, BoardParts::kPanelOrder);
  panel.itemSelected = frame;
  panel.textInfo = BoardParts::Text(object, "Info", "", {0, -1}, 3.4f, {8.6f, 0.6f});
  return panel;
}

}  // namespace

void BuildStageBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Stage>();
  BoardParts::Panel(root, {9.4f, 13});
  BoardParts::Text(root, "Title", "txt_stage", {0, 5}, BoardParts::kTitleSize);
  GameObject& modes = SceneParts::Child("Modes", root, {0, 2.5f, 0});
  board.parentModes = modes;
  for (int mode = 0; mode < kModes; ++mode)
    BoardParts::Button(modes, "Tab_Mode" + std::to_string(mode), "txt_mode" + std::to_string(mode),
                       {-3 + 3 * static_cast<float>(mode), 0}, kTouch, board, [&board, mode] { board.OnPressedButtonMode(mode); },
                       {2.8f, 1.1f});
  GameObject& focus = SceneParts::Child("Focus_Mode", root, {0, 3.6f, -0.2f});
  SceneParts::Sprite(focus, "Focus_Mode", {0.6f, 0.6f}, BoardParts::kPanelOrder + 30);
  focus.SetActive(false);
  board.focusMode = focus;
  GameObject& boss = SceneParts::Child("Boss_Fx", root, {0, 0, -0.1f});
  SceneParts::Sprite(boss, "Boss_Fx", {8, 3}, BoardParts::kPanelOrder + 5);
  boss.SetActive(false);
  board.bossFx = boss;
  GameObject& follow = SceneParts::Child("Popup_FollowTut", root, {0, -1.5f, -0.2f});
  BoardParts::Text(follow, "Text", "txt_followtutorial_item", {0, 0}).SetSortingOrder(BoardParts::kPanelOrder + 30);
  follow.SetActive(false);
  board.popupFollowTut = follow;
  BuildOverDrivePanel(root);
  Panel_ItemsView& items = BuildItemsPanel(root);
  ButtonEvents& play =
      BoardParts::Button(root, "Btn_Play", "txt_play", {0, -3.8f}, kTouch, board, [&board] { board.OnPressedButtonPlay(); }, {4.4f, 1.6f});
  items.iconBtnPlayRenderer = CampaignParts::ButtonPicture(play.gameObject());
  BoardParts::Button(root, "Btn_Back", "txt_back", {-3, -5.6f}, kTouch, board, [&board] { board.OnPressedButtonBack(); });
  root.SetActive(false);
}
