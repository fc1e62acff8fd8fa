/*
 * Builds the tech lab's object tree and registers the upgrade boards' templates by name. The
 * helpers create one piece under a given parent, and the pieces are stored in the fields of the
 * scripts that run the board: Board_TechLab on the root, Tech_Basic and Tech_TalentView on the
 * tabs, Tech_Popup on the popup. Control comes back through button callbacks that hold a script by
 * reference, so a script is added before its buttons. Both tabs and the popup are built up front
 * and then shown or hidden, with sorting orders counted from the panel's.
 */
#include "game/upgrades/scene/UpgradeTemplates.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"
#include "game/upgrades/drones_board/Board_Drones.h"
#include "game/upgrades/scene/DroidTemplates.h"
#include "game/upgrades/scene/DroneTemplates.h"
#include "game/upgrades/scene/ItemsTemplates.h"
#include "game/upgrades/scene/TalentTemplates.h"
#include "game/upgrades/scene/TechLabLayout.h"
#include "game/upgrades/talents_board/Board_TalentsView.h"
#include "game/upgrades/techlab/TechLabActions.h"
#include "game/upgrades/techlab_board/Ability.h"
#include "game/upgrades/techlab_board/Board_TechLab.h"
#include "game/upgrades/techlab_board/Stat_Upgrade.h"
#include "game/upgrades/techlab_board/TechDemo.h"
#include "game/upgrades/techlab_board/Tech_Basic.h"
#include "game/upgrades/techlab_board/Tech_Popup.h"
#include "game/upgrades/techlab_board/Tech_Stat.h"
#include "game/upgrades/techlab_board/Tech_TalentView.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
constexpr int kOrder = BoardParts::kPanelOrder;
// Clears the highest order set on the tabs here, the focus dots at kOrder + 25, so the popup
// covers them.
constexpr int kPopupOrder = kOrder + 40;
constexpr float kSmallText = 3;

// Returns a Ref, so callers can store the label straight in a script's field. The order is set
// after the text is made, and its default of kOrder + 2 puts it over bars at kOrder + 1.
engine::Ref<engine::TextLabel> Label(GameObject& parent, const char* name, Vector2 at,
                                     float size = BoardParts::kTextSize, Vector2 rect = {8.6f, 1.2f},
                                     int order = kOrder + 2) {
  engine::TextLabel& label = BoardParts::Text(parent, name, "", at, size, rect);
  label.SetSortingOrder(order);
  return label;
}

GameObject& Mark(GameObject& parent, const char* name, engine::Vector3 at, int order) {
  GameObject& dot = SceneParts::Child(name, parent, at);
  SceneParts::Sprite(dot, "Mark_Notice", {0.35f, 0.35f}, order);
  dot.SetActive(false);
  return dot;
}

// A row's ten pips from `x` along height `y`.
GameObject& Pips(GameObject& row, float x, float y, float height) {
  // Pips are 0.3 wide at steps of 0.36, which leaves 0.06 between them. The tenth stands 3.24 from
  // the first: in a stat row starting at -2.7 its centre is at 0.54, well inside the face's right
  // edge at 2.1.
  GameObject& pips = SceneParts::Child("Points", row, {x, y, -0.05f});
  for (int i = 0; i < Stat_Upgrade::kPips; ++i)
    SceneParts::Sprite(SceneParts::Child("Pip" + std::to_string(i), pips, {0.36f * static_cast<float>(i), 0, 0}),
                       "Pip_On", {0.3f, height}, kOrder + 3);
  return pips;
}

// A row's tap area, which is also its face: a deep blue that its white and grey texts read on.
engine::SpriteRenderer& RowFace(ButtonEvents& face) {
  // The button must carry a SpriteRenderer on its own object, because the result is dereferenced
  // directly.
  auto& renderer = *face.GetComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Sprite::Named("Btn_RowFace"));
  return renderer;
}

