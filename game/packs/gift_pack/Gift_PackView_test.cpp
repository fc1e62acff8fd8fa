// The special pack popups from their templates: the timer text without zero units, each
// product's grant (the pack switched off, its bundle, premium days, the starter ship, VIP
// points), the offer running out while the popup shows, and the back and don't-show buttons.
#include "game/packs/gift_pack/Gift_PackView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/packs/scene/GiftShopTemplates.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

// Sets up a fixed local time and the registered templates for one test. Its `run` member holds the
// manual clock and, under a further `run`, the object that steps frames, hence
// `run.run.run.Frames`.
struct PackRun {
  PackRun() {
    run.SetLocal(7, 2026, 4, 1, 9);
    RegisterGiftShopTemplates();
  }
  Gift_PackView& Open(int pack) {
    auto* popup =
        engine::Instantiate(*engine::Resources::Load(Gift_PackView::TemplateOf(pack)))->GetComponent<Gift_PackView>();
    // The handler is set before activation because `OnEnable` starts the clock, which may close
    // the popup. The handler captures this `PackRun`, so the run has to outlive the popup's use.
    popup->exitEvent = [this](bool granted) { exited = granted; };
    popup->gameObject().SetActive(true);
    return *popup;
  }
  foundation::testing::ManualClockRun run;
  // Empty means the popup has not closed, while false and true are the two values `exitEvent` can
  // carry.
  std::optional<bool> exited;
};

TEST(GiftPackPopup, TheTimerLeavesOutEveryZeroUnit) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{2 * 3600 + 5, "2:5"},
               {86400 + 180, "1:3:0"},
               {86400 + 3600 + 60 + 1, "1:1:1:1"},
               {59, "59"},
               {0, "0"},
               {-4, "0"}};
  // The last case pins the lower bound: a negative time reads as "0", not as a minus sign.
  for (const auto& c : cases) EXPECT_EQ(Gift_PackView::TimerText(c.seconds), c.text) << c.seconds;
}

TEST(GiftPackPopup, EachProductGrantsItsPack) {
  const struct {
    int popup;
    int product;
    int pack;
    double premiumDays;
    int vipPoints;
    int coins;
  } cases[] = {
      {0, 11, 0, 0, 15, 250000},
      {1, 12, 1, 0, 15, 600000},
      {2, 13, 2, 3, 3, 99999},
      {2, 27, 2, 7, 9, 99999},  // the second beginner offer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    PackRun run;
    Shop_Gifts::ActiveSpecPack(c.pack);
    // Set beforehand so the later check can tell the products with premium days, which clear it,
    // from those that leave it alone.
    GameDatas::SetIsCollectPremiumDailyGift(true);
    const int coins = GameDatas::Coins(), points = GameDatas::VipPoints();
    Gift_PackView& popup = run.Open(c.popup);
    // The failed answer comes first on the same popup, so anything it granted by mistake would
    // also spoil the differences checked below.
    popup.OnPurchased(c.product, false);
    EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(c.pack), c.pack) << "no success: nothing happens";
    popup.OnPurchased(c.product, true);
    EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(c.pack), -1);
    EXPECT_EQ(GameDatas::Coins(), coins + c.coins);
    EXPECT_EQ(GameDatas::VipPoints(), points + c.vipPoints);
    // The expiry is compared as a whole value, 3 * 86400 = 259200 for product 13 and 0 for the
    // packs without premium days, whereas coins and points are compared with what was there
    // before.
    EXPECT_DOUBLE_EQ(TotalSeconds(GameDatas::GetProExpiryDateTime()), c.premiumDays * 86400);
    const bool beginner = c.pack == Gift_PackView::kBeginnerPack;
    EXPECT_EQ(GameDatas::IsCollectPremiumDailyGift(), !beginner);
    EXPECT_EQ(Player_Saved_Datas::IsPlayerUnlocked(10003), beginner) << "the starter ship";
    EXPECT_EQ(Shop_Gifts::IsBeginnerReset(), beginner);
    ASSERT_TRUE(popup.coverRewards->activeSelf());
    // The grant alone must not close the popup: the exit is reported only once the reward cover is
    // dismissed.
    EXPECT_FALSE(run.exited.has_value());
    popup.OnPressedButtonExitRewardCover();
    EXPECT_EQ(run.exited, std::optional<bool>(true));
    EXPECT_FALSE(popup.gameObject().activeSelf());
  }
}

TEST(GiftPackPopup, AnOfferThatRunsOutClosesThePopup) {
  PackRun run;
  Shop_Gifts::ActiveSpecPack(0);
  Gift_PackView& popup = run.Open(0);
  run.run.run.Frames(70);
  // The manual clock stands still while frames run, so the full offer is still left: fields 0, 6,
  // 0 and 0.
  EXPECT_EQ(popup.textTimer->text(), "6:0") << "six hours, no minutes: the minutes are left out";
  // Moving on by the offer's whole length brings it exactly to its end. The popup notices only at
  // its next clock step, so more frames follow.
  run.run.clock->Advance(std::chrono::seconds(Shop_Gifts::allTimeSpecs[0]));
  run.run.run.Frames(70);
  EXPECT_EQ(run.exited, std::optional<bool>(true));
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(0), -1);
}

TEST(GiftPackPopup, BackLeavesThePackOnAndTheBoxHidesItForToday) {
  PackRun run;
  Shop_Gifts::ActiveSpecPack(1);
  Gift_PackView& popup = run.Open(1);
  popup.OnPressedButtonDontShowToday();
  EXPECT_TRUE(Shop_Gifts::IsDontShowToDay(1));
  popup.OnPressedButtonDontShowToday();
  EXPECT_FALSE(Shop_Gifts::IsDontShowToDay(1));
  popup.OnPressedButtonBack();
  // False tells the owner that nothing was granted or expired, and the pack must still be on.
  EXPECT_EQ(run.exited, std::optional<bool>(false));
  EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(1), 1);
}

}  // namespace
