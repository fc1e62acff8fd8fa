/*
 * Builds the drone hangar board and the new-drone popup from panels, labels, pictures and buttons,
 * and stores in their components the references needed to show a drone and answer taps.
 * BuildDroneBoard adds Board_Drones first, because the grid, the display, the skill panel and the
 * popups built after it write into that component and their buttons call it. The callbacks hold
 * the component by reference, so it has to live as long as the buttons do. Both builders leave
 * their root inactive.
 */
#include "game/upgrades/scene/DroneTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/popups/Popup_DroneCraft.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/hangar/scene/CraftPopupParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/records/drones_hub/DronesRequest.h"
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
constexpr float kBadgeSize = 3.5f;  // the words and numbers in a cell's corners
// The board's highest parts, the skill icons on the tip cover, are at kOrder + 23, so parts
// ordered from here up draw over the whole board.
constexpr int kPopupOrder = kOrder + 40;
constexpr int kSkillLevels = 5;                             // ranks A to XS
constexpr engine::Vector3 kSkillPanelTop{0, -2.7f, -0.5f};  // the skill line under the experience and card bars
const std::vector<engine::Color> kRankColors = {{0.79f, 0.78f, 1},     {0.41f, 0.95f, 0.24f}, {0.09f, 0.82f, 1},
                                                {0.84f, 0.56f, 0.15f}, {0.8f, 0.42f, 1},      {1, 0.35f, 0.35f},
                                                {1, 0.85f, 0.2f}};

engine::Ref<engine::TextLabel> Label(GameObject& parent, const char* name, Vector2 at, int order = kOrder + 4,
                                     Vector2 rect = {8.6f, 0.8f}) {
  engine::TextLabel& label = BoardParts::Text(parent, name, "", at, BoardParts::kTextSize, rect);
  label.SetSortingOrder(order);
  return label;
}

// A grid tile: its frame (the touch box), picture, level, slot badge, lock, stars and the
// star-offer tag.
Cell& MakeCell(GameObject& parent, const std::string& name, Vector2 at, int order, engine::Component& owner,
               std::function<void()> tap) {
  // The callback is moved into the button, so tap must not be used again further down. The
  // button's own sprite then serves as the tile's frame.
  ButtonEvents& button = BoardParts::Button(parent, name, "", at, kTouch, owner, std::move(tap),
                                            {DroneLayout::kCellSize, DroneLayout::kCellSize});
  GameObject& object = button.gameObject();
  auto& cell = object.AddComponent<Cell>();
  cell.cellRenderer = *object.GetComponent<engine::SpriteRenderer>();
  // The caller's order is the base of the whole tile: the frame is at it, the picture one above,
  // the status plate two, the texts and stars three, the lock four. A slot tile built at
  // kPopupOrder + 2 thus reaches kPopupOrder + 6, and anything meant to cover a tile has to start
  // above that.
  cell.cellRenderer->SetSortingOrder(order);
  cell.mainRenderer =
      SceneParts::Sprite(SceneParts::Child("Icon", object, {0, 0.1f, -0.01f}), "Drone", {1.3f, 1.3f}, order + 1);
  // "Lv 12" in the top corner, clear of the rating stars at the bottom; the slot's side ("Left") across the
  // drone, on a dark plate.
  GameObject& lv = SceneParts::Child("Lv", object, {0.4f, 0.65f, -0.02f});
  cell.parentLv = lv;
  cell.textLv = Label(lv, "Text", {0, 0}, order + 3, {1, 0.4f});
  cell.textLv->SetFontSize(kBadgeSize);
  BoardParts::LabelBefore(*cell.textLv, "txt_lv", 0.5f);
  GameObject& status = SceneParts::Child("Status", object, {0, 0.05f, -0.02f});
  cell.parentStatus = status;
  SceneParts::Sprite(status, "Bar_Back", {1.2f, 0.45f}, order + 2);
  cell.textStatus = Label(status, "Text", {0, 0}, order + 3, {1.2f, 0.4f});
  cell.textStatus->SetFontSize(kBadgeSize);
  for (GameObject* badge : {&lv, &status}) badge->SetActive(false);  // shown by the cell once it has a value
  GameObject& locked = SceneParts::Child("Locked", object, {0, 0, -0.03f});
  SceneParts::Sprite(locked, "Icon_Lock", {0.7f, 0.7f}, order + 4);
  locked.SetActive(false);
  cell.locked = locked;
  GameObject& stars = SceneParts::Child("Stars", object, {-0.6f, -0.7f, -0.02f});
  // Positions and sizes of the stars are given before this shrinking: a star of 1.28 comes out
  // about 0.2 wide and the step of 1.4 becomes 0.224, so the five centres run from x -0.6 to about
  // 0.3, inside the tile.
  stars.transform().SetLocalScale({0.16f, 0.16f, 1});  // the cell draws its stars 1.28 units large
  for (int i = 0; i < kStars; ++i)
    cell.allStars.push_back(
        SceneParts::Sprite(SceneParts::Child("Star" + std::to_string(i), stars, {1.4f * static_cast<float>(i), 0, 0}),
                           "Star", {1.28f, 1.28f}, order + 3));
  cell.allStarSprites = {engine::Sprite::Named("Star"), engine::Sprite::Named("StarLegend")};
  cell.parentStars = stars;
  GameObject& offer = SceneParts::Child("StatusUnlock", object, {0, 0.3f, -0.02f});
  cell.parentStatusUnlock = offer;
  cell.textStatusUnlock = Label(offer, "Text", {0, -0.1f}, order + 3, {1.6f, 0.4f});
  engine::TextLabel& what = BoardParts::Text(offer, "Unlock", "txt_unlock", {0, 0.42f}, kBadgeSize, {1.6f, 0.35f});
  what.SetSortingOrder(order + 3);  // what the star price is for
  // The offer, the lock and the two badges start hidden, but the stars stay active, so a tile that
  // should have no rating must switch them off itself, as the slot popup does.
  offer.SetActive(false);
  return cell;
}

