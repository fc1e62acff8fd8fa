#pragma once
// The player's own profile page (board BoardUserProfile): name and account id while signed
// in, the VIP level with its figure, the campaign stage and star total with the arena level
// icon, and every offered ship and drone as a cell with its level, rank colour and star
// rating. From it the player renames, picks an avatar, opens the VIP board and the cloud save
// panel, and copies the account id. Back returns to `backBoard` (the home board unless the
// caller set another) and resets it.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/ProfileStruct.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/ProfileView.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"
#include "game/ui/boards/Popup.h"

class Board_UserProfile : public Board {
 public:
  static BoardID& backBoard();
  static std::function<void()>& exitEvent();

  // ---- scene data ----
  ProfileView view;
  engine::Ref<engine::TextLabel> textSignIn;
  engine::Ref<engine::GameObject> parentSignIn, btnName, btnId;
  engine::Ref<Board_Profile> popupProfile;            // the cloud save panel, a child of the board
  engine::Ref<Popup> popupRename, popupChangeAvatar;  // the settings' rename and avatar popups
  bool isMine = true;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPressedButtonBack();
  void OnPressedButtonBackupRestore();
  // Each shows its popup; when it closes having changed the name or the avatar, the profile
  // is shown again.
  void OnPressedButtonRename();
  void OnPressedButtonChangeAvatar();
  void OnPressedButtonVip();
  void CopyToClipboard();
  // The own profile for an empty uid, else that player's public profile once it is read.
  void GetUserProfile(const std::string& uid = {});

 private:
  void Show(const std::optional<ProfileStruct>& profile);
  // Hides the rename, avatar or cloud save popup if one shows, the page free to scroll again.
  bool CloseShownPopup();
  void ShowInner(const engine::Ref<Popup>& popup, std::function<bool()> changed);
};
