// The speed-up popup's free claims: the first needs no video and adds an hour, the next waits
// five hours (three for a member), and nine are all.
#include "game/shop/buyspeed/Popup_BuySpeed.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/daily/login/Board_GiftLogin.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"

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

}  // namespace
