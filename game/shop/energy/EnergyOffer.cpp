#include "game/shop/energy/EnergyOffer.h"

#include <algorithm>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"

bool EnergyOffer::Buy() {
  if (GameDatas::Gems() < kCost) return false;
  GameDatas::SetGems(GameDatas::Gems() - kCost);
  GameDatas::SetEnergy(GameDatas::Energy() + kBought);
  return true;
}

void EnergyOffer::GrantFree() {
  MyLibrary::UpdateSystemTimeSaved(kTimeFreeEnergy);
  GameDatas::SetEnergy(GameDatas::Energy() + kFree);
}

double EnergyOffer::Elapsed() { return MyLibrary::GetTotalSecondsTravelTime(kTimeFreeEnergy); }

bool EnergyOffer::IsTimeAdsReady(double elapsed) { return elapsed == -1 || elapsed >= timeAds; }

std::string EnergyOffer::Countdown(double elapsed) {
  return IsTimeAdsReady(elapsed) ? "" : MyLibrary::SecondsToString(std::max(timeAds - elapsed, 0.0));
}

std::string EnergyOffer::AmountText(int energy) { return "<color=green>+" + std::to_string(energy) + "</color> <sprite=2>"; }
std::string EnergyOffer::CostText() { return "<sprite=1> " + std::to_string(kCost); }
