/*
 * Runs the profile page, which shows the player's own data from the device or another account's
 * public profile, and hosts the rename, avatar and cloud save popups. The page stops scrolling
 * while a popup is up. Scrolling comes back through the callback installed when the popup opens,
 * or through CloseShownPopup when the page closes the popup itself. What the player changed is
 * shown by reading the profile again.
 */
#include "game/online/boards/Board_UserProfile.h"

#include <utility>

#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/face/UserProfileRoute.h"
#include "game/records/vip/Board_Vip.h"
#include "game/ui/boards/BoardEvent.h"

namespace {

struct ProfileBoardStatics {
  std::function<void()> exitEvent;
};
ProfileBoardStatics& Statics() { return foundation::RunState<ProfileBoardStatics>(); }

}  // namespace

BoardID& Board_UserProfile::backBoard() { return UserProfileRoute::backBoard(); }
std::function<void()>& Board_UserProfile::exitEvent() { return Statics().exitEvent; }

void Board_UserProfile::OpenBoard() { gameObject().SetActive(true); }

void Board_UserProfile::CloseBoard() {
  // The player leaves with a popup up (through the menu bar): it closes with the page, so the
  // page comes back without it.
  while (CloseShownPopup()) {
  }
  // Runs a copy, so the event may replace or clear exitEvent while it is executing.
  if (const std::function<void()> event = exitEvent()) event();
  gameObject().SetActive(false);
}

// Closes one popup per press and leaves the page only when none is up. The profile is read again
// without asking whether the popup changed anything.
void Board_UserProfile::Escape() {
  if (CloseShownPopup()) GetUserProfile();
  else OnPressedButtonBack();
}

// Closes the first active popup in the order rename, avatar, cloud save. The result tells whether
// one was closed, which is what ends the loop in CloseBoard.
bool Board_UserProfile::CloseShownPopup() {
  for (engine::Component* inner :
       {static_cast<engine::Component*>(popupRename.get()), static_cast<engine::Component*>(popupChangeAvatar.get()),
        static_cast<engine::Component*>(popupProfile.get())}) {
    if (!inner || !inner->gameObject().activeSelf()) continue;
    inner->gameObject().SetActive(false);
    // Switching the cloud save panel off directly skips its OffBoard and so its exit callback;
    // without this line the page would stay locked.
    view.scroll.Enable(true);
    return true;
  }
  return false;
}

void Board_UserProfile::OnEnable() {
  const bool apple = engine::World::Current().app().platform == engine::PlatformKind::IPhone;
  if (textSignIn)
    textSignIn->SetText(language::LanguageManager::GetText(apple ? "txt_signingamecenter" : "txt_signingoogle"));
  GetUserProfile();
}

// The callback is shared by the whole game and refers to this page, so it is removed when the page
// goes away.
void Board_UserProfile::OnDisable() { Board_Profile::exitCallback() = {}; }

void Board_UserProfile::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(backBoard(), LoadBoardMode::Single));
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardUserProfile);
  // The return target serves one trip and then falls back to home. It is reset last, because the
  // open event above still reads it.
  backBoard() = BoardID::BoardHome;
}

void Board_UserProfile::OnPressedButtonBackupRestore() {
  if (!popupProfile) return;
  view.scroll.Enable(false);
  popupProfile->gameObject().SetActive(true);
  Board_Profile::exitCallback() = [self = engine::Ref<Board_UserProfile>(this)] {
    Board_UserProfile* board = self.get();
    // The panel may close while the page itself is being left, and a hidden page needs no refresh.
    if (!board || !board->gameObject().activeInHierarchy()) return;
    board->GetUserProfile();
    board->view.scroll.Enable(true);
  };
}

// `changed` is asked when the popup's callback runs, not at opening, so the profile is read again
// only after a real change.
void Board_UserProfile::ShowInner(const engine::Ref<Popup>& popup, std::function<bool()> changed) {
  // Tested before the scroll is locked, as without a popup nothing would unlock it.
  if (!popup) return;
  // The page stays still under the popup.
  view.scroll.Enable(false);
  popup->animEventCallback = [self = engine::Ref<Board_UserProfile>(this), changed = std::move(changed)] {
    Board_UserProfile* board = self.get();
    if (!board) return;
    board->view.scroll.Enable(true);
    if (changed()) board->GetUserProfile();
  };
  popup->gameObject().SetActive(true);
}

void Board_UserProfile::OnPressedButtonRename() {
  const std::string before = DataUser::userName().value_or("");
  ShowInner(popupRename, [before] { return DataUser::userName().value_or("") != before; });
}

void Board_UserProfile::OnPressedButtonChangeAvatar() {
  // Kept by value from the opening: with avatar 3 before, picking 5 reloads the page and picking 3
  // again does not.
  const int before = DataUser::avatarId();
  ShowInner(popupChangeAvatar, [before] { return DataUser::avatarId() != before; });
}

void Board_UserProfile::OnPressedButtonVip() {
  // Set before the event, so the VIP board already knows to come back here when it opens.
  Board_Vip::backBoard() = BoardID::BoardUserProfile;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardVip, LoadBoardMode::Additive));
}

void Board_UserProfile::CopyToClipboard() { Board_Profile::CopyAccountId(transform().position().z); }

void Board_UserProfile::GetUserProfile(const std::string& uid) {
  // An empty uid means the player's own profile, which comes from the device and shows at once
  // without the network.
  isMine = uid.empty();
  if (isMine) {
    ProfileStruct own;
    own.GetDataFromDisk();
    return Show(own);
  }
  Board_Profile::GetProfile(uid, [self = engine::Ref<Board_UserProfile>(this)](std::optional<ProfileStruct> profile) {
    if (Board_UserProfile* board = self.get()) board->Show(profile);
  });
}

void Board_UserProfile::Show(const std::optional<ProfileStruct>& profile) {
  // When the profile could not be read, the page keeps what it was showing.
  if (!profile) return;
  view.ShowVipAndAvatar(*profile);
  // One result drives both layouts: either the name and id buttons show or the sign-in prompt
  // does, never both.
  const bool signedIn = view.ShowNameAndId(*profile);
  if (signedIn && textSignIn) textSignIn->SetText({});
  if (parentSignIn) parentSignIn->SetActive(!signedIn);
  if (btnName) btnName->SetActive(signedIn);
  if (btnId) btnId->SetActive(signedIn);
  view.ShowCampaign(*profile, isMine);
  view.ShowShipsAndDrones(*profile);
  // Comes last, after the parts above have been filled and switched on or off.
  view.Layout(false, true);
}
