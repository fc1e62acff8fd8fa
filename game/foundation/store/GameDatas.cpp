/*
 * Keeps the player's balances and settings in a per-run cache in front of PlayerPreferences, and
 * the premium membership as one text in the store. Cached values pass through Get, which loads on
 * first use, and Set, which writes cache and store together. Gem writes first report a decrease to
 * ProgressHooks, and graphics writes also switch the screen resolution. The membership is not
 * cached: each question about it parses the stored text again through ReadMembership and compares
 * the expiry with the current time.
 */
#include "game/foundation/store/GameDatas.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressCounts.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/MyLibrary.h"

namespace {

// Clamped raises a negative value to 0 before it is cached and stored; AsGiven lets negatives
// through.
enum class OnWrite { Clamped, AsGiven };

// One cached store value. A field of -1 means "load me", so an AsGiven value that really is -1 is
// simply fetched from the store again on each Get.
struct Cached {
  const char* key;
  int valueDefault;
  OnWrite rule;
  int field = -1;  // not read yet
};

// These are indexes into WalletCache::values, so the order here must match the rows there. A new
// slot goes before kSlotCount, which sizes the array.
enum Slot {
  kGems,
  kCoins,
  kEnergy,
  kWingCoins,
  kKeyCount0,
  kKeyCount1,
  kKeyCount2,
  kOverDrive,
  kStarCount,
  kTimeRewards,
  kCoinEvent1,
  kVipPoints,
  kArenaPoints,
  kCampaignPoints,
  kArenaMedal,
  kPvPMedal,
  kTypeControl,
  kUILeftRight,
  kAutoChangePlayer,
  kAutoChangePosition,
  kGraphicsLevel,
  kSlotCount
};

// The cache lives as long as the run.
struct WalletCache {
  // Rows are matched to Slot by position alone. Swapping two rows, or adding one in a different
  // place than in the enum, would make a getter read another balance's key.
  std::array<Cached, kSlotCount> values{{
      {"Gems", 500, OnWrite::Clamped},           {"GCoins", 68999, OnWrite::AsGiven},
      {"Energy", 250, OnWrite::Clamped},         {"WingCoins", 0, OnWrite::Clamped},
      {"KeyCount0", 0, OnWrite::Clamped},        {"KeyCount1", 0, OnWrite::Clamped},
      {"KeyCount2", 0, OnWrite::Clamped},        {"OverDrive", 3, OnWrite::Clamped},
      {"StarCount", 0, OnWrite::Clamped},        {"TimeRewards", 0, OnWrite::Clamped},
      {"CoinEvent1", 0, OnWrite::Clamped},       {"VipPoints", 0, OnWrite::Clamped},
      {"ArenaPoints", 0, OnWrite::Clamped},      {"CampaignPoints", 0, OnWrite::Clamped},
      {"ArenaMedal", 0, OnWrite::Clamped},       {"PvPMedal", 0, OnWrite::Clamped},
      {"ControlType", 1, OnWrite::AsGiven},      {"UILeftRight", 0, OnWrite::AsGiven},
      {"AutoChangePlayer", 1, OnWrite::AsGiven}, {"AutoChangePosition", 0, OnWrite::AsGiven},
      {"GraphicsLevel", 5, OnWrite::AsGiven},
  }};
  // The native screen size, taken at first use.
  int nativeWidth = -1;
  int nativeHeight = -1;
};

WalletCache& Cache() { return foundation::RunState<WalletCache>(); }
std::array<Cached, kSlotCount>& Values() { return Cache().values; }

// The default applies when the store has no value for the key. A loaded value is not clamped; the
// OnWrite rule acts in Set only.
int Get(Slot slot) {
  Cached& value = Values()[slot];
  if (value.field == -1) value.field = PlayerPreferences::GetInt(value.key, value.valueDefault);
  return value.field;
}

// Needs no earlier Get, since the old value is overwritten unread. The store receives the field
// after clamping, so cache and store agree: Energy set to -5 leaves 0 in both.
void Set(Slot slot, int newValue) {
  Cached& value = Values()[slot];
  value.field = value.rule == OnWrite::Clamped ? std::max(newValue, 0) : newValue;
  PlayerPreferences::SetInt(value.key, value.field);
}

// A decrease of the cached balance is spending: the daily quests count it.
void CountGemSpend(int newValue) {
  // Compares with the cached field and does not load it, so a decrease is measured against a
  // balance that Gems or SetGems has already put in the cache.
  const int cached = Values()[kGems].field;
  if (newValue >= cached) return;
  ProgressHooks& hooks = ProgressHooks::Current();
  const int total = hooks.GetTotalGemSpend() + (cached - newValue);
  hooks.SetTotalGemSpend(total);
  // The quest receives the running total, not this one decrease: with 1000 spent before, going
  // from 500 to 200 gems reports 1300.
  hooks.OnUpdateQuestValue(7, total);
}

// ---- premium expiry: "FREE_VERSION", "PRO_VERSION_IS_ACTIVED" or a stamped local moment ----

constexpr const char* kExpiryKey = "PRO_ExpiryDateTime";
constexpr std::string_view kFree = "FREE_VERSION";
constexpr std::string_view kEndless = "PRO_VERSION_IS_ACTIVED";

// With both fields at their defaults there is no membership. ReadMembership never fills both, so
// an endless membership has no expiry.
struct Membership {
  bool endless = false;
  std::optional<DateTime> expiry;  // a dated membership, running or over
};

// Turns the stored text into one of three states: none, endless or dated. It runs on every
// membership query, so a text written directly to the store takes effect at once.
Membership ReadMembership() {
  std::string text = PlayerPreferences::GetString(kExpiryKey, kFree);
  if (text.empty()) {
    // An empty text is replaced in the store as well, so later reads find the normal free marker.
    PlayerPreferences::SetString(kExpiryKey, kFree);
    text = kFree;
  }
  if (text == kFree) return {};
  if (text == kEndless) return {.endless = true};
  std::optional<DateTime> expiry = ParseDateText(text);
  // A text that does not parse stays in the store and warns again on each read, until a new expiry
  // is written over it.
  if (!expiry) {
    engine::Log::Warning(std::string("the premium expiry \"") + text + "\" is not a date; read as no membership");
    return {};
  }
  return {.expiry = expiry->ToLocalTime()};
}

// Negative once a dated membership is over. Zero stands for both "none" and "endless", so callers
// that must tell these apart look at the Membership itself.
TimeSpan Remaining(const Membership& membership) {
  return membership.expiry ? *membership.expiry - DateTime::Now() : TimeSpan::zero();
}

// Stores local time, the same form in which ReadMembership returns the expiry for the comparison
// with Now.
void StoreExpiry(DateTime expiry) { PlayerPreferences::SetString(kExpiryKey, ToDateText(expiry.ToLocalTime())); }

void ReadNativeScreen() {
  WalletCache& cache = Cache();
  // The width alone marks whether the size was taken, as both are read together. Reading again
  // after SetResolution would give the scaled size and make later levels shrink from it.
  if (cache.nativeWidth != -1) return;
  cache.nativeWidth = engine::Screen::width();
  cache.nativeHeight = engine::Screen::height();
}

}  // namespace

