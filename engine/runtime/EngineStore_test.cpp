/*
 * Runs two engines in turn on one data folder and checks that the second reads the integer the
 * first one stored.
 */
#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/store/DeviceStore.h"

namespace engine {
namespace {

TEST(EngineStore, AFramesWritesSurviveTheNextRunOnTheSameDataFolder) {
  TempDirectory data("engine-store");
  {
    // The block destroys this engine before the second opens the same folder.
    Engine first(testing::HeadlessOptions(data.path()));
    DeviceStore* store = first.world().services().Find<DeviceStore>();
    ASSERT_NE(store, nullptr);
    store->SetInt("GCoins", 250);
    first.Frame();
    first.SetFocus(false);
  }
  Engine second(testing::HeadlessOptions(data.path()));
  EXPECT_EQ(second.world().services().Find<DeviceStore>()->GetInt("GCoins", 0), 250);
}

}  // namespace
}  // namespace engine
