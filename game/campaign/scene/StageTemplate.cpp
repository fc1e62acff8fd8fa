/*
 * Builds the stage board and, separately, the start-item panel of the revive board.
 * BuildStageBoard lays out the background, then the mission, overdrive and item panels, then the
 * Play, Back and lab buttons, storing each reference in the component that will use it. Buttons
 * inside a panel call that panel, while the bottom row calls the board. The Play button is shared:
 * the board, the mission panel and the item panel each hold some part of it, so both panels must
 * exist before it is wired. ItemSlotRow serves both item panels, which keeps their slots alike.
 */
#include "game/campaign/scene/StageTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/interest/InterestBuffWatch.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/Panel_ItemsView.h"
#include "game/campaign/stage_board/Panel_Missions.h"
#include "game/campaign/stage_board/Panel_OverDrive.h"
#include "game/campaign/stage_board/Panel_SelectItems.h"
#include "game/campaign/stage_board/Stage_Mission.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

constexpr int kTouch = CampaignParts::kTouch;

// The overdrive panel: the charges and stock, the purchase, or the shortcut to the tech lab.
void BuildOverDrivePanel(GameObject& root) {
  GameObject& object = SceneParts::Child("Panel_OverDrive", root, {0, 1.4f, -0.1f});
  // The panel's two buttons call it directly, so the board is given no reference to it here.
  auto& panel = object.AddComponent<Panel_OverDrive>();
  GameObject& content = SceneParts::Child("Content", object);
  panel.textOverDrive = BoardParts::Text(content, "Title", "", {-2, 0.5f}, BoardParts::kTextSize, {4, 0.7f});
  GameObject& frame = SceneParts::Child("Stock", content, {0.6f, 0.5f, 0});
  // The count is a child of this frame and centred on it, so moving the frame moves both.
  panel.boxNumberRenderer = SceneParts::Sprite(frame, "Frame_Number", {0.71f, 0.47f}, BoardParts::kPanelOrder + 2);
  panel.textPowerCount = BoardParts::Text(frame, "Count", "", {0, 0}, BoardParts::kTextSize, {1, 0.5f});
  GameObject& buy = SceneParts::Child("Buy", content, {2.6f, 0.5f, 0});
  panel.parentBuyItems = buy;
  ButtonEvents& buyButton = BoardParts::Button(buy, "Btn_BuyOverDrive", "", {0, 0}, kTouch, panel,
                                               [&panel] { panel.OnPressedButtonBuyPowerUp(); }, {2.2f, 0.8f});
  // The panel keeps the button's picture and caption, so it can change the look and the cost
  // without searching the tree.
  panel.iconBtnBuyRenderer = CampaignParts::ButtonPicture(buyButton.gameObject());
  panel.textPowerCost = CampaignParts::ButtonCaption(buyButton.gameObject());
  GameObject& unlock = SceneParts::Child("Unlock", content, {0, -0.4f, 0});
  panel.parentUnlock = unlock;
  panel.textUnlock = BoardParts::Text(unlock, "Text", "", {-1.2f, 0}, 3.4f, {5.6f, 0.7f});
  BoardParts::Button(unlock, "Btn_Upgrade", "txt_techlab", {3, 0}, kTouch, panel,
                     [&panel] { panel.OnPressedButtonUpgrade(); }, {2, 0.8f});
}

// Used for the three star missions and for the special one, so all four share one layout; the
// returned component is what the caller stores in the panel.
Stage_Mission& MissionLine(GameObject& parent, const std::string& name, float y) {
  GameObject& object = SceneParts::Child(name, parent, {0, y, 0});
  auto& line = object.AddComponent<Stage_Mission>();
  line.textInfo = BoardParts::Text(object, "Info", "", {-0.9f, 0}, 3.4f, {6.2f, 0.6f});
  line.textBonus = BoardParts::Text(object, "Bonus", "", {3.1f, 0}, 3.4f, {1.8f, 0.6f});
  return line;
}