// Rows are laid out downwards by stat, 0 at y = 3.3 and 1 at 1.8. The upgrade button is a child of
// the row's object, so it shares the row's movement, and its positions are relative to the row.
Stat_Upgrade& Row(GameObject& rows, int stat) {
  GameObject& object = SceneParts::Child("Stat_" + std::to_string(stat), rows, {0, TechLabLayout::RowY(stat), 0});
  auto& row = object.AddComponent<Stat_Upgrade>();
  constexpr float kTopLine = 0.2f;  // the level, name and price, their letters inside the row's face
  RowFace(BoardParts::Button(
      object, "Btn_Show", "", {TechLabLayout::kRowTapX, 0}, kTouch, row, [&row] { row.OnPressedButtonShow(); },
      TechLabLayout::kRowSize));
  // A long name shrinks to its place, clear of the price.
  row.textName = Label(object, "Name", {TechLabLayout::kRowNameX, kTopLine}, BoardParts::kTextSize, {1.7f, 0.6f});
  BoardParts::ShrinkToFit(*row.textName);
  row.textLevel = Label(object, "Level", {TechLabLayout::kRowLevelX, kTopLine}, BoardParts::kTextSize, {1, 0.6f});
  BoardParts::LabelBefore(*row.textLevel, "txt_lv", 0.5f).SetFontSize(kSmallText);  // "Lv 3"
  // The price's background is as wide as the price, up to the room left of the row's right edge;
  // the price (or the two lines of the hint at the cap) shrinks to fit inside it.
  row.textPrice = Label(object, "Price", {TechLabLayout::kRowPriceX, kTopLine}, BoardParts::kTextSize, {2.6f, 0.6f});
  BoardParts::ShrinkToFit(*row.textPrice);
  row.priceBarRenderer =
      SceneParts::Sprite(SceneParts::Child("PriceBar", object, {TechLabLayout::kRowPriceX, kTopLine, -0.01f}),
                         "Bar_Price", {1.6f, Stat_Upgrade::kPriceBarHeight}, kOrder + 1);
  row.parentPoints = Pips(object, TechLabLayout::kRowFirstPipX, -0.3f, 0.2f);
  // kShownX is taken off because the button is placed relative to the row: with the row at
  // kShownX, the button lands at kUpgradeX, 3.4.
  row.buttonShownX = TechLabLayout::kUpgradeX - TechLabLayout::kShownX;
  row.buttonHiddenX = row.buttonShownX + TechLabLayout::kUpgradeAway;
  // Starts inactive at its hidden place, 2.375 to the right of the shown one, ready to slide in.
  ButtonEvents& upgrade = BoardParts::Button(
      object, "Btn_Upgrade", "txt_upgrade", {row.buttonHiddenX, 0}, kTouch, row,
      [&row] { row.OnPressedButtonUpgrade(); }, TechLabLayout::kUpgradeSize);
  row.btnUpgrade = upgrade.gameObject();
  upgrade.gameObject().SetActive(false);
  return row;
}

// Builds the popup hidden. Header and notice share the title object, and condition, cost and
// confirm share the upgrade object, so either group can be moved or hidden as a whole while Exit
// stays on the popup itself.
Tech_Popup& Popup(GameObject& root) {
  GameObject& object = SceneParts::Child("Tech_Popup", root, {0, 0, -5});
  auto& popup = object.AddComponent<Tech_Popup>();
  BoardParts::Panel(object, {8.4f, 9.6f}, "Panel_Notice").SetSortingOrder(kPopupOrder);
  GameObject& title = SceneParts::Child("Title", object, {0, Tech_Popup::kHighTitle, 0});
  popup.parentTitle = title;
  popup.textHeader = Label(title, "Header", {0, 1.4f}, BoardParts::kTitleSize, {7.6f, 1}, kPopupOrder + 2);
  popup.textNotice = Label(title, "Notice", {0, 0.4f}, BoardParts::kTextSize, {7.6f, 1}, kPopupOrder + 2);
  popup.textDescr = Label(object, "Descr", {0, 0.6f}, BoardParts::kTextSize, {7.6f, 2}, kPopupOrder + 2);
  GameObject& ability = SceneParts::Child("Ability", object, {0, 1.6f, -0.1f});
  auto& icon = ability.AddComponent<Ability>();
  icon.iconRenderer = SceneParts::Sprite(ability, "Ability_Icon", {1, 1}, kPopupOrder + 2);
  icon.textLevel = Label(ability, "Level", {0.85f, 0.35f}, kSmallText, {0.7f, 0.3f}, kPopupOrder + 3);
  popup.statAbi = icon;
  GameObject& upgrade = SceneParts::Child("Upgrade", object, {0, 0, 0});
  popup.parentUpgradeTechLab = upgrade;
  popup.textCondition = Label(upgrade, "Condition", {0, -1.4f}, BoardParts::kTextSize, {7.6f, 0.8f}, kPopupOrder + 2);
  popup.textCost = Label(upgrade, "Cost", {0, -2.2f}, BoardParts::kTextSize, {7.6f, 0.8f}, kPopupOrder + 2);
  ButtonEvents& confirm = BoardParts::Button(upgrade, "Btn_UpgradeGems", "txt_upgrade",
                                             {TechLabLayout::kPopupConfirm.x, TechLabLayout::kPopupConfirm.y}, kTouch,
                                             popup, [&popup] { popup.OnPressedButtonConfirm(); });
  popup.btnConfirmRenderer = *confirm.gameObject().GetComponent<engine::SpriteRenderer>();
  BoardParts::Button(object, "Btn_Exit", "txt_close", {TechLabLayout::kPopupExit.x, TechLabLayout::kPopupExit.y},
                     kTouch, popup, [&popup] { popup.OnPressedButtonExit(); });
  // Parts built with lower default orders would be hidden behind the popup's panel, so they are
  // raised to kOrder + 42. The max leaves higher ones alone, such as the ability's level at kOrder
  // + 43. A renderer on the popup object itself is skipped and keeps its order; inactive children
  // are included.
  for (engine::Renderer* part : object.GetComponentsInChildren<engine::Renderer>(true))
    if (&part->gameObject() != &object) part->SetSortingOrder(std::max(part->sortingOrder(), kPopupOrder + 2));
  // Added after the loop, so that the loop does not touch the orders the dim sets.
  BoardParts::ModalDim(object, kPopupOrder, kTouch);
  object.SetActive(false);
  return popup;
}