// Binds a handler without arguments: the member pointer is copied into the lambda, the board only
// referred to. Handlers that take an index, such as OnPressedButtonAbility, are bound with a
// lambda of their own that copies the index.
engine::Ref<GameObject> Action(GameObject& root, const char* name, const char* key, Vector2 at, Board_Drones& board,
                               void (Board_Drones::*press)(), Vector2 size = Board_Drones::kActionSize) {
  return BoardParts::Button(
             root, name, key, at, kTouch, board, [&board, press] { (board.*press)(); }, size)
      .gameObject();
}

// The slot popup: which slot the selected drone goes into, each slot named by its side.
void BuildSlotPopup(GameObject& root, Board_Drones& board) {
  GameObject& popup = HangarParts::PopupPanel(root, "Popup_Player", "txt_choose_slot", {8.4f, 6});
  const engine::Vector2 slots[] = {DroneLayout::kSlot0, DroneLayout::kSlot1};
  // One number ties everything together here: the tile's place, its side caption from kSlotKeys,
  // its position in cellInPopup and the argument of OnPressedButtonSlotSelect. Reordering any one
  // of them alone would send a drone to the other slot than the one tapped.
  for (int slot = 0; slot < 2; ++slot) {
    const engine::Vector2 at = slots[slot];
    Cell& cell = MakeCell(popup, "Slot" + std::to_string(slot), at, kPopupOrder + 2, board,
                          [&board, slot] { board.OnPressedButtonSlotSelect(slot); });
    cell.parentStars->SetActive(false);  // a slot shows its drone, not a rating (five stars on an empty one)
    board.cellInPopup.push_back(cell);
    // Half the tile's height and 0.35 more put the caption under the tile: 0 - 0.9 - 0.35 = -1.25,
    // which is above the exit button at -2.2.
    BoardParts::Text(popup, "Side" + std::to_string(slot), DronesRequest::kSlotKeys[slot],
                     {at.x, at.y - DroneLayout::kCellSize / 2 - 0.35f}, BoardParts::kTextSize, {2.8f, 0.5f})
        .SetSortingOrder(kPopupOrder + 2);
  }
  BoardParts::Button(popup, "Btn_Exit", "txt_close", DroneLayout::kPopupExit, kTouch, board,
                     [&board] { board.OnPressedButtonExitPopupSelect(); });
  HangarParts::InFront(popup);
  board.popupPlayer = popup;
}

