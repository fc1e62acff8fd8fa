// The premium daily gift and the expiry notice from their templates: one claim an opening with
// its bundle (ship cards only to owned ships, at most six; drone cards to any drone), the trial
// days, the low-time notice after the reward list, and the expiry notice before and after the
// end of a membership.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/packs/premium_daily/Popup_PremiumExpired.h"
#include "game/packs/scene/GiftShopTemplates.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/buttons/ClockTimer.h"

namespace {

constexpr int kFirstShip = 10001;

// The shared setup of these tests: a fixed local time and the registered templates, both in place
// before Make loads a popup.
struct PopupRun {
  PopupRun() {
    run.SetLocal(7, 2026, 4, 1, 9);
    RegisterGiftShopTemplates();
  }
  template <class T>
  T& Make(const char* path) {
    T* popup = engine::Instantiate(*engine::Resources::Load(path))->GetComponent<T>();
    EXPECT_NE(popup, nullptr);
    // Activation runs OnEnable, which reads the membership and starts the routines, so a test sets
    // its GameDatas before calling Make.
    popup->gameObject().SetActive(true);
    return *popup;
  }
  // Jumps the clock by the whole span first, then runs 60 frames a second and two more, so that
  // routines get to resume: 3 seconds are 3000 ms and 182 frames.
  void Seconds(double seconds) {
    run.clock->Advance(std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
    run.run.Frames(static_cast<int>(seconds * 60) + 2);
  }
  static int LowTimeNotices() {
    int found = 0;
    // The notice is a root of the scene, not a child of the popup, so the roots are searched. A
    // part of the name is enough to match.
    for (engine::GameObject* root : engine::World::Current().AllRoots())
      if (root->name().find("Popup_PremiumLowTime") != std::string::npos) ++found;
    return found;
  }
  foundation::testing::ManualClockRun run;
};

int ShipCardsTotal(int ships, int& holders) {
  int total = 0;
  holders = 0;
  for (int id = kFirstShip; id < kFirstShip + ships; ++id) {
    const int cards = Player_Saved_Datas::GetPlayerCards(id);
    total += cards;
    // The comparison adds 1 for each ship with at least one card; `holders` is an out parameter,
    // reset above.
    holders += cards > 0;
  }
  return total;
}

TEST(PremiumDailyGift, AClaimPaysTheBundleOnceAnOpening) {
  PopupRun run;
  GameDatas::SetProExpiryDateTime(5 * 86400);
  // Eight owned ships are more than the six that may receive cards, so the limit checked below can
  // really be exceeded by a wrong spread.
  for (int id = kFirstShip; id < kFirstShip + 8; ++id) Player_Saved_Datas::SetPlayerUnlocked(id, 0);
  auto& gift = run.Make<Popup_PremiumDailyRewards>(Popup_PremiumDailyRewards::kTemplate);
  const int gems = GameDatas::Gems();
  gift.OnPressedButtonClaim();
  gift.OnPressedButtonClaim();  // a second press in the same opening
  EXPECT_TRUE(GameDatas::IsCollectPremiumDailyGift());
  EXPECT_EQ(GameDatas::Gems(), gems + 300);
  int holders = 0;
  // The spread is random, so the test pins the total of 10 and the number of ships rather than the
  // share of each.
  EXPECT_EQ(ShipCardsTotal(8, holders), 10);
  EXPECT_LE(holders, 6);
  int droneCards = 0;
  for (int drone = 20001; drone <= 20004; ++drone) droneCards += Drone_Saved_Datas::GetDroneCards(drone);
  EXPECT_EQ(droneCards, 20) << "drone cards go to drones not unlocked too";
  EXPECT_TRUE(gift.coverRewards->activeSelf());
  EXPECT_TRUE(gift.parentRewards->gameObject().activeSelf());
  // The clock has not moved since the setup, so the five days must still be whole.
  EXPECT_DOUBLE_EQ(TotalSeconds(GameDatas::GetProExpiryDateTime()), 5 * 86400) << "no trial days in the ordinary gift";
}

TEST(PremiumDailyGift, ATrialClaimGrantsItsDaysAndTheBundle) {
  PopupRun run;
  auto& gift = run.Make<Popup_PremiumDailyRewards>(Popup_PremiumDailyRewards::kTrialTemplate);
  gift.SetDayTrial(1);
  EXPECT_EQ(gift.dayTrial, 3) << "the trial is always three days";
  const int gems = GameDatas::Gems();
  gift.OnPressedButtonClaim();
  // No membership ran before the claim, so the time left is exactly the trial's 259200 seconds.
  EXPECT_DOUBLE_EQ(TotalSeconds(GameDatas::GetProExpiryDateTime()), 3 * 86400);
  EXPECT_EQ(GameDatas::Gems(), gems + 300);
}

TEST(PremiumDailyGift, ClosingTheListWarnsWhenLessThanTwelveHoursRemain) {
  const struct {
    double seconds;  // 0 no membership, -1 permanent
    int notices;
  } cases[] = {{0, 1}, {43199, 1}, {43201, 0}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // A new run for each row, so that no membership or notice carries over from the row before.
    PopupRun run;
    // The row with 0 skips the call, since a grant of 0 seconds would make the membership
    // permanent instead of leaving none.
    if (c.seconds != 0) GameDatas::SetProExpiryDateTime(c.seconds);
    bool exited = false;
    auto& gift = run.Make<Popup_PremiumDailyRewards>(Popup_PremiumDailyRewards::kTemplate);
    gift.exitEvent = [&exited] { exited = true; };
    gift.OnPressedButtonClaim();
    gift.OnPressedButtonExitRewardCover();
    EXPECT_FALSE(gift.coverRewards->activeSelf());
    // Longer than the 0.1 second wait before the exit and far shorter than the notice's 2.5
    // seconds. The 43201 row still has 43200.8 seconds left when it is judged, so it stays above
    // the limit.
    run.Seconds(0.2);
    EXPECT_EQ(PopupRun::LowTimeNotices(), c.notices);
    EXPECT_TRUE(exited);
    EXPECT_FALSE(gift.gameObject().activeSelf());
    run.Seconds(Popup_PremiumDailyRewards::kNoticeSeconds);
    EXPECT_EQ(PopupRun::LowTimeNotices(), 0) << "the notice closes by itself";
  }
}

TEST(PremiumExpiredNotice, CountsDownWhileTheMembershipRuns) {
  PopupRun run;
  // One day, one hour, two minutes and five seconds, 90125 in all; the first two clock fields must
  // therefore both read 01.
  GameDatas::SetProExpiryDateTime(86400 + 3600 + 120 + 5);
  GameDatas::SetIsPremiumTag(true);
  auto& notice = run.Make<Popup_PremiumExpired>(Popup_PremiumExpired::kTemplate);
  EXPECT_FALSE(notice.btnExit->activeSelf()) << "the exit waits three seconds";
  run.Seconds(0.3);
  EXPECT_EQ(notice.clockTimer->textTimers[0]->text(), "01");
  EXPECT_EQ(notice.clockTimer->textTimers[1]->text(), "01");
  EXPECT_TRUE(GameDatas::IsPremiumTag()) << "still running: the flag stays";
  // Together with the 0.3 seconds before, this passes the exit button's delay of 3 seconds.
  run.Seconds(3);
  EXPECT_TRUE(notice.btnExit->activeSelf());
}

TEST(PremiumExpiredNotice, AfterTheEndItShowsOnceAndLeavesWhenPremiumComesBack) {
  PopupRun run;
  GameDatas::SetProExpiryDateTime(60);
  GameDatas::SetIsPremiumTag(true);
  // One second past the 60 second membership. The assertion below stops the test if premium still
  // runs, because the popup would then take its countdown course.
  run.Seconds(61);
  ASSERT_FALSE(GameDatas::IsProVersion());
  auto& notice = run.Make<Popup_PremiumExpired>(Popup_PremiumExpired::kTemplate);
  EXPECT_FALSE(GameDatas::IsPremiumTag());
  EXPECT_EQ(GameDatas::CountThroughAds(), 3);
  run.Seconds(0.3);
  EXPECT_TRUE(notice.gameObject().activeSelf());
  GameDatas::SetProExpiryDateTime(86400);
  // Covers one polling step of 0.2 seconds, in which the waiting routine notices the new
  // membership.
  run.Seconds(0.3);
  EXPECT_FALSE(notice.gameObject().activeSelf()) << "premium again: the notice hides itself";
}

}  // namespace
