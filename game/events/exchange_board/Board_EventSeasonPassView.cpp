/*
 * Runs the exchange board. OpenBoard wires the rows once, redraws everything from stored state and
 * starts the clock that calls UpdateTimes. A row press goes through OnClick and the exchange popup
 * to OnBuy, which leaves the exchange to EventExchange and shows the granted cells on the reward
 * cover. Store purchases come back through OnPurchased. Buying the combo changes the layout, so
 * SetAlignPanel and UpdateBounds run again then.
 */
#include "game/events/exchange_board/Board_EventSeasonPassView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Show.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/events/battlepass_board/PassRewardLook.h"
#include "game/events/exchange/EventExchange.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/layout/Align.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"
#include "game/ui/screen/UIObjectAnchors.h"

using E = Board_EventSeasonPass;
using language::LanguageManager;

namespace {

bool IsShown(const engine::Ref<Popup_Notices>& popup) { return popup && popup->gameObject().activeSelf(); }

// Days, hours, minutes and seconds with two digits each, joined by ":".
std::string DaysClock(double seconds) {
  // Negative times show as zero. For example, 93784 seconds give 01:02:03:04.
  const long left = seconds > 0 ? static_cast<long>(seconds) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld:%02ld", left / 86400, left % 86400 / 3600, left % 3600 / 60,
                left % 60);
  return text;
}

}  // namespace

void Board_EventSeasonPassView::OpenBoard() {
  gameObject().SetActive(true);
  // The rows are collected once only: a second pass would append them to tabs_ again, and
  // UpdateBounds would size the list for twice as many rows.
  if (!initialized_) {
    initialized_ = true;
    if (parentTabs)
      for (TabEventPass* tab : parentTabs->GetComponentsInChildren<TabEventPass>(true)) {
        tab->onClick = [this](int row) { OnClick(row); };
        tabs_.emplace_back(tab);
      }
    if (align) align->SetAlign(true, false);
  }
  if (popupExchange) popupExchange->gameObject().SetActive(false);
  for (const engine::Ref<Popup_Notices>& popup : {popupInfo, popupBuyEventCoins})
    if (popup) popup->gameObject().SetActive(false);
  Show(buttonBuyCombo, !E::IsBuyCombo());
  ShowBalance();
  ShowRows();
  SetAlignPanel();
  // Cancelling first keeps a single timer running if the board is opened while it already shows.
  CancelInvoke(&Board_EventSeasonPassView::UpdateTimes);
  InvokeRepeating(&Board_EventSeasonPassView::UpdateTimes, 0, 0.2f);
  // CloseBoard does not reset isAutoPop, so the popup opens by itself at most once in this board's
  // lifetime.
  if (!isAutoPop && E::IsBuyMoreDue()) {
    isAutoPop = true;
    OnPressedButtonBuyMoreEventCoins();
  }
}

void Board_EventSeasonPassView::CloseBoard() {
  E::backBoard() = BoardID::BoardMaps;
  CancelInvoke(&Board_EventSeasonPassView::UpdateTimes);
  gameObject().SetActive(false);
}

void Board_EventSeasonPassView::ShowBalance() {
  if (textCoinEvent) textCoinEvent->SetText(std::to_string(GameDatas::CoinEvent1()));
}

void Board_EventSeasonPassView::ShowRows() {
  for (const engine::Ref<TabEventPass>& tab : tabs_)
    if (tab) tab->Show();
}

void Board_EventSeasonPassView::OnClick(int row) {
  if (row < 0 || row >= E::kRows || !popupExchange) return;
  const E::EventRewards& rewards = E::eventRewards()[static_cast<std::size_t>(row)];
  // A press on a row that is sold out, or too dear for even one exchange, is ignored. The chosen
  // count is checked again by Exchange, as this test covers a single exchange only.
  if (E::RemainingStock(row) < 1 || GameDatas::CoinEvent1() < rewards.price) return;
  popupExchange->SetPopup(row, rewards, [this, row](int count) {
    if (count >= 1) OnBuy(row, count);
  });
}