// The craft popup: the drone's frame now and after the craft, the cards, the rank and level-cap
// gain, the damage gain, and the craft, buy-cards and exit buttons.
void BuildCraftPopup(GameObject& root, Board_Drones& board) {
  // The popup component comes with the shared craft layout, but its buttons call the board. That
  // is why the craft button is stored in the board while its sprite and caption go to the popup,
  // which can then change their look without knowing the board.
  Popup_DroneCraft& popup = HangarParts::CraftPopup(root, "Cell_Rank2");
  GameObject& object = popup.gameObject();
  board.btnCraft = Action(object, "Btn_Craft", "", DroneLayout::kPopupCraft, board, &Board_Drones::OnPressedButtonCraft,
                          HangarParts::kCraftButtonSize);
  popup.btnCraftRenderer = *board.btnCraft->GetComponent<engine::SpriteRenderer>();
  // Relies on the button's caption being a child named "Text" with a text label on it.
  popup.textLabelCraft = *board.btnCraft->transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
  Action(object, "Btn_BuyCards", "txt_getmorecards", HangarParts::kMoreCardsAt, board,
         &Board_Drones::OnPressedButtonBuyCards, HangarParts::kCraftButtonSize);
  Action(object, "Btn_Exit", "txt_close", HangarParts::kCraftExitAt, board,
         &Board_Drones::OnPressedButtonExitCraftPopup, HangarParts::kCraftExitSize);
  HangarParts::InFront(object);
  board.popupCraft = object;
  board.popupCraftScript = popup;
}

// The try popup: what trying the drone means, and its exit.
void BuildTryPopup(GameObject& root, Board_Drones& board) {
  GameObject& popup = HangarParts::PopupPanel(root, "Popup_TryNow", "txt_trydrone", {8.4f, 5});
  BoardParts::Text(popup, "Info", "txt_trydrone_desc", {0, 0.3f}).SetSortingOrder(kPopupOrder + 2);
  Action(popup, "Btn_Exit", "txt_close", {0, -1.6f}, board, &Board_Drones::OnPressedButtonExitPopupTry);
  // Called once the popup has its parts, as in the other popup builders; a part added after this
  // call would not be there for it to handle.
  HangarParts::InFront(popup);
  board.popupTryNow = popup;
}

