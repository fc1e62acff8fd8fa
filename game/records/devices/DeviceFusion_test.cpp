/*
 * Checks the fusion arithmetic on hand-built picks, then a whole fusion against a stored
 * inventory. The first two tests need no inventory: Of makes the devices directly and
 * GetFusionQuality and GetChanceText work from them. FusingTest writes ten equal devices to the
 * preferences and drops the cache, so that Picked and Fuse work on devices read from that text.
 */
#include "game/records/devices/DeviceFusion.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/devices/Device_Saved_Data.h"

namespace {

using namespace DeviceFusion;

// Each row is {lv, rank}. The type is 1 throughout and the index serves as instance identifier, so
// the four picks are distinct.
Picks Of(std::array<std::array<int, 2>, 4> lvRanks) {
  Picks picks;
  for (std::size_t i = 0; i < picks.size(); ++i)
    picks[i] =
        std::make_shared<Device>(Device::IdOf(1, lvRanks[i][1]), lvRanks[i][0], lvRanks[i][1], static_cast<int>(i));
  return picks;
}

TEST(DeviceFusionTest, ChancesAndAverageLevels) {
  // Each chance is the mean of the four picks' table rows. In the second case rank 1 gets (70 + 70
  // + 45 + 45) / 4 = 57.5 percent. Halves round to even: levels summing to 2 average 0.5 and give
  // 0, 10 gives 2.5 and so 2, 6 gives 1.5 and so 2.
  const struct {
    std::array<std::array<int, 2>, 4> lvRanks;  // {lv, rank} of the four picks
    std::array<float, 5> chances;
    int average, max;
  } cases[] = {
      {{{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, {0.3f, 0.7f, 0, 0, 0}, 0, 0},
      {{{{0, 0}, {0, 0}, {1, 1}, {1, 1}}}, {0.15f, 0.575f, 0.275f, 0, 0}, 0, 1},
      {{{{4, 4}, {2, 4}, {2, 4}, {2, 4}}}, {0, 0, 0, 0, 1}, 2, 4},
      {{{{1, 3}, {1, 3}, {2, 3}, {2, 3}}}, {0, 0, 0, 0.75f, 0.25f}, 2, 2},
      {{{{9, 2}, {9, 2}, {9, 2}, {9, 2}}}, {0, 0, 0.6f, 0.4f, 0}, 9, 9},
  };
  for (const auto& c : cases) {
    const Quality q = GetFusionQuality(Of(c.lvRanks));
    for (std::size_t r = 0; r < 5; ++r) EXPECT_FLOAT_EQ(q.rankQuality[r], c.chances[r]) << c.average << " rank " << r;
    EXPECT_EQ(q.lvAverage, c.average);
    EXPECT_EQ(q.lvMax, c.max);
  }
  // Empty braces make four null picks.
  EXPECT_EQ(GetFusionQuality({}).rankQuality, (std::array<float, 5>{}));
}

TEST(DeviceFusionTest, TheChanceTextRunsFromSsDownWithoutTheLastTab) {
  engine::testing::HeadlessEngine run;
  EXPECT_EQ(GetChanceText(GetFusionQuality(Of({{{0, 0}, {0, 0}, {1, 1}, {1, 1}}}))),
            "Fusion chances:\n<color=#2C4BD7>A: 27.5%.</color>\t<color=#2FBC4B>B: 57.5%.</color>\t"
            "<color=#B5B1DE>C: 15.0%.</color>");
}

class FusingTest : public ::testing::Test {
 protected:
  // Instances 0 to 9, all of type 4, level 9 and rank 3.
  FusingTest() {
    std::string text;
    for (int i = 0; i < 10; ++i) text += "4014:9:3:" + std::to_string(i) + "#";
    PlayerPreferences::SetString("DATA_DEVICES", text);
    Device_Saved_Data::RefreshDatas();
  }
  static Picks Picked(std::array<int, 4> instances) {
    Picks picks;
    for (std::size_t i = 0; i < 4; ++i) picks[i] = Device_Saved_Data::GetDevice(instances[i]);
    return picks;
  }
  engine::testing::HeadlessEngine run;
};

TEST_F(FusingTest, FourDevicesBecomeOneUnderTheLowestFreeIdAndTheInventoryIsSaved) {
  // Four picks of rank 3 leave a 75 to 25 draw between ranks 3 and 4. The seed makes the draw
  // repeatable, and the check below accepts either rank.
  engine::Random::Global().Seed(3);
  const DevicePtr result = Fuse(Picked({2, 5, 6, 8}));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->instanceId, 2);
  EXPECT_EQ(result->lv, 9) << "capped at the top level";
  EXPECT_TRUE(result->rank == 3 || result->rank == 4);
  EXPECT_EQ(result->type(), 4);
  // Ten devices less four consumed, plus the result.
  EXPECT_EQ(Device_Saved_Data::GetAllDevices().size(), 7u);
  EXPECT_NE(PlayerPreferences::GetString("DATA_DEVICES", "").find(result->GetDataString() + "#"), std::string::npos);
}

TEST_F(FusingTest, NothingIsConsumedUnlessFourDistinctDevicesAreStillOwned) {
  Picks gone = Picked({0, 1, 2, 3});
  Device_Saved_Data::RemoveDevice(*gone[3]);
  // A repeated device, a device removed after it was picked, and a single pick with three nulls.
  // Only the removal above changes the count, so nine devices remain.
  const Picks cases[] = {Picked({0, 1, 2, 2}), gone, {Picked({0, 1, 2, 4})[0], nullptr, nullptr, nullptr}};
  for (const Picks& picks : cases) EXPECT_FALSE(Fuse(picks));
  EXPECT_EQ(Device_Saved_Data::GetAllDevices().size(), 9u);
}

}  // namespace
