/*
 * Holds the pick in chosen_ from opening, when it takes the stored avatar, until Save writes it,
 * so a pick alone changes nothing stored.
 */
#include "game/home/settings/Popup_ChangeAvatar.h"

#include "game/foundation/store/DataUser.h"
#include "game/records/ships/Player_Saved_Datas.h"

bool Popup_ChangeAvatar::CanChoose(int avatar) {
  // Avatar 5 asks for ship 10001 + 5 = 10006; a negative number is refused before the lookup.
  return avatar == 0 || (avatar > 0 && Player_Saved_Datas::IsPlayerUnlocked(kFirstShip + avatar));
}

void Popup_ChangeAvatar::OnEnable() { chosen_ = DataUser::avatarId(); }

bool Popup_ChangeAvatar::OnPressedButtonAvatar(int avatar) {
  if (!CanChoose(avatar)) return false;
  chosen_ = avatar;
  return true;
}

void Popup_ChangeAvatar::OnPressedButtonSave() {
  DataUser::SetAvatarId(chosen_);
  OnPressedButtonExit();
}