void Board_EventSeasonPassView::OnBuy(int row, int count) {
  const auto cells = EventExchange::Exchange(*this, row, count, engine::Random::Global());
  // Redrawn before the result is tested, so a refused exchange also brings the balance and rows up
  // to date.
  ShowBalance();
  ShowRows();
  if (!cells) return;
  std::vector<Box_Rewards*> boxes;
  if (parentRewards) boxes = parentRewards->GetComponentsInChildren<Box_Rewards>(true);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Each box takes one cell: with 9 boxes and 2 cells, two are filled and seven hidden. Cells
    // beyond the last box are granted but not shown.
    if (i < cells->size()) PassRewardLook::ShowGranted(*boxes[i], (*cells)[i], "");
    else boxes[i]->gameObject().SetActive(false);
  }
  Show(coverRewards, true);
  Show(parentRewards, true);
}

void Board_EventSeasonPassView::OnPressedButtonExitRewardCover() {
  Show(coverRewards, false);
  Show(parentRewards, false);
}

void Board_EventSeasonPassView::OnPressedButtonInfo() {
  if (popupInfo) popupInfo->SetPopup({}, {}, true);
}

void Board_EventSeasonPassView::OnPressedButtonBuyMoreEventCoins() {
  if (popupBuyEventCoins) popupBuyEventCoins->SetPopup({}, {}, true);
}

// Closes one layer per press: the exchange popup first, then the information or buy-more popup,
// and the board itself only when none of them is open. Escape takes the same path.
void Board_EventSeasonPassView::OnPressedButtonBack() {
  if (popupExchange && popupExchange->gameObject().activeSelf()) {
    popupExchange->OnPressedButtonExit();
    return;
  }
  for (const engine::Ref<Popup_Notices>& popup : {popupInfo, popupBuyEventCoins}) {
    if (IsShown(popup)) {
      popup->OnPressedButtonExit();
      return;
    }
  }
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardEvent1);
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(E::backBoard(), LoadBoardMode::Single));
  if (const std::function<void()> exit = E::exitEvent()) exit();
}

void Board_EventSeasonPassView::OnPressedButtonBuy(int slot) {
  // The combo can be bought once, while the three packs can be bought repeatedly.
  if (slot < 0 || slot > kComboSlot || (slot == kComboSlot && E::IsBuyCombo())) return;
  IAP_Manager::BuyConsumable(
      listIdPurchase[static_cast<std::size_t>(slot)],
      [self = engine::Ref<Board_EventSeasonPassView>(*this), slot](const engine::PurchaseResult* bought) {
        // The store may answer after this call has returned, so the callback holds a Ref to the
        // board and tests it instead of relying on this. A null result grants nothing.
        if (bought && self) self->OnPurchased(slot);
      });
}

void Board_EventSeasonPassView::OnPurchased(int slot) {
  // Slot 3 has no entry in iapValues or allPackPoints, which hold three each, so it must not reach
  // the pack branch.
  if (slot == kComboSlot) {
    E::GrantCombo();
    Show(buttonBuyCombo, false);
    // Runs after GrantCombo because the layout depends on IsBuyCombo.
    SetAlignPanel();
  } else {
    const int coins = iapValues[static_cast<std::size_t>(slot)];
    GameDatas::SetCoinEvent1(GameDatas::CoinEvent1() + coins);
    ShowBalance();
    ShowRows();
    if (IsShown(popupBuyEventCoins)) popupBuyEventCoins->OnPressedButtonExit();
    // The balance is already stored, so the effect is only for show and is skipped when the pack
    // has no start point. All three packs exceed the cap of 30.
    if (engine::Transform* from = allPackPoints[static_cast<std::size_t>(slot)].get())
      Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::EventCoin1, *from, cointPoint.get(), 0.4f,
                                        std::min(coins, 30));
  }
  // Applies to packs and combo alike; a purchase worth no VIP points skips both ReachVip and the
  // notice.
  if (const int points = IAP_Manager::GetVipPoint(listIdPurchase[static_cast<std::size_t>(slot)]); points >= 1)
    ShowReachVipNotice(Board_Vip::ReachVip(points));
}

