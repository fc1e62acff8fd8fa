#include "game/upgrades/scene/DroneTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/cells/Cell.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"
#include "game/upgrades/drones_board/Board_Drones.h"
#include "game/upgrades/scene/DroneLayout.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
constexpr int kOrder = BoardParts::kPanelOrder;
constexpr int kStars = 5;

engine::Ref<engine::TextLabel> Label(GameObject& parent, const char* name, Vector2 at, int order = kOrder + 4, Vector2 rect = {8.6f, 0.8f}) {
  engine::TextLabel& label = BoardParts::Text(parent, name, "", at, BoardParts::kTextSize, rect);
  label.SetSortingOrder(order);
  return label;
}

// A grid tile: its frame (the touch box), picture, level, slot badge, lock, stars and the
// star-offer tag.
Cell& MakeCell(GameObject& parent, const std::string& name, Vector2 at, int order, engine::Component& owner, std::function<void()> tap) {
  ButtonEvents& button = BoardParts::Button(parent, name, "", at, kTouch, owner, std::move(tap), {DroneLayout::kCellSize, DroneLayout::kCellSize});
  GameObject& object = button.gameObject();
  auto& cell = object.AddComponent<Cell>();
  cell.cellRenderer = *object.GetComponent<engine::SpriteRenderer>();
  cell.cellRenderer->SetSortingOrder(order);
  cell.mainRenderer = SceneParts::Sprite(SceneParts::Child("Icon", object, {0, 0.1f, -0.01f}), "Drone", {1.3f, 1.3f}, order + 1);
  GameObject& lv = SceneParts::Child("Lv", object, {0.5f, -0.65f, -0.02f});
  cell.parentLv = lv;
  cell.textLv = Label(lv, "Text", {0, 0}, order + 3, {0.8f, 0.4f});
  GameObject& status = SceneParts::Child("Status", object, {-0.6f, 0.6f, -0.02f});
  cell.parentStatus = status;
  cell.textStatus = Label(status, "Text", {0, 0}, order + 3, {0.5f, 0.4f});
  GameObject& locked = SceneParts::Child("Locked", object, {0, 0, -0.03f});
  SceneParts::Sprite(locked, "Icon_Lock", {0.7f, 0.7f}, order + 4);
  locked.SetActive(false);
  cell.locked = locked;
  GameObject& stars = SceneParts::Child("Stars", object, {-0.6f, -0.7f, -0.02f});
  for (int i = 0; i < kStars; ++i)
    cell.allStars.push_back(SceneParts::Sprite(SceneParts::Child("Star" + std::to_string(i), stars, {0.22f * static_cast<float>(i), 0, 0}),
                                               "Star", {0.2f, 0.2f}, order + 3));
  cell.allStarSprites = {engine::Sprite::Named("Star"), engine::Sprite::Named("StarLegend")};
  cell.parentStars = stars;
  GameObject& offer = SceneParts::Child("StatusUnlock", object, {0, 0.65f, -0.02f});
  cell.parentStatusUnlock = offer;
  cell.textStatusUnlock = Label(offer, "Text", {0, 0}, order + 3, {1.6f, 0.4f});
  offer.SetActive(false);
  return cell;
}

engine::Ref<GameObject> Action(GameObject& root, const char* name, const char* key, Vector2 at, Board_Drones& board,
                               void (Board_Drones::*press)(), Vector2 size = {2.4f, 1.1f}) {
  return BoardParts::Button(root, name, key, at, kTouch, board, [&board, press] { (board.*press)(); }, size).gameObject();
}

void BuildSlotPopup(GameObject& root, Board_Drones& board) {
  GameObject& popup = SceneParts::Child("Popup_Player", root, {0, 0, -5});
  BoardParts::Panel(popup, {8.4f, 6}, "Panel_Notice").SetSortingOrder(kOrder + 40);
  BoardParts::Text(popup, "Title", "txt_drones", {0, 2.2f}, BoardParts::kTitleSize).SetSortingOrder(kOrder + 42);
  board.cellInPopup.push_back(MakeCell(popup, "Slot0", DroneLayout::kSlot0, kOrder + 42, board, [&board] { board.OnPressedButtonSlotSelect(0); }));
  board.cellInPopup.push_back(MakeCell(popup, "Slot1", DroneLayout::kSlot1, kOrder + 42, board, [&board] { board.OnPressedButtonSlotSelect(1); }));
  BoardParts::Button(popup, "Btn_Exit", "txt_close", DroneLayout::kPopupExit, kTouch, board, [&board] { board.OnPressedButtonExitPopupSelect(); })
      .gameObject()
      .GetComponent<engine::SpriteRenderer>()
      ->SetSortingOrder(kOrder + 42);
  popup.SetActive(false);
  board.popupPlayer = popup;
}

}  // namespace

void BuildDroneBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Drones>();
  BoardParts::Panel(root, {10, 17});
  BoardParts::Text(root, "Title", "txt_drones", {0, 7.8f}, BoardParts::kTitleSize).SetSortingOrder(kOrder + 2);
  GameObject& grid = SceneParts::Child("Cells", root, {0, 0, 0});
  for (int i = 0; i < Drone_Get_Datas::kDrones; ++i)
    board.cells.push_back(MakeCell(grid, "Cell" + std::to_string(i), DroneLayout::CellAt(i), kOrder + 2, board, [&board, i] { board.OnPressedButtonCell(i); }));
  GameObject& frame = SceneParts::Child("CellSelected", root, {0, 0, -0.1f});
  SceneParts::Sprite(frame, "Frame_Selected", {DroneLayout::kCellSize, DroneLayout::kCellSize}, kOrder + 2);
  board.cellSelected = frame;
  board.textDispName = Label(root, "Name", {-0.8f, 0.3f}, kOrder + 4, {6, 0.9f});
  board.textDispRank = Label(root, "Rank", {3.5f, 0.3f}, kOrder + 4, {1.2f, 0.9f});
  board.textDispLevel = Label(root, "Level", {0, -0.4f});
  board.textDispDamage = Label(root, "Damage", {0, -1.1f});
  board.textExpProgress = Label(root, "Exp", {-2.2f, -1.8f}, kOrder + 4, {4, 0.7f});
  board.textCardProgress = Label(root, "Cards", {2.2f, -1.8f}, kOrder + 4, {4, 0.7f});
  board.textTimeStars = Label(root, "TimeStars", {0, -2.5f});
  board.text_Description = Label(root, "Description", {0, -1.1f});
  board.btnUpByCoins = Action(root, "Btn_UpByCoins", "", DroneLayout::kUpByCoins, board, &Board_Drones::OnPressedButtonUpByCoins);
  board.textUpgradeCostCoins = Label(*board.btnUpByCoins, "Cost", {0, 0}, kOrder + 6, {2.4f, 0.8f});
  board.btnUpByGems = Action(root, "Btn_UpByGems", "", DroneLayout::kUpByGems, board, &Board_Drones::OnPressedButtonUpByGems);
  board.textUpgradeCostGems = Label(*board.btnUpByGems, "Cost", {0, 0}, kOrder + 6, {2.4f, 0.8f});
  board.btnOpenCraft = Action(root, "Btn_Craft", "txt_craft", DroneLayout::kCraft, board, &Board_Drones::OnPressedButtonCraft);
  board.btnCraft2 = Action(root, "Btn_Evolve", "txt_evolve", DroneLayout::kUpByGems, board, &Board_Drones::OnPressedButtonCraft);
  board.btnSelect = Action(root, "Btn_Select", "txt_equip", DroneLayout::kSelect, board, &Board_Drones::OnPressedButtonSelect);
  board.btnRemove = Action(root, "Btn_Remove", "txt_remove", DroneLayout::kSelect, board, &Board_Drones::OnPressedButtonRemove);
  board.btnUnlock = Action(root, "Btn_Unlock", "", DroneLayout::kUnlock, board, &Board_Drones::OnPressedButtonUnlock);
  board.textUnlock = Label(*board.btnUnlock, "Label", {0, 0}, kOrder + 6, {2.4f, 1});
  board.btnUnlockNow = Action(root, "Btn_UnlockNow", "", DroneLayout::kUnlockNow, board, &Board_Drones::OnPressedButtonUnlockNow);
  board.textUnlockNow = Label(*board.btnUnlockNow, "Label", {0, 0}, kOrder + 6, {2.4f, 1});
  Action(root, "Btn_Back", "txt_back", DroneLayout::kBack, board, &Board_Drones::OnPressedButtonBack, BoardParts::kButtonSize);
  BuildSlotPopup(root, board);
  root.SetActive(false);
}
