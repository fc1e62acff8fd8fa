// The exchange board's template: the header with the balance, the time left, the double or
// combo mark and the information button; the 20 exchange rows in a drag view; the buy-more
// button and the combo's panel; the exchange popup with its quantity slider, the buy-more popup with the three
// event-coin packs and the information popup; the footer and the reward cover.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/events/exchange_board/Board_EventSeasonPassView.h"
#include "game/events/scene/ExchangePopupParts.h"
#include "game/events/scene/PassTemplateParts.h"
#include "game/events/scene/PassTemplates.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/layout/Align.h"
#include "game/ui/screen/UIObjectAnchors.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using PassTemplateParts::Button;
using PassTemplateParts::kHeaderOrder;
using PassTemplateParts::kOrder;
using PassTemplateParts::kPopupOrder;
using PassTemplateParts::Label;

namespace {

constexpr float kRowStep = 0.55f;
constexpr float kSmallText = 3;
// The list runs from just below the header down to the combo's panel, or once the combo is
// bought down to the footer.
constexpr float kListTop = 5.55f, kListBottom = -5.95f, kListBottomWithoutCombo = -7.0f;
constexpr float kComboPanelY = -6.45f;

void Row(GameObject& list, Board_EventSeasonPassView& board, int row) {
  GameObject& object = SceneParts::Child("TabEventPass (" + std::to_string(row) + ")", list);
  auto& tab = object.AddComponent<TabEventPass>();
  tab.row = row;
  tab.tabBorder =
      SceneParts::Sprite(object, row % 2 == 0 ? "Bg_Row_Even" : "Bg_Row_Odd", {9, kRowStep - 0.04f}, kOrder);
  tab.boxEventCoin = BoardParts::RewardCell(object, "BoxEventCoin", {-3.6f, 0, -0.01f}, kOrder + 1);
  tab.boxEventCoin->transform().SetLocalScale({0.3f, 0.3f, 1});
  tab.boxEventReward = BoardParts::RewardCell(object, "BoxEventReward", {-1.4f, 0, -0.01f}, kOrder + 1);
  tab.boxEventReward->transform().SetLocalScale({0.3f, 0.3f, 1});
  tab.textStock = Label(object, "Stock", "", {0.9f, 0}, kSmallText, {2.6f, 0.4f}, kOrder + 2);
  ButtonEvents& redeem = Button(
      object, "Btn_Redeem", "txt_exchange", {3.4f, 0}, board, [&tab] { tab.OnPressedButtonRedeem(); }, {1.8f, 0.5f},
      kOrder + 1);
  tab.btnIcon = redeem.gameObject().GetComponent<engine::SpriteRenderer>();
}

void Header(GameObject& root, Board_EventSeasonPassView& board) {
  GameObject& header = SceneParts::Child("Header", root, {0, 7.1f, -0.5f});
  SceneParts::Sprite(header, "Panel_Header", {9.4f, 3}, kHeaderOrder);
  Label(header, "Title", "txt_event_exchange", {0, 0.9f}, BoardParts::kTitleSize, {8.6f, 0.9f}, kHeaderOrder + 1);
  board.textCoinEvent = Label(header, "CoinEvent", "", {-3, 0}, BoardParts::kTextSize, {2.4f, 0.6f}, kHeaderOrder + 1);
  board.cointPoint = board.textCoinEvent->transform();
  PassTemplateParts::InfoButton(
      header, {-3.8f, 0.9f}, board, [&board] { board.OnPressedButtonInfo(); }, kHeaderOrder);
  board.textTimeEvent = Label(header, "TimeEvent", "", {1.2f, 0}, BoardParts::kTextSize, {6, 0.6f}, kHeaderOrder + 1);
  GameObject& mark = SceneParts::Child("ObjectDouble", header, {0, -0.8f, -0.01f});
  board.objectDouble = mark;
  board.textXEvent = Label(mark, "X", "", {-2.6f, 0}, BoardParts::kTextSize, {2, 0.6f}, kHeaderOrder + 2);
  board.textTimeDouble = Label(mark, "Time", "", {1, 0}, BoardParts::kTextSize, {4, 0.6f}, kHeaderOrder + 2);
  mark.SetActive(false);
}

// The buy-more button beside Back in the footer row, and the combo on its own panel above.
void Offers(GameObject& root, Board_EventSeasonPassView& board) {
  GameObject& buyMore = SceneParts::Child("BuyMore", root, {0, -7.8f, -0.6f});
  Button(
      buyMore, "Btn_BuyMore", "txt_buy_event_coins", {1.9f, 0}, board,
      [&board] { board.OnPressedButtonBuyMoreEventCoins(); }, {3.6f, 0.8f}, kHeaderOrder + 2);
  GameObject& combo = SceneParts::Child("PanelIAP", root, {0, kComboPanelY, -0.5f});
  SceneParts::Sprite(combo, "Panel_Header", {9.4f, 1}, kHeaderOrder);
  board.panelIAP = combo;
  board.buttonBuyCombo =
      Button(
          combo, "Btn_Combo", "txt_combo", {0, 0}, board,
          [&board] { board.OnPressedButtonBuy(Board_EventSeasonPassView::kComboSlot); }, {2.4f, 0.8f}, kHeaderOrder + 1)
          .gameObject();
}

Morvix::UIObjectAnchors& AnchoredPoint(GameObject& root, const char* name, float y, Morvix::Anchor anchor) {
  auto& point = SceneParts::Child(name, root, {0, y, 0}).AddComponent<Morvix::UIObjectAnchors>();
  point.anchor = anchor;
  return point;
}

// The rows in a drag view on their own panel, drawn only inside the list's mask; the board
// fits all of it between the list's points when it opens.
void List(GameObject& root, Board_EventSeasonPassView& board) {
  GameObject& view = SceneParts::Child("ScrollTabs", root);
  GameObject* port = nullptr;
  const float height = kListTop - kListBottom;
  const CampaignParts::Box extent{{9.4f, height}, {0, 0}},
      visible{{Board_EventSeasonPassView::kBoundWidth, height}, {0, 0}};
  Quorlan::ScrollView& scroll = CampaignParts::DragView(view, port, extent, visible);
  board.scrollView = scroll;
  board.boxBound = scroll.boxBound;
  board.boxContent = scroll.boxContent;
  board.parentView = port->transform();
  board.panel =
      SceneParts::Sprite(SceneParts::Child("Panel", view, {0, 0, 0.1f}), "Panel_Board", {9.2f, height}, kOrder - 1);
  board.panel->SetDrawMode(engine::SpriteDrawMode::Sliced);
  GameObject& mask = SceneParts::Child("SpriteMask", view);
  mask.AddComponent<engine::SpriteMask>();
  board.spriteMask = mask.transform();
  // Rows start half a unit below the list's top edge.
  GameObject& list = SceneParts::Child("ParentTabs", *port, {0, -0.5f, 0});
  board.parentTabs = list;
  auto& align = list.AddComponent<Align>();
  align.verticle = true;
  align.direction = -1;
  align.distance = kRowStep;
  board.align = align;
  for (int row = 0; row < Board_EventSeasonPass::kRows; ++row) Row(list, board, row);
  HangarParts::MaskedInside(list);
  Morvix::UIObjectAnchors& top = AnchoredPoint(root, "PointTopAnchors", kListTop, Morvix::Anchor::Top);
  board.pointTopAnchors = top;
  board.pointPanelTop = top.transform();
  board.pointBotAnchors = AnchoredPoint(root, "PointBotAnchors", kListBottom, Morvix::Anchor::Bottom);
  board.pointPanelBot = SceneParts::Child("PointPanelBot", root, {0, kListBottomWithoutCombo, 0}).transform();
}

// The buy-more popup: the three event-coin packs, each labelled with its coins.
void BuyMorePopup(GameObject& root, Board_EventSeasonPassView& board) {
  PassTemplateParts::NoticeButtons buttons{};
  auto& popup = PassTemplateParts::AddNotice<Popup_Notices>(root, "PopupBuyEventCoins", "txt_buy_event_coins",
                                                            "txt_buy_event_coins_info", true, &buttons);
  GameObject& object = popup.gameObject();
  buttons.exit->transform().SetLocalPosition({0, -2.4f, 0});
  for (int slot = 0; slot < 3; ++slot) {
    ButtonEvents& pack = Button(
        object, "Btn_Pack" + std::to_string(slot), "", {-2.6f + 2.6f * static_cast<float>(slot), -0.6f}, board,
        [&board, slot] { board.OnPressedButtonBuy(slot); }, {2.4f, 1}, kPopupOrder);
    ExchangePopupParts::Caption(
        pack, "x" + std::to_string(Board_EventSeasonPassView::iapValues[static_cast<std::size_t>(slot)]),
        kPopupOrder + 3);
    board.allPackPoints[static_cast<std::size_t>(slot)] = pack.transform();
  }
  board.popupBuyEventCoins = popup;
}

void InfoPopup(GameObject& root, Board_EventSeasonPassView& board) {
  board.popupInfo = PassTemplateParts::AddNotice<Popup_Notices>(root, "PopupInfo", "txt_event_exchange",
                                                                "txt_event_exchange_info", false);
}

void ExchangePopup(GameObject& root, Board_EventSeasonPassView& board) {
  GameObject& object = SceneParts::Child("Popup_Exchange", root, {0, 0, -3});
  board.popupExchange = ExchangePopupParts::Build(object, object.AddComponent<Popup_Exchange>());
}

void BuildEventSeasonPassBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_EventSeasonPassView>();
  BoardParts::Panel(root, {9.4f, 17.4f});
  // A tap on the board's panel stays on the board: it never reaches the map beneath.
  GameObject& blocker = SceneParts::Child("TouchBlocker", root);
  blocker.SetLayer(PhysicsLayers::touchControls);
  blocker.AddComponent<engine::BoxCollider2D>().SetSize({9.4f, 17.4f});
  Header(root, board);
  List(root, board);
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