// The expanded panel: ten ability icons, the frame of the chosen one, its name and text.
void BuildAbilities(GameObject& tab, Tech_Basic& basic) {
  // Icons run five to a row: index 7 is column 2 of the second row, at x = -3.6 + 3 = -0.6 and y =
  // -3.95 - 0.95 = -4.9. The whole panel is left hidden.
  GameObject& abilities = SceneParts::Child("Abilities", tab, {0, 0, 0});
  for (int i = 0; i < 10; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // The index is captured by value and looked up at the press, because the button exists before
    // its Ability is added to it and pushed to the list.
    ButtonEvents& button =
        BoardParts::Button(abilities, "Ability" + std::to_string(i), "", TechLabLayout::AbilityAt(i), kTouch, basic,
                           [&basic, index] { basic.allStatAbility[index]->OnPressedButtonAbility(); }, {0.9f, 0.9f});
    auto& icon = button.gameObject().AddComponent<Ability>();
    icon.boxRenderer = *button.gameObject().GetComponent<engine::SpriteRenderer>();
    icon.iconRenderer = SceneParts::Sprite(SceneParts::Child("Icon", button.gameObject(), {0, 0.05f, -0.01f}),
                                           "Ability_Icon", {0.6f, 0.6f}, kOrder + 3);
    icon.textLevel = Label(button.gameObject(), "Level", {0, -0.26f}, kSmallText, {0.9f, 0.3f}, kOrder + 4);
    icon.lockObject = Mark(button.gameObject(), "Lock", {0.3f, 0.3f, -0.02f}, kOrder + 5);
    // Pushed in index order, which the press handler relies on: entry i must be the Ability on
    // button i.
    basic.allStatAbility.push_back(icon);
  }
  GameObject& frame = SceneParts::Child("AbiSelected", abilities, {0, 0, -0.1f});
  SceneParts::Sprite(frame, "Frame_Selected", {1, 1}, kOrder + 1);
  basic.abiSelected = frame;
  basic.textAbiName =
      Label(abilities, "AbiName", {0, TechLabLayout::kAbilityNameY}, BoardParts::kTextSize, {8.6f, 0.6f});
  basic.textAbiInfo = Label(abilities, "AbiInfo", {0, TechLabLayout::kAbilityInfoY}, kSmallText, {8.6f, 0.4f});
  HangarParts::KeepSizes(abilities);  // the boxes and icons the board gives keep their places' sizes
  abilities.SetActive(false);
  basic.parentAbilities = abilities;
}

