// The weekly sales popup's grant: gems' cell before coins', the bought pack gone from the week,
// the popup kept open for the cover of its last pack and closed with it, the product's VIP
// points added when the cover closes; and the stage-end counts that bring it.
#include "game/packs/week_sales/Popup_WeekSalesView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/packs/week_sales/WeekSalesTemplate.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/PacksHome.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace {

TEST(WeekSalesDue, AfterTheFirstThirdAndEveryFifthStageEnd) {
  struct Case {
    int count;
    bool due;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}, Case{5, true},
                        Case{6, false}, Case{15, true}}) {
    EXPECT_EQ(PacksHome::IsDueAfterStage(c.count), c.due) << c.count;
  }
}

TEST(WeekSalesGrant, TheLastPackStaysOnItsCoverAndThePointsComeWhenItCloses) {
  foundation::testing::ManualClockRun run;
  run.SetLocal(7, 2026, 4, 1, 9);
  Shop_Gifts::StepWeekCycle();
  Shop_Gifts::CheckWeeklyReset();
  for (int s = 0; s < Shop_Gifts::kWeeklySlots; ++s)
    PlayerPreferences::SetInt("WeeklyPackIndex" + std::to_string(s), s == 1 ? 0 : -1);
  RegisterWeekSalesTemplate();
  engine::GameObject& root = *engine::Instantiate(*engine::Resources::TryLoad(Popup_WeekSalesView::kTemplate));
  root.SetActive(true);
  auto& popup = *root.GetComponent<Popup_WeekSalesView>();
  engine::Transform& list = *popup.parentRewards;
  ASSERT_TRUE(root.activeSelf()) << "shown with a pack on offer";
  const int coins = GameDatas::Coins(), gems = GameDatas::Gems(), vip = GameDatas::VipPoints();
  popup.OnPurchased(Shop_Gifts::WeeklyProduct(0), true);
  EXPECT_EQ(GameDatas::Coins(), coins + 25000);
  EXPECT_EQ(GameDatas::Gems(), gems + 300);
  EXPECT_EQ(list.GetChild(0)->gameObject().GetComponent<Box_Rewards>()->id, Shop_Pack::Gems) << "gems' cell first";
  EXPECT_EQ(list.GetChild(1)->gameObject().GetComponent<Box_Rewards>()->id, Shop_Pack::Gcoins);
  EXPECT_EQ(Shop_Gifts::GetWeeklyPackIndex(1), -1) << "gone for the week";
  EXPECT_TRUE(root.activeSelf()) << "no pack left, but its cover shows";
  EXPECT_EQ(GameDatas::VipPoints(), vip);

  popup.OnPressedButtonExitRewardCover();
  EXPECT_EQ(GameDatas::VipPoints(), vip + 3) << "product 14's points";
  EXPECT_FALSE(root.activeSelf()) << "closed with the cover";
}

}  // namespace
