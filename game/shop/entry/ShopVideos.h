#pragma once
// The rewarded video of the shop's free offers (free gems, energy, market cells, boosters).
//
//   if (ShopVideos::IsRewardedVideoReady()) ShopVideos::ShowRewardedVideo([](bool watched) { ... });
#include <functional>

namespace ShopVideos {

// AdsCaller.IsRewardedVideoReady and ShowRewardedVideo: the one place the ad caller fills in
// for the shop; until it does, no video is ready and none plays (the finish hears "not
// watched").
bool IsRewardedVideoReady();
void ShowRewardedVideo(const std::function<void(bool watched)>& finish);

}  // namespace ShopVideos
