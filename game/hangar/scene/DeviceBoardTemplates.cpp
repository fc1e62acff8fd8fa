// The templates of the device, fusion and trade boards, their device cell, the two device popups
// and the box-opening overlay.
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/device_boards/Board_BlackBox.h"
#include "game/hangar/device_boards/Board_DevicesView.h"
#include "game/hangar/device_boards/Board_SellDevices.h"
#include "game/hangar/device_boards/Device_Cell.h"
#include "game/hangar/device_boards/Device_Popup_Attention.h"
#include "game/hangar/device_boards/Device_Popup_Equip.h"
#include "game/hangar/scene/HangarTemplates.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/hangar/unboxing/UnboxingBoxDevice.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using engine::Vector2;
using namespace HangarParts;

namespace {

// Shared by the cell, its touch collider, the grid and the selection glow, so a change here keeps
// the picture and the area that answers a tap together.
constexpr Vector2 kDeviceCellSize{1.4f, 1.4f};
constexpr Vector2 kSmallButton{1.8f, 0.8f};
// The filters' top row, under Back and the title; their second row ends above this.
constexpr float kFilterTop = 6.3f, kUnderFilters = kFilterTop - kFilterRowStep - 0.35f;
const std::vector<engine::Color> kDeviceRankColors = {
    {0.71f, 0.69f, 0.87f}, {0.18f, 0.74f, 0.29f}, {0.17f, 0.29f, 0.84f}, {0.88f, 0.63f, 0.26f}, {0.61f, 0.25f, 0.8f}};

// Builds the cell that the grids below name as their template. The collider and button are added
// here and not in DeviceCellParts, so that the same parts can also serve as a cell that is just
// looked at.
void BuildDeviceCell(GameObject& root) {
  root.SetLayer(kTouch);
  Device_Cell& cell = DeviceCellParts(root, kDeviceCellSize);
  root.AddComponent<engine::BoxCollider2D>().SetSize(kDeviceCellSize);
  auto& button = root.AddComponent<ButtonEvents>();
  button.btnStatic = false;  // a drag of the grid is no tap
  button.eventClick.AddListener(cell, [&cell] { cell.OnPressedButtonCell(); });
  KeepSizes(root);
  // Comes after the cell's pictures exist, since they are what the grid's mask has to clip while
  // the cell scrolls past its edge.
  MaskedInside(root);
}

// The scrolling grid of a device board between `top` and `bottom`, made of device cells.
template <typename B>
void Grid(GameObject& root, B& board, float top, float bottom) {
  // B can be any board with scroll, gridScript, parentCells and cellTemplate members. The cells
  // hang directly from the grid's transform, so a child's index there is its place in the list
  // shown.
  GridLayoutManager& grid = GridOf(root, top, bottom, kDeviceCellSize, board.scroll);
  board.gridScript = grid;
  board.parentCells = grid.transform();
  board.cellTemplate = HangarTemplates::kDeviceCell;
}

// The type filter buttons with their label, then the grid below them.
template <typename B>
void FilteredGrid(GameObject& root, B& board, engine::Vector2 labelAt, float gridTop, float gridBottom) {
  // The pressed button's filter number goes unchanged to the board, which decides what to list for
  // it.
  FilterRow(root, {0, kFilterTop}, board, [&board](int filter) { board.OnPressedButtonFilter(filter); });
  board.textFilter = Label(root, "Filter", labelAt, {5, 0.5f});
  Grid(root, board, gridTop, gridBottom);
}

// The board's frame: panel, Back and title.
template <typename B>
void Frame(GameObject& root, B& board, const char* title) {
  BoardParts::Panel(root, {10.4f, 15.6f});
  BoardParts::Button(
      root, "Btn_Back", "txt_back", {-4, 7.3f}, kTouch, board, [&board] { board.OnPressedButtonBack(); }, kSmallButton);
  BoardParts::Text(root, "Title", title, {0, 7.3f}, BoardParts::kTitleSize, {4.4f, 0.8f});
}

// The button must have a child named "Text" that carries a TextLabel, as those made by
// BoardParts::Button do; the lookup goes by that name, so renaming the child breaks it.
engine::Ref<engine::TextLabel> ButtonLabel(ButtonEvents& button) {
  return *button.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
}

// The devices and fusion boards each get a popup of their own from here. The info label starts
// empty, because the board writes its question there before showing the popup.
Device_Popup_Attention& AttentionPopup(GameObject& root) {
  GameObject& object = PopupPanel(root, "Popup_Attention", "txt_attention", {8.4f, 6});
  auto& popup = object.AddComponent<Device_Popup_Attention>();
  popup.textInfo = Label(object, "Info", {0, 0.6f}, {7.6f, 2.4f});
  BoardParts::Button(object, "Btn_Confirm", "txt_ok", {-1.9f, -1.8f}, kTouch, popup,
                     [&popup] { popup.OnPressedButtonConfirm(); });
  BoardParts::Button(object, "Btn_Exit", "txt_close", {1.9f, -1.8f}, kTouch, popup,
                     [&popup] { popup.OnPressedButtonExit(); });
  // The buttons above are given no sorting order, unlike the labels and slots, so they are brought
  // forward here, once they exist.
  InFront(object);
  return popup;
}

// shipLabel is an output: the label lies inside this popup, but the board writes the ship's name
// to it, so the reference goes straight into a field of the caller's.
Device_Popup_Equip& EquipPopup(GameObject& root, engine::Ref<engine::TextLabel>& shipLabel) {
  GameObject& object = PopupPanel(root, "Popup_Equip", "txt_choose_device_slot", {9, 6});
  auto& popup = object.AddComponent<Device_Popup_Equip>();
  shipLabel = Label(object, "Ship", {0, 1.4f}, {8, 0.6f});
  // The cells are stored in the row's order, so an index in listEquipSlot is the same number that
  // a tap passes to OnPressedButtonSlot.
  for (const engine::Ref<Device_Cell>& slot : SlotRow(
           object, "Slots", {0, 0}, 1.8f, popup, [&popup](int slot) { popup.OnPressedButtonSlot(slot); },
           kPopupOrder + 3))
    popup.listEquipSlot.push_back(slot);
  GameObject& hint = SceneParts::Child("Hint", object, {0, 0, -0.5f});
  SceneParts::Sprite(hint, "Fx_Hint", {1.4f, 1.4f}, kPopupOrder + 8);
  // The hint starts hidden; the popup reaches it through efxFocusButton and has to activate it to
  // point at a slot.
  hint.SetActive(false);
  popup.efxFocusButton = hint;
  BoardParts::Button(object, "Btn_Exit", "txt_close", {0, -2}, kTouch, popup,
                     [&popup] { popup.OnPressedButtonExit(); });
  InFront(object);
  return popup;
}

// Lays the devices board out downwards: frame and filters, the grid, the details of the selected
// device, then the ship with its slots and the equip buttons. The two popups are added after
// these, and the root is hidden at the end.
void BuildDevicesBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_DevicesView>();
  Frame(root, board, "txt_devices");
  BoardParts::Button(
      root, "Btn_Fusion", "txt_fusion", {4, 7.3f}, kTouch, board, [&board] { board.OnPressedButtonBlackBox(); },
      kSmallButton);
  // The label goes 0.3 under the filters and the grid starts 0.7 under them. The grid ends at
  // -0.6, which leaves the space below to the details, centred at -2.6.
  FilteredGrid(root, board, {0, kUnderFilters - 0.3f}, kUnderFilters - 0.7f, -0.6f);
  // The glow behind the selected cell scrolls with the cells.
  GameObject& selected = SceneParts::Child("CellSelected", board.parentCells->parent()->gameObject(), {-99, -99, -99});
  // The glow is 1.14 times the cell, about 1.6 against 1.4, so a rim of 0.1 shows on each side. It
  // is a sibling of the grid and not its child, because the grid's child indices have to match the
  // listed devices, and it waits at -99 until the board moves it to a cell.
  SceneParts::Sprite(selected, "Frame_Selected", kDeviceCellSize * 1.14f, kOrder + 2);
  MaskedInside(selected);
  board.cellSelected = selected;

