/*
 * Keeps the gem offers' state in saved preferences and time stamps, and works out from them what
 * is on sale, for how long and at what bonus. No timer runs here: state moves on when it is read,
 * so IsFirstPurchase switches the bonus on or off and the Start methods stamp an offer's
 * beginning. The IsCheck methods only look. A purchase passes through SettleFirstPurchase or
 * CountOfferPurchase, and DailyReset reopens the daily parts. Some values are also cached for the
 * run, so they must be changed through their setters.
 */
#include "game/shop/gems/Board_ShopGems.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Random.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/DateTime.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/startup/Menu_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr const char* kIsFirstPurchase = "IsFirstPurchase";
constexpr const char* kTimeActive = "TIME_FIRST_PURCHASE_ACTIVE";
constexpr const char* kTimeInactive = "TIME_FIRST_PURCHASE_INACTIVE";
constexpr const char* kTimeToReset = "TIME_RANDOME_RESET_SALE_GEMPACK";
constexpr const char* kTimeToStart = "TIME_RANDOM_START_FIRST_PURCHASE";
constexpr const char* kCountActive = "COUNT_ACTIVE_FIRST_PURCHASE";
constexpr const char* kIsPaid = "IS_PAID_GEMPACK";
constexpr const char* kTimeLimit = "TIME_PURCHASE_LIMIT";
constexpr const char* kCountOffer = "CountPurchaseSpecialPacks";
constexpr const char* kIsHasSale = "IsHasSalePacks";
constexpr const char* kTimeLimit2 = "TIME_PURCHASE_LIMIT2";
constexpr const char* kCountOffer2 = "CountPurchaseSpecialPacks2";

constexpr double kOnPeriodSeconds = 129600;
constexpr const char* kFreeGemStocks = "FreeGemStocks";
constexpr double kFreeGemCooldown = 18000;
constexpr double kFreeGemCooldownPremium = 10800;

constexpr int kMinLaunches = 5;
constexpr int kMinStageTarget = 15;

// Values kept for the run beside the preferences. In the first three fields -1 means not read yet,
// and the getter then loads the stored value. Writing such a preference directly would leave the
// cached copy stale.
struct GemOfferCaches {
  double timeToReset = -1;
  double timeToStart = -1;
  int countPurchaseOfferPacks = -1;
  double totalSecs = 0;
  bool isVisitShopGems = false;
  bool isActived = false;
  bool isShowFirstPurchase = false;
};
GemOfferCaches& Caches() { return foundation::RunState<GemOfferCaches>(); }

bool Stamped(const char* key) { return MyLibrary::ReadSavedMoment(key).has_value(); }

// Seconds since the stamp, stamping it now (0) when it was never stamped.
double ElapsedStampingFirst(const char* key) {
  if (Stamped(key)) return MyLibrary::GetTotalSecondsTravelTime(key);
  MyLibrary::UpdateSystemTimeSaved(key);
  return 0;
}

// A whole number of hours from `first` to `last`, both in, as seconds.
double HoursBetween(int first, int last) { return 3600.0 * engine::Random::Global().Range(first, last + 1); }

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The cloud save's live values of the gem offers' keys, in their stored forms; reading the
// bonus advances it first, as every read does.
void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.ProvideInt(kIsPaid, [] { return Board_ShopGems::IsPaid() ? 1 : 0; });
  hooks.ProvideInt(kFreeGemStocks, &Board_ShopGems::FreeGemStocks);
  hooks.ProvideInt(kCountActive, &Board_ShopGems::countActiveFirstPurchase);
  hooks.ProvideInt(kIsFirstPurchase, [] {
    Board_ShopGems::IsFirstPurchase();
    return PlayerPreferences::GetInt(kIsFirstPurchase, 0);
  });
  hooks.ProvideFloat(kTimeToStart, [] { return static_cast<float>(Board_ShopGems::timeToStart()); });
  hooks.ProvideFloat(kTimeToReset, [] { return static_cast<float>(Board_ShopGems::timeToReset()); });
}
// Initialising this constant registers the hooks, so no explicit call is needed; nothing reads the
// value itself.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

}  // namespace

