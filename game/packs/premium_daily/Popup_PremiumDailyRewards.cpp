#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"

#include "engine/core/Random.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/shop/catalogue/Shop_Pack.h"
#include "game/shop/grant/RewardGrant.h"

void Popup_PremiumDailyRewards::SetTextTrial(int days) {
  if (textTrial) textTrial->SetText(language::LanguageManager::GetText("txt_trial_premium") + " " + std::to_string(days));
}

void Popup_PremiumDailyRewards::OnPressedButtonClaim() {
  GameDatas::SetIsCollectPremiumDailyGift(true);
  if (trial) {
    GameDatas::SetProExpiryDateTime(dayTrial * kSecondsPerDay);
    EventDispatcherExtension::PostEvent(*this, EventID::UpdatePremium);
  }
  RewardGrant(*this, GrantBoard::Popup_PremiumDailyRewards).Grant(Shop_Pack::PremiumDailyRewards(), CardForm::Spread, engine::Random::Global());
  OnPressedButtonExit();
}

void Popup_PremiumDailyRewards::OffBoard() {
  Popup::OffBoard();
  if (exitEvent) exitEvent();
}