  GameObject& info = SceneParts::Child("Info", root, {0, -2.6f, 0});
  board.boxRenderer = Picture(info, "Box", "Cell_Device_Empty", {-3.7f, 0, -0.01f}, {1.8f, 1.8f});
  // Both covers draw at +8, over the icon at +4, so a light on them passes across the device and
  // its rank instead of behind them.
  board.lightCoverRenderer = Cover(info, {-3.7f, 0, -0.05f}, {1.9f, 1.9f}, kOrder + 8);
  board.rankLightCoverRenderer = Cover(info, {-3.7f, -1.2f, -0.05f}, {2.4f, 0.6f}, kOrder + 8);
  board.deviceIconRenderer = Picture(info, "Icon", "", {-3.7f, 0, -0.02f}, {1.3f, 1.3f}, kOrder + 4);
  board.textDeviceRank = Label(info, "Rank", {-3.7f, -1.2f}, {2.4f, 0.6f});
  board.textDeviceRankLabel = BoardParts::LabelBefore(*board.textDeviceRank, "txt_rank", 1.5f);  // "Rank A"
  board.textDeviceName = Label(info, "Name", {0.8f, 1.1f}, {6, 0.6f});
  board.textDeviceLevel = Label(info, "Level", {-1.2f, 0.5f}, {2.2f, 0.5f});
  board.textUseForPlayer = Label(info, "UseForPlayer", {1.6f, 0.5f}, {4.4f, 0.5f}, 3.5f);
  // The ship's picture is a child of the label, so hiding the label on the next line hides both,
  // and showing it brings both back.
  board.iconPlayerUse = Picture(board.textUseForPlayer->gameObject(), "Ship", "", {2.5f, 0, 0}, {0.5f, 0.5f});
  board.textUseForPlayer->gameObject().SetActive(false);
  board.statLines = StatLines(info, {0.8f, -0.2f});
  board.allRankColors = kDeviceRankColors;
  board.statSprites = StatSprites();