// A two-state machine advanced by reading. The stored flag is inverted: 0, also the default, means
// on. Each state measures from its own stamp, and one call makes at most one switch. The state
// advances even while launches or stage target are too low for the bonus to be visible, so a new
// player may first see it part way through an on-period.
bool Board_ShopGems::IsFirstPurchase() {
  if (PlayerPreferences::GetInt(kIsFirstPurchase, 0) != 0) {
    double elapsed = totalSecs() = MyLibrary::GetTotalSecondsTravelTime(kTimeInactive);
    // A missing stamp, or one that lies ahead of the clock by a second or more, restarts the
    // off-period from now.
    if (elapsed <= -1) {
      MyLibrary::UpdateSystemTimeSaved(kTimeInactive);
      elapsed = 0;
    }
    if (timeToStart() - elapsed <= 0) {
      SetIsFirstPurchase(true);
      // The length is fixed at the moment of switching on, because it depends on the weekday. The
      // raised count then decides the multiplier of this activation.
      SetTimeToReset(GetRandomLifeTimeSaleGemPacks());
      SetCountActiveFirstPurchase(countActiveFirstPurchase() + 1);
      MyLibrary::UpdateSystemTimeSaved(kTimeActive);
    }
  } else {
    double elapsed = totalSecs() = MyLibrary::GetTotalSecondsTravelTime(kTimeActive);
    if (elapsed == -1) {
      MyLibrary::UpdateSystemTimeSaved(kTimeActive);
      elapsed = 0;
    }
    // Below -1 the clock has been set back behind the stamp, and that ends the on-period just as
    // running out does. Exactly -1 was handled above as never stamped.
    if (timeToReset() - elapsed <= 0 || elapsed < -1) SwitchOff(IsPaid());
  }
  return PlayerPreferences::GetInt(kIsFirstPurchase, 0) == 0 && Menu_Manager::OpenGameCount() >= kMinLaunches &&
         Stage_Datas::StageTarget() >= kMinStageTarget;
}

// Starts an off-period: the stamp and the random length are written together, since
// IsFirstPurchase compares one with the other. A paid player waits 68 to 85 hours, an unpaid one
// 30 to 67.
void Board_ShopGems::SwitchOff(bool paid) {
  SetIsFirstPurchase(false);
  MyLibrary::UpdateSystemTimeSaved(kTimeInactive);
  SetTimeToStart(paid ? HoursBetween(68, 85) : HoursBetween(30, 67));
}

void Board_ShopGems::SetIsFirstPurchase(bool on) { PlayerPreferences::SetInt(kIsFirstPurchase, on ? 0 : 1); }
bool Board_ShopGems::IsPaid() { return PlayerPreferences::GetInt(kIsPaid, 0) == 1; }
void Board_ShopGems::SetIsPaid(bool paid) { PlayerPreferences::SetInt(kIsPaid, paid ? 1 : 0); }

// The count starts at 1, so an unpaid player gets 1.5 on activations 1 and 2, 2.0 on the third,
// then 1.5 again on 4 and 5.
float Board_ShopGems::FirstPurchaseAmount() {
  if (IsPaid()) return 1.5f;
  return countActiveFirstPurchase() % 3 == 0 ? 2.f : 1.5f;
}

double Board_ShopGems::timeToReset() {
  double& cached = Caches().timeToReset;
  // With nothing stored, the default is worked out from the current day and cached, so it holds
  // steady for the rest of the run. This read does not store it.
  if (cached == -1) cached = PlayerPreferences::GetFloat(kTimeToReset, GetRandomLifeTimeSaleGemPacks());
  return cached;
}

void Board_ShopGems::SetTimeToReset(double seconds) {
  Caches().timeToReset = seconds;
  PlayerPreferences::SetFloat(kTimeToReset, static_cast<float>(seconds));
}

double Board_ShopGems::timeToStart() {
  double& cached = Caches().timeToStart;
  if (cached == -1) cached = PlayerPreferences::GetFloat(kTimeToStart, static_cast<float>(kDefaultTimeToStart));
  return cached;
}

void Board_ShopGems::SetTimeToStart(double seconds) {
  Caches().timeToStart = seconds;
  PlayerPreferences::SetFloat(kTimeToStart, static_cast<float>(seconds));
}

int Board_ShopGems::countActiveFirstPurchase() { return PlayerPreferences::GetInt(kCountActive, 1); }
void Board_ShopGems::SetCountActiveFirstPurchase(int count) { PlayerPreferences::SetInt(kCountActive, count); }

