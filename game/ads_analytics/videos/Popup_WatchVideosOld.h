#pragma once
// The older supply-gift video popup as the home board and the gift shop reach it: the three
// daily video packs taken in the current cycle ("CountVideo", 0 to 3), whether the home board
// has shown it on its own since the start or the last daily reset, and the popup component the
// home board opens automatically (isAuto: its exit only runs animEventCallback, the home board
// hides it). The popup's packs are Popup_WatchVideosOldView (game/ads_analytics/video_popup).
#include "game/ui/boards/Popup.h"

class Popup_WatchVideosOld : public Popup {
 public:
  static constexpr const char* kCountKey = "CountVideo";
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_WatchVideos";

  bool isAuto = false;

  static int CountVideo();
  static void SetCountVideo(int value);
  static bool& isAppear();
  // A new day: not shown yet, no pack taken.
  static void ResetDaily();
};
