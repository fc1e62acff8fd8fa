#pragma once
// The ban notice: a notice with two ways to the operators, the game's social-network page (in
// the network's app when it is installed, else on the web) and the support mail with the
// device and account details. Its header and text are its template's.
#include <string>

#include "game/home/notices/Popup_Notices.h"

class Popup_Ban : public Popup_Notices {
 public:
  // The social network app's package name: a setting.
  static inline std::string socialAppPackage = "com.facebook.katana";

  void OnPressedButtonFanpage();
  void OnPressedButtonMail();

  // The operating system lists the package among the installed ones.
  static bool checkPackageAppIsPresent(const std::string& package);
  // A page of the game's on the social network: the app link when the network's app is
  // installed, else the web address.
  static void OpenSocialLink(const std::string& appLink, const std::string& webAddress);
};