// The mission panel: the stage's title, the mode tabs with their lock icons and selection
// frame, the star missions' page, the S and X page and the page buttons.
Panel_Missions& BuildMissionsPanel(GameObject& root, Board_Stage& board) {
  GameObject& object = SceneParts::Child("Panel_Missions", root);
  auto& panel = object.AddComponent<Panel_Missions>();
  panel.textHeader = BoardParts::Text(object, "Title", "", {0, 7.4f}, BoardParts::kTitleSize);
  GameObject& modes = SceneParts::Child("Modes", object, {0, 6, 0});
  // The panel and the board point to the same tab group, so hiding or moving it through one
  // affects the other.
  panel.parentModes = modes;
  board.parentModes = modes;
  // Plain tab pictures: the tab's caption is all that shows on its face.
  panel.modeSprs = {engine::Sprite::Named("Btn_Mode_Locked"), engine::Sprite::Named("Btn_Mode_Open")};
  // Tabs stand at -3, 0 and 3 for modes 0, 1 and 2. The mode is captured by value, so each tab
  // keeps its own number after the loop ends.
  for (int mode = 0; mode < Panel_Missions::kModes; ++mode) {
    ButtonEvents& tab = BoardParts::Button(modes, "Tab_Mode" + std::to_string(mode), "txt_mode" + std::to_string(mode),
                                           {-3 + 3 * static_cast<float>(mode), 0}, kTouch, panel,
                                           [&panel, mode] { panel.OnPressedButtonMode(mode); }, {2.8f, 1.1f});
    GameObject& lock = SceneParts::Child("Lock", tab.gameObject(), {1.1f, 0.3f, -0.05f});
    SceneParts::Sprite(lock, "Lock", {0.45f, 0.45f}, BoardParts::kPanelOrder + 6);
    engine::SpriteRenderer& border = CampaignParts::ButtonPicture(tab.gameObject());
    // Each tab starts with the open picture, entry 1 of modeSprs; entry 0 is the locked one.
    // Borders are added in mode order, so an index into modeBorders is the mode number.
    border.SetSprite(panel.modeSprs[1]);
    panel.modeBorders.emplace_back(border);
  }
  // One frame serves all the tabs and starts on the middle one. It is 3 by 1.3 against a tab of
  // 2.8 by 1.1, so a rim of 0.1 shows on every side while it lies behind the tab.
  GameObject& frame = SceneParts::Child("ModeSelected", modes, {0, 0, 0.05f});
  SceneParts::Sprite(frame, "Frame_ModeSelected", {3, 1.3f}, BoardParts::kPanelOrder);
  panel.modeSelected = frame;
  GameObject& normals = SceneParts::Child("MissionNormals", object, {0, 4.6f, 0});
  panel.parentMissionNormals = normals;
  // List order is top to bottom: the lines stand at 4.6, 3.9 and 3.2 in the panel.
  for (int i = 0; i < 3; ++i)
    panel.listMissions.emplace_back(
        MissionLine(normals, "Mission (" + std::to_string(i) + ")", -0.7f * static_cast<float>(i)));
  // Takes the same place as the normal missions, so only one of the two groups should be active at
  // a time. Both are left as created here.
  GameObject& specials = SceneParts::Child("MissionSpecials", object, {0, 4.6f, 0});
  panel.parentMissionSpecials = specials;
  // A single line serves both the S and X pages. It stands 0.7 below their heading, level with the
  // second star mission.
  panel.specialMission = MissionLine(specials, "Mission_Special", -0.7f);
  // Index 0 is the S heading and index 1 the X heading. They overlap exactly, so the panel has to
  // show one and hide the other.
  for (std::size_t page = 0; page < 2; ++page) {
    GameObject& stars = SceneParts::Child(page == 0 ? "Stars_S" : "Stars_X", specials, {0, 0, 0});
    BoardParts::Text(stars, "Text", page == 0 ? "txt_mission_s" : "txt_mission_x", {0, 0}, BoardParts::kTextSize,
                     {6, 0.6f});
    panel.allExtendStarParents[page] = stars;
  }
  // The page buttons stand at 3.9, level with the middle mission line, and the panel keeps their
  // objects rather than the button components.
  panel.btnPrevLevel = BoardParts::Button(object, "Btn_PrevLevel", "", {-4, 3.9f}, kTouch, panel,
                                          [&panel] { panel.OnPressedButtonPrevLevel(); }, {0.7f, 0.9f})
                           .gameObject();
  panel.btnNextLevel = BoardParts::Button(object, "Btn_NextLevel", "", {4, 3.9f}, kTouch, panel,
                                          [&panel] { panel.OnPressedButtonNextLevel(); }, {0.7f, 0.9f})
                           .gameObject();
  GameObject& light = SceneParts::Child("LightForBoss", object, {0, 7.4f, 0.1f});
  SceneParts::Sprite(light, "Light_Boss", {8, 1.4f}, BoardParts::kPanelOrder);
  panel.lightForBoss = light;
  return panel;
}

