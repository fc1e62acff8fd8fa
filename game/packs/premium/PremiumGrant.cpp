/*
 * Turns a product id or a finished rewarded video into premium seconds, VIP points and events.
 * Purchases enter through GrantProduct and videos through CountVideo; both extend the expiry kept
 * by GameDatas and then run AnnounceChange. The video count and the first-week flag live in
 * PlayerPreferences and decide which offer and which week product come next.
 */
#include "game/packs/premium/PremiumGrant.h"

#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/TypeResource.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/iap/IAP_Manager.h"

int PremiumGrant::VideoCount() { return PlayerPreferences::GetInt("PREMIUM_VIDEO_COUNT", 0); }
void PremiumGrant::SetVideoCount(int count) { PlayerPreferences::SetInt("PREMIUM_VIDEO_COUNT", count); }
bool PremiumGrant::IsFirstBuyWeekPack() { return PlayerPreferences::GetInt("IsFirstBuyWeekPack", 0) == 1; }
void PremiumGrant::SetIsFirstBuyWeekPack(int value) { PlayerPreferences::SetInt("IsFirstBuyWeekPack", value); }

int PremiumGrant::WeekProduct() { return IsFirstBuyWeekPack() ? idWeek : idWeekSale; }

// Below 20 videos this follows the membership: hidden while the free day of video 10 runs, shown
// again after it. From 20 on it stays false, premium or not.
bool PremiumGrant::IsVideoOfferShown() { return VideoCount() < kVideosForAllFreeDays && !GameDatas::IsProVersion(); }

double PremiumGrant::SecondsOf(int productId) {
  if (productId == idWeekSale || productId == idWeek) return kWeekSeconds;
  if (productId == idMonth) return kMonthSeconds;
  // Every id other than 22 to 24 ends here, so a new timed product needs its own line above.
  return -1;  // the permanent membership
}

int PremiumGrant::VipPointsOf(int productId) {
  if (SecondsOf(productId) <= 0) return IAP_Manager::proForverVipPoint;
  return IAP_Manager::GetVipPoint(productId);
}

void PremiumGrant::AnnounceChange() {
  Observer::EventDispatcher& events = Observer::EventDispatcher::Instance();
  events.PostEvent(EventID::UpdatePremium);
  GameDatas::SetIsCollectPremiumDailyGift(false);
  if (GameDatas::IsProVersion()) events.PostEvent(EventID::GRUpdate, TypeResource::Energy);
}

std::string PremiumGrant::StoreProductOf(int productId) {
  if (SecondsOf(productId) <= 0) return IAP_Manager::proForeverProduct;
  return IAP_Manager::ConsumableProductId(productId);
}

int PremiumGrant::GrantProduct(int productId) {
  // Kept as a named local so that it lives until the return, past the flag, the expiry and the
  // points.
  const auto stored = PlayerPreferences::BatchWrites();
  if (productId == idWeekSale || productId == idWeek) SetIsFirstBuyWeekPack(1);
  GameDatas::SetProExpiryDateTime(SecondsOf(productId));
  AnnounceChange();
  const int points = VipPointsOf(productId);
  return points > 0 ? Board_Vip::ReachVip(points) : -1;
}

bool PremiumGrant::CountVideo() {
  SetVideoCount(VideoCount() + 1);
  // The count is stored before the test: 9 becomes 10 and grants, 10 becomes 11 and does not.
  if (VideoCount() % kVideosPerFreeDay != 0) return false;
  GameDatas::SetProExpiryDateTime(kFreeDaySeconds);
  AnnounceChange();
  return true;
}
