// The winner-benefits board's template: the event's dates, the chosen benefit's cell under its
// cover, the clock's time left, the three clock offers with their time, stock and wait labels,
// the choice and premium buttons, the benefit choice popup (five benefit slots, the marker, the
// info text, the multiplier offer) and Back.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/events/scene/PassTemplateParts.h"
#include "game/events/scene/PassTemplates.h"
#include "game/events/winner_board/Board_WinnerBenefitsView.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;
using PassTemplateParts::Button;
using PassTemplateParts::kHeaderOrder;
using PassTemplateParts::kOrder;
using PassTemplateParts::kPopupOrder;
using PassTemplateParts::Label;

namespace {

// At 2.6 wide against a column step of 2.9, neighbouring offer buttons keep a gap of 0.3.
const engine::Vector2 kOfferButton{2.6f, 1};

// One index runs through the captions, the presses and the label arrays: column 0 is the video
// offer, 1 the gem offer, 2 the store pack. The view reads the same arrays by offer, so moving a
// column means moving its entry in each of them.
void Offers(GameObject& root, Board_WinnerBenefitsView& board) {
  GameObject& offers = SceneParts::Child("Offers", root, {0, -2.4f, 0});
  const char* captions[] = {"txt_free", "txt_buy", "txt_buy"};
  // The presses hold the board by reference, which works because the board component sits on the
  // root these buttons are built under.
  const std::function<void()> presses[] = {[&board] { board.OnPressedButtonBuyTimeCoinsWithVideo(); },
                                           [&board] { board.OnPressedButtonBuyTimeCoinsWithGems(); },
                                           [&board] { board.OnPressedButtonBuyTimeCoinsWithIAP(); }};
  for (std::size_t offer = 0; offer < 3; ++offer) {
    // Columns stand at x = -2.9, 0 and 2.9.
    const float x = -2.9f + 2.9f * static_cast<float>(offer);
    // Left empty here; OpenBoard writes the offer's length of time into it.
    board.allTextTimeValuesOfCoins[offer] =
        Label(offers, "Time" + std::to_string(offer), "", {x, 1}, BoardParts::kTextSize, {2.6f, 0.6f}, kOrder + 2);
    Button(offers, "Btn_Offer" + std::to_string(offer), captions[offer], {x, 0}, board, presses[offer], kOfferButton,
           kOrder + 1);
    engine::TextLabel& stock =
        Label(offers, "Stock" + std::to_string(offer), "", {x, -0.9f}, 3, {2.8f, 0.6f}, kOrder + 2);
    // The free offer's stock label has a field of its own, so allTextStockOfCoins[0] stays unset.
    // ShowOffers matches this: it writes textFreeStocks itself and sends just the gem and pack
    // offers through ShowStampedOffer.
    if (offer == 0) board.textFreeStocks = stock;
    else board.allTextStockOfCoins[offer] = stock;
  }
  // The wait labels stand below columns 1 and 2. The video offer gets none, as the view shows no
  // wait for it.
  board.textTimeNextChanceGems = Label(offers, "NextGems", "", {0, -1.5f}, 3, {2.8f, 0.5f}, kOrder + 2);
  board.textTimeNextChanceIAP = Label(offers, "NextIAP", "", {2.9f, -1.5f}, 3, {2.8f, 0.5f}, kOrder + 2);
}

// Builds the popup under the board's root and wires its fields before hiding it, so that the press
// that first shows it finds its labels, cells and marker in place.
void ChoicePopup(GameObject& root, Board_WinnerBenefitsView& board) {
  GameObject& object = SceneParts::Child("Popup_SelectBenefits", root, {0, 0, -3});
  auto& popup = object.AddComponent<Popup_SelectBenefits>();
  BoardParts::ModalDim(object, kPopupOrder, CampaignParts::kTouch);
  BoardParts::Panel(object, {8.8f, 9}, "Panel_Notice").SetSortingOrder(kPopupOrder);
  Label(object, "Header", "txt_select_benefit", {0, 3.6f}, BoardParts::kTitleSize, {8, 1}, kPopupOrder + 2);
  popup.textGems = Label(object, "Gems", "", {2.8f, 2.8f}, BoardParts::kTextSize, {2.4f, 0.6f}, kPopupOrder + 2);
  popup.objectSelect =
      PassTemplateParts::Marked(object, "Select", "Fx_Glow", {0, 1.4f, -0.01f}, {1.8f, 1.8f}, kPopupOrder + 1);
  for (std::size_t slot = 0; slot < popup.parentSlots.size(); ++slot) {
    // Five slots centred on the popup: x = -3.4, -1.7, 0, 1.7 and 3.4.
    const engine::Vector2 at{-3.4f + 1.7f * static_cast<float>(slot), 1.4f};
    // The slot number is captured by value, since the loop variable has moved on by the time a
    // press arrives; the popup is captured by reference.
    ButtonEvents& button = Button(
        object, "Btn_Slot" + std::to_string(slot), "", at, popup,
        [&popup, slot] { popup.OnPressedButtonSlot(static_cast<int>(slot)); }, {1.5f, 1.5f}, kPopupOrder + 1);
    popup.parentSlots[slot] =
        BoardParts::RewardCell(button.gameObject(), "Box_Rewards", {0, 0, -0.05f}, kPopupOrder + 2);
  }
  popup.textInfo = Label(object, "Info", "", {0, -0.2f}, BoardParts::kTextSize, {8, 1.2f}, kPopupOrder + 2);
  popup.textBenCoins = Label(object, "BenCoins", "", {-2.6f, -1.2f}, 3, {2, 0.5f}, kPopupOrder + 2);
  popup.textDroneExp = Label(object, "DroneExp", "", {2.6f, -1.2f}, 3, {2, 0.5f}, kPopupOrder + 2);
  // The caption stays empty because the button's text is the price label below, which the popup
  // composes from its own mul and price.
  ButtonEvents& x10 = Button(
      object, "Btn_BuyX10", "", {0, -2.2f}, popup, [&popup] { popup.OnPressedButtonBuyX10(); }, {4, 0.9f},
      kPopupOrder + 1);
  // Keeping the whole button object lets the popup hide the offer and its price label together.
  popup.objectX10 = x10.gameObject();
  popup.textPriceX10 =
      Label(x10.gameObject(), "Price", "", {0, 0}, BoardParts::kTextSize, {3.8f, 0.7f}, kPopupOrder + 4);
  // The notice shares the multiplier button's place and is drawn above it: orders 6 and 7 against
  // 4 for the price label.
  popup.popupNoGems =
      PassTemplateParts::Marked(object, "NoGems", "Panel_Notice", {0, -2.2f, -0.3f}, {4.4f, 0.9f}, kPopupOrder + 6);
  Label(*popup.popupNoGems, "Text", "txt_notenoughgems", {0, 0}, 3, {4, 0.7f}, kPopupOrder + 7);
  Button(
      object, "Btn_Confirm", "txt_ok", {-1.9f, -3.6f}, popup, [&popup] { popup.OnPressedButtonConfirm(); },
      BoardParts::kButtonSize, kPopupOrder);
  Button(
      object, "Btn_Exit", "txt_close", {1.9f, -3.6f}, popup, [&popup] { popup.OnPressedButtonExit(); },
      BoardParts::kButtonSize, kPopupOrder);
  object.SetActive(false);
  // The board needs this reference to hide the popup on opening, to show it on a press and to let
  // Back close it first.
  board.popupSelectBenefits = popup;
}

// The board component is added first because the parts built after it either store themselves in
// its fields or call it from their presses.
void BuildWinnerBenefitsBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_WinnerBenefitsView>();
  BoardParts::Panel(root, {9.4f, 15});
  Label(root, "Title", "txt_winner_benefits", {0, 6.4f}, BoardParts::kTitleSize, {8.6f, 1}, kOrder + 2);
  board.textTimeEvent = Label(root, "TimeEvent", "", {0, 5.4f}, 2.4f, {8.8f, 0.6f}, kOrder + 2);
  board.boxCoins = BoardParts::RewardCell(root, "BoxCoins", {0, 3.4f, -0.01f}, kOrder + 1);
  // Cover and cell share x and y, and the cover has the higher draw order. SelectBennefit switches
  // the cover, so the cell shows through once a benefit is chosen.
  board.cover = PassTemplateParts::Marked(root, "Cover", "Icon_Question", {0, 3.4f, -0.2f}, {1.5f, 1.5f}, kOrder + 6);
  board.textBenefitDuration = Label(root, "Duration", "", {0, 1.8f}, BoardParts::kTextSize, {6, 0.7f}, kOrder + 2);
  Button(
      root, "Btn_SelectBenefits", "txt_select_benefit", {0, 0.6f}, board,
      [&board] { board.OnPressedButtonSelectBenefits(); }, {4, 1}, kOrder + 1);
  Offers(root, board);
  Button(
      root, "Btn_Premium", "txt_premium", {0, -5.4f}, board, [&board] { board.OnPressedButtonOpenPremium(); }, {4, 1},
      kOrder + 1);
  PassTemplateParts::Footer(root, board, [&board] { board.OnPressedButtonBack(); });
  ChoicePopup(root, board);
  // The finished board starts hidden; OpenBoard activates it.
  root.SetActive(false);
}

}  // namespace

// The path is the key under which the builder is found, so a change here has to be matched
// wherever the board is loaded by that path.
void RegisterWinnerBenefitsTemplate() {
  engine::Resources::RegisterTemplate("Boards/Board_WinnerBenefits", BuildWinnerBenefitsBoard);
}
