/*
 * Keeps the pack count in the stored preferences and the shown flag in per-run state, so a restart
 * forgets the flag while the count lasts until ResetDaily clears both.
 */
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {
struct Shown {
  bool isAppear = false;
};
}  // namespace

int Popup_WatchVideosOld::CountVideo() { return PlayerPreferences::GetInt(kCountKey, 0); }
void Popup_WatchVideosOld::SetCountVideo(int value) { PlayerPreferences::SetInt(kCountKey, value); }
bool& Popup_WatchVideosOld::isAppear() { return foundation::RunState<Shown>().isAppear; }

void Popup_WatchVideosOld::ResetDaily() {
  isAppear() = false;
  SetCountVideo(0);
}
