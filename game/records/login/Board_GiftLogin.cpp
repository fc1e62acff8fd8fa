/*
 * Keeps two reward systems in the device store: a 30-day log-in calendar, and idle rewards that
 * grow with the time since a stamp. The calendar compares one log-in count with collect flags per
 * day, and ResetCycle returns both to the start. The idle part stores no running total:
 * MeasureTimeRewards derives it from the stamp, the VIP level and the speed-up, so a new stamp is
 * what empties it. The opening tab and the new-day flag are kept in RunState instead.
 */
#include "game/records/login/Board_GiftLogin.h"

#include <algorithm>
#include <chrono>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/bundles/Shop_Pack.h"

namespace {

constexpr const char* kForever = "FOREVER";
constexpr const char* kNone = "NONE";

struct Statics {
  int defaultTab = 0;
  bool isNewDayLogIn = false;
};

std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }

// Callers take -1 to mean that the stamp was never written, so they test for it before using the
// result as a time.
double Elapsed(const char* key) { return MyLibrary::GetTotalSecondsTravelTime(key); }

// The cloud save reads the calendar's keys as the calendar keeps them ("IsFreeNextDay" inverted).
void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.ProvideInt("LogInDailyCount", &Board_GiftLogin::LogInCount);
  hooks.ProvideInt("IsBoughtX", [] { return Board_GiftLogin::IsBoughtX() ? 1 : 0; });
  hooks.ProvideInt("IsFreeNextDay", [] { return Board_GiftLogin::IsFreeNextDay() ? 0 : 1; });
  hooks.ProvideInt("RESET_DAILY_GIFT_COUNT", &Board_GiftLogin::ResetDailyGiftCount);
}
// Registers the hooks during static initialization; nothing reads the flag itself, hence the
// attribute.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

}  // namespace

int& Board_GiftLogin::defaultTab() { return foundation::RunState<Statics>().defaultTab; }
bool& Board_GiftLogin::IsNewDayLogIn() { return foundation::RunState<Statics>().isNewDayLogIn; }

int Board_GiftLogin::LogInCount() { return PlayerPreferences::GetInt("LogInDailyCount", 0); }
void Board_GiftLogin::SetLogInCount(int value) { PlayerPreferences::SetInt("LogInDailyCount", value); }
bool Board_GiftLogin::IsCollectGift(int index) {
  return PlayerPreferences::GetInt(Key("IsCollectGiftLogIn", index), 0) == 1;
}
void Board_GiftLogin::SetCollectGift(int index, int value) {
  PlayerPreferences::SetInt(Key("IsCollectGiftLogIn", index), value);
}
bool Board_GiftLogin::IsCollectGiftX(int index) {
  return PlayerPreferences::GetInt(Key("IsCollectGiftLogInX", index), 0) == 1;
}
void Board_GiftLogin::SetCollectGiftX(int index, int value) {
  PlayerPreferences::SetInt(Key("IsCollectGiftLogInX", index), value);
}
bool Board_GiftLogin::IsBoughtX() { return PlayerPreferences::GetInt("IsBoughtX", 0) == 1; }
void Board_GiftLogin::SetIsBoughtX(bool value) { PlayerPreferences::SetInt("IsBoughtX", value ? 1 : 0); }
bool Board_GiftLogin::IsFreeNextDay() { return PlayerPreferences::GetInt("IsFreeNextDay", 0) == 0; }
void Board_GiftLogin::SetIsFreeNextDay(bool value) { PlayerPreferences::SetInt("IsFreeNextDay", (value ? 1 : 0) ^ 1); }
int Board_GiftLogin::ResetDailyGiftCount() { return PlayerPreferences::GetInt("RESET_DAILY_GIFT_COUNT", 0); }
void Board_GiftLogin::SetResetDailyGiftCount(int value) { PlayerPreferences::SetInt("RESET_DAILY_GIFT_COUNT", value); }

int Board_GiftLogin::PackCount() { return static_cast<int>(Shop_Pack::allLogInRewards().size()); }

bool Board_GiftLogin::IsHasNewDay() {
  const int count = LogInCount();
  // Both bounds matter: the pack list may be shorter than 30, and a longer one must not index past
  // the 30 unlock counts. With a count of 3, indices 0 to 2 are reached.
  for (int i = 0; i < PackCount() && i < Days; ++i)
    if (IsReached(i, count) && !IsCollectGift(i)) return true;
  return false;
}

bool Board_GiftLogin::IsLogInOff() { return IsCollectGift(Days - 1); }

bool Board_GiftLogin::IsCycleOver() { return IsLogInOff() && (!IsBoughtX() || IsCollectGiftX(Days - 1)); }

void Board_GiftLogin::ResetCycle() {
  SetIsBoughtX(false);
  SetResetDailyGiftCount(ResetDailyGiftCount() + 1);
  SetLogInCount(0);
  for (int i = 0; i < Days; ++i) {
    SetCollectGift(i, 0);
    SetCollectGiftX(i, 0);
  }
}

