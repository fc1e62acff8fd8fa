// The template of the hangar board, its ship cell, its craft popup and the new-ship popup.
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/device_boards/Popup_InfoDevices.h"
#include "game/hangar/hangar_board/Board_PlayersView.h"
#include "game/hangar/models/ShipModel.h"
#include "game/hangar/popups/Popup_DroneCraft.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/hangar/scene/CraftPopupParts.h"
#include "game/hangar/scene/HangarTemplates.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/records/packs/PackTrialCheck.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using engine::Vector2;
using namespace HangarParts;

namespace {

constexpr Vector2 kCellSize{1.5f, 1.5f};
constexpr Vector2 kActionButton{3.2f, 1.1f};
constexpr float kRankSize = 5.5f;  // the word and the letter of the ship's rank
// The ship grid is visible between these heights, a window of 6.2 units; rows beyond it are
// reached by scrolling.
constexpr float kGridTop = 6.8f, kGridBottom = 0.6f;
constexpr float kInfoTop = 3.6f, kInfoBottom = -1.9f;  // the rows of the device summary show between these
// Copied into each board as allRankColors. The position in the list is what counts, so a new
// colour belongs at the end or at its rank's place.
const std::vector<engine::Color> kRankColors = {{0.79f, 0.78f, 1},     {0.41f, 0.95f, 0.24f}, {0.09f, 0.82f, 1},
                                                {0.84f, 0.56f, 0.15f}, {0.8f, 0.42f, 1},      {1, 0.35f, 0.35f},
                                                {1, 0.85f, 0.2f}};

// Builds one grid cell in layers: frame at kOrder + 3, ship icon at + 4, the bar behind the status
// at + 5, texts and stars at + 6, full-size marks at + 7. The selection glow of the board uses + 2
// and so stays behind the frame. Badges and marks start hidden, and the references stored in the
// cell are used to show them.
void BuildShipCell(GameObject& root) {
  auto& cell = root.AddComponent<Cell>();
  root.SetLayer(kTouch);
  cell.cellRenderer = SceneParts::Sprite(root, "Frame_Ship_0", kCellSize, kOrder + 3);
  cell.mainRenderer = Picture(root, "Icon", "", {0, 0, -0.01f}, kCellSize * 0.75f, kOrder + 4);
  // Makes a hidden group with one label and hands both back through the reference parameters.
  // Showing a badge means activating the group, which also brings along anything else placed under
  // it.
  const auto badge = [&root](const char* name, Vector2 at, engine::Ref<GameObject>& parent,
                             engine::Ref<engine::TextLabel>& text) {
    GameObject& group = SceneParts::Child(name, root, {at.x, at.y, -0.02f});
    text = Label(group, "Text", {0, 0}, {1.2f, 0.35f}, 3.2f, kOrder + 6);
    group.SetActive(false);
    parent = group;
  };
  // "In use" across the ship flown; "Lv 12" in the top corner, clear of the rating stars at the bottom.
  badge("Status", {0, 0.15f}, cell.parentStatus, cell.textStatus);
  // Wider than the 1.2 a badge gets by default, yet still inside the 1.5 of the cell.
  cell.textStatus->SetRectSize({1.4f, 0.35f});
  SceneParts::Sprite(*cell.parentStatus, "Bar_Back", {1.35f, 0.4f}, kOrder + 5);  // the word reads over the ship
  badge("Lv", {0.2f, 0.55f}, cell.parentLv, cell.textLv);
  cell.textLv->SetRectSize({1.1f, 0.35f});
  BoardParts::LabelBefore(*cell.textLv, "txt_lv", 0.5f);
  badge("Trial", {0, -0.2f}, cell.parentTrial, cell.textTimeTrial);
  badge("StatusUnlock", {0, 0.2f}, cell.parentStatusUnlock, cell.textStatusUnlock);
  // Sits under the same group as the star price, so the two appear and disappear together.
  cell.textTimeStars = Label(*cell.parentStatusUnlock, "Time", {0, -0.3f}, {1.2f, 0.35f}, 3.2f, kOrder + 6);
  BoardParts::Text(*cell.parentStatusUnlock, "Unlock", "txt_unlock", {0, 0.38f}, 3.2f, {1.3f, 0.3f})
      .SetSortingOrder(kOrder + 6);  // what the star price is for
  // A mark covers the whole cell and is drawn above the texts and stars. It also lies slightly
  // nearer than the badges, at -0.03 against -0.02.
  const auto mark = [&root](const char* name, const char* sprite, engine::Ref<GameObject>& field) {
    GameObject& object = SceneParts::Child(name, root, {0, 0, -0.03f});
    SceneParts::Sprite(object, sprite, kCellSize, kOrder + 7);
    object.SetActive(false);
    field = object;
  };
  mark("Locked", "Cell_Locked", cell.locked);
  mark("Cover", "Cell_Cover", cell.cover);
  mark("Offer", "Cell_Offer", cell.offer);
  GameObject& stars = SceneParts::Child("Stars", root, {0, -0.55f, -0.02f});
  // At this scale a star is 1.28 * 0.18 = 0.23 wide and the stars are 1.4 * 0.18 = 0.25 apart, so
  // the row of five takes about 1.24 of the cell's 1.5.
  stars.transform().SetLocalScale({0.18f, 0.18f, 1});  // the cell draws its stars 1.28 units large
  for (int i = 0; i < 5; ++i)
    cell.allStars.push_back(Picture(stars, "Star" + std::to_string(i), "Star_Normal",
                                    {-2.8f + 1.4f * static_cast<float>(i), 0, 0}, {1.28f, 1.28f}, kOrder + 6));
  cell.parentStars = stars;
  // The order is part of the contract with the cell: entry 0 is the normal star and entry 1 the
  // legend star.
  cell.allStarSprites = {engine::Sprite::Named("Star_Normal"), engine::Sprite::Named("Star_Legend")};
  root.AddComponent<engine::BoxCollider2D>().SetSize(kCellSize);
  auto& button = root.AddComponent<ButtonEvents>();
  button.btnStatic = false;  // a drag of the grid is no tap
  // The template knows no board, so the board is looked up among the parents at the moment of the
  // tap. A cell that stands outside a board simply ignores the tap.
  button.eventClick.AddListener(cell, [&cell] {
    if (auto* board = cell.gameObject().GetComponentInParent<Board_PlayersView>(true)) board->OnPressedButtonCell(cell);
  });
  KeepSizes(root);
  // Cells live in the scrolling grid, so their parts must be masked to its window. The two cells
  // of the slot popup do not scroll and are built without this.
  MaskedInside(root);
}

// Makes a button of the common action size that calls a member function of the board. The member
// pointer is captured by value and the board by reference, so the board has to outlive the button;
// both belong to the same object tree.
ButtonEvents& Action(GameObject& parent, const char* name, const char* key, Vector2 at, Board_PlayersView& board,
                     void (Board_PlayersView::*press)()) {
  return BoardParts::Button(
      parent, name, key, at, kTouch, board, [&board, press] { (board.*press)(); }, kActionButton);
}

// Takes the shared craft popup and adds the buttons that act on the ship board. The popup fills in
// its own texts, while the presses go to the board, which knows the selected ship.
void BuildCraftPopup(GameObject& root, Board_PlayersView& board) {
  Popup_DroneCraft& popup = CraftPopup(root, "Frame_Ship_0");
  GameObject& object = popup.gameObject();
  // The caption is left empty because the popup writes the price or the maximum-rank text into it.
  ButtonEvents& craft = BoardParts::Button(
      object, "Btn_Craft", "", kCraftAt, kTouch, board, [&board] { board.OnPressedButtonCraft(); }, kCraftButtonSize);
  // Kept so that the popup can grey the button when cards or gems are lacking.
  popup.btnCraftRenderer = *craft.gameObject().GetComponent<engine::SpriteRenderer>();
  // Button places its caption in a child named Text. This lookup, like the others below, depends
  // on that name.
  popup.textLabelCraft = *craft.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
  BoardParts::Button(
      object, "Btn_GetMoreCards", "txt_getmorecards", kMoreCardsAt, kTouch, board,
      [&board] { board.OnPressedButtonGetMoreCards(); }, kCraftButtonSize);
  BoardParts::Button(
      object, "Btn_Exit", "txt_close", kCraftExitAt, kTouch, board, [&board] { board.OnPressedButtonExitCraftPopup(); },
      kCraftExitSize);
  InFront(object);
  board.popupCraftScript = popup;
  auto& shake = object.AddComponent<engine::anim::Animator>();  // "NoCards" shakes the card count
  shake.SetController("Anim/Hangar/CraftPopup");
  board.craftAnim = shake;
}

// The rank abilities, the skin buttons and the fold cover over the detail panel, drawn over the
// ship's model (and under the board's popups).
void BuildAbilities(GameObject& root, Board_PlayersView& board) {
  // Based on the ship model's own order, so the panel stays above the model if that order is ever
  // raised.
  constexpr int kTipOrder = kOrder + ShipModel::kModelOrder + 2;
  GameObject& cover = SceneParts::Child("TipCover", root, {0, -3.3f, -1});
  SceneParts::Sprite(cover, "Panel_Notice", {10.4f, 5.4f}, kTipOrder).SetDrawMode(engine::SpriteDrawMode::Sliced);
  board.tipCover = cover;
  board.textAbiName = Label(cover, "AbiName", {0, 2.1f}, {9.6f, 0.6f}, 4.5f, kTipOrder + 2);
  board.textAbiInfo = Label(cover, "AbiInfo", {0, 1.2f}, {9.6f, 1.0f}, 4.0f, kTipOrder + 2);
  // The ability buttons and their highlight share this parent, so the highlight can be placed with
  // the same local coordinates as a button.
  GameObject& abilities = SceneParts::Child("Abilities", cover, {0, -0.1f, -0.1f});
  // Buttons stand at x -3.6, -1.8, 0, 1.8 and so on; with a width of 1.6 that leaves a gap of 0.2.
  for (int i = 0; i < Board_PlayersView::kAbilities; ++i) {
    // The index is captured by value, since each button has to keep its own number after the loop
    // has moved on.
    ButtonEvents& button =
        BoardParts::Button(abilities, "Btn_Ability" + std::to_string(i), "", {-3.6f + 1.8f * static_cast<float>(i), 0},
                           kTouch, board, [&board, i] { board.OnPressedButtonAbility(i); }, {1.6f, 0.8f});
    GameObject& text = button.gameObject().transform().Find("Text")->gameObject();
    auto* label = text.GetComponent<engine::TextLabel>();
    // Abilities begin at rank A, which is entry 2 of the rank names: ability 0 shows A and ability
    // 2 shows SS.
    label->SetText(Player_Get_Datas::listRankStrings[static_cast<std::size_t>(i + 2)]);
    // Captions and borders are pushed in step, so the same index reaches both parts of one
    // ability.
    board.allTextBtnRankLabels.push_back(*label);
    board.allBorderBtnRankLabels.push_back(*button.gameObject().GetComponent<engine::SpriteRenderer>());
  }
  board.parentAbilities = abilities.transform();
  GameObject& fx = SceneParts::Child("FxAbiSelected", abilities, {0, 0, -0.1f});
  // A little larger than the 1.6 by 0.8 button, which leaves a rim of 0.05 visible on each side.
  SceneParts::Sprite(fx, "Fx_Selected", {1.7f, 0.9f}, kTipOrder + 5);
  board.fxAbiSelected = fx;
  // No fixed caption, because the board changes it, for example when the skin is already in use.
  ButtonEvents& skin =
      Action(cover, "Btn_UseSkin", "", {-1.8f, -1.6f}, board, &Board_PlayersView::OnPressedButtonUseSkin);
  board.btnUseSkin = skin.gameObject();
  board.btnUseSkinRend = *skin.gameObject().GetComponent<engine::SpriteRenderer>();
  board.textUseSkin = *skin.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
  Action(cover, "Btn_BuySkin", "txt_buy_skin", {1.8f, -1.6f}, board, &Board_PlayersView::OnPressedButtonBuySkin);
  // A touch player folds the panel away here as well as on Info, right of the skin buttons.
  BoardParts::Button(cover, "Btn_Exit", "txt_close", {4.35f, -1.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonTip(); }, {1.3f, 0.8f});
  // The order is passed explicitly because this panel is drawn relative to the ship's model,
  // whereas the board's popups rely on the default.
  InFront(cover, kTipOrder + 2);
  // Starts folded; the info button unfolds it and the Back key folds it again before the board is
  // left.
  cover.SetActive(false);
  constexpr Vector2 kTipAt{4.1f, -6.9f}, kTipSize{1.3f, 0.9f};  // wide enough for its caption
  GameObject& tipFx = SceneParts::Child("TipFx", root, {kTipAt.x, kTipAt.y, -0.1f});
  // 1.2 times the button at the same place, 1.56 by 1.08, so the effect shows around its edges.
  SceneParts::Sprite(tipFx, "Fx_Tip", kTipSize * 1.2f, kOrder + 4);
  board.tipFx = tipFx;
  ButtonEvents& tip = BoardParts::Button(
      root, "Btn_Tip", "txt_info", kTipAt, kTouch, board, [&board] { board.OnPressedButtonTip(); }, kTipSize);
  // This is the sprite of the info button itself, not a separate arrow object.
  board.arrowRenderer = *tip.gameObject().GetComponent<engine::SpriteRenderer>();
}

// Builds the details of the selected ship: rank, name, avatar, level, attack, stars, cards and
// description. Pictures and texts that depend on the ship are left empty here and are filled in
// when a ship is selected.
void BuildPanel(GameObject& root, Board_PlayersView& board) {
  board.textPlayerRank = Label(root, "Rank", {-3.9f, -0.1f}, {2.4f, 0.9f}, kRankSize);
  BoardParts::LabelBefore(*board.textPlayerRank, "txt_rank", 1.2f).SetFontSize(4);  // "Rank A"
  board.textPlayerName = Label(root, "Name", {0.45f, -0.1f}, {5.4f, 0.8f}, BoardParts::kTitleSize);
  board.avatarPlayer = Picture(root, "Avatar", "", {4.4f, -0.1f, 0}, {0.9f, 0.9f});
  // A second picture over the avatar, made fully transparent so that it does not show at first. No
  // board field holds it, so it is reachable only as a child of the avatar.
  Picture(board.avatarPlayer->gameObject(), "Copy", "", {0, 0, -0.01f}, {0.9f, 0.9f}).SetColor({1, 1, 1, 0});
  board.lightInfo = Picture(root, "LightInfo", "Fx_Light", {4.4f, -0.1f, -0.02f}, {1.3f, 1.3f}, kOrder + 5);
  // Alpha 0 is the resting state. Each selection raises it to 1 and lets it fall back, which makes
  // the avatar flash.
  board.lightInfo->SetColor({1, 1, 1, 0});
  board.playerPosition = SceneParts::Child("PlayerPosition", root, {-3, -1.7f, -0.2f}).transform();
  board.textPlayerLv = Label(root, "Lv", {1.6f, -0.9f}, {4.4f, 0.6f});
  board.textPlayerPower = Label(root, "Power", {1.6f, -1.5f}, {4.4f, 0.6f});
  GameObject& stars = SceneParts::Child("Stars", root, {1.6f, -2.1f, 0});
  // Same star layout as in the grid cells at a larger scale: each star is 0.45 wide, 0.49 apart,
  // and the row about 2.4 in total.
  stars.transform().SetLocalScale({0.35f, 0.35f, 1});
  for (int i = 0; i < 5; ++i)
    board.allStars.push_back(Picture(stars, "Star" + std::to_string(i), "Star_Normal",
                                     {-2.8f + 1.4f * static_cast<float>(i), 0, 0}, {1.28f, 1.28f}));
  // Normal and legend stars each come with their border version right after them, so entries 0 and
  // 1 form one pair and 2 and 3 the other.
  board.starSprites = {engine::Sprite::Named("Star_Normal"), engine::Sprite::Named("Star_Border"),
                       engine::Sprite::Named("Star_Legend"), engine::Sprite::Named("Star_LegendBorder")};
  // Background and fill have the same 3.1 by 0.36 size, so an unshortened fill covers the
  // background exactly. The fill and the count are drawn in front, in that order.
  Picture(root, "CardBack", "Bar_Back", {1.6f, -2.7f, 0}, {3.1f, 0.36f});
  board.cardProgressRenderer =
      Picture(root, "CardProgress", "Bar_Fill", {1.6f, -2.7f, -0.01f}, {3.1f, 0.36f}, kOrder + 4);
  board.textCardProgress = Label(root, "CardText", {1.6f, -2.7f}, {3.1f, 0.4f}, 3.5f, kOrder + 5);
  // The bar counts the cards toward the next rank; its word goes with the count (an offer takes the bar's place).
  BoardParts::Text(board.textCardProgress->gameObject(), "Label", "txt_cards", {-2.45f, 0}, 3.5f, {1.5f, 0.4f})
      .SetAlignment(engine::TextAlignment::Right);
  // Occupies the same spot as the card bar and is drawn in front of it, so it stays hidden until
  // an offer replaces the bar.
  GameObject& offer = SceneParts::Child("Offer", root, {1.6f, -2.7f, -0.02f});
  Label(offer, "Text", {0, 0}, {3.1f, 0.4f}, 3.5f, kOrder + 6).SetText("OFFER");
  offer.SetActive(false);
  board.textOffer = offer;
  board.textPlayerDesc = Label(root, "Desc", {0, -3.4f}, {9.8f, 0.8f}, 3.8f);
  board.allRankColors = kRankColors;
}

// Several buttons share a place on purpose, so the board has to show only one of each set: coin
// upgrade or rank-up on the left, gem upgrade or trial in the middle, and buy, beginner pack or
// battle pass on the right. When adding a button, check which others already use its position.
void BuildActions(GameObject& root, Board_PlayersView& board) {
  GameObject& actions = SceneParts::Child("Actions", root, {0, -2.6f, 0});
  // Two rows of action buttons, apart enough that no two read as one.
  constexpr float kTop = -1.75f, kBottom = -3.05f;
  // Fetches the caption of a button as a reference the board can store, for the buttons whose text
  // carries a price or another changing value.
  const auto label = [](ButtonEvents& button) {
    return engine::Ref<engine::TextLabel>(
        *button.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>());
  };
  ButtonEvents& coins =
      Action(actions, "Btn_UpByCoins", "", {-3.5f, kTop}, board, &Board_PlayersView::OnPressedButtonUpByCoins);
  board.btnUpgradeByCoins = coins.gameObject();
  board.textUpgradeCostCoins = label(coins);
  ButtonEvents& gems =
      Action(actions, "Btn_UpByGems", "", {0, kTop}, board, &Board_PlayersView::OnPressedButtonUpByGems);
  board.btnUpgradeByGems = gems.gameObject();
  board.textUpgradeCostGems = label(gems);
  // Opens the craft popup and does not rank up by itself; the rank-up is done by the craft button
  // inside that popup.
  board.btnCraft = Action(actions, "Btn_Craft", "txt_rankup", {-3.5f, kTop}, board,
                          &Board_PlayersView::OnPressedButtonOpenCraftPopup)
                       .gameObject();
  ButtonEvents& tryShip =
      Action(actions, "Btn_Try", "", {0, kTop}, board, &Board_PlayersView::OnPressedButtonTryPlayer);
  board.btnTry = tryShip.gameObject();
  board.textToTry = label(tryShip);
  ButtonEvents& buy = Action(actions, "Btn_BuyNow", "", {3.5f, kTop}, board, &Board_PlayersView::OnPressedButtonBuyNow);
  board.btnBuyNow = buy.gameObject();
  board.textBuyNow = label(buy);
  ButtonEvents& stars = Action(actions, "Btn_UnlockByStars", "", {-3.5f, kBottom}, board,
                               &Board_PlayersView::OnPressedButtonUnlockByStars);
  board.btnUnlockByStars = stars.gameObject();
  board.textUnlockByStars = label(stars);
  // A child of the star button, so it hides with it. At 0.7 below the centre it sits under the
  // button's lower edge, which is at 0.55.
  board.textTimeStars = Label(stars.gameObject(), "Time", {0, -0.7f}, {3, 0.4f}, 3.5f);
  // The pooled pointer attaches itself to this button while the selected ship is in neither slot.
  board.btnSwitch =
      Action(actions, "Btn_Switch", "txt_select", {0, kBottom}, board, &Board_PlayersView::OnPressedButtonSwitch)
          .gameObject();
  // Has the same handler as the rank-up button but its own place, so it does not give way to the
  // coin upgrade.
  ButtonEvents& craft = Action(actions, "Btn_OpenCraft", "txt_evolution", {3.5f, kBottom}, board,
                               &Board_PlayersView::OnPressedButtonOpenCraftPopup);
  board.btnOpenCraftRenderer = *craft.gameObject().GetComponent<engine::SpriteRenderer>();
  board.btnBeginner = Action(actions, "Btn_Beginner", "txt_beginner", {3.5f, kTop}, board,
                             &Board_PlayersView::OnPressedButtonBeginnerOffer)
                          .gameObject();
  board.btnGoBattlePass = Action(actions, "Btn_GoBattlePass", "txt_battlepass", {3.5f, kTop}, board,
                                 &Board_PlayersView::OnPressedButtonGoBattlePass)
                              .gameObject();
  // A plain label that shares the place of the battle pass button.
  board.textShipBattlePass = Label(actions, "ShipBattlePass", {3.5f, kTop}, {3.2f, 0.8f}, 3.5f);
  // These begin hidden because they apply to particular ships only. The loop copies the
  // references, not the objects, so it acts on the real buttons.
  for (const auto& hidden : {board.btnUnlockByStars, board.btnBeginner, board.btnGoBattlePass})
    hidden->SetActive(false);
  // "Pop" draws the eye to the ways of unlocking a ship.
  for (const auto& unlock : {board.btnBuyNow, board.btnTry, board.btnUnlockByStars})
    unlock->AddComponent<engine::anim::Animator>().SetController("Anim/Hangar/UnlockButton");
}

// The popup for choosing which of the two slots a ship goes into. Its cells only show a frame and
// an icon: they get no collider or button, so the taps are taken by the buttons below them.
void BuildSlotPopup(GameObject& root, Board_PlayersView& board) {
  GameObject& popup = PopupPanel(root, "Popup_Player", "txt_choose_slot", {8.4f, 6});
  for (int slot = 0; slot < 2; ++slot) {
    // Slot 0 lands at x -2 and slot 1 at x 2; the button below uses the same formula to stay
    // aligned.
    GameObject& object =
        SceneParts::Child("Slot" + std::to_string(slot), popup, {-2 + 4 * static_cast<float>(slot), 0.3f, -0.1f});
    auto& cell = object.AddComponent<Cell>();
    cell.cellRenderer = SceneParts::Sprite(object, "Frame_Ship_0", kCellSize, kPopupOrder + 2);
    cell.mainRenderer = Picture(object, "Icon", "", {0, 0, -0.01f}, kCellSize * 0.75f, kPopupOrder + 3);
    // The position in this list is the slot number, as is the number captured by the matching
    // button.
    board.cellInPopup.push_back(cell);
    BoardParts::Button(popup, "Btn_Slot" + std::to_string(slot), "txt_slot_" + std::to_string(slot),
                       {-2 + 4 * static_cast<float>(slot), -1.6f}, kTouch, board,
                       [&board, slot] { board.OnPressedButtonSlotSelect(slot); });
  }
  BoardParts::Button(popup, "Btn_Exit", "txt_close", {3.3f, -0.2f}, kTouch, board,
                     [&board] { board.OnPressedButtonExitPopupSelect(); }, {1.4f, 0.8f});
  InFront(popup);
  board.popupPlayer = popup;
}

// One row of the device summary, with the stat's name above its value. The two labels are 0.4 high
// and centred at 0.2 and -0.2, so they meet without overlapping. The row is masked because it
// scrolls inside the popup.
void BuildStatRow(GameObject& root) {
  auto& row = root.AddComponent<DeviceStats>();
  row.statIcon = Picture(root, "Icon", "", {-3.2f, 0, -0.01f}, {0.5f, 0.5f}, kPopupOrder + 3);
  row.textStatHeader = Label(root, "Header", {0, 0.2f}, {5.6f, 0.4f}, 3.5f, kPopupOrder + 3);
  row.textStatDetail = Label(root, "Detail", {0, -0.2f}, {5.6f, 0.4f}, 3.5f, kPopupOrder + 3);
  KeepSizes(root);
  MaskedInside(root);
}

// Builds the device summary around a scroll list 3.6 + 1.9 = 5.5 units high. The popup gets the
// bounds, the content box and the view port's scroll script, and from these it sizes the content
// to the number of rows.
void BuildInfoDevices(GameObject& root, Board_PlayersView& board) {
  GameObject& object = PopupPanel(root, "Popup_InfoDevices", "txt_deviceinfo", {8.4f, 10});
  auto& popup = object.AddComponent<Popup_InfoDevices>();
  const ScrollParts list = ScrollList(object, "Scroll", kInfoTop, kInfoBottom);
  popup.scrollView = list.area.scrollView;
  popup.boxBound = list.area.boxBound;
  popup.boxContent = *list.content;
  // Rows hang from this point, which is at the upper edge of the visible area. Its parent is the
  // view port, so the rows move when the list is scrolled.
  popup.parentStats = SceneParts::Child("Stats", *list.viewPort, {0, kInfoTop, -0.1f}).transform();
  // Only the path is stored here, so the row template must be registered under the same constant.
  popup.rowTemplate = HangarTemplates::kStatRow;
  popup.statSprites = StatSprites();
  // Clear of the board's buttons, which would take the tap first.
  BoardParts::Button(object, "Btn_Exit", "txt_close", {3.2f, -2.6f}, kTouch, popup,
                     [&popup] { popup.OnPressedButtonExit(); }, {1.4f, 0.8f});
  InFront(object);
  board.popupInfoDevices = popup;
}

// Assembles the whole board. The board component comes first because the helpers store their parts
// in it and bind their buttons to it. The result is left inactive, and whoever instantiates it
// calls OpenBoard.
void BuildShipBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_PlayersView>();
  BoardParts::Panel(root, {10.4f, 15.6f});
  BoardParts::Button(root, "Btn_Back", "txt_back", {-4, 7.3f}, kTouch, board, [&board] { board.OnPressedButtonBack(); },
                     {1.8f, 0.8f});
  BoardParts::Text(root, "Title", "txt_hangar", {0, 7.3f}, BoardParts::kTitleSize, {4, 0.8f});
  // Also fills board.scroll, which later positions the grid and limits the taps to visible cells.
  GridLayoutManager& grid = GridOf(root, kGridTop, kGridBottom, kCellSize, board.scroll);
  board.gridLayoutScript = grid;
  board.parentCells = grid.transform();
  board.cellTemplate = HangarTemplates::kShipCell;
  // Frame n + 1 belongs to rank n, so rank 3 uses Frame_Ship_3 + 1, which is entry 4. Entry 0 is
  // the frame a new cell starts with.
  for (int rank = 0; rank <= 7; ++rank)
    board.listCellSprites.push_back(engine::Sprite::Named("Frame_Ship_" + std::to_string(rank)));
  // The glow behind the selected cell scrolls with the cells.
  GameObject& selected = SceneParts::Child("CellSelected", grid.transform().parent()->gameObject(), {-99, -99, -0.1f});
  // 1.5 * 1.14 = 1.71, so about 0.1 of the glow shows on each side of the cell.
  SceneParts::Sprite(selected, "Frame_Selected", kCellSize * 1.14f, kOrder + 2);
  MaskedInside(selected);
  board.cellSelected = selected;
  BuildPanel(root, board);
  BuildActions(root, board);
  GameObject& panel = SceneParts::Child("PanelMain", root, {0, 0, 0});
  board.panelMain = panel.transform();
  // The two resting places of the panel differ by 0.3; it moves between them as the abilities fold
  // and unfold.
  board.panelTopPosition = {0, 0, 0};      // folded
  board.panelBotPosition = {0, -0.3f, 0};  // moved down under the shown rank abilities
  // The slot cells and their light covers are collected in the same order, so one index serves
  // both lists. The covers hide a slot while its content changes.
  board.listCellDevices = SlotRow(
      panel, "DeviceSlots", {-1.6f, -6.9f}, 1.45f, board, [&board](int slot) { board.OnPressedButtonDeviceSlot(slot); },
      kOrder + 3, &board.allSlotLightCoverRenderers);
  FillArt(board.art);
  board.cellSpriteLocked = engine::Sprite::Named("Cell_Device_Locked");
  // Between the device slots and the fold button, its caption shrunk to its width.
  BoardParts::Button(panel, "Btn_DeviceInfo", "txt_deviceinfo", {2.3f, -6.9f}, kTouch, board,
                     [&board] { board.OnPressedButtonDeviceInfo(); }, {2, 0.9f});
  BuildAbilities(root, board);
  BuildSlotPopup(root, board);
  BuildCraftPopup(root, board);
  BuildInfoDevices(root, board);
  // Its close button runs the board's Back handler, the same one as the back button at the top.
  GameObject& soon = PopupPanel(root, "Popup_CommingSoon", "txt_commingsoon", {7, 3});
  BoardParts::Button(soon, "Btn_Exit", "txt_close", {0, -0.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonBack(); });
  InFront(soon);
  board.popupCommingSoon = soon;
  PackTrialCheck::Place(root, 1, nullptr);  // each opening offers a ship whose trial has ended
  KeepSizes(root);
  root.SetActive(false);
}

