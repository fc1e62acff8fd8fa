/*
 * Checks the link record, the answers taken from the settings and the filter for the desktop's
 * opener. No test here starts a process, since the bridges are made without a window and the
 * filter is called directly.
 */
#include "engine/services/os/OsBridge.h"

#include <gtest/gtest.h>

#include "engine/core/TempDirectory.h"

namespace engine {
namespace {

TEST(OsBridge, RecordsLinksAndAnswersFromTheSettings) {
  TempDirectory data;
  StandInSettings settings;
  settings.Set("os", "installedPackages", {"com.example.cheat"});
  settings.Set("os", "servicesAvailability", 2);
  OsBridge os(data.path(), settings, false);
  os.OpenUrl("https://example.org/skyfire");
  // The file is read through a second log object, so the first must have written out its lines by
  // now.
  os.Flush();
  const auto links = JsonLinesLog(data.path() / OsBridge::kLinkFile).ReadAll();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]["url"], "https://example.org/skyfire");
  EXPECT_TRUE(os.IsPackageInstalled("com.example.cheat"));
  EXPECT_FALSE(os.IsPackageInstalled("com.example"));
  EXPECT_EQ(os.ServicesAvailability(), 2);
  // A second bridge on the same directory must find the id the first one made.
  EXPECT_EQ(OsBridge(data.path(), settings, false).DeviceUniqueId(), os.DeviceUniqueId());
}

TEST(OsBridge, OnlyWebAndStoreLinksGoToTheDesktop) {
  // The last two links have an allowed scheme but contain a space or a line break, which alone
  // must rule them out.
  for (const auto& [url, openable] : std::vector<std::pair<std::string, bool>>{
           {"https://example.org/a?b=c", true},
           {"market://details?id=com.example", true},
           {"file:///etc/passwd", false},
           {"javascript:alert(1)", false},
           {"https://example.org/ --help", false},
           {"https://example.org/\nsecond", false},
       })
    EXPECT_EQ(IsOpenableLink(url), openable) << url;
}

}  // namespace
}  // namespace engine
