#pragma once
// The older supply-gift video popup's state, as far as the gift shop and the daily hub use it:
// the three daily video packs taken in the current cycle ("CountVideo", 0 to 3) and whether the
// home board has shown the popup on its own since the start or the last daily reset. The popup
// itself is not built yet.
class Popup_WatchVideosOld {
 public:
  static constexpr const char* kCountKey = "CountVideo";

  static int CountVideo();
  static void SetCountVideo(int value);
  static bool& isAppear();
  // A new day: not shown yet, no pack taken.
  static void ResetDaily();
};