// Builds the announcement for a newly gained ship. It lies above the board and its other popups,
// both nearer in depth and ten steps higher in drawing order.
void BuildNewPlayer(GameObject& root) {
  auto& popup = root.AddComponent<Popup_NewPlayer>();
  root.transform().SetLocalPosition({0, 0, -8});
  BoardParts::Panel(root, {9, 10}, "Panel_Notice").SetSortingOrder(kPopupOrder + 10);
  constexpr int kFront = kPopupOrder + 12;
  popup.textHeader = Label(root, "Header", {0, 4.2f}, {8, 0.9f}, BoardParts::kTitleSize, kFront);
  popup.textInfo = Label(root, "Info", {0, 3.3f}, {8, 0.7f}, 4.5f, kFront);
  popup.cell = Picture(root, "Cell", "", {-3, 1.8f, -0.01f}, {1.6f, 1.6f}, kFront);
  // The icon and the avatar are one step in front of the cell frame, which is drawn at kFront.
  popup.icons.push_back(Picture(root, "Icon", "", {-3, 1.8f, -0.02f}, {1.2f, 1.2f}, kFront + 1));
  popup.avatar = Picture(root, "Avatar", "", {3, 1.8f, -0.02f}, {1.2f, 1.2f}, kFront + 1);
  // Empty in the template; the popup puts the model of the announced ship here.
  popup.parentObjects = SceneParts::Child("Model", root, {0, 0.2f, -0.1f}).transform();
  // The raise is added to the model's own order: kModelOrder + (kFront + 4 - kModelOrder) gives
  // kFront + 4, independent of the value of kModelOrder.
  popup.modelOrderRaise =
      kFront + 4 - ShipModel::kModelOrder;  // in front of the popup, as the board's model is in front of the board
  popup.textName = Label(root, "Name", {0, -1.5f}, {8, 0.8f}, BoardParts::kTitleSize, kFront);
  // The button is then placed again at the same x and y but with z -0.1, which brings it in front
  // of the panel.
  BoardParts::Button(root, "Btn_Exit", "txt_ok", {0, -2.6f}, kTouch, popup, [&popup] { popup.OnPressedButtonExit(); })
      .gameObject()
      .transform()
      .SetLocalPosition({0, -2.6f, -0.1f});
  InFront(root, kFront);
  KeepSizes(root);
  root.SetActive(false);
}

}  // namespace

namespace HangarTemplates {

// Links paths to build functions. The board refers to its cells and stat rows by path alone, so
// the constants used here must be the ones stored in cellTemplate and rowTemplate.
void RegisterShipBoard() {
  engine::Resources::RegisterTemplate(kShipCell, BuildShipCell);
  engine::Resources::RegisterTemplate(kStatRow, BuildStatRow);
  engine::Resources::RegisterTemplate("Boards/Board_Players", BuildShipBoard);
  engine::Resources::RegisterTemplate(Popup_NewPlayer::kTemplate, BuildNewPlayer);
}

}  // namespace HangarTemplates
