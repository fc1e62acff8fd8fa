/*
 * Presses the gift-code popup's group button and the ban notice's page button in a test world,
 * then reads back the recorded links. Both must be app links when the package is listed as
 * installed, and web addresses when it is not.
 */
#include "game/online/boards/Popup_Ban.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/config/GameHyperlinks.h"
#include "game/online/boards/BoardGiftCode.h"
#include "game/online/signin/SignInWorld_test.h"

namespace {

// The links the game opened, as the operating system's stand-in recorded them.
std::string Opened(SignInWorld& run) {
  // Flushed first, so that links still waiting to be written are in the file before it is read.
  run.platform().os().Flush();
  std::ifstream file(run.data.path() / engine::OsBridge::kLinkFile);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SocialLinksTest, TheNetworksAppLinkWhenItsAppIsInstalledElseTheWebAddress) {
  const struct {
    const char* settings;
    bool app;
  } cases[] = {{R"({"os": {"installedPackages": ["com.facebook.katana"]}})", true}, {R"({})", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    // Each case gets its own world, because the installed packages come from the settings it is
    // built with.
    SignInWorld run(c.settings);
    BoardGiftCode& popup = engine::GameObject::Create("BoardGiftCode").AddComponent<BoardGiftCode>();
    popup.OnPressedButtonFBGroup();
    Popup_Ban& ban = engine::GameObject::Create("Popup_Ban").AddComponent<Popup_Ban>();
    ban.OnPressedButtonFanpage();
    const std::string opened = Opened(run);
    const std::string group = c.app ? GameHyperlinks::LinkFacebookGroupApp : GameHyperlinks::LinkFacebookGroupAddress;
    const std::string page = c.app ? GameHyperlinks::LinkFacebookPageApp : GameHyperlinks::LinkFacebookPageAddress;
    EXPECT_NE(opened.find(group), std::string::npos) << opened;
    EXPECT_NE(opened.find(page), std::string::npos) << opened;
    // The group button was pressed first, so its link must stand earlier.
    EXPECT_LT(opened.find(group), opened.find(page));
  }
}

}  // namespace
