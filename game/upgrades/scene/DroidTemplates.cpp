/*
 * Builds the droid board as a tree of objects and gives the board component references to the
 * parts it has to update. BuildDroidBoard adds that component first, because the button callbacks
 * made after it capture it by reference. It then lays out the cells, the info panel, the tip cover
 * and the action buttons, and ends with the unlock popup. The root is left inactive, so whoever
 * opens the board has to activate it.
 */
#include "game/upgrades/scene/DroidTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"
#include "game/upgrades/droids_board/Board_Droids.h"
#include "game/upgrades/scene/DroidLayout.h"

using engine::GameObject;
using engine::Vector2;
namespace L = DroidLayout;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
constexpr int kOrder = BoardParts::kPanelOrder;
constexpr int kDroids = 3;

engine::TextLabel& Label(GameObject& parent, const std::string& name, Vector2 at, Vector2 rect = {8.6f, 0.8f},
                         int order = kOrder + 4) {
  return HangarParts::Label(parent, name, at, rect, BoardParts::kTextSize, order);
}

// Wraps a handler without arguments in a lambda that copies the member pointer but only refers to
// the board, so the board must live as long as the button. A handler that needs a number, such as
// OnPressedButtonCell, gets its own lambda instead.
engine::Ref<GameObject> Action(GameObject& parent, const char* name, const char* key, Vector2 at, Board_Droids& board,
                               void (Board_Droids::*press)(), Vector2 size = {2.8f, 1.1f}) {
  return BoardParts::Button(
             parent, name, key, at, kTouch, board, [&board, press] { (board.*press)(); }, size)
      .gameObject();
}

// The button's own sprite doubles as the cell's frame, so the face and the touch box share one
// object. The picture is a child at kOrder + 3, which leaves kOrder + 2 for the selection frame
// beneath it. The callback copies the index, since the loop variable is gone when a tap comes.
Cell& DroidCell(GameObject& parent, int index, Board_Droids& board) {
  ButtonEvents& button =
      BoardParts::Button(parent, "Cell" + std::to_string(index), "", L::CellAt(index), kTouch, board,
                         [&board, index] { board.OnPressedButtonCell(index); }, {L::kCellSize, L::kCellSize});
  GameObject& object = button.gameObject();
  auto& cell = object.AddComponent<Cell>();
  cell.cellRenderer = *object.GetComponent<engine::SpriteRenderer>();
  cell.mainRenderer = HangarParts::Picture(object, "Icon", "", {0, 0, -0.01f}, {1.4f, 1.4f}, kOrder + 3);
  return cell;
}

void BuildUnlockPopup(GameObject& root, Board_Droids& board) {
  GameObject& popup = HangarParts::PopupPanel(root, "Popup_Unlock", "", {8.4f, 7});
  board.textPopupUnlockHeader = Label(popup, "Header", {0, 2.7f});
  board.popupUnlockIconRenderer = HangarParts::Picture(popup, "Icon", "", {0, 1.3f, -0.01f}, {1.6f, 1.6f});
  board.textPopupUnlockCondition = Label(popup, "Condition", {0, 0});
  board.textPopupUnlockEffect = Label(popup, "Effect", {0, -0.8f});
  ButtonEvents& unlock = BoardParts::Button(popup, "Btn_Unlock", "", L::kPopupUnlock, kTouch, board,
                                            [&board] { board.OnPressedButtonUnlock(); }, {4, 1.1f});
  // The cost is written on the button's own caption. This depends on Button having made a child
  // called "Text" that carries a text label; rename that child and the lookup fails.
  board.textPopupUnlockCost =
      *unlock.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
  Action(popup, "Btn_Exit", "txt_close", {3.2f, 2.7f}, board, &Board_Droids::OnPressedButtonExitPopupUnlock,
         {1.4f, 0.8f});
  HangarParts::InFront(popup);
  board.popupUnlock = popup;
}

}  // namespace

void BuildDroidBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Droids>();
  BoardParts::Panel(root, {10, 17});
  BoardParts::Text(root, "Title", "txt_droids", {0, 7.8f}, BoardParts::kTitleSize).SetSortingOrder(kOrder + 2);
  GameObject& grid = SceneParts::Child("Cells", root, {0, 0, 0});
  for (int i = 0; i < kDroids; ++i) {
    // Cells and avatars are added in the same pass, so position i in both lists means the same
    // droid, and i is also the number its button reports. The sprite names count up from
    // Board_Droids::indexDefault instead of 0.
    board.cells.push_back(DroidCell(grid, i, board));
    board.listAvatars.push_back(engine::Sprite::Named("Droid_" + std::to_string(Board_Droids::indexDefault + i)));
  }
  // The locked frame takes element 0 and ranks 0 to 6 follow it, so a rank's sprite is at rank +
  // 1: rank 2 is element 3. allRankColors has no locked entry and is therefore one shorter.
  board.listCellSprites = {engine::Sprite::Named("Cell_Locked")};
  for (int rank = 0; rank <= 6; ++rank)
    board.listCellSprites.push_back(engine::Sprite::Named("Cell_Rank" + std::to_string(rank)));
  GameObject& frame = SceneParts::Child("CellSelected", root, {0, 0, -0.1f});
  SceneParts::Sprite(frame, "Frame_Selected", {L::kCellSize, L::kCellSize}, kOrder + 2);  // under the droid's picture
  board.cellSelected = frame;
  board.allRankColors = {{0.79f, 0.78f, 1}, {0.41f, 0.95f, 0.24f}, {0.09f, 0.82f, 1}, {0.84f, 0.56f, 0.15f},
                         {0.8f, 0.42f, 1},  {1, 0.35f, 0.35f},     {1, 0.85f, 0.2f}};
  GameObject& panel = SceneParts::Child("PanelMain", root, {0, 0, -0.2f});
  board.panelMain = panel.transform();
  // Repeats the place the panel was just created at, so the two have to change together. The
  // bottom position is 1.5 units lower at the same depth.
  board.panelTopPosition = {0, 0, -0.2f};
  board.panelBotPosition = {0, -1.5f, -0.2f};
  board.avatarRenderer = HangarParts::Picture(panel, "Avatar", "", {-3, 1.6f, 0}, {2, 2});
  board.textDispName = Label(panel, "Name", {0.6f, 2.2f}, {3.6f, 0.9f});
  board.textDispRank = Label(panel, "Rank", {3.6f, 2.2f}, {2.4f, 0.9f});
  BoardParts::LabelBefore(*board.textDispRank, "txt_rank", 1.3f).SetFontSize(4);  // "Rank C"
  board.textDispLevel = Label(panel, "Level", {0.8f, 1.5f}, {5, 0.7f});
  board.textDispDamage = Label(panel, "Damage", {0.8f, 0.9f}, {5, 0.7f});
  board.textDispInfo = Label(panel, "Info", {0, -0.2f}, {9, 1.2f});
  board.lightCoverRenderer = HangarParts::Cover(panel, {0, 1, -0.3f}, {9.6f, 3.2f}, kOrder + 8);
  // Made a child of the rank label, so it follows the label wherever the panel moves.
  board.rankLightCoverRenderer =
      HangarParts::Cover(board.textDispRank->gameObject(), {0, 0, -0.3f}, {1.4f, 1}, kOrder + 8);
  board.arrowRenderer =
      *Action(panel, "Btn_Tip", "txt_info", {4.3f, -0.9f}, board, &Board_Droids::OnPressedButtonTip, {0.8f, 0.6f})
           ->GetComponent<engine::SpriteRenderer>();
  GameObject& cover = SceneParts::Child("TipCover", root, {0, 0.6f, -0.1f});
  SceneParts::Sprite(cover, "Panel_Notice", {9.6f, 3.2f}, kOrder + 1);
  cover.SetActive(false);
  board.tipCover = cover;
  // At kOrder + 2 the text lies just over the cover's sprite and still under the info panel's
  // labels, which use the default kOrder + 4.
  board.textTip = Label(cover, "Tip", {0, 0}, {9, 2.4f}, kOrder + 2);
  board.btnUpByCoins = Action(root, "Btn_UpByCoins", "", L::kUpByCoins, board, &Board_Droids::OnPressedButtonUpByCoins);
  board.textUpgradeCostCoins = Label(*board.btnUpByCoins, "Cost", {0, 0}, {2.8f, 0.8f}, kOrder + 6);
  board.btnUpByGems = Action(root, "Btn_UpByGems", "", L::kUpByGems, board, &Board_Droids::OnPressedButtonUpByGems);
  board.textUpgradeCostGems = Label(*board.btnUpByGems, "Cost", {0, 0}, {2.8f, 0.8f}, kOrder + 6);
  // At 4 units wide around x 0 this button overlaps both upgrade buttons, which reach to within
  // 0.2 of the centre, so it cannot be shown together with them.
  board.btnUnlock =
      Action(root, "Btn_Unlock", "", L::kUnlock, board, &Board_Droids::OnPressedButtonOpenPopupUnlock, {4, 1.3f});
  board.textUnlock = Label(*board.btnUnlock, "Label", {0, 0}, {4, 1.2f}, kOrder + 6);
  Action(root, "Btn_Back", "txt_back", L::kBack, board, &Board_Droids::OnPressedButtonBack, BoardParts::kButtonSize);
  BuildUnlockPopup(root, board);
  HangarParts::KeepSizes(root);
  root.SetActive(false);
}
