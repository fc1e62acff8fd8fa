#include "game/home/settings/Board_Setting.h"

#include <cctype>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/DataUser.h"
#include "game/home/notices/OpenLink.h"
#include "game/online/face/UserProfileRoute.h"
#include "game/ui/boards/BoardEvent.h"

namespace {

const char* PlatformName(engine::PlatformKind platform) {
  switch (platform) {
    case engine::PlatformKind::Android: return "Android";
    case engine::PlatformKind::IPhone: return "iPhone";
    case engine::PlatformKind::Desktop: return "Desktop";
    case engine::PlatformKind::Editor: return "Editor";
  }
  return "Unknown";
}

std::string PercentEncoded(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}

// A popup of the online boards, loaded by path on first use and kept under the board.
void ShowOnlinePopup(engine::Transform& board, const char* name) {
  engine::Transform* popup = board.Find(name);
  if (!popup) {
    const engine::Template* source = engine::Resources::TryLoad(std::string("Boards/Popup_Common/") + name);
    if (!source) return;
    popup = &engine::Instantiate(*source, &board)->transform();
  }
  popup->gameObject().SetActive(true);
}

// The popups the board shows over itself, by their objects' names.
constexpr const char* kPopups[] = {"Popup_Rename", "Popup_ChangeAvatar", "BoardGiftCode", "Board_AccountSettings"};

// Hides one shown popup of the board; false when none shows.
bool HideShownPopup(engine::Transform& board) {
  for (const char* name : kPopups)
    if (engine::Transform* popup = board.Find(name); popup && popup->gameObject().activeSelf()) {
      popup->gameObject().SetActive(false);
      return true;
    }
  return false;
}

}  // namespace

void Board_Setting::OpenBoard() { gameObject().SetActive(true); }

// The player leaves with a popup up (through the menu bar): it closes with the board, so the
// board comes back without it and the next popup never opens over it.
void Board_Setting::CloseBoard() {
  while (HideShownPopup(transform())) {
  }
  gameObject().SetActive(false);
}

// The back key closes a shown popup first, and only then leaves the board.
void Board_Setting::Escape() {
  if (HideShownPopup(transform())) return;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardHome, LoadBoardMode::Single));
}

void Board_Setting::OnPressedButtonProfile() {
  UserProfileRoute::backBoard() = BoardID::BoardSettings;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardUserProfile, LoadBoardMode::Single));
}

void Board_Setting::OnPressedButtonRedeem() { ShowOnlinePopup(transform(), "BoardGiftCode"); }

void Board_Setting::OnPressedButtonAccount() { ShowOnlinePopup(transform(), "Board_AccountSettings"); }

void Board_Setting::SendMail() { OpenLink(MailLink()); }

std::string Board_Setting::MailBody() {
  const engine::AppInfo& app = engine::World::Current().app();
  return "Device: " + app.deviceName + "\n" + "Model: " + app.deviceModel + "\n" +
         "Platform: " + PlatformName(app.platform) + "\n" + "Language: " + app.systemLanguage + "\n" +
         "Memory: " + std::to_string(app.systemMemorySize) + " MB\n" + "Version: " + app.version + "\n" +
         "Screen: " + std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()) + "\n" +
         "User: " + DataUser::userID().value_or("") + "\n";
}

std::string Board_Setting::MailLink() {
  return "mailto:" + supportAddress +
         "?subject=" + PercentEncoded(engine::World::Current().app().productName + " support") +
         "&body=" + PercentEncoded(MailBody());
}
