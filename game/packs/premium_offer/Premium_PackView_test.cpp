// The premium offer from its template, opened through the statics' hook: which offer shows,
// the free days of the tenth and twentieth video, the grants of a store answer, and the exit's
// callbacks with and without automatic hiding.
#include "game/packs/premium_offer/Premium_PackView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/premium/PremiumGrant.h"
#include "game/packs/scene/GiftShopTemplates.h"
#include "game/records/packs/Premium_Pack.h"

namespace {

// Runs on the ads fixture with the gift shop templates registered, so the offer opens through the
// real Premium_Pack::SetPopup hook. The callbacks that Open passes write into this object, so it
// has to outlive the offer's exit.
struct OfferRun : ads_testing::AdsRun {
  OfferRun() { RegisterGiftShopTemplates(); }

  Premium_PackView& Open(bool autoExit = true) {
    Premium_Pack::SetPopup([this](bool bought) { heard = bought; }, autoExit,
                           [this](engine::Transform* at) { exitedWith = at; });
    Premium_PackView* offer = world().FindObjectOfType<Premium_PackView>();
    EXPECT_NE(offer, nullptr);
    return *offer;
  }
  static double SecondsLeft() { return TotalSeconds(GameDatas::GetProExpiryDateTime()); }

  // Stays empty until the opener's callback runs, which lets a test tell "not called yet" from an
  // answer of false.
  std::optional<bool> heard;
  engine::Transform* exitedWith = nullptr;
};

// Takes both sides of the twenty-video limit: 19 still shows the video offer, 20 shows the week
// pack. The last case has just 5 videos but an hour of premium, and membership alone is enough to
// switch to the week pack.
TEST(PremiumOffer, ShowsTheVideoOfferOnlyToANonMemberShortOfTwentyVideos) {
  const struct {
    int videos;
    bool premium;
    bool videoOffer;
  } cases[] = {{0, false, true}, {19, false, true}, {20, false, false}, {5, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.videos) + (c.premium ? " premium" : ""));
    // A new run for each case keeps one case's count and expiry out of the next. Both are set
    // before Open, because the offer chooses its pack while opening.
    OfferRun run;
    PremiumGrant::SetVideoCount(c.videos);
    if (c.premium) GameDatas::SetProExpiryDateTime(3600);
    Premium_PackView& offer = run.Open();
    EXPECT_TRUE(offer.gameObject().activeSelf());
    EXPECT_EQ(offer.packVideo->activeSelf(), c.videoOffer);
    EXPECT_EQ(offer.packWeek->activeSelf(), !c.videoOffer);
    EXPECT_EQ(offer.firstTimeWeekPack->activeSelf(), true) << "no week offer bought yet";
  }
}

TEST(PremiumOffer, APermanentMemberSeesNoButtons) {
  OfferRun run;
  // An expiry of -1 marks the permanent membership, not a time in the past.
  GameDatas::SetProExpiryDateTime(-1);
  Premium_PackView& offer = run.Open();
  EXPECT_FALSE(offer.parentButtons->activeSelf());
  EXPECT_FLOAT_EQ(offer.parent->localPosition().y, Premium_PackView::kForeverContentY);
  EXPECT_FLOAT_EQ(offer.bg->size().y, Premium_PackView::kForeverBackgroundHeight);
}

// Calls OnVideoFinished directly, so no ad has to play. The stored count keeps growing while the
// label shows it modulo ten: 9 becomes 10 and reads 0/10, and 19 becomes 20 and reads 0/10 again.
TEST(PremiumOffer, EveryTenthVideoGrantsADayAndExits) {
  const struct {
    int before;
    bool success;
    int after;
    bool exits;
    const char* counter;
  } cases[] = {
      {3, true, 4, false, "4/10 <sprite=4>"},
      {9, true, 10, true, "0/10 <sprite=4>"},
      {19, true, 20, true, "0/10 <sprite=4>"},
      {9, false, 9, false, "9/10 <sprite=4>"},  // a video that did not complete counts nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    OfferRun run;
    PremiumGrant::SetVideoCount(c.before);
    Premium_PackView& offer = run.Open();
    offer.OnVideoFinished(c.success);
    EXPECT_EQ(PremiumGrant::VideoCount(), c.after);
    EXPECT_EQ(offer.textVideoCount->text(), c.counter);
    EXPECT_EQ(offer.gameObject().activeSelf(), !c.exits);
    // One free day is 86400 seconds; a video that earns no day leaves the expiry at zero.
    EXPECT_DOUBLE_EQ(OfferRun::SecondsLeft(), c.exits ? 86400 : 0);
    EXPECT_EQ(run.heard, c.exits ? std::optional<bool>(true) : std::nullopt);
  }
}

TEST(PremiumOffer, AStoreAnswerGrantsTheProductAndExits) {
  OfferRun run;
  // Set beforehand so that the check below proves the grant clears it.
  GameDatas::SetIsCollectPremiumDailyGift(true);
  Premium_PackView& offer = run.Open();
  // No button is tapped here, so the product is set by hand; OnPurchased grants whatever productId
  // holds.
  offer.productId = PremiumGrant::WeekProduct();
  offer.OnPurchased(false);
  EXPECT_TRUE(offer.gameObject().activeSelf()) << "no result: nothing granted, still open";
  EXPECT_FALSE(GameDatas::IsProVersion());

  offer.OnPurchased(true);
  // 259200 seconds is 3 x 86400, three days.
  EXPECT_DOUBLE_EQ(OfferRun::SecondsLeft(), 259200);
  EXPECT_FALSE(offer.firstTimeWeekPack->activeSelf());
  EXPECT_EQ(PremiumGrant::WeekProduct(), Premium_PackView::idWeek);
  EXPECT_FALSE(GameDatas::IsCollectPremiumDailyGift());
  EXPECT_EQ(GameDatas::VipPoints(), 15);
  EXPECT_EQ(run.heard, std::optional<bool>(true));
  EXPECT_FALSE(offer.gameObject().activeSelf()) << "no notice in this scene: the offer exits at once";
  EXPECT_EQ(run.exitedWith, &offer.transform());
}

TEST(PremiumOffer, WithoutAutomaticHidingTheOpenerClosesIt) {
  OfferRun run;
  Premium_PackView& offer = run.Open(false);
  // Both callbacks still run without automatic hiding; the popup just stays active, and the opener
  // has to hide it.
  offer.OnPressedButtonExit();
  EXPECT_EQ(run.heard, std::optional<bool>(false));
  EXPECT_TRUE(offer.gameObject().activeSelf());
  EXPECT_EQ(run.exitedWith, &offer.transform());
}

}  // namespace