int GameDatas::Gems() { return Get(kGems); }
void GameDatas::SetGems(int value) {
  // Must come before Set, which overwrites the cached balance that the decrease is measured from.
  CountGemSpend(value);
  Set(kGems, value);
}
int GameDatas::Coins() { return Get(kCoins); }
void GameDatas::SetCoins(int value) { Set(kCoins, value); }
int GameDatas::Energy() { return Get(kEnergy); }
void GameDatas::SetEnergy(int value) { Set(kEnergy, value); }
int GameDatas::WingCoins() { return Get(kWingCoins); }
void GameDatas::SetWingCoins(int value) { Set(kWingCoins, value); }
int GameDatas::KeyCount0() { return Get(kKeyCount0); }
void GameDatas::SetKeyCount0(int value) { Set(kKeyCount0, value); }
int GameDatas::KeyCount1() { return Get(kKeyCount1); }
void GameDatas::SetKeyCount1(int value) { Set(kKeyCount1, value); }
int GameDatas::KeyCount2() { return Get(kKeyCount2); }
void GameDatas::SetKeyCount2(int value) { Set(kKeyCount2, value); }
int GameDatas::OverDrive() { return Get(kOverDrive); }
void GameDatas::SetOverDrive(int value) { Set(kOverDrive, value); }
int GameDatas::StarCount() { return Get(kStarCount); }
void GameDatas::SetStarCount(int value) { Set(kStarCount, value); }
int GameDatas::TimeRewards() { return Get(kTimeRewards); }
void GameDatas::SetTimeRewards(int value) { Set(kTimeRewards, value); }
int GameDatas::CoinEvent1() { return Get(kCoinEvent1); }
void GameDatas::SetCoinEvent1(int value) { Set(kCoinEvent1, value); }
int GameDatas::VipPoints() { return Get(kVipPoints); }
void GameDatas::SetVipPoints(int value) { Set(kVipPoints, value); }
int GameDatas::ArenaPoints() { return Get(kArenaPoints); }
void GameDatas::SetArenaPoints(int value) { Set(kArenaPoints, value); }
int GameDatas::CampaignPoints() { return Get(kCampaignPoints); }
void GameDatas::SetCampaignPoints(int value) { Set(kCampaignPoints, value); }
int GameDatas::ArenaMedal() { return Get(kArenaMedal); }
void GameDatas::SetArenaMedal(int value) { Set(kArenaMedal, value); }
int GameDatas::PvPMedal() { return Get(kPvPMedal); }
void GameDatas::SetPvPMedal(int value) { Set(kPvPMedal, value); }
int GameDatas::TypeControl() { return Get(kTypeControl); }
void GameDatas::SetTypeControl(int value) { Set(kTypeControl, value); }
int GameDatas::UILeftRight() { return Get(kUILeftRight); }
void GameDatas::SetUILeftRight(int value) { Set(kUILeftRight, value); }
int GameDatas::AutoChangePlayer() { return Get(kAutoChangePlayer); }
void GameDatas::SetAutoChangePlayer(int value) { Set(kAutoChangePlayer, value); }
int GameDatas::AutoChangePosition() { return Get(kAutoChangePosition); }
void GameDatas::SetAutoChangePosition(int value) { Set(kAutoChangePosition, value); }
int GameDatas::GraphicsLevel() { return Get(kGraphicsLevel); }

