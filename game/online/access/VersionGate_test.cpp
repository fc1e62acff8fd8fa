/*
 * Runs IsOutdated for build 236: a latest build of 237 keeps it out, 236 and 0 do not, and 999 has
 * no effect while the configuration is not applied.
 */
#include "game/online/access/VersionGate.h"

#include <gtest/gtest.h>

TEST(VersionGateTest, OnlyAnAppliedConfigurationWithALaterBuildKeepsThisOneOut) {
  const struct {
    bool applied;
    int latest;
    bool outdated;
  } cases[] = {{true, 237, true}, {true, 236, false}, {true, 0, false}, {false, 999, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latest);
    GameConfig config;
    config.versionCode = 236;
    config.isEmpty = !c.applied;
    config.lastestVersionCode = c.latest;
    EXPECT_EQ(VersionGate::IsOutdated(config), c.outdated);
  }
}