float Board_ShopGems::GetRandomLifeTimeSaleGemPacks() {
  const DateTime now = DateTime::Now();
  // Sunday is 0 and Saturday 6, so the test below gives Sunday to Wednesday the fixed 36 hours.
  const int weekday = static_cast<int>((now.DayNumber() + 1) % 7);  // 0001-01-01 was a Monday
  if (weekday < 4) return static_cast<float>(kOnPeriodSeconds);
  // 8 - weekday reaches the coming Monday: 4 days on from Thursday, 2 from Saturday. Switched on
  // at Thursday 10:00, the bonus lasts 96 - 10 = 86 hours.
  return static_cast<float>(TotalSeconds(now.MidnightInDays(8 - weekday) - now));
}

// The order matters. The multiplier is read before the paid flag is set, because a paid player is
// never given 2.0. For an unpaid player on activation 3, a pack of 850 pays 1700; for a paid one
// it pays 1275. SwitchOff then ends the bonus, so the next pack pays its base gems until a new
// on-period. With the bonus off or not visible, the paid flag is still set and the gems come back
// unchanged.
int Board_ShopGems::SettleFirstPurchase(int gems) {
  const float multiplier = FirstPurchaseAmount();
  SetIsPaid(true);
  if (!IsFirstPurchase()) return gems;
  SwitchOff(true);
  return static_cast<int>(static_cast<float>(gems) * multiplier);
}

bool Board_ShopGems::IsHasFirstOfferPacks() {
  return PlayerPreferences::GetInt(kCountOffer, 0) < maxStockOffer &&
         timePurchaseLimit - MyLibrary::GetTotalSecondsTravelTime(kTimeLimit) > 0;
}

// An unstamped key measures -1, which would leave 2592001 seconds and pass as running, so the
// stamp is tested first.
bool Board_ShopGems::IsCheckFirstOfferPacks() { return Stamped(kTimeLimit) && IsHasFirstOfferPacks(); }

bool Board_ShopGems::IsCheckSaleOfferPacks() {
  return Stamped(kTimeLimit2) && CountPurchaseOfferPacks2() <= 0 &&
         timePurchaseLimit2 - MyLibrary::GetTotalSecondsTravelTime(kTimeLimit2) > 0;
}

bool Board_ShopGems::StartFirstOfferPacks() {
  const double elapsed = ElapsedStampingFirst(kTimeLimit);
  return PlayerPreferences::GetInt(kCountOffer, 0) < maxStockOffer && timePurchaseLimit - elapsed > 0;
}

// The flag limits the stamping to one period a day, as DailyReset clears it. Later calls that day
// measure the same period instead of renewing it. A sale already bought still returns false,
// because its count is not reset.
bool Board_ShopGems::StartSaleOfferPacks() {
  if (!IsHasSalePacks()) {
    SetIsHasSalePacks(true);
    MyLibrary::UpdateSystemTimeSaved(kTimeLimit2);
  }
  const double elapsed = ElapsedStampingFirst(kTimeLimit2);
  return CountPurchaseOfferPacks2() < maxStockSale && timePurchaseLimit2 - elapsed > 0;
}

int Board_ShopGems::StartOfferGroup() {
  // Asked first, and returning here keeps the sale period from being stamped while the first offer
  // still runs.
  if (StartFirstOfferPacks()) return 0;
  return StartSaleOfferPacks() ? 1 : 2;
}

bool Board_ShopGems::IsHasSalePacks() { return PlayerPreferences::GetInt(kIsHasSale, 0) == 1; }
void Board_ShopGems::SetIsHasSalePacks(bool started) { PlayerPreferences::SetInt(kIsHasSale, started ? 1 : 0); }

int Board_ShopGems::CountPurchaseOfferPacks() {
  int& cached = Caches().countPurchaseOfferPacks;
  if (cached == -1) cached = PlayerPreferences::GetInt(kCountOffer, 0);
  return cached;
}

void Board_ShopGems::SetCountPurchaseOfferPacks(int count) {
  // Cache and preference are written together, because IsHasFirstOfferPacks reads the preference
  // while RemainingOfferPurchases reads the cache.
  Caches().countPurchaseOfferPacks = count;
  PlayerPreferences::SetInt(kCountOffer, count);
}

int Board_ShopGems::CountPurchaseOfferPacks2() { return PlayerPreferences::GetInt(kCountOffer2, 0); }
void Board_ShopGems::SetCountPurchaseOfferPacks2(int count) { PlayerPreferences::SetInt(kCountOffer2, count); }

bool& Board_ShopGems::IsShowFirstPurchase() { return Caches().isShowFirstPurchase; }
bool& Board_ShopGems::IsVisitShopGems() { return Caches().isVisitShopGems; }
double& Board_ShopGems::totalSecs() { return Caches().totalSecs; }