void GameDatas::SetGraphicsLevel(int value) {
  // Checks the raw cached field instead of calling Get. While nothing has been loaded it is -1, so
  // the first call for a level from 0 to 5 sets the resolution even if that level is already the
  // stored one.
  if (value == Values()[kGraphicsLevel].field) return;
  Values()[kGraphicsLevel].field = value;
  // The clamp protects the table index only; the cache and the store keep the value as it was
  // given.
  const float percent = percentGraphics[static_cast<std::size_t>(std::clamp(value, 0, 5))];
  const int newWidth = static_cast<int>(static_cast<float>(width()) * percent);
  // Multiplying before dividing keeps the native aspect ratio in integer arithmetic. On a 1080 x
  // 1920 screen level 2 gives a width of 756 and a height of 756 * 1920 / 1080 = 1344; 1920 / 1080
  // taken first would truncate to 1.
  const int newHeight = newWidth * height() / width();
  engine::Screen::SetResolution(newWidth, newHeight, true);
  PlayerPreferences::SetInt("GraphicsLevel", value);
}

int GameDatas::Compensation() { return PlayerPreferences::GetInt("Compensation", 0); }
void GameDatas::SetCompensation(int value) { PlayerPreferences::SetInt("Compensation", value); }
int GameDatas::CountThroughAds() { return PlayerPreferences::GetInt("CountThroughAds", 0); }
void GameDatas::SetCountThroughAds(int value) { PlayerPreferences::SetInt("CountThroughAds", value); }
int GameDatas::LastArenaPoints() { return PlayerPreferences::GetInt("LastArenaPoints", -1); }
void GameDatas::SetLastArenaPoints(int value) { PlayerPreferences::SetInt("LastArenaPoints", value); }
// Flags are stored as integers, and just the value 1 reads as true.
bool GameDatas::IsCollectPremiumDailyGift() { return PlayerPreferences::GetInt("PREMIUM_DAILY_COLLECTED", 0) == 1; }
void GameDatas::SetIsCollectPremiumDailyGift(bool value) {
  PlayerPreferences::SetInt("PREMIUM_DAILY_COLLECTED", value ? 1 : 0);
}
bool GameDatas::IsPremiumTag() { return PlayerPreferences::GetInt("IsPremiumTag", 0) == 1; }
void GameDatas::SetIsPremiumTag(bool value) { PlayerPreferences::SetInt("IsPremiumTag", value ? 1 : 0); }

int GameDatas::width() {
  ReadNativeScreen();
  return Cache().nativeWidth;
}
int GameDatas::height() {
  ReadNativeScreen();
  return Cache().nativeHeight;
}

int GameDatas::PlayerVipLevel() { return GetVipLevel(VipPoints()); }

int GameDatas::GetVipLevel(int _vipPoints) {
  const auto& needs = ProgressCounts::listVipPointNeeds;
  // Stopping at end() - 1 leaves out the last threshold and needs a list that is not empty. Points
  // equal to a threshold have reached it.
  return static_cast<int>(std::count_if(needs.begin(), needs.end() - 1, [&](int need) { return _vipPoints >= need; }));
}

