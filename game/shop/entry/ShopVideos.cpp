/*
 * Reports no video ready and answers each request with "not watched" immediately.
 */
#include "game/shop/entry/ShopVideos.h"

namespace ShopVideos {

bool IsRewardedVideoReady() { return false; }

void ShowRewardedVideo(const std::function<void(bool watched)>& finish) {
  if (finish) finish(false);
}

}  // namespace ShopVideos
