// The packs' step of the start-up daily reset.
#include "game/packs/scene/PacksSteps.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/home/startup/DailyReset.h"
#include "game/records/gifts/Shop_Gifts.h"

namespace {

// Flags 0 to 2 belong to the special packs and 3 to the weekly sales popup. All four are set
// first, so the reset has something to clear.
TEST(PacksDailyStep, ANewDayLetsEveryPackPopupOpenAgain) {
  engine::testing::HeadlessEngine run;
  FillPacksDailySteps();
  for (int popup = 0; popup < 4; ++popup) Shop_Gifts::SetDontShowToDay(popup, true);
  DailyReset::Run();
  for (int popup = 0; popup < 4; ++popup) EXPECT_FALSE(Shop_Gifts::IsDontShowToDay(popup)) << popup;
  EXPECT_TRUE(Shop_Gifts::IsHasOldVideo());
}

}  // namespace