  GameObject& ship = SceneParts::Child("Ship", root, {0, -6, 0});
  board.playerPosition =
      SceneParts::Child("PlayerPosition", ship, {-3.4f, 0.4f, -0.2f}).transform();  // over its arrows
  BoardParts::Button(ship, "Btn_Prev", "txt_prev", {-4.6f, -1.2f}, kTouch, board,
                     [&board] { board.OnPressedButtonPrevPlayer(); }, {0.9f, 0.7f});
  BoardParts::Button(ship, "Btn_Next", "txt_next", {-2.2f, -1.2f}, kTouch, board,
                     [&board] { board.OnPressedButtonNextPlayer(); }, {0.9f, 0.7f});
  board.textSelect = Label(ship, "Select", {1.2f, 1.2f}, {6, 0.5f}, 3.8f);
  // Besides the cells it returns, the row fills the board's list of light covers through the last
  // argument. Both lists follow the slot numbers that are passed to OnPressedButtonSlotDevice.
  board.listSlotCells = SlotRow(
      ship, "Slots", {1.2f, 0.2f}, 1.4f, board, [&board](int slot) { board.OnPressedButtonSlotDevice(slot); },
      kOrder + 3, &board.allSlotLightCoverRenderers);
  // The board keeps the buttons' objects and not the button components, so that it can show or
  // hide Equip and Unequip whole.
  board.btnEquip = BoardParts::Button(
                       ship, "Btn_Equip", "txt_equip", {0, -1.2f}, kTouch, board,
                       [&board] { board.OnPressedButtonEquip(); }, kSmallButton)
                       .gameObject();
  board.btnUnequip = BoardParts::Button(
                         ship, "Btn_Unequip", "txt_unequip", {2.4f, -1.2f}, kTouch, board,
                         [&board] { board.OnPressedButtonUnequip(); }, kSmallButton)
                         .gameObject();
  GameObject& hint = SceneParts::Child("Hint", root, {0, 0, -0.5f});
  SceneParts::Sprite(hint, "Fx_Hint", {1.4f, 1.4f}, kOrder + 30);
  hint.SetActive(false);
  board.efxFocusButton = hint;
  FillArt(board.art);
  board.addDeviceSprite = engine::Sprite::Named("Cell_Device_Add");

  board.popupAttentionScript = AttentionPopup(root);
  board.popupEquipScript = EquipPopup(root, board.textSelectInPopup);
  KeepSizes(root);
  // The template stays inactive, so a copy made from it is not seen until someone activates it.
  root.SetActive(false);
}