// The rating stars, the demo of every drone and the light covers over the display.
void BuildDisplay(GameObject& root, Board_Drones& board) {
  board.textDispName = Label(root, "Name", {-0.8f, 0.3f}, kOrder + 4, {6, 0.9f});
  board.textDispRank = Label(root, "Rank", {3.2f, 0.3f}, kOrder + 4, {2.4f, 0.9f});
  BoardParts::LabelBefore(*board.textDispRank, "txt_rank", 1.5f);  // "Rank A"
  board.allRankColors = kRankColors;
  GameObject& stars = SceneParts::Child("Stars", root, {2.3f, -0.4f, -0.02f});
  // At this scale a star is 0.32 wide and the next one 0.35 further on, so the centres run from x
  // 2.3 to 3.7.
  stars.transform().SetLocalScale({0.25f, 0.25f, 1});  // the board draws its stars 1.28 units large
  for (int i = 0; i < kStars; ++i) {
    engine::SpriteRenderer& star = HangarParts::Picture(
        stars, "Star" + std::to_string(i), "Star", {1.4f * static_cast<float>(i), 0, 0}, {1.28f, 1.28f}, kOrder + 4);
    // The glow gets no field of its own: it hangs under its star, one order higher, and has to be
    // reached through that star. Hiding the star hides it too.
    HangarParts::Picture(star.gameObject(), "Glow", "Star_Glow", {0, 0, -0.01f}, {1.28f, 1.28f}, kOrder + 5);
    board.allStars.push_back(star);
  }
  GameObject& demos = SceneParts::Child("Demo", root, {-3.9f, -0.6f, -0.05f});
  // The pictures are piled on one spot and all start hidden, so showing a drone means activating
  // its picture and hiding the one before. Their names carry the drone's id and not the loop
  // index: the first is "Demo_" followed by kFirstDrone.
  for (int i = 0; i < Drone_Get_Datas::kDrones; ++i)
    HangarParts::Picture(demos, "Demo_" + std::to_string(Drone_Get_Datas::kFirstDrone + i),
                         "Drone_" + std::to_string(Drone_Get_Datas::kFirstDrone + i), {0, 0, 0}, {1.2f, 1.2f},
                         kOrder + 4)
        .gameObject()
        .SetActive(false);
  board.parentPlayerDemo = demos.transform();
  board.lightCoverRenderer = HangarParts::Cover(root, {0, -0.7f, -0.3f}, {9.6f, 2.6f}, kOrder + 8);
  // A child of the rank label, so it stays over the rank if the label is moved.
  board.rankLightCoverRenderer =
      HangarParts::Cover(board.textDispRank->gameObject(), {0, 0, -0.3f}, {1.4f, 1}, kOrder + 8);
  board.textDispLevel = Label(root, "Level", {0, -0.4f});
  board.textDispDamage = Label(root, "Damage", {0, -1.1f});
  // Shares its place with the damage line, so the two would print over each other if both had text
  // at once.
  board.text_Description = Label(root, "Description", {0, -1.1f});
  board.text_Description->SetFontSize(3.4f);  // one line above the card count
  GameObject& exp = SceneParts::Child("Exp", root, {-2.4f, -1.8f, 0});
  // The size comes from Board_Drones, so the bar drawn here and the component share one definition
  // of a full bar; a number typed in here could drift away from it.
  board.expProgressRenderer = HangarParts::Picture(
      exp, "Bar", "Bar_Fill", {0, 0, -0.01f}, {Board_Drones::kExpBarWidth, Board_Drones::kExpBarHeight}, kOrder + 3);
  board.textExpProgress = Label(exp, "Text", {0, 0}, kOrder + 4, {3.6f, 0.7f});
  BoardParts::LabelBefore(*board.textExpProgress, "txt_drone_xp", 1.4f);  // "XP 1,200/5,000"
  board.parentExp = exp;
  board.cardProgressRenderer = HangarParts::Picture(root, "CardBar", "Bar_Fill", {2.6f, -1.8f, -0.01f},
                                                    {Board_Drones::kCardBarWidth, 0.65f}, kOrder + 3);
  board.textCardProgress = Label(root, "Cards", {2.6f, -1.8f}, kOrder + 4, {3.4f, 0.7f});
  BoardParts::LabelBefore(*board.textCardProgress, "txt_cards", 1.5f);  // "Cards 0/80"
}