int GameDatas::GetStarCount() {
  const ProgressHooks& hooks = ProgressHooks::Current();
  int stars = 0;
  for (int mode = 0; mode < 3; ++mode) {
    for (int stage = 0; stage < ProgressCounts::MAX_STAGE_INDEX; ++stage)
      stars += hooks.GetStarStageMaster(stage, mode);
    // The bound is a count, so the last branch stage has index 2 * MAX_ZONE_INDEX.
    for (int stage = 0; stage < 2 * ProgressCounts::MAX_ZONE_INDEX + 1; ++stage)
      stars += hooks.GetStarStageBranch(stage, mode);
  }
  // The recount replaces the stored total, so StarCount() returns the same number afterwards
  // without walking the stages again.
  SetStarCount(stars);
  return stars;
}

void GameDatas::RefreshDatas() {
  // Setting -1 makes the next Get load from the store. Slots not listed, the settings among them,
  // keep their cached values.
  for (Slot slot : {kEnergy, kOverDrive, kCoins, kGems, kStarCount, kKeyCount0, kKeyCount1, kKeyCount2, kWingCoins,
                    kTimeRewards, kVipPoints}) {
    Values()[slot].field = -1;
  }
}

bool GameDatas::IsHasCheatResources() {
  struct Cap {
    Slot slot;
    int limit;
    int resetTo;
  };
  static constexpr Cap kCaps[] = {
      {kGems, maxCheatGems, 0}, {kCoins, maxCheatCoins, 0}, {kEnergy, 100000000, 100}, {kWingCoins, 100000000, 0},
      {kKeyCount0, 1000000, 0}, {kKeyCount1, 500000, 0},    {kKeyCount2, 100000, 0},
  };
  bool reset = false;
  for (const Cap& cap : kCaps) {
    // The limit itself already counts as implausible: 99999999 gems stay, 100000000 are reset.
    if (Get(cap.slot) < cap.limit) continue;
    // Taking away what was never earned is not spending, so the gem quests do not hear of it.
    Set(cap.slot, cap.resetTo);
    reset = true;
  }
  return reset;
}

bool GameDatas::IsHasGiftLanguages() {
  const std::string& language = engine::World::Current().app().systemLanguage;
  // The match is exact, including upper and lower case.
  for (std::string_view gift : {"English", "German", "Korean", "Japanese", "Norwegian", "Danish", "French"}) {
    if (language == gift) return true;
  }
  return false;
}

double GameDatas::GetInstallDays() {
  // 86400 is the number of seconds in a day, so 36 hours after the stamp gives 1.5.
  return TotalSeconds(DateTime::Now() - MyLibrary::GetDateTimeSaved("InstallDateTime")) / 86400.0;
}

bool GameDatas::IsProVersion() {
  const Membership membership = ReadMembership();
  // The endless flag has to be tested separately because Remaining is zero for an endless
  // membership.
  return membership.endless || Remaining(membership) > TimeSpan::zero();
}

bool GameDatas::IsProVersionActived() { return ReadMembership().endless; }

bool GameDatas::IsPremiumExpired() {
  const Membership membership = ReadMembership();
  // At zero time left a dated membership counts as over, the exact counterpart of the "> zero"
  // test in IsProVersion. Without an expiry nothing can have expired.
  return membership.expiry && Remaining(membership) <= TimeSpan::zero();
}

TimeSpan GameDatas::GetProExpiryDateTime() { return Remaining(ReadMembership()); }

void GameDatas::SetProExpiryDateTime(double _addSeconds) {
  Morvix::Utility::Debug::Log("SetProExpiryDateTime:" + Morvix::Utility::ToText(_addSeconds));
  const Membership membership = ReadMembership();
  if (_addSeconds <= 0) {
    PlayerPreferences::SetString(kExpiryKey, kEndless);
    return;
  }
  // Adding time to an endless membership would turn it into a dated one, so the request is
  // dropped.
  if (membership.endless) return;
  if (!IsPremiumTag()) SetIsPremiumTag(true);
  // Negative time left is raised to zero, so time since the expiry is not taken off the new
  // period. With 1800 seconds left, adding 3600 gives 5400; half an hour after the end, adding 60
  // gives 60.
  const TimeSpan left = std::max(Remaining(membership), TimeSpan::zero());
  StoreExpiry(DateTime::Now().AddSeconds(_addSeconds) + left);
}

void GameDatas::SetProExpiryDateTimeFromNow(double _addSeconds) {
  // Overwrites the old state, even an endless one, with a date that is already over, so the call
  // below finds no time left to add and no endless flag to stop it. A value of 0 or below still
  // ends up endless there.
  StoreExpiry(DateTime::Now());
  SetProExpiryDateTime(_addSeconds);
}