// The slot demo at the left edge, a slot beside each row, and the line from the selected row
// to its slot.
void BuildDemo(GameObject& tab, Tech_Basic& basic) {
  GameObject& demo = SceneParts::Child("TechDemo", tab, {TechLabLayout::kDemoX, 0, -0.2f});
  demo.transform().SetLocalScale({TechLabLayout::kDemoScale, TechLabLayout::kDemoScale, 1});
  auto& slots = demo.AddComponent<TechDemo>();
  for (int stat = 0; stat < TechDemo::kSlots; ++stat) {
    // Dividing by the demo's scale cancels it, so a slot stands level with its row: row 1 at 1.8
    // gives 4.5 here, and 4.5 * 0.4 is 1.8 again.
    GameObject& slot = SceneParts::Child("Slot" + std::to_string(stat), demo,
                                         {TechDemo::kBackX, TechLabLayout::RowY(stat) / TechLabLayout::kDemoScale, 0});
    slot.transform().SetLocalScale({TechDemo::kSmall, TechDemo::kSmall, 1});
    SceneParts::Sprite(slot, "Tech_Slot_" + std::to_string(stat), {1.2f, 1.2f}, kOrder + 3);
    SceneParts::Child("Anchor", slot, {0, 0, 0});
  }
  slots.parentDemoNew = demo.transform();
  basic.techDemo = slots;
  GameObject& line = SceneParts::Child("Line", tab, {0, 0, 0});
  auto& renderer = line.AddComponent<engine::LineRenderer>();
  // The line's points are world positions, so moving the tab or the line object does not carry
  // them along; whoever moves an end has to set the points again.
  renderer.SetUseWorldSpace(true);
  renderer.SetStartWidth(0.05f);
  renderer.SetEndWidth(0.05f);
  renderer.SetSortingOrder(kOrder + 2);
  line.SetActive(false);
  basic.lineRenderer = renderer;
}

// The basic tab's menu: the lab's level, its star progress and its upgrade button.
GameObject& BuildLabMenu(GameObject& tab, Tech_Basic& basic) {
  GameObject& menu = SceneParts::Child("TabMenu", tab, {0, 0, 0});
  basic.textTechLevel = Label(menu, "TechLevel", {-1, 5.6f}, BoardParts::kTextSize, {6, 0.8f});
  basic.textTechStarProgress = Label(menu, "StarProgress", {-1, 4.9f}, BoardParts::kTextSize, {6, 0.8f});
  GameObject& bar = SceneParts::Child("StarBar", menu, {-1, 4.4f, 0});
  SceneParts::Sprite(bar, "Bar_Back", {Tech_Basic::kStarBarWidth, Tech_Basic::kStarBarHeight}, kOrder + 1);
  // The fill has the bar's full size and lies one order above it, centred on it, so progress is
  // shown by changing the fill afterwards.
  GameObject& fill = SceneParts::Child("Fill", bar, {0, 0, -0.01f});
  SceneParts::Sprite(fill, "Bar_Fill", {Tech_Basic::kStarBarWidth, Tech_Basic::kStarBarHeight}, kOrder + 2);
  basic.techStarProgress = fill;
  ButtonEvents& lab = BoardParts::Button(menu, "Btn_TLUpgrade", "txt_upgrade",
                                         {TechLabLayout::kLabUpgrade.x, TechLabLayout::kLabUpgrade.y}, kTouch, basic,
                                         [&basic] { basic.OnPressedButtonUpgrageTechLab(); }, {2.4f, 1.1f});
  basic.dotFocusUpgrade = Mark(lab.gameObject(), "Dot", {1.48f, 0.57f, -0.1f}, kOrder + 25);
  return menu;
}

// The basic tab, its menu kept in `menu`.
void BuildBasicTab(GameObject& tab, Tech_Basic& basic, engine::Ref<GameObject>& menu) {
  menu = BuildLabMenu(tab, basic);
  GameObject& rows = SceneParts::Child("Stats", tab, {0, 0, 0});
  // Pushed in stat order, so a row's index in allStatUpgrade is its stat number.
  for (int stat = 0; stat < TechLabActions::kBasicStats; ++stat) basic.allStatUpgrade.push_back(Row(rows, stat));
  // The stat's texts start at y = -3.95, the same height as the first ability icons, so the two
  // groups would overlap if both were shown; the abilities start hidden.
  GameObject& display = SceneParts::Child("DisplayStats", tab, {0, 0, 0});
  basic.parentDisplayStats = display;
  basic.textName = Label(display, "StatName", {0, -3.95f}, BoardParts::kTitleSize);
  basic.textLevel = Label(display, "StatLevel", {0, -4.8f});
  basic.textDescr = Label(display, "StatDescr", {0, -5.7f}, BoardParts::kTextSize, {8.6f, 1.4f});
  BuildAbilities(tab, basic);
  ButtonEvents& tip = BoardParts::Button(tab, "Btn_Tip", "txt_info", {TechLabLayout::kTip.x, TechLabLayout::kTip.y},
                                         kTouch, basic, [&basic] { basic.OnPressedButtonTip(); }, {1, 0.8f});
  basic.dotFocus = Mark(tip.gameObject(), "DotFocus", {0.4f, 0.3f, -0.1f}, kOrder + 25);
  basic.fxBtn = Mark(tip.gameObject(), "FxGlow", {0, 0, -0.05f}, kOrder + 24);
  // Needs the rows built above, since front() on an empty list is undefined.
  basic.btnTechStatUpgrade1 = basic.allStatUpgrade.front()->btnUpgrade;
  BuildDemo(tab, basic);
}

