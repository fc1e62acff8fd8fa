/*
 * Answers whether each menu button deserves a notice dot by asking the boards that own the
 * reasons. The small helpers give each reason a name, and the public checks combine them. No
 * result is stored here, so each call asks the owners again.
 */
#include "game/home/board/Focus_System.h"

#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/daily/quests/Board_Quest.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/combo_tabs/TimeFreeRewardPack.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/gems/Board_ShopGems.h"
#include "game/shop/market_stock/Board_BigShop.h"
#include "game/stage/tutorials/GP_Tutorials.h"

namespace {

// Each owner fills its call site once it is built.
bool CanCollectLogIn() { return Board_GiftLogin::IsCanCollectLogin(); }
// Shared by the home and quest checks, so a claimable quest sets off both.
bool IsQuestToClaim() { return Board_Quest::IsFocus(); }
// The VIP gift of the current level waits to be claimed today.
bool IsVipFreeReady() { return GameDatas::PlayerVipLevel() > 0 && !Board_Vip::IsGetVipFree(); }
bool IsVideoPackOnHome() { return Popup_WatchVideos::IsAutoPopOnHome(); }
bool IsTimedAdReady() { return TimeFreeRewardPack::IsTimeAdsReady(); }

}  // namespace

bool Focus_System::HasHomeFocus() {
  // An index equal to the maximum still counts as inside the tutorial; the reasons below are asked
  // only once it has passed that.
  if (Astrapod::Gameplay::GP_Tutorials::IndexTutorial() <= Astrapod::Gameplay::GP_Tutorials::MaxIndexTutorial)
    return false;
  return CanCollectLogIn() || IsQuestToClaim() || IsVipFreeReady() || Board_ShopGems::IsHasVideo() ||
         Board_BigShop::HasFreeDevice() || IsVideoPackOnHome() || IsTimedAdReady();
}

bool Focus_System::HasQuestFocus() { return IsQuestToClaim(); }
bool Focus_System::HasShopFocus() { return Board_BigShop::HasFreeDevice(); }
