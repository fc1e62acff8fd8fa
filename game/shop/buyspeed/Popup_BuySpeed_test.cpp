// The speed-up popup: its free claims (the first needs no video and adds an hour, the next waits
// five hours, three for a member, and nine are all) and its two real-money packs.
#include "game/shop/buyspeed/Popup_BuySpeed.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/purchases/InAppStore.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/records/login/Board_GiftLogin.h"

namespace {

TEST(BuySpeed, FreeClaimsAddAnHourWaitTheirTimeAndEndAtNine) {
  const struct {
    bool member;
    int wait;
  } cases[] = {{false, 18000}, {true, 10800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    foundation::testing::ManualClockRun run;
    run.SetLocal(0, 2026, 3, 2, 8);
    PlayerPreferences::DeleteAll();
    if (c.member) GameDatas::SetProExpiryDateTime(-1);
    auto& popup = engine::GameObject::Create("BuySpeed").AddComponent<Popup_BuySpeed>();
    int ran = 0;
    popup.onBuy = [&ran] { ++ran; };
    popup.OnPressedButtonWatchVideo();
    EXPECT_EQ(Popup_BuySpeed::FreeGemStocks(), 1) << "the first claim needs no wait";
    EXPECT_NEAR(Board_GiftLogin::XSpeedSecondsLeft(), 3600, 1);
    EXPECT_EQ(ran, 1);
    run.clock->Advance(std::chrono::seconds(c.wait - 1));
    popup.OnPressedButtonWatchVideo();
    EXPECT_EQ(Popup_BuySpeed::FreeGemStocks(), 1) << "one second short of the wait";
    run.clock->Advance(std::chrono::seconds(1));
    popup.OnPressedButtonWatchVideo();
    EXPECT_EQ(Popup_BuySpeed::FreeGemStocks(), 2);
    EXPECT_EQ(ran, 2);
    for (int claim = 3; claim <= 10; ++claim) {
      run.clock->Advance(std::chrono::seconds(c.wait));
      popup.OnPressedButtonWatchVideo();
    }
    EXPECT_EQ(Popup_BuySpeed::FreeGemStocks(), Popup_BuySpeed::MaxStockFreeGems) << "nine claims at most";
  }
}

// A completed pack: the month adds 30 days to a running speed-up and 24 VIP points, the
// permanent pack makes it endless, closes the popup and adds 50; a failed purchase changes nothing.
TEST(BuySpeed, ThePacksExtendOrMakeTheSpeedUpEndlessWithTheirVipPoints) {
  const struct {
    bool forever, completed;
    double secondsLeft;
    int vipPoints;
    bool open;
  } cases[] = {
      {false, true, 40 * 86400.0, 24, true}, {true, true, 0, 50, false}, {false, false, 10 * 86400.0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.forever) + std::to_string(c.completed));
    foundation::testing::ManualClockRun run;
    run.SetLocal(0, 2026, 3, 2, 8);
    PlayerPreferences::DeleteAll();
    Board_GiftLogin::SetExpiryDateTime(10 * 86400.0);
    auto& popup = engine::GameObject::Create("BuySpeed").AddComponent<Popup_BuySpeed>();
    int ran = 0;
    popup.onBuy = [&ran] { ++ran; };
    popup.isForeverPack = c.forever;
    const engine::PurchaseResult bought{engine::PurchaseOutcome::Success, "", "t", ""};
    popup.OnPurchased(c.completed ? &bought : nullptr);
    EXPECT_EQ(Board_GiftLogin::IsForeverXSpeed(), c.forever);
    if (!c.forever) {
      EXPECT_NEAR(Board_GiftLogin::XSpeedSecondsLeft(), c.secondsLeft, 1);
    }
    EXPECT_EQ(GameDatas::VipPoints(), c.vipPoints);
    EXPECT_EQ(ran, c.completed ? 1 : 0);
    EXPECT_EQ(popup.gameObject().activeSelf(), c.open);
  }
}

}  // namespace