// The face spans -1.2 - 2.9 = -4.1 to 1.7, which leaves 0.6 before the upgrade button, whose left
// edge is at 3.4 - 1.1 = 2.3. Unlike a stat row's, this button stands in place from the start.
Tech_Stat& TalentRow(GameObject& rows, int row) {
  GameObject& object = SceneParts::Child("Talent_" + std::to_string(row), rows, {0, TechLabLayout::TalentRowY(row), 0});
  auto& talent = object.AddComponent<Tech_Stat>();
  constexpr float kFaceX = TechLabLayout::kTalentFaceX, kHalf = TechLabLayout::kTalentRowSize.x / 2;
  talent.border = RowFace(BoardParts::Button(
      object, "Btn_Show", "", {kFaceX, 0}, kTouch, talent, [&talent] { talent.OnPressedButtonShow(); },
      TechLabLayout::kTalentRowSize));
  // The lock mark, then the name and the price (or the VIP need) along the top, the description
  // under them; the mark in use on the bottom right corner. Every mark sits inside the face.
  talent.textName = Label(object, "Name", {kFaceX - kHalf + 1.8f, 0.27f}, BoardParts::kTextSize, {2.6f, 0.5f});
  BoardParts::ShrinkToFit(*talent.textName);
  // Name and price meet without overlapping: the name runs from -3.6 to -1.0 and the price from
  // -1.0 to 1.6, which is 0.1 inside the face.
  talent.textPrice = Label(object, "Price", {kFaceX + kHalf - 1.4f, 0.27f}, kSmallText, {2.6f, 0.5f});
  talent.textInfo = Label(object, "Info", {kFaceX, -0.2f}, kSmallText, {kHalf * 2 - 0.2f, 0.35f});
  talent.parentPoints = Pips(object, kFaceX - kHalf + 0.3f, -0.42f, 0.12f);
  talent.lockObject = Mark(object, "Lock", {kFaceX - kHalf + 0.3f, 0.27f, -0.1f}, kOrder + 5);
  talent.tagUse = Mark(object, "TagUse", {kFaceX + kHalf - 0.3f, -0.3f, -0.1f}, kOrder + 5);
  ButtonEvents& upgrade = BoardParts::Button(  // its caption set with the row, "Locked" on a locked row
      object, "Btn_Upgrade", "", {TechLabLayout::kUpgradeX, 0}, kTouch, talent,
      [&talent] { talent.OnPressedButtonUpgrade(); }, TechLabLayout::kUpgradeSize);
  talent.btnIcon = *upgrade.GetComponent<engine::SpriteRenderer>();
  // Relies on the button having a child named Text with a TextLabel on it; both lookups are
  // dereferenced directly.
  talent.textUpgrade = *upgrade.transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
  return talent;
}

