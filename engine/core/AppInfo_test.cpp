#include "engine/core/AppInfo.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The machine's own figures replace the processor count and memory; the figures the system
// does not tell keep their settings.
TEST(AppInfo, SystemFiguresComeFromTheMachineAndTheRestStaySettings) {
  AppInfo app;
  app.processorCount = -1;
  app.systemMemorySize = -1;
  app.graphicsShaderLevel = 35;
  app.graphicsMemorySize = 777;
  app.ReadSystemFigures();
  EXPECT_GE(app.processorCount, 1);
  EXPECT_GE(app.systemMemorySize, 64);
  EXPECT_EQ(app.graphicsShaderLevel, 35);
  EXPECT_EQ(app.graphicsMemorySize, 777);
  app.displayWidth = 1920;
  app.displayHeight = 1080;
  app.displayRefreshRate = 75;
  EXPECT_EQ(app.resolutionText(), "1920 x 1080 @ 75Hz");
}

}  // namespace
}  // namespace engine
