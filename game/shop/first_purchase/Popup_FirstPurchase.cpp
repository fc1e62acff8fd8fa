/*
 * Fills the first-purchase notice when it is enabled and keeps its countdown running, with all
 * bonus rules read from Board_ShopGems. The go button selects the gem tab, requests the shop board
 * and closes the notice.
 */
#include "game/shop/first_purchase/Popup_FirstPurchase.h"

#include <cmath>

#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/shop/Board_Shop.h"
#include "game/shop/gems/Board_ShopGems.h"
#include "game/ui/boards/BoardEvent.h"

namespace {
constexpr float kCountdownStep = 0.2f;
}  // namespace

void Popup_FirstPurchase::OnEnable() {
  StartRoutine(Countdown());
  // The multiplier is shown as a percentage, rounded to a whole number: 1.5 gives 150 and 2 gives
  // 200.
  const int percent = static_cast<int>(std::lround(Board_ShopGems::FirstPurchaseAmount() * 100));
  if (textXGems) textXGems->SetText(std::to_string(percent) + "<size=12>%</size>");
  if (textDesc)
    textDesc->SetText(language::LanguageManager::GetText(Board_ShopGems::IsPaid() ? "txt_discount_gem_pack"
                                                                                  : "txt_firstpurchase_desc"));
}

engine::Routine Popup_FirstPurchase::Countdown() {
  while (true) {
    // This check also advances the stored bonus, so an on-period that runs out while the notice is
    // open is switched off here.
    if (Board_ShopGems::IsFirstPurchase() && textTimeFirstPurchase)
      textTimeFirstPurchase->SetText(Board_ShopGems::FirstPurchaseCountdown());
    co_await engine::WaitForSeconds{kCountdownStep};
  }
}

void Popup_FirstPurchase::OnPressedButtonGo() {
  // Set before the event, so the shop board finds the gem tab already chosen when it opens.
  Board_Shop::tab() = ShopTab::Gems;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardShopBig, LoadBoardMode::Single));
  OffBoard();
}
