// The premium grants: durations added to a running membership, the permanent one, the first
// week offer, the free days of the tenth and twentieth video, VIP points and events.
#include "game/packs/premium/PremiumGrant.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

// Each test gets a fresh fixture with a hand-driven clock, so the seconds left can be compared
// exactly, and a counter of the UpdatePremium events posted since its start.
class PremiumGrants : public ::testing::Test {
 protected:
  PremiumGrants() {
    run.SetLocal(7, 2026, 4, 1, 9);
    Observer::EventDispatcher::Instance().RegisterListener(EventID::UpdatePremium,
                                                           Observer::EventCallback<>([this] { ++premiumEvents; }));
  }
  double SecondsLeft() { return TotalSeconds(GameDatas::GetProExpiryDateTime()); }
  foundation::testing::ManualClockRun run;
  int premiumEvents = 0;
};

TEST_F(PremiumGrants, EachOfferAddsItsSecondsAndVipPoints) {
  const struct {
    int product;
    double seconds;
    int vipPoints;
  } cases[] = {{22, 259200, 15}, {23, 259200, 15}, {24, 2592000, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    // The rows share one membership, so each expects its seconds on top of the last: 259200, then
    // 518400, then 3110400. Clamping to 0 covers the first row, where no membership runs yet.
    const double before = std::max(SecondsLeft(), 0.0);
    const int points = GameDatas::VipPoints();
    // Marked as collected first, so the check below proves that the grant itself cleared the flag.
    GameDatas::SetIsCollectPremiumDailyGift(true);
    PremiumGrant::GrantProduct(c.product);
    EXPECT_DOUBLE_EQ(SecondsLeft(), before + c.seconds) << "added to the time still running";
    EXPECT_EQ(GameDatas::VipPoints(), points + c.vipPoints);
    EXPECT_FALSE(GameDatas::IsCollectPremiumDailyGift()) << "today's gift is collectable again";
  }
  EXPECT_EQ(premiumEvents, 3);
}

TEST_F(PremiumGrants, TheFirstWeekOfferSwitchesToTheRegularPrice) {
  EXPECT_EQ(PremiumGrant::WeekProduct(), 22);
  PremiumGrant::GrantProduct(PremiumGrant::WeekProduct());
  EXPECT_TRUE(PremiumGrant::IsFirstBuyWeekPack());
  EXPECT_EQ(PremiumGrant::WeekProduct(), 23);
  // A purchase of another product must leave the first-week flag alone.
  PremiumGrant::GrantProduct(PremiumGrant::idMonth);
  EXPECT_EQ(PremiumGrant::WeekProduct(), 23) << "for good";
}

TEST_F(PremiumGrants, ThePermanentMembershipTakesNoMoreTimeButStillPaysItsPoints) {
  PremiumGrant::GrantProduct(PremiumGrant::idForever);
  EXPECT_TRUE(GameDatas::IsProVersionActived());
  EXPECT_EQ(GameDatas::VipPoints(), 200);
  // A month on top of the permanent membership: the expiry stays permanent, yet 30 points join the
  // 200 and a second event is posted.
  PremiumGrant::GrantProduct(24);
  EXPECT_TRUE(GameDatas::IsProVersionActived());
  EXPECT_EQ(GameDatas::VipPoints(), 230);
  EXPECT_EQ(premiumEvents, 2);
}

TEST_F(PremiumGrants, AGrantAnswersTheNewVipLevelOnlyWhenItRose) {
  const struct {
    int pointsBefore, product, answer;
  } cases[] = {
      {0, 22, 1},    // 15 points pass the first level's 10
      {40, 23, 2},   // 55 reached exactly
      {56, 24, -1},  // 86: still level 2
      {200, -1, 4},  // 400: past 350
      {900, -1, 6},  // 1100: the top level
  };
  for (const auto& c : cases) {
    // Sets the total outright, so no row depends on the points of the one before. The answer
    // compares levels, not points: 56 + 30 = 86 stays within level 2 and gives -1.
    GameDatas::SetVipPoints(c.pointsBefore);
    EXPECT_EQ(PremiumGrant::GrantProduct(c.product), c.answer) << c.pointsBefore << " + product " << c.product;
  }
}

TEST_F(PremiumGrants, EveryTenthVideoGrantsAFreeDayTwiceInALifetime) {
  std::vector<int> freeDays;
  for (int video = 1; video <= 20; ++video) {
    if (PremiumGrant::CountVideo()) freeDays.push_back(video);
    if (video == 10) {
      EXPECT_DOUBLE_EQ(SecondsLeft(), 86400);
      EXPECT_FALSE(PremiumGrant::IsVideoOfferShown()) << "hidden while premium";
      // 25 hours outlast the 86400 seconds of the free day; without the jump the running premium
      // would keep the offer hidden.
      run.clock->Advance(std::chrono::hours(25));  // the free day ran out
      EXPECT_TRUE(PremiumGrant::IsVideoOfferShown());
    }
    // Video 11 shows 1 and video 19 shows 9. The twentieth is left out because its remainder falls
    // back to 0, which is checked after the loop.
    if (video > 10 && video < 20) {
      EXPECT_EQ(PremiumGrant::VideosTowardNextDay(), video - 10);
    }
  }
  EXPECT_EQ(freeDays, (std::vector<int>{10, 20}));
  EXPECT_EQ(PremiumGrant::VideosTowardNextDay(), 0);
  EXPECT_EQ(GameDatas::VipPoints(), 0) << "free days carry no VIP points";
  // With the second free day over as well, premium no longer hides the offer, so the count of 20
  // alone must do it.
  run.clock->Advance(std::chrono::hours(25));
  EXPECT_FALSE(PremiumGrant::IsVideoOfferShown()) << "never again after the twentieth";
  EXPECT_EQ(premiumEvents, 2);
}

}  // namespace
