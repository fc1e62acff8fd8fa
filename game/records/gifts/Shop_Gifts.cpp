/*
 * Keeps the special and daily packs in the device store and works out from saved time stamps
 * whether an offer is on, run out or waiting. A special pack is a stored index plus a stamp. The
 * free daily pack also depends on a stored wait and on the older popup's video count, and reading
 * its index through GetDailyPackIndex is what closes and reopens it. CheckDailyReset starts the
 * daily packs anew, but only while the stored daily flag is set.
 */
#include "game/records/gifts/Shop_Gifts.h"

#include <algorithm>
#include <string>

#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

std::string Indexed(const char* key, int i) { return key + std::to_string(i); }

// A length of 0 means no trial. The end is exclusive: a trial of 3600 s still runs at 3599 s and
// is over at 3600 s.
bool IsFreeTrialRunning() {
  const float length = Shop_Gifts::TimePremiumFreeLanguage();
  if (length == 0) return false;
  const double passed = MyLibrary::GetTotalSecondsTravelTime(Shop_Gifts::kTrialStampKey);
  return passed < 0 || passed < length;  // a missing stamp counts as not passed
}

}  // namespace

// ---- special packs ----

int Shop_Gifts::GetSpecPackIndex(int i) { return PlayerPreferences::GetInt(Indexed("SPEC_ACTIVE", i), -1); }

// A missing stamp gives a negative time, which the first test turns into "not expired". Pack 0 is
// still on at 21599 s and expired at 21600 s.
bool Shop_Gifts::IsTimeSpecExpired(int i) {
  const double passed = MyLibrary::GetTotalSecondsTravelTime(Indexed("TIME_OFF_SPEC", i));
  return passed >= 0 && allTimeSpecs.at(i) <= passed;
}

double Shop_Gifts::SpecSecondsLeft(int i) {
  return std::max(0.0, allTimeSpecs.at(i) - MyLibrary::GetTotalSecondsTravelTime(Indexed("TIME_OFF_SPEC", i)));
}

void Shop_Gifts::ActiveSpecPack(int i) {
  PlayerPreferences::SetInt(Indexed("SPEC_ACTIVE", i), i);
  MyLibrary::UpdateSystemTimeSaved(Indexed("TIME_OFF_SPEC", i));
  DrawSlotFlags(SpecProduct(i));
}

// The stamp stays in the store, so only the index tells that the pack is off; IsTimeSpecExpired
// goes on measuring from the last activation.
void Shop_Gifts::ResetSpecPack(int i) {
  PlayerPreferences::SetInt(Indexed("SPEC_ACTIVE", i), -1);
  if (i == 2) SetIsBeginnerReset(true);
}

bool Shop_Gifts::IsBeginnerReset() { return PlayerPreferences::GetInt("IsBeginnerReset", 0) == 1; }
void Shop_Gifts::SetIsBeginnerReset(bool value) { PlayerPreferences::SetInt("IsBeginnerReset", value ? 1 : 0); }

// No date is stored with the flag, so it holds until SetDontShowToDay is called with false.
bool Shop_Gifts::IsDontShowToDay(int i) { return PlayerPreferences::GetInt(Indexed("DONT_SHOW_POPUP", i), 0) == 1; }
void Shop_Gifts::SetDontShowToDay(int i, bool hide) {
  PlayerPreferences::SetInt(Indexed("DONT_SHOW_POPUP", i), hide ? 1 : 0);
}

// ---- daily packs ----

int Shop_Gifts::VideoPackWait() {
  if (GameDatas::IsProVersionActived() || IsFreeTrialRunning()) return 0;
  const int stage = Stage_Datas::StageTarget();
  // The tests run from the furthest progress down, so their order matters. Stage 60 with 501 stars
  // waits 21600 s, but with 500 stars it falls through to 10800 s.
  if (stage > 59 && GameDatas::StarCount() > 500) return 21600;
  if (stage > 24) return 10800;
  if (stage > 14) return 28800;
  return 0;
}

int Shop_Gifts::GetDailyPackIndex(int d) {
  const int index = PlayerPreferences::GetInt(Indexed(kPackKey, d), -1);
  if (d != 0) return index;
  // The index test keeps a closed pack from being closed again: the video count stays above 2
  // until the pack reopens, so without it each call would restart the wait.
  if (index != -1 && Popup_WatchVideosOld::CountVideo() > 2) ResetDailyPack(0);
  // Read after the possible reset above, which stores a new wait and stamp, so a pack closed in
  // this call is measured against its new wait. A wait of 0 means no reopening by time.
  const float wait = TimeWaitResetVideo();
  if (!GameDatas::IsProVersionActived() && wait > 0 && MyLibrary::GetTotalSecondsTravelTime(kStampKey) >= wait) {
    PlayerPreferences::SetInt(Indexed(kPackKey, 0), 0);
    Popup_WatchVideosOld::SetCountVideo(0);
    MyLibrary::UpdateSystemTimeSaved(kStampKey);
  }
  return index;  // the value read first: a change made here shows from the next call on
}

void Shop_Gifts::ResetDailyPack(int d) {
  PlayerPreferences::SetInt(Indexed(kPackKey, d), -1);
  if (d != 0) return;
  // The wait is fixed at this moment; later progress does not change one that is already running.
  PlayerPreferences::SetFloat(kWaitKey, static_cast<float>(VideoPackWait()));
  MyLibrary::UpdateSystemTimeSaved(kStampKey);
}

void Shop_Gifts::CheckDailyReset() {
  if (!IsDailyReset()) return;
  SetIsDailyReset(false);
  PlayerPreferences::SetFloat(kWaitKey, 0);
  PlayerPreferences::SetInt(Indexed(kPackKey, 0), 0);
  Popup_WatchVideos::ResetDaily();
  // The video count must be back at 0 before the free pack is offered, or the next
  // GetDailyPackIndex(0) would close it again.
  Popup_WatchVideosOld::ResetDaily();
  MyLibrary::UpdateSystemTimeSaved(kStampKey);
  for (int d = 0; d < kDailyPacks; ++d) {
    // The reset comes first because it writes -1; the other way round each pack would end up
    // taken. For pack 0 it also stores a fresh wait and stamp.
    ResetDailyPack(d);
    PlayerPreferences::SetInt(Indexed(kPackKey, d), d);
    // The free pack has no product of its own: product 18 is weekly bundle 4, whose offer
    // must not change in the middle of its week.
    if (d != 0) DrawSlotFlags(DailyProduct(d));
  }
}

// The default of 1 makes the redraw due on a store that has never held the flag, so the first call
// offers the packs.
bool Shop_Gifts::IsDailyReset() { return PlayerPreferences::GetInt("ShopDailyReset", 1) == 1; }
void Shop_Gifts::SetIsDailyReset(bool value) { PlayerPreferences::SetInt("ShopDailyReset", value ? 1 : 0); }

float Shop_Gifts::TimeWaitResetVideo() { return PlayerPreferences::GetFloat(kWaitKey, 0); }
float Shop_Gifts::TimePremiumFreeLanguage() { return PlayerPreferences::GetFloat(kTrialLengthKey, 0); }
void Shop_Gifts::SetTimePremiumFreeLanguage(float seconds) { PlayerPreferences::SetFloat(kTrialLengthKey, seconds); }

bool Shop_Gifts::IsHasOldVideo() { return PlayerPreferences::GetInt("HAS_OLD_VIDEO_UI", 0) == 1; }
void Shop_Gifts::SetIsHasOldVideo(bool value) { PlayerPreferences::SetInt("HAS_OLD_VIDEO_UI", value ? 1 : 0); }