void Board_GiftLogin::FisrtInit() {
  SetIsFreeNextDay(true);
  // An existing stamp is left alone, so a new day does not throw away time already accrued.
  if (Elapsed(KeyTimeRewards) == -1) MyLibrary::UpdateSystemTimeSaved(KeyTimeRewards);
}

void Board_GiftLogin::ClearDatas() { MyLibrary::UpdateSystemTimeSaved(KeyTimeRewards); }

double Board_GiftLogin::timeMaxRewards() {
  const int level = GameDatas::PlayerVipLevel();
  // Caps of 7, 6 and 5 hours. The higher level is tested first, or level 4 would get the 6 hours
  // of level 1.
  return level >= 4 ? 25200 : level >= 1 ? 21600 : 18000;
}

int Board_GiftLogin::GetRateCoins() { return (GameDatas::TimeRewards() + 24) * (IsAvailableXSpeed() ? 3 : 1); }

Board_GiftLogin::Accrual Board_GiftLogin::MeasureTimeRewards() {
  Accrual accrual;
  accrual.elapsed = Elapsed(KeyTimeRewards);
  // The first measurement starts the clock and counts as zero time, so the marker -1 is not taken
  // for a duration.
  if (accrual.elapsed == -1) {
    MyLibrary::UpdateSystemTimeSaved(KeyTimeRewards);
    accrual.elapsed = 0;
  }
  accrual.totalSeconds = std::min(accrual.elapsed, timeMaxRewards());
  // A stamp ahead of the clock leaves here with the amounts at 0, though the negative time stays
  // in the result.
  if (accrual.totalSeconds <= 0) return accrual;
  const int level = GameDatas::PlayerVipLevel();
  // Multiplies before dividing, then drops the fraction: 90 seconds at 30 coins a minute give 45.
  // The present rate applies to the whole span.
  accrual.coins = static_cast<int>(accrual.totalSeconds * GetRateCoins() / 60);
  if (level >= 3) accrual.droneExp = static_cast<int>(accrual.totalSeconds * GetRateDroneExp / 60);
  // A full 6 hours give 21600 / 60 / 200 = 1.8, so 1 step; 7 hours give 2.1, so 2.
  if (level >= 2) accrual.itemSteps = static_cast<int>(accrual.totalSeconds / 60 / rateItem);
  return accrual;
}

bool Board_GiftLogin::IsForeverXSpeed() { return PlayerPreferences::GetString(KeyXSpeed, kNone) == kForever; }

double Board_GiftLogin::XSpeedSecondsLeft() {
  // The key holds a date text or one of the words FOREVER and NONE. A word gives no date and so no
  // time left, which is why IsAvailableXSpeed asks for the permanent case separately.
  const auto expiry = ParseDateText(PlayerPreferences::GetString(KeyXSpeed, kNone));
  if (!expiry) return 0;
  const double left = std::chrono::duration<double>(*expiry - DateTime::Now()).count();
  return left > 0 ? left : 0;
}

bool Board_GiftLogin::IsAvailableXSpeed() { return IsForeverXSpeed() || XSpeedSecondsLeft() > 0; }

void Board_GiftLogin::SetForeverTime() { PlayerPreferences::SetString(KeyXSpeed, kForever); }

void Board_GiftLogin::SetExpiryDateTime(double addSeconds) {
  // A date written over the permanent mark would turn it into a timed speed-up.
  if (IsForeverXSpeed()) return;
  const double from = XSpeedSecondsLeft();
  // With 600 seconds left and 1800 added, the new end is 2400 seconds from now.
  PlayerPreferences::SetString(KeyXSpeed, ToDateText(DateTime::Now().AddSeconds(from + addSeconds)));
}

bool Board_GiftLogin::IsMaxTime() {
  const double elapsed = Elapsed(KeyTimeRewards);
  return elapsed != -1 && elapsed >= timeMaxRewards();
}

bool Board_GiftLogin::IsTimeAutoPopup() {
  const double elapsed = Elapsed("TimeAutoPopup");
  // True 2 hours after the stamp, or whenever the idle rewards are full; in that case
  // ResetAutoPopup does not hold it back.
  return IsMaxTime() || (elapsed != -1 && elapsed >= 7200);
}

bool Board_GiftLogin::IsTimeFocusTimeReward() {
  const double elapsed = Elapsed("TimeFocusTimeReward");
  // The same rule with a stamp of its own and 90 minutes.
  return IsMaxTime() || (elapsed != -1 && elapsed >= 5400);
}

void Board_GiftLogin::ResetAutoPopup() { MyLibrary::UpdateSystemTimeSaved("TimeAutoPopup"); }
int Board_GiftLogin::ShowDailyCount() { return PlayerPreferences::GetInt("SHOW_X3_DAILY_COUNT", 0); }
void Board_GiftLogin::SetShowDailyCount(int value) { PlayerPreferences::SetInt("SHOW_X3_DAILY_COUNT", value); }
