#pragma once
// The rewarded video of the daily boards and the speed-up popup: one place to ask whether a
// video is ready and to play one. Until the ad caller is in the game no video is ever ready,
// and a premium member's request succeeds at once without one, as the ad caller will.
#include <functional>
#include <string_view>

namespace DailyVideo {

bool IsRewardedVideoReady();
// Plays a rewarded video for the place (its name, "BonusDay"); done(true) once it was
// watched to the end, done(false) when none could play.
void ShowRewardedVideo(std::string_view place, std::function<void(bool success)> done);

}  // namespace DailyVideo