// The skill row (icon, the current rank's skill, the arrow that folds the panel out) and the
// cover with one button per skill level.
void BuildSkillPanel(GameObject& root, Board_Drones& board) {
  GameObject& panel = SceneParts::Child("PanelMain", root, kSkillPanelTop);
  board.panelMain = panel.transform();
  // Both end positions are the same point, so a slide between them leaves the skill line where it
  // is. On the droid board the two differ and the panel really moves.
  board.panelTopPosition = kSkillPanelTop;
  board.panelBotPosition = kSkillPanelTop;  // the skill levels open under it
  board.iconSkillRenderer = HangarParts::Picture(panel, "IconSkill", "", {-4.2f, 0, 0}, {0.6f, 0.6f}, kOrder + 4);
  // Two entries but one picture: a change made through either entry shows on the same icon, and
  // the later one wins.
  board.iconDARenderers = {board.iconSkillRenderer, board.iconSkillRenderer};
  board.textDispAbiInfo = Label(panel, "AbiInfo", {0, 0}, kOrder + 4, {7, 0.6f});
  board.textDispAbiInfo->SetFontSize(3.4f);  // one line between the buttons
  // The tip button's own sprite is used as the arrow, so turning or recolouring the arrow changes
  // the button's face.
  board.arrowRenderer =
      *Action(panel, "Btn_Tip", "txt_info", {4.05f, 0}, board, &Board_Drones::OnPressedButtonTip, {1.3f, 0.8f})
           ->GetComponent<engine::SpriteRenderer>();
  GameObject& fx =
      SceneParts::Child("TipFx", panel, {4.7f, 0.4f, -0.05f});  // at the tip button's corner, clear of its caption
  SceneParts::Sprite(fx, "Mark_Notice", {0.3f, 0.3f}, kOrder + 6);
  board.tipFx = fx;
  // Under the skill line and over the board's buttons, clear of Back: the skill's name and the
  // rank that unlocks it on one line, its text, and one button per skill level.
  GameObject& cover = SceneParts::Child("TipCover", root, {0, -4.55f, -1});
  // The order is well above the action buttons' texts at kOrder + 6, the craft dot at + 7 and the
  // light covers at + 8, so the open cover hides them. Sliced drawing stretches the middle of the
  // sprite and keeps its corners in shape at this wide size.
  SceneParts::Sprite(cover, "Panel_Notice", {9.6f, 3}, kOrder + 20).SetDrawMode(engine::SpriteDrawMode::Sliced);
  board.textAbiName = Label(cover, "AbiName", {-2.6f, 0.95f}, kOrder + 22, {4, 0.6f});
  board.textAbiTip = Label(cover, "AbiTip", {2.2f, 0.95f}, kOrder + 22, {4.8f, 0.7f});
  board.textAbiInfo = Label(cover, "AbiInfo", {0, 0.15f}, kOrder + 22, {9.2f, 0.9f});
  board.textAbiInfo->SetFontSize(3.4f);  // up to two lines
  GameObject& abilities = SceneParts::Child("Abilities", cover, {0, -0.9f, -0.1f});
  // The five buttons are centred on the cover: x runs from -3.6 in steps of 1.8 to 3.6. Icon and
  // button are added in the same pass, so index i means the same skill level in both lists and in
  // OnPressedButtonAbility.
  for (int i = 0; i < kSkillLevels; ++i) {
    ButtonEvents& button =
        BoardParts::Button(abilities, "Btn_Ability" + std::to_string(i), "", {-3.6f + 1.8f * static_cast<float>(i), 0},
                           kTouch, board, [&board, i] { board.OnPressedButtonAbility(i); }, {1.2f, 0.9f});
    // Lifts the button's face over the cover's sprite at kOrder + 20 and the selection frame at +
    // 21; the icon goes one higher still.
    button.gameObject().GetComponent<engine::SpriteRenderer>()->SetSortingOrder(kOrder + 22);
    board.allIconAbilityLevels.push_back(
        HangarParts::Picture(button.gameObject(), "Icon", "", {0, 0, -0.01f}, {0.6f, 0.6f}, kOrder + 23));
    board.allAbilityButtons.push_back(button.gameObject());
  }
  // The frame belongs to the cover and not to the button row, so it has to be placed on the chosen
  // button by its holder. Where it starts it marks none of them, as the row lies 0.9 lower.
  GameObject& selected = SceneParts::Child("FxAbiSelected", cover, {0, 0, -0.2f});
  SceneParts::Sprite(selected, "Frame_Selected", {1.3f, 1}, kOrder + 21);  // around the chosen button, behind it
  board.fxAbiSelected = selected;
  board.parentAbilities = abilities.transform();
  HangarParts::KeepSizes(panel);  // the skill pictures keep their places' sizes
  HangarParts::KeepSizes(cover);
  // The row is switched off on its own as well as with the cover, so activating the cover alone
  // shows the texts without the buttons.
  abilities.SetActive(false);
  cover.SetActive(false);
  board.tipCover = cover;
}

}  // namespace