// The frame and grid take the same measures as on the devices board, so the grid stands in the
// same place on both. Under it come the slots that hold the picked devices, then the result with
// its stats, and the buttons.
void BuildBlackBox(GameObject& root) {
  auto& board = root.AddComponent<Board_BlackBox>();
  Frame(root, board, "txt_fusion_title");
  BoardParts::Button(
      root, "Btn_Sell", "txt_trade", {4, 7.3f}, kTouch, board, [&board] { board.OnPressedButtonSell(); }, kSmallButton);
  FilteredGrid(root, board, {0, kUnderFilters - 0.3f}, kUnderFilters - 0.7f, -0.6f);
  // The row gets an empty handler, so a tap on a fusion slot calls no board method from here;
  // devices are picked in the grid.
  for (const engine::Ref<Device_Cell>& slot :
       SlotRow(root, "FusionSlots", {0, -1.6f}, 1.8f, board, {}, kOrder + 3, &board.allSlotLightCoverRenderers))
    board.listCellFusions.push_back(slot);
  board.textRankQuality = Label(root, "RankQuality", {0, -2.9f}, {10, 1.1f}, 3.6f);
  GameObject& result = SceneParts::Child("Result", root, {-3.3f, -4.6f, -0.1f});
  // Made from the cell parts alone, without the collider and button that BuildDeviceCell adds, so
  // the result is shown but takes no tap.
  board.newCellDevice = DeviceCellParts(result, {1.6f, 1.6f});
  board.statLines = StatLines(root, {1.2f, -4.2f});
  board.statSprites = StatSprites();
  // What the board is for, over its buttons.
  BoardParts::Text(root, "Desc", "txt_fusion_desc", {0, -5.75f}, 3.5f, {10, 0.5f}).SetSortingOrder(kOrder + 4);
  ButtonEvents& fusion = BoardParts::Button(root, "Btn_Fusion", "", {-2, -6.7f}, kTouch, board,
                                            [&board] { board.OnPressedButtonFusion(); });
  // The button is made without a caption because the board writes it. Both fields refer to the
  // same label, so a text set through either one replaces what the other had set.
  board.textFusion = ButtonLabel(fusion);
  board.textLabelBtnFusion = board.textFusion;
  // This is the renderer on the button itself, so a new sprite or colour changes its whole face.
  board.iconBtnFusionRenderer = *fusion.gameObject().GetComponent<engine::SpriteRenderer>();
  BoardParts::Button(root, "Btn_FusionExit", "txt_close", {2, -6.7f}, kTouch, board,
                     [&board] { board.OnPressedButtonFusionExit(); });
  FillArt(board.art);
  board.addSprite = engine::Sprite::Named("Cell_Device_Add");
  board.popupAttentionScript = AttentionPopup(root);
  KeepSizes(root);
  root.SetActive(false);
}

// The trade board has no details pane, so its grid reaches down to -4.8 instead of -0.6. It also
// starts lower, because two rows of rank filters and the labels come first.
void BuildSellDevices(GameObject& root) {
  auto& board = root.AddComponent<Board_SellDevices>();
  Frame(root, board, "txt_trade_title");
  // The rank filters under the type filters, three to a row so that "Rank SS" reads whole, the
  // two filters' labels under them.
  constexpr int kRanksPerRow = 3;
  // The labels go two row steps under the first rank row, which leaves room for the second. More
  // rank rows would need more steps here, or the labels would run into them.
  constexpr float kRanksY = kUnderFilters - 0.4f, kLabelsY = kRanksY - 2 * kFilterRowStep;
  FilteredGrid(root, board, {-2.5f, kLabelsY}, kLabelsY - 0.4f, -4.8f);
  GameObject& ranks = SceneParts::Child("RankFilters", root, {0, kRanksY, 0});
  // The remainder picks the column (-1, 0 or 1) and the quotient the row: button 4 gets x 0 in the
  // second row, and button 5 gets x 3.2 beside it.
  for (int i = 0; i < 6; ++i) {
    const Vector2 at{3.2f * static_cast<float>(i % kRanksPerRow - 1),
                     -kFilterRowStep * static_cast<float>(i / kRanksPerRow)};
    // Button i asks for rank i - 1, so the first sends -1, which stands for no rank filter, and
    // the last sends 4. The index is captured by value because the loop variable is gone by the
    // time of a tap.
    ButtonEvents& button =
        BoardParts::Button(ranks, "Btn_Rank" + std::to_string(i), "", at, kTouch, board,
                           [&board, i] { board.OnPressedButtonFilterRanks(i - 1); }, {3, kFilterHeight});
    board.allLabelRankFilters.push_back(ButtonLabel(button));
  }
  board.textFilterRanks = Label(root, "FilterRanks", {2.5f, kLabelsY}, {4, 0.5f});
  board.textTradeOff = Label(root, "TradeOff", {0, -5.5f}, {6, 0.7f}, BoardParts::kTitleSize);
  ButtonEvents& all = BoardParts::Button(root, "Btn_SelectAll", "", {-2.4f, -6.7f}, kTouch, board,
                                         [&board] { board.OnPressedButtonSelectAll(); });
  board.textLabelSelectAll = ButtonLabel(all);
  BoardParts::Button(root, "Btn_TradeOff", "txt_sell", {2.4f, -6.7f}, kTouch, board,
                     [&board] { board.OnPressedButtonTradeOff(); });
  FillArt(board.art);
  KeepSizes(root);
  root.SetActive(false);
}