void Board_EventSeasonPassView::SetAlignPanel() {
  // The anchors move first because the bottom anchor's position is read below to measure the list.
  for (const auto& anchor : {pointTopAnchors, pointBotAnchors})
    if (anchor) anchor->ObjectAnchor();
  const bool combo = E::IsBuyCombo();
  Show(panelIAP, !combo);
  // Without the combo the list ends at the bottom anchor; with it, at pointPanelBot.
  const engine::Transform* bottomPoint =
      combo ? pointPanelBot.get() : (pointBotAnchors ? &pointBotAnchors->transform() : nullptr);
  if (!pointPanelTop || !bottomPoint) return;
  const float top = pointPanelTop->position().y;
  const float height = std::fabs(top - bottomPoint->position().y);
  if (spriteMask) {
    const engine::Vector3 scale = spriteMask->localScale(), at = spriteMask->position();
    // Converts a height into a scale: a panel 10.44 high gives (10.44 - 0.2) / 2.56 = 4.
    spriteMask->SetLocalScale({scale.x, (height - kMaskInset) / kMaskUnit, scale.z});
    // The two subtractions add up to half the height, so the mask shares the panel's centre and
    // falls 0.1 short at each end.
    spriteMask->SetPosition({at.x, top - (height - kMaskInset) / 2 - kMaskInset / 2, at.z});
  }
  if (panel) {
    panel->SetSize({panel->size().x, height});
    const engine::Vector3 at = panel->transform().position();
    panel->transform().SetPosition({at.x, top - height / 2, at.z});
  }
  UpdateBounds(top, height);
}

void Board_EventSeasonPassView::UpdateBounds(float top, float height) {
  if (!boxBound || !boxContent || !parentView) return;
  boxBound->SetSize({kBoundWidth, height});
  // The offset is relative to the collider's own position. With top 5, height 10 and the box at y
  // 1, the centre is 0 and the offset -1.
  boxBound->SetOffset({boxBound->offset().x, top - height / 2 - boxBound->transform().position().y});
  const float distance = align ? align->GetDistance() : 0;
  // Never less than the visible height, so a short list still fills the box. 20 rows at a distance
  // of 2 give 41.
  const float extent = std::max(1 + distance * static_cast<float>(tabs_.size()), height);
  boxContent->SetSize({boxContent->size().x, extent});
  // The view port sits at the rows' top edge, which starts at the visible box's top edge.
  const engine::Vector3 port = parentView->position();
  parentView->SetPosition({port.x, top, port.z});
  const engine::Vector3 content = boxContent->transform().localPosition();
  // Half the extent below the port, so that the content's top edge meets it: an extent of 41 gives
  // y -20.5.
  boxContent->transform().SetLocalPosition({content.x, -extent / 2, content.z});
}

void Board_EventSeasonPassView::UpdateTimes() {
  if (textTimeEvent)
    textTimeEvent->SetText(LanguageManager::GetText("txt_event_time") + ": <color=yellow>" +
                           DaysClock(TotalSeconds(E::GetTimeRemain())));
  // The mark shows during double time or once the combo is bought, but the countdown only during
  // double time. Both together pick the x6 text and double time alone the double text; otherwise
  // the x3 text is set, even while objectDouble is hidden.
  const bool running = E::IsDoubleTime();
  Show(objectDouble, running || E::IsBuyCombo());
  if (textTimeDouble) {
    textTimeDouble->gameObject().SetActive(running);
    textTimeDouble->SetText(running ? MyLibrary::GetStringTimeSpanNoChar(E::DoubleTimeRemain()) : "");
  }
  if (textXEvent)
    textXEvent->SetText(
        LanguageManager::GetText(running ? (E::IsBuyCombo() ? "txt_x6_event" : "txt_double_event") : "txt_x3_event"));
}