void BuildNewDronePopup(GameObject& root) {
  auto& popup = root.AddComponent<Popup_NewPlayer>();
  popup.isDrone = true;
  root.transform().SetLocalPosition({0, 0, -8});
  // Panel and contents are ordered ten and twelve above the popups' base, which puts them over the
  // slot popup's tiles, whose highest part is at kPopupOrder + 6.
  constexpr int kFront = kPopupOrder + 12;
  BoardParts::Panel(root, {9, 10}, "Panel_Notice").SetSortingOrder(kPopupOrder + 10);
  popup.textHeader = Label(root, "Header", {0, 4.2f}, kFront, {8, 0.9f});
  popup.textInfo = Label(root, "Info", {0, 3.3f}, kFront, {8, 0.7f});
  popup.cell = HangarParts::Picture(root, "Cell", "", {-3, 1.8f, -0.01f}, {1.6f, 1.6f}, kFront);
  popup.icons.push_back(HangarParts::Picture(root, "Icon", "", {-3, 1.8f, -0.02f}, {1.2f, 1.2f}, kFront + 1));
  GameObject& models = SceneParts::Child("Model", root, {0, 0.2f, -0.1f});
  // One hidden model per drone, all on the same spot, found under parentObjects. Here the object
  // has the same name as its sprite, while the board's demo pictures start with "Demo_", so a
  // lookup by name has to use the prefix of the right set.
  for (int i = 0; i < Drone_Get_Datas::kDrones; ++i) {
    const std::string id = std::to_string(Drone_Get_Datas::kFirstDrone + i);
    HangarParts::Picture(models, "Drone_" + id, "Drone_" + id, {0, 0, 0}, {2.4f, 2.4f}, kFront + 2)
        .gameObject()
        .SetActive(false);
  }
  popup.parentObjects = models.transform();
  popup.textName = Label(root, "Name", {0, -1.5f}, kFront, {8, 0.8f});
  // Button takes only x and y, so the depth is set afterwards. SetLocalPosition replaces the whole
  // position, which is why x and y are repeated; change them in both places.
  BoardParts::Button(root, "Btn_Exit", "txt_ok", {0, -2.6f}, kTouch, popup, [&popup] { popup.OnPressedButtonExit(); })
      .gameObject()
      .transform()
      .SetLocalPosition({0, -2.6f, -0.1f});
  HangarParts::InFront(root, kFront);
  root.SetActive(false);
}

void BuildDroneBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Drones>();
  BoardParts::Panel(root, {10, 17});
  board.textTitle = BoardParts::Text(root, "Title", "", {0, 7.8f}, BoardParts::kTitleSize);  // set on opening
  board.textTitle->SetSortingOrder(kOrder + 2);
  GameObject& grid = SceneParts::Child("Cells", root, {0, 0, 0});
  // Cells fill rows of four: i = 5 is column 1 of row 1, at x -3.3 + 2.2 = -1.1 and y 6 - 2.1 =
  // 3.9. A cell's position in the list is also the number its button passes on.
  for (int i = 0; i < Drone_Get_Datas::kDrones; ++i)
    board.cells.push_back(MakeCell(grid, "Cell" + std::to_string(i), DroneLayout::CellAt(i), kOrder + 2, board,
                                   [&board, i] { board.OnPressedButtonCell(i); }));
  GameObject& frame = SceneParts::Child("CellSelected", root, {0, 0, -0.1f});
  // One order below the tiles' pictures at kOrder + 3, so the selected drone is not hidden by the
  // frame.
  SceneParts::Sprite(frame, "Frame_Selected", {DroneLayout::kCellSize, DroneLayout::kCellSize}, kOrder + 2);
  board.cellSelected = frame;
  BuildDisplay(root, board);
  BuildSkillPanel(root, board);
  board.btnUpByCoins =
      Action(root, "Btn_UpByCoins", "", DroneLayout::kUpByCoins, board, &Board_Drones::OnPressedButtonUpByCoins);
  board.textUpgradeCostCoins = BoardParts::FaceText(*board.btnUpByCoins, "Cost");
  board.textUpgradeCostCoins->SetSortingOrder(kOrder + 6);
  board.btnUpByGems =
      Action(root, "Btn_UpByGems", "", DroneLayout::kUpByGems, board, &Board_Drones::OnPressedButtonUpByGems);
  board.textUpgradeCostGems = BoardParts::FaceText(*board.btnUpByGems, "Cost");
  board.textUpgradeCostGems->SetSortingOrder(kOrder + 6);
  board.btnOpenCraft =
      Action(root, "Btn_Craft", "txt_craft", DroneLayout::kCraft, board, &Board_Drones::OnPressedButtonOpenCraftPopup);
  board.btnOpenCraftRenderer = *board.btnOpenCraft->GetComponent<engine::SpriteRenderer>();
  // A child of the craft button, so the dot vanishes with it; it also has its own switch and
  // starts off.
  GameObject& dot = SceneParts::Child("DotCraft", *board.btnOpenCraft, {1.1f, 0.45f, -0.05f});
  SceneParts::Sprite(dot, "Mark_Notice", {0.35f, 0.35f}, kOrder + 7);
  dot.SetActive(false);
  board.dotCraft = dot;
  // Stands on the gem upgrade's spot and opens the same popup as Btn_Craft, so only one of the two
  // buttons at kUpByGems can be shown at a time.
  board.btnCraft2 = Action(root, "Btn_Evolve", "txt_evolve", DroneLayout::kUpByGems, board,
                           &Board_Drones::OnPressedButtonOpenCraftPopup);
  board.btnSelect =
      Action(root, "Btn_Select", "txt_equip", DroneLayout::kSelect, board, &Board_Drones::OnPressedButtonSelect);
  // Equipping and switching use a single button under two names. Hiding one hides the other, so if
  // the two are set differently the last call decides.
  board.btnSwitch = board.btnSelect;
  // Remove and Try are placed exactly on Equip, so at most one of the three should be active;
  // otherwise they cover each other.
  board.btnRemove =
      Action(root, "Btn_Remove", "txt_remove", DroneLayout::kSelect, board, &Board_Drones::OnPressedButtonRemove);
  board.btnTry = Action(root, "Btn_Try", "txt_try", DroneLayout::kSelect, board, &Board_Drones::OnPressedButtonTry);
  board.btnUnlock = Action(root, "Btn_Unlock", "", DroneLayout::kUnlock, board, &Board_Drones::OnPressedButtonUnlock);
  board.textUnlock = BoardParts::FaceText(*board.btnUnlock, "Label");
  board.textUnlock->SetSortingOrder(kOrder + 6);
  board.btnUnlockNow =
      Action(root, "Btn_UnlockNow", "", DroneLayout::kUnlockNow, board, &Board_Drones::OnPressedButtonUnlockNow);
  board.textUnlockNow = Label(*board.btnUnlockNow, "Label", {0, 0}, kOrder + 6, {2.4f, 1.1f});
  board.textUnlockNow->SetFontSize(3.2f);  // its two lines (the caption, then the price) fit the button
  board.textTimeStars = Label(root, "TimeStars", {1.8f, -6.6f}, kOrder + 4, {5, 0.8f});
  board.btnBack = Action(root, "Btn_Back", "txt_back", DroneLayout::kBack, board, &Board_Drones::OnPressedButtonBack,
                         BoardParts::kButtonSize);
  // The popups are built under the board's root, so deactivating it below hides them as well,
  // whatever their own state.
  BuildSlotPopup(root, board);
  BuildCraftPopup(root, board);
  BuildTryPopup(root, board);
  root.SetActive(false);
}