void BuildTalentTab(GameObject& tab, Tech_TalentView& talents) {
  GameObject& rows = SceneParts::Child("Talents", tab, {0, 0, 0});
  for (int row = 0; row < 7; ++row) talents.parentTalentStats.push_back(TalentRow(rows, row));
  // Placed on the selected row; its frame stands round the row's face.
  GameObject& select = SceneParts::Child("SelectObject", tab, {0, 0, -0.2f});
  // The frame carries the face's x offset, so the select object itself can take a row's position
  // as it is. At 1.25 high it fills the row spacing exactly, and frames on neighbouring rows would
  // just touch.
  SceneParts::Sprite(SceneParts::Child("Frame", select, {TechLabLayout::kTalentFaceX, 0, 0}), "Frame_Selected",
                     TechLabLayout::kTalentRowSize + Vector2{0.2f, 0.15f}, kOrder);
  talents.selectObject = select;
  talents.textNameDisplay = Label(tab, "Name", {0, -4.2f}, BoardParts::kTitleSize);
  talents.textLevelDisplay = Label(tab, "Level", {0, -4.9f});
  talents.textInfoDisplay = Label(tab, "Info", {0, -5.6f});
  ButtonEvents& use = BoardParts::Button(tab, "Btn_Use", "", {TechLabLayout::kUse.x, TechLabLayout::kUse.y}, kTouch,
                                         talents, [&talents] { talents.OnPressedButtonUseTalent(); });
  talents.btnUse = use.gameObject();
  talents.textUse = Label(use.gameObject(), "Label", {0, 0}, BoardParts::kTextSize, {3, 0.8f}, kOrder + 6);
}

// Builds the board from the outside in: panel and tab buttons, then the basic tab with its popup,
// then the talent tab. The basic tab is left active under an inactive root, so it is the one
// showing once the root is activated, unless a script switches tabs.
void BuildTechLab(GameObject& root) {
  auto& board = root.AddComponent<Board_TechLab>();
  BoardParts::Panel(root, {10, 17});
  BoardParts::Text(root, "Title", "txt_tech", {0, 7.8f}, BoardParts::kTitleSize).SetSortingOrder(kOrder + 2);
  // The tab buttons stay on both tabs: the only way between them short of leaving the lab.
  GameObject& tabs = SceneParts::Child("Tabs", root, {0, 0, 0});
  BoardParts::Button(tabs, "Btn_TabBasic", "txt_basic", {TechLabLayout::kTabBasic.x, TechLabLayout::kTabBasic.y},
                     kTouch, board, [&board] { board.OnPressedButtonTabBasic(); }, {2.6f, 1});
  ButtonEvents& talentButton = BoardParts::Button(tabs, "Btn_TabTalent", "txt_talents",
                                                  {TechLabLayout::kTabTalent.x, TechLabLayout::kTabTalent.y}, kTouch,
                                                  board, [&board] { board.OnPressedButtonTabTalent(); }, {2.6f, 1});
  board.focusTalentTabObject = Mark(talentButton.gameObject(), "Focus", {1.1f, 0.4f, -0.1f}, kOrder + 25);
  GameObject& basicTab = SceneParts::Child("Tab_Basic", root, {0, 0, 0});
  board.tabBasic = basicTab;
  auto& basic = basicTab.AddComponent<Tech_Basic>();
  BuildBasicTab(basicTab, basic, board.tabMenu);
  // The popup hangs from the root instead of the tab, so hiding the basic tab does not hide it.
  basic.techPopupScript = Popup(root);
  board.techBasic = basic;
  GameObject& talentTab = SceneParts::Child("Tab_Talent", root, {0, 0, 0});
  auto& talents = talentTab.AddComponent<Tech_TalentView>();
  BuildTalentTab(talentTab, talents);
  // The two tab scripts point at each other, so this has to wait until both exist.
  talents.techBasic = basic;
  basic.techTalent = talents;
  board.techTalent = talents;
  talentTab.SetActive(false);
  board.tabTalent = talentTab;
  basic.btnBack = BoardParts::Button(root, "Btn_Back", "txt_back", {TechLabLayout::kBack.x, TechLabLayout::kBack.y},
                                     kTouch, board, [&board] { board.OnPressedButtonBack(); })
                      .gameObject();
  root.SetActive(false);
}

}  // namespace

// These names are the keys the boards are loaded by, so a change here must be matched where they
// are requested; the new-drone popup and the talent picker take theirs from a constant on the view
// class. BuildTechLab is defined above, the other builders are declared in the included template
// headers.
void RegisterUpgradeTemplates() {
  engine::Resources::RegisterTemplate("Boards/Board_Upgrades", BuildTechLab);
  engine::Resources::RegisterTemplate("Boards/Board_Drones", BuildDroneBoard);
  engine::Resources::RegisterTemplate(Board_Drones::kNewDroneTemplate, BuildNewDronePopup);
  engine::Resources::RegisterTemplate(Board_TalentsView::kTemplate, BuildTalentPicker);
  engine::Resources::RegisterTemplate("Boards/Board_Items", BuildItemsBoard);
  engine::Resources::RegisterTemplate("Boards/Board_Droids", BuildDroidBoard);
}
