#pragma once
// What the premium offer grants: three paid durations (a week offer, a month, for ever) and,
// to a player who is not premium, a free day for every tenth rewarded video, twice in a
// lifetime. Every grant only adds seconds to the one premium expiry, then tells the game that
// premium changed and makes today's premium daily gift collectable again. A grant's writes are
// stored together, before the store hears that the purchase was granted.
//
//   const int vipLevel = PremiumGrant::GrantProduct(PremiumGrant::WeekProduct());  // -1: no new level
//   if (PremiumGrant::CountVideo()) ...;  // the tenth video: a free day was granted
#include <string>

class PremiumGrant {
 public:
  static constexpr int idWeekSale = 22;  // the week offer at its first-purchase price
  static constexpr int idWeek = 23;
  static constexpr int idMonth = 24;
  static constexpr int idForever = -1;
  static constexpr double kWeekSeconds = 259200;  // the week offer grants three days
  static constexpr double kMonthSeconds = 2592000;
  static constexpr double kFreeDaySeconds = 86400;
  static constexpr int kVideosPerFreeDay = 10;
  static constexpr int kVideosForAllFreeDays = 20;

  // Rewarded videos watched toward free days ("PREMIUM_VIDEO_COUNT"); only ever grows.
  static int VideoCount();
  static void SetVideoCount(int count);
  // A week offer was granted once ("IsFirstBuyWeekPack" 1): the first-purchase price is gone.
  static bool IsFirstBuyWeekPack();
  static void SetIsFirstBuyWeekPack(int value);
  // The week offer's product: 22 until a week offer was granted, 23 afterwards.
  static int WeekProduct();
  // Whether the offer shows the free-day videos instead of the paid offers.
  static bool IsVideoOfferShown();

  // Premium seconds a product grants; 0 or less makes the membership permanent.
  static double SecondsOf(int productId);
  static int VipPointsOf(int productId);
  // The store's product of an offer: the consumable of 22 to 24, else the permanent one's.
  static std::string StoreProductOf(int productId);
  // Grants a product with its VIP points: the new VIP level when it rose, else -1.
  static int GrantProduct(int productId);
  // One more rewarded video: true when it was a tenth one and granted a free day.
  static bool CountVideo();
  // The counter the offer shows: videos toward the next free day.
  static int VideosTowardNextDay() { return VideoCount() % kVideosPerFreeDay; }

 private:
  static void AnnounceChange();
};