// The free cell has no product entry, so cells above it shift down by one: cell 0 uses entry 0,
// cell 2 entry 1, and cell 13 entry 12, which is product 41. Out-of-range cells also give -1.
int Board_ShopGems::ProductOf(int cell) {
  if (cell == kFreeCell || cell < 0 || cell >= static_cast<int>(allValues.size())) return -1;
  return allIdPurchases[static_cast<std::size_t>(cell < kFreeCell ? cell : cell - 1)];
}

int Board_ShopGems::FreeGemStocks() { return PlayerPreferences::GetInt(kFreeGemStocks, 0); }
void Board_ShopGems::SetFreeGemStocks(int stocks) { PlayerPreferences::SetInt(kFreeGemStocks, stocks); }
double Board_ShopGems::timeAds() { return GameDatas::IsProVersion() ? kFreeGemCooldownPremium : kFreeGemCooldown; }
bool& Board_ShopGems::isActived() { return Caches().isActived; }

bool Board_ShopGems::IsHasVideo() {
  if (isActived() || FreeGemStocks() >= MaxStockFreeGems) return false;
  const double elapsed = totalSecs() = MyLibrary::GetTotalSecondsTravelTime(keySysTime);
  // Never claimed counts as ready. During the cooldown a player who is not a member can still
  // claim if a video is loaded.
  if (elapsed == -1 || elapsed >= timeAds()) return true;
  return !GameDatas::IsProVersion() && AdsCaller::IsRewardedVideoReady();
}

void Board_ShopGems::DailyReset() {
  SetIsHasSalePacks(false);
  SetFreeGemStocks(0);
  // Stamps now, then moves the stamp back by one full cooldown, so the elapsed time already meets
  // the limit in IsHasVideo. The sale's purchase count is left alone, which keeps a bought sale
  // closed.
  MyLibrary::UpdateSystemTimeSaved(keySysTime);
  MyLibrary::UpdateSystemTimeAddSaved(keySysTime, -timeAds());
}

std::string Board_ShopGems::FirstPurchaseCountdown() {
  const double left = timeToReset() - ElapsedStampingFirst(kTimeActive);
  return left <= 0 ? "" : MyLibrary::SecondsToStringHHMMSS(std::floor(left));
}

std::string Board_ShopGems::OfferCountdown() {
  const bool first = IsHasFirstOfferPacks();
  const double limit = first ? timePurchaseLimit : timePurchaseLimit2;
  // Only the first offer is stamped by this read; the sale period is just measured, so showing its
  // countdown cannot start it.
  const double elapsed = first ? ElapsedStampingFirst(kTimeLimit) : MyLibrary::GetTotalSecondsTravelTime(kTimeLimit2);
  const auto left = static_cast<std::int64_t>(std::max(limit - elapsed, 0.0));
  // Each part is the remainder of the larger one: 93784 seconds split into 1 day, 2 hours, 3
  // minutes and 4 seconds, shown as "1:02:03:04". Seconds are always written, so an expired offer
  // reads "00".
  const std::int64_t days = left / 86400, hours = left % 86400 / 3600, minutes = left % 3600 / 60, seconds = left % 60;
  std::string text;
  if (days >= 1) text += std::to_string(days) + ":";
  if (hours >= 1) text += TwoDigits(hours) + ":";
  if (minutes >= 1) text += TwoDigits(minutes) + ":";
  return text + TwoDigits(seconds);
}

// The running offer is chosen before anything is counted. The first offer's first purchase returns
// false and its second true; a sale purchase always returns true.
bool Board_ShopGems::CountOfferPurchase() {
  if (IsHasFirstOfferPacks()) {
    SetCountPurchaseOfferPacks(CountPurchaseOfferPacks() + 1);
    return CountPurchaseOfferPacks() >= maxStockOffer;
  }
  SetCountPurchaseOfferPacks2(CountPurchaseOfferPacks2() + 1);
  return true;
}

int Board_ShopGems::RemainingOfferPurchases() {
  // Once the first offer is used up or expired, the number comes from the sale's own count
  // instead.
  if (IsHasFirstOfferPacks()) return maxStockOffer - CountPurchaseOfferPacks();
  return maxStockSale - CountPurchaseOfferPacks2();
}

std::string Board_ShopGems::RemainingPurchasesText(int left) {
  return language::LanguageManager::GetText("txt_specialpack_quantity") + ": " + std::to_string(left);
}
