#include "engine/services/standins/StandInSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/TempDirectory.h"

namespace engine {
namespace {

TEST(StandInSettings, ReadsTheFileAndFallsBackOnWhatIsMissingOrMistyped) {
  TempDirectory data;
  std::ofstream(data.path() / StandInSettings::kFileName)
      << R"({"ads.primary": {"fillRate": 0.25, "fail": true, "label": 3}, "store": 7})";
  const StandInSettings settings = StandInSettings::Load(data.path());
  EXPECT_DOUBLE_EQ(settings.Number("ads.primary", "fillRate", 1.0), 0.25);
  EXPECT_TRUE(settings.Flag("ads.primary", "fail", false));
  EXPECT_EQ(settings.Text("ads.primary", "label", "primary"), "primary");  // a number, not a text
  EXPECT_DOUBLE_EQ(settings.Number("store", "latencySeconds", 0.5), 0.5);  // the section is no object
  EXPECT_FALSE(settings.Flag("signin", "fail", false));
}

TEST(StandInSettings, AMalformedOrMissingFileGivesTheDefaults) {
  TempDirectory data;
  EXPECT_DOUBLE_EQ(StandInSettings::Load(data.path()).Number("signin", "latencySeconds", 0.2), 0.2);
  std::ofstream(data.path() / StandInSettings::kFileName) << "{\"signin\": {";
  EXPECT_DOUBLE_EQ(StandInSettings::Load(data.path()).Number("signin", "latencySeconds", 0.2), 0.2);
}

}  // namespace
}  // namespace engine
