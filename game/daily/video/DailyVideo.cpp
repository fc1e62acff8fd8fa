/*
 * Runs the callback before ShowRewardedVideo returns, passing the pro flag as success; an empty
 * callback is skipped.
 */
#include "game/daily/video/DailyVideo.h"

#include "game/foundation/store/GameDatas.h"

namespace DailyVideo {

bool IsRewardedVideoReady() { return false; }

void ShowRewardedVideo(std::string_view /*place*/, std::function<void(bool success)> done) {
  if (done) done(GameDatas::IsProVersion());
}

}  // namespace DailyVideo
