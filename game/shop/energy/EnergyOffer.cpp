/*
 * Carries out the energy trade for both energy forms: spending gems, granting the video's reward,
 * measuring its cooldown and writing the labels. Everything is static, with balances in GameDatas
 * and one saved time stamp, so a video taken in one form starts the wait in the other.
 */
#include "game/shop/energy/EnergyOffer.h"

#include <algorithm>

#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/analytics/LogEvents.h"

bool EnergyOffer::Buy() {
  // Tested before either write, so a refusal leaves both balances untouched: 29 gems fail, 30 pass
  // and end at 0.
  if (GameDatas::Gems() < kCost) return false;
  GameDatas::SetGems(GameDatas::Gems() - kCost);
  GameDatas::SetEnergy(GameDatas::Energy() + kBought);
  return true;
}

void EnergyOffer::GrantFree() {
  MyLibrary::UpdateSystemTimeSaved(kTimeFreeEnergy);
  GameDatas::SetEnergy(GameDatas::Energy() + kFree);
}

void EnergyOffer::ShowFreeVideo(std::function<void()> granted) {
  AdsCaller::ShowRewardedVideo(AdPos::ShopEnergy, nullptr, [granted = std::move(granted)](bool watched) {
    if (!watched) return;
    LogEvents::LogEventUseFutures(TestFeature::AdsFreeEnergy);
    // Granted before the event, so listeners that read the balance find the new energy. An
    // unwatched video has already returned and leaves the cooldown unstamped.
    GrantFree();
    Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, TypeResource::Energy);
    if (granted) granted();
    LogEvents::LogEventBuyInShopEnergy(2);
  });
}

double EnergyOffer::Elapsed() { return MyLibrary::GetTotalSecondsTravelTime(kTimeFreeEnergy); }

// -1 stands for a video never taken. At 3599 seconds the wait still has one second left; at 3600
// it is over.
bool EnergyOffer::IsTimeAdsReady(double elapsed) { return elapsed == -1 || elapsed >= timeAds; }

std::string EnergyOffer::Countdown(double elapsed) {
  return IsTimeAdsReady(elapsed) ? "" : MyLibrary::SecondsToString(std::max(timeAds - elapsed, 0.0));
}

std::string EnergyOffer::AmountText(int energy) {
  return "<color=green>+" + std::to_string(energy) + "</color> <sprite=2>";
}
std::string EnergyOffer::CostText() { return "<sprite=1> " + std::to_string(kCost); }

void EnergyOffer::WriteLabels(engine::TextLabel* bought, engine::TextLabel* free, engine::TextLabel* cost) {
  if (bought) bought->SetText(AmountText(kBought));
  if (free) free->SetText(AmountText(kFree));
  if (cost) cost->SetText(CostText());
}
