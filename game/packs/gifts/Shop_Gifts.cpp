/*
 * Keeps the daily video pack's open state, its wait and the stamp that wait counts from in
 * PlayerPreferences. The wait is worked out when it starts, so later progress leaves a running one
 * alone. IsPackVideoReady closes and reopens the pack as it is read, so a wait that has run out
 * takes effect at the next read.
 */
#include "game/packs/gifts/Shop_Gifts.h"

#include <string>

#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

std::string PackKey(int i) { return Shop_Gifts::kPackKey + std::to_string(i); }

void StartVideoPackWait() {
  PlayerPreferences::SetInt(Shop_Gifts::kWaitKey, Shop_Gifts::VideoPackWait());
  MyLibrary::UpdateSystemTimeSaved(Shop_Gifts::kStampKey);
}

}  // namespace

void Shop_Gifts::ChangeRewards(int& /*index*/, int& /*value*/, int /*val1*/, int /*val2*/, int /*idPack*/) {}

// The first match wins: stage 60 with 501 stars waits 21600 seconds, but with 500 stars 10800;
// stage 20 waits 28800 and stage 14 not at all.
int Shop_Gifts::VideoPackWait() {
  if (GameDatas::IsProVersionActived()) return 0;
  const int stage = Stage_Datas::StageTarget();
  if (stage > 59 && GameDatas::StarCount() > 500) return 21600;
  if (stage > 24) return 10800;
  if (stage > 14) return 28800;
  return 0;
}

bool Shop_Gifts::IsPackVideoReady() {
  if (PlayerPreferences::GetInt(PackKey(0), 0) != -1 && Popup_WatchVideosOld::CountVideo() > 2) ResetDailyPack(0);
  const int wait = PlayerPreferences::GetInt(kWaitKey, 0);
  if (!GameDatas::IsProVersionActived() && wait > 0 && MyLibrary::GetTotalSecondsTravelTime(kStampKey) >= wait) {
    PlayerPreferences::SetInt(PackKey(0), 0);
    // A count left above 2 would close the pack again on the next read.
    Popup_WatchVideosOld::SetCountVideo(0);
    MyLibrary::UpdateSystemTimeSaved(kStampKey);
  }
  return PlayerPreferences::GetInt(PackKey(0), 0) != -1;
}

void Shop_Gifts::ResetDailyPack(int i) {
  PlayerPreferences::SetInt(PackKey(i), -1);
  if (i == 0) StartVideoPackWait();
}

void Shop_Gifts::CheckDailyReset() {
  StartVideoPackWait();
  PlayerPreferences::SetInt(PackKey(0), 0);
  Popup_WatchVideos::ResetDaily();
  Popup_WatchVideosOld::ResetDaily();
}