// Four start-item slot buttons under `object`, each pressing `panel.OnPressedButtonItem`.
template <class Panel>
GameObject& ItemSlotRow(GameObject& object, Panel& panel, float step, engine::Vector2 size) {
  // A template because the two item panels are different types; each needs only an
  // OnPressedButtonItem that takes the item number.
  GameObject& slots = SceneParts::Child("Items", object);
  for (int item = 0; item < Panel_Items::kItems; ++item) {
    // Subtracting 1.5 centres a row of four: with a step of 2.2 the slots stand at -3.3, -1.1, 1.1
    // and 3.3. Another item count would need another offset.
    const engine::Vector2 at{step * (static_cast<float>(item) - 1.5f), 0};
    ButtonEvents& button = BoardParts::Button(
        slots, "Item (" + std::to_string(item) + ")", "", at, kTouch, panel,
        [&panel, item] { panel.OnPressedButtonItem(item); }, size);
    CampaignParts::ItemSlot(button.gameObject(), item, BoardParts::kPanelOrder + 2);
  }
  return slots;
}

// The start-item panel: four slot buttons, the highlight frame and the item's description.
Panel_ItemsView& BuildItemsPanel(GameObject& root) {
  GameObject& object = SceneParts::Child("Panel_Items", root, {0, -0.9f, -0.1f});
  auto& panel = object.AddComponent<Panel_ItemsView>();
  panel.parentItems = ItemSlotRow(object, panel, 2.2f, {1.4f, 1.4f});
  // At 1.6 square around a 1.4 slot, the frame leaves a rim of 0.1. It starts at the row's middle,
  // between two slots, until it is moved onto one.
  GameObject& frame = SceneParts::Child("ItemSelected", object, {0, 0, -0.05f});
  SceneParts::Sprite(frame, "Frame_ItemSelected", {1.6f, 1.6f}, BoardParts::kPanelOrder);
  panel.itemSelected = frame;
  panel.textInfo = BoardParts::Text(object, "Info", "", {0, -1}, 3.4f, {8.6f, 0.6f});
  return panel;
}

}  // namespace

void BuildSelectItemsPanel(GameObject& root) {
  auto& panel = root.AddComponent<Panel_SelectItems>();
  // The collider and the cover use the same size, so the cover spans exactly the panel's box. The
  // slots reach 3.5 to each side, inside the half width of 3.8.
  constexpr engine::Vector2 kRow{7.6f, 1.5f};
  auto& box = root.AddComponent<engine::BoxCollider2D>();
  box.SetSize(kRow);
  panel.box = box;
  // Shared by the slots and the names below them, so each name stays under its picture: -2.85,
  // -0.95, 0.95 and 2.85. The names are 0.1 narrower than the step to keep neighbours apart.
  constexpr float kStep = 1.9f;
  panel.parentItems = ItemSlotRow(root, panel, kStep, {1.3f, 1.3f});
  // The revive has no description line: each item says what it is under its picture.
  for (int item = 0; item < Panel_Items::kItems; ++item)
    BoardParts::Text(root, "Name (" + std::to_string(item) + ")", "txt_item_name_" + std::to_string(item),
                     {kStep * (static_cast<float>(item) - 1.5f), -1.25f}, 3, {kStep - 0.1f, 0.45f});
  // Drawn above the slots, with its text one order higher. It reaches down to -0.75, so the item
  // names, whose tops are at about -1.03, stay uncovered.
  GameObject& cover = SceneParts::Child("Cover", root, {0, 0, -0.2f});
  SceneParts::Sprite(cover, "Cover_Items", kRow, BoardParts::kPanelOrder + 8).SetColor(BoardParts::kCoverColor);
  BoardParts::Text(cover, "Text", "txt_maxpower", {0, 0}).SetSortingOrder(BoardParts::kPanelOrder + 9);
  cover.SetActive(false);
  panel.cover = cover;
}

void BuildStageBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Stage>();
  board.bgRend = BoardParts::Panel(root, {9.4f, 17});
  // The order matters to whoever picks by index: 0 is the boss background, 1 the ordinary one.
  board.allBgSpr = {engine::Sprite::Named("Panel_Board_Boss"), engine::Sprite::Named("Panel_Board")};
  Panel_Missions& missions = BuildMissionsPanel(root, board);
  board.panelMissions = missions;
  board.interestWatch = root.AddComponent<InterestBuffWatch>();
  GameObject& focus = SceneParts::Child("Focus_Mode", root, {0, 7, -0.2f});
  // Thirty above the panel, over the tabs and their locks at six above.
  SceneParts::Sprite(focus, "Focus_Mode", {0.6f, 0.6f}, BoardParts::kPanelOrder + 30);
  focus.SetActive(false);
  board.focusMode = focus;
  GameObject& boss = SceneParts::Child("Boss_Fx", root, {0, 3.9f, -0.1f});
  SceneParts::Sprite(boss, "Boss_Fx", {8, 3}, BoardParts::kPanelOrder + 5);
  boss.SetActive(false);
  board.bossFx = boss;
  GameObject& follow = SceneParts::Child("Popup_FollowTut", root, {0, -2.6f, -0.2f});
  board.textFollowTut = BoardParts::Text(follow, "Text", "", {0, 0}, BoardParts::kTextSize, {8.6f, 0.6f});
  board.textFollowTut->SetSortingOrder(BoardParts::kPanelOrder + 30);
  // One line between the items' description and Fight: longer words shrink instead of wrapping.
  board.textFollowTut->SetEnableAutoSizing(true);
  // The size may fall from the normal text size to 3.5 and no further, so a very long text can
  // still outgrow the line.
  board.textFollowTut->SetFontSizeMax(BoardParts::kTextSize);
  board.textFollowTut->SetFontSizeMin(3.5f);
  follow.SetActive(false);
  board.popupFollowTut = follow;
  BuildOverDrivePanel(root);
  // Kept as a reference because the Play button, made next, has to be handed to this panel too.
  Panel_ItemsView& items = BuildItemsPanel(root);
  ButtonEvents& play = BoardParts::Button(root, "Btn_Play", "", {0, -3.8f}, kTouch, board,
                                          [&board] { board.OnPressedButtonPlay(); }, {4.4f, 1.6f});
  board.btnPlay = play.gameObject();
  // Both panels hold the same picture, so the last one to change it wins. The caption goes to the
  // mission panel alone, which treats it as the cost.
  items.iconBtnPlayRenderer = CampaignParts::ButtonPicture(play.gameObject());
  missions.iconBtnPlayRenderer = CampaignParts::ButtonPicture(play.gameObject());
  missions.textCostForPlay = CampaignParts::ButtonCaption(play.gameObject());
  board.btnBack = BoardParts::Button(root, "Btn_Back", "txt_back", {-3, -5.6f}, kTouch, board, [&board] {
                    board.OnPressedButtonBack();
                  }).gameObject();
  BoardParts::Button(root, "Btn_TechLab", "txt_techlab", {3, -5.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonUpgrade(); });
  // Left inactive once everything is wired, so the board must be activated to appear.
  root.SetActive(false);
}
