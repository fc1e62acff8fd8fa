// The exchange board's template: the header with the balance, the time left, the double or
// combo mark and the information button; the 20 exchange rows; the buy-more button and the
// combo; the exchange popup with its quantity slider, the buy-more popup with the three
// event-coin packs and the information popup; the footer and the reward cover.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/events/exchange_board/Board_EventSeasonPassView.h"
#include "game/events/scene/ExchangePopupParts.h"
#include "game/events/scene/PassTemplateParts.h"
#include "game/events/scene/PassTemplates.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using PassTemplateParts::kHeaderOrder;
using PassTemplateParts::kOrder;
using PassTemplateParts::kPopupOrder;
using PassTemplateParts::Button;
using PassTemplateParts::Label;

namespace {

constexpr float kRowStep = 0.55f;
constexpr float kSmallText = 3;

void Row(GameObject& list, Board_EventSeasonPassView& board, int row) {
  GameObject& object = SceneParts::Child("TabEventPass (" + std::to_string(row) + ")", list, {0, -kRowStep * static_cast<float>(row), 0});
  auto& tab = object.AddComponent<TabEventPass>();
  tab.row = row;
  tab.tabBorder = SceneParts::Sprite(object, row % 2 == 0 ? "Bg_Row_Even" : "Bg_Row_Odd", {9, kRowStep - 0.04f}, kOrder);
  tab.boxEventCoin = BoardParts::RewardCell(object, "BoxEventCoin", {-3.6f, 0, -0.01f}, kOrder + 1);
  tab.boxEventCoin->transform().SetLocalScale({0.3f, 0.3f, 1});
  tab.boxEventReward = BoardParts::RewardCell(object, "BoxEventReward", {-1.4f, 0, -0.01f}, kOrder + 1);
  tab.boxEventReward->transform().SetLocalScale({0.3f, 0.3f, 1});
  tab.textStock = Label(object, "Stock", "", {0.9f, 0}, kSmallText, {2.6f, 0.4f}, kOrder + 2);
  ButtonEvents& redeem = Button(object, "Btn_Redeem", "txt_exchange", {3.4f, 0}, board, [&tab] { tab.OnPressedButtonRedeem(); },
                                {1.8f, 0.5f}, kOrder + 1);
  tab.btnIcon = redeem.gameObject().GetComponent<engine::SpriteRenderer>();
}

void Header(GameObject& root, Board_EventSeasonPassView& board) {
  GameObject& header = SceneParts::Child("Header", root, {0, 7.1f, -0.5f});
  SceneParts::Sprite(header, "Panel_Header", {9.4f, 3}, kHeaderOrder);
  Label(header, "Title", "txt_event_exchange", {0, 0.9f}, BoardParts::kTitleSize, {8.6f, 0.9f}, kHeaderOrder + 1);
  board.textCoinEvent = Label(header, "CoinEvent", "", {-3, 0}, BoardParts::kTextSize, {2.4f, 0.6f}, kHeaderOrder + 1);
  board.cointPoint = board.textCoinEvent->transform();
  PassTemplateParts::InfoButton(header, {-3.8f, 0.9f}, board, [&board] { board.OnPressedButtonInfo(); }, kHeaderOrder);
  board.textTimeEvent = Label(header, "TimeEvent", "", {1.2f, 0}, BoardParts::kTextSize, {6, 0.6f}, kHeaderOrder + 1);
  GameObject& mark = SceneParts::Child("ObjectDouble", header, {0, -0.8f, -0.01f});
  board.objectDouble = mark;
  board.textXEvent = Label(mark, "X", "", {-2.6f, 0}, BoardParts::kTextSize, {2, 0.6f}, kHeaderOrder + 2);
  board.textTimeDouble = Label(mark, "Time", "", {1, 0}, BoardParts::kTextSize, {4, 0.6f}, kHeaderOrder + 2);
  mark.SetActive(false);
}

void Offers(GameObject& root, Board_EventSeasonPassView& board) {
  GameObject& offers = SceneParts::Child("PanelIAP", root, {0, -6.45f, -0.5f});
  Button(offers, "Btn_BuyMore", "txt_buy_event_coins", {-1.9f, 0}, board, [&board] { board.OnPressedButtonBuyMoreEventCoins(); },
         {3.6f, 0.8f}, kHeaderOrder);
  board.buttonBuyCombo = Button(offers, "Btn_Combo", "txt_combo", {2.4f, 0}, board,
                                [&board] { board.OnPressedButtonBuy(Board_EventSeasonPassView::kComboSlot); }, {2.4f, 0.8f}, kHeaderOrder)
                             .gameObject();
}

// The buy-more popup: the three event-coin packs, each labelled with its coins.
void BuyMorePopup(GameObject& root, Board_EventSeasonPassView& board) {
  PassTemplateParts::NoticeButtons buttons{};
  auto& popup = PassTemplateParts::AddNotice<Popup_Notices>(root, "PopupBuyEventCoins", "txt_buy_event_coins",
                                                            "txt_buy_event_coins_info", true, &buttons);
  GameObject& object = popup.gameObject();
  buttons.exit->transform().SetLocalPosition({0, -2.4f, 0});
  for (int slot = 0; slot < 3; ++slot) {
    ButtonEvents& pack = Button(object, "Btn_Pack" + std::to_string(slot), "", {-2.6f + 2.6f * static_cast<float>(slot), -0.6f}, board,
                                [&board, slot] { board.OnPressedButtonBuy(slot); }, {2.4f, 1}, kPopupOrder);
    ExchangePopupParts::Caption(pack, "x" + std::to_string(Board_EventSeasonPassView::iapValues[static_cast<std::size_t>(slot)]), kPopupOrder + 3);
    board.allPackPoints[static_cast<std::size_t>(slot)] = pack.transform();
  }
  board.popupBuyEventCoins = popup;
}

void InfoPopup(GameObject& root, Board_EventSeasonPassView& board) {
  board.popupInfo = PassTemplateParts::AddNotice<Popup_Notices>(root, "PopupInfo", "txt_event_exchange", "txt_event_exchange_info", false);
}

void ExchangePopup(GameObject& root, Board_EventSeasonPassView& board) {
  GameObject& object = SceneParts::Child("Popup_Exchange", root, {0, 0, -3});
  board.popupExchange = ExchangePopupParts::Build(object, object.AddComponent<Popup_Exchange>());
}

void BuildEventSeasonPassBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_EventSeasonPassView>();
  BoardParts::Panel(root, {9.4f, 17.4f});
  Header(root, board);
  GameObject& list = SceneParts::Child("ParentTabs", root, {0, 5.1f, 0});
  board.parentTabs = list;
  for (int row = 0; row < Board_EventSeasonPass::kRows; ++row) Row(list, board, row);
  Offers(root, board);
  PassTemplateParts::FooterAndRewards(root, board);
  ExchangePopup(root, board);
  BuyMorePopup(root, board);
  InfoPopup(root, board);
  root.SetActive(false);
}

}  // namespace

void RegisterEventSeasonPassTemplate() {
  engine::Resources::RegisterTemplate("Boards/Board_EventSeasonPass", BuildEventSeasonPassBoard);
}
