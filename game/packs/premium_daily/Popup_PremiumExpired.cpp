/*
 * Chooses between two courses each time the popup is enabled, by whether the player is premium at
 * that moment. A running membership gets a countdown; an ended one gets its flag and ad setting
 * written and a routine that waits for premium to return. The delayed exit button runs beside
 * either course.
 */
#include "game/packs/premium_daily/Popup_PremiumExpired.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/DateTime.h"
#include "game/packs/premium_daily/PremiumTexts.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/ui/buttons/ClockTimer.h"

using language::LanguageManager;

void Popup_PremiumExpired::SetPopup(std::function<void()> exit) {
  exitEvent = std::move(exit);
  gameObject().SetActive(true);
}

void Popup_PremiumExpired::OnEnable() {
  // The header never changes, so it is written once; the status below depends on the membership
  // and is written at every opening.
  if (!textsSet_) {
    textsSet_ = true;
    engine::SetText(textHeader, LanguageManager::GetText("txt_premiumexpired"));
  }
  StartRoutine(IEShowExit());
  if (GameDatas::IsProVersion()) {
    engine::SetText(textStatus, LanguageManager::GetText("txt_premiumexpired_status"));
    // A permanent membership has no end to count down to.
    if (!GameDatas::IsProVersionActived()) StartRoutine(IECountDown());
    return;
  }
  // No countdown runs on this course, so the clock is zeroed here rather than left at an old
  // value.
  if (clockTimer) clockTimer->SetSeconds(0);
  GameDatas::SetIsPremiumTag(false);
  GameDatas::SetCountThroughAds(kCountThroughAdsAfterEnd);
  engine::SetText(textStatus, LanguageManager::GetText("txt_premiumexpired_status2"));
  StartRoutine(IEWaitForPremium());
}

engine::Routine Popup_PremiumExpired::IEShowExit() {
  // Runs up to the first wait at once, so the button is already hidden when the popup appears.
  if (btnExit) btnExit->SetActive(false);
  co_await engine::WaitForSecondsRealtime{kExitDelay};
  if (btnExit) btnExit->SetActive(true);
}

engine::Routine Popup_PremiumExpired::IECountDown() {
  while (true) {
    if (clockTimer) clockTimer->SetSeconds(TotalSeconds(GameDatas::GetProExpiryDateTime()));
    co_await engine::WaitForSecondsRealtime{kStep};
  }
}

engine::Routine Popup_PremiumExpired::IEWaitForPremium() {
  while (!GameDatas::IsProVersion()) co_await engine::WaitForSecondsRealtime{kStep};
  gameObject().SetActive(false);
}

void Popup_PremiumExpired::OnPressedButtonGoToShop() {
  // The `true` lets the offer hide itself on exit; this popup passes no callbacks and does not
  // wait for the result.
  Premium_Pack::SetPopup({}, true, {});
  gameObject().SetActive(false);
}

void Popup_PremiumExpired::OffBoard() {
  Popup::OffBoard();
  if (exitEvent) exitEvent();
}
