/*
 * Opens the ban notice's links, asking the operating system at each press of the social button
 * whether the network's app is installed, and so choosing app link or web address.
 */
#include "game/online/boards/Popup_Ban.h"

#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/config/GameHyperlinks.h"
#include "game/home/notices/OpenLink.h"
#include "game/home/settings/Board_Setting.h"

bool Popup_Ban::checkPackageAppIsPresent(const std::string& package) {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  // Without platform services the answer is false, which sends OpenSocialLink to the web address.
  return platform && platform->os().IsPackageInstalled(package);
}

void Popup_Ban::OpenSocialLink(const std::string& appLink, const std::string& webAddress) {
  OpenLink(checkPackageAppIsPresent(socialAppPackage) ? appLink : webAddress);
}

void Popup_Ban::OnPressedButtonFanpage() {
  OpenSocialLink(GameHyperlinks::LinkFacebookPageApp, GameHyperlinks::LinkFacebookPageAddress);
}

void Popup_Ban::OnPressedButtonMail() { OpenLink(Board_Setting::MailLink()); }
