#pragma once
// The settings board: the profile, the gift-code popup, the account panel and the support
// mail. The mail's body lists the device name and model, the platform, the system language,
// the memory, the app version, the screen size and the user id; the address is a setting.
#include <string>

#include "game/ui/boards/Board.h"

class Board_Setting : public Board {
 public:
  static inline std::string supportAddress = "support@morvix.example";

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;

  // Opens the profile, telling it to come back here.
  void OnPressedButtonProfile();
  void OnPressedButtonRedeem();
  // The account panel, with the account linking.
  void OnPressedButtonAccount();
  void SendMail();

  static std::string MailBody();
  // The mailto link of the support mail, its subject and body percent-encoded.
  static std::string MailLink();
};