// Builds the overlay for opened device boxes. Index b means the same box in each of the overlay's
// arrays, so a new part of a box has to be stored under b as well.
void BuildUnboxing(GameObject& root) {
  auto& overlay = root.AddComponent<UnboxingBoxDevice>();
  // Smaller z lies nearer the viewer in these templates, so -20 puts the overlay ahead of the
  // boards' own parts, which stay close to 0.
  root.transform().SetLocalPosition({0, 0, -20});
  // The cover draws two orders below kFront, so it darkens what lies behind the overlay but not
  // the boxes.
  overlay.coverRenderer = SceneParts::Sprite(root, "Cover_Black", {10.8f, 19.2f}, kPopupOrder + 20);
  constexpr int kFront = kPopupOrder + 22;
  for (int box = 0; box < UnboxingBoxDevice::kBoxes; ++box) {
    // Boxes stand 3.4 apart: box 0 at x -3.4, box 1 in the middle and box 2 at 3.4.
    GameObject& holder =
        SceneParts::Child("Box" + std::to_string(box), root, {-3.4f + 3.4f * static_cast<float>(box), 1, -0.1f});
    const auto b = static_cast<std::size_t>(box);
    overlay.parentBoxDevices[b] = holder;
    overlay.boxRenderer[b] = SceneParts::Sprite(holder, "Box_Device", {2.2f, 2.2f}, kFront);
    overlay.borderRenderer[b] = Picture(holder, "Border", "", {0, 0, -0.01f}, {1.8f, 1.8f}, kFront + 1);
    overlay.iconRenderer[b] = Picture(holder, "Icon", "", {0, 0, -0.02f}, {1.3f, 1.3f}, kFront + 2);
    overlay.textLevel[b] = Label(holder, "Level", {0, -1.3f}, {2, 0.5f}, 4.5f, kFront + 2);
    overlay.statLines[b] = StatLines(holder, {0.4f, -2.1f}, kFront + 2);
    // The holders start hidden, so the overlay has to activate one for each box it shows.
    holder.SetActive(false);
  }
  for (int rank = 0; rank < 5; ++rank)
    overlay.borderSprites.push_back(engine::Sprite::Named("Frame_Device_" + std::to_string(rank)));
  overlay.statSprites = StatSprites();
  // Button takes just x and y, so the position is set again with a z of -0.2, ahead of the box
  // holders at -0.1. The x and y must be repeated as they are, or the button moves.
  BoardParts::Button(root, "Btn_Exit", "txt_close", {0, -6}, kTouch, overlay,
                     [&overlay] { overlay.OnPressedButtonExit(); })
      .gameObject()
      .transform()
      .SetLocalPosition({0, -6, -0.2f});
  InFront(root, kFront);
  KeepSizes(root);
  root.SetActive(false);
}

}  // namespace

namespace HangarTemplates {

// Has to run before one of these names is loaded. The boards are found by their path text, so a
// path changed here must change wherever it is loaded.
void RegisterDeviceBoards() {
  engine::Resources::RegisterTemplate(kDeviceCell, BuildDeviceCell);
  engine::Resources::RegisterTemplate("Boards/Board_Devices", BuildDevicesBoard);
  engine::Resources::RegisterTemplate("Boards/Board_BlackBox", BuildBlackBox);
  engine::Resources::RegisterTemplate("Boards/Board_SellDevices", BuildSellDevices);
  engine::Resources::RegisterTemplate(kUnboxing, BuildUnboxing);
}

}  // namespace HangarTemplates
