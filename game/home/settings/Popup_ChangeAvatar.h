#pragma once
// The avatar picker: avatar 0 can always be chosen, avatar i when ship i of the catalogue
// (ship 10001 + i) is owned. Save stores the choice and closes.
#include "game/ui/boards/Popup.h"

class Popup_ChangeAvatar : public Popup {
 public:
  static constexpr int kFirstShip = 10001;

  void OnEnable() override;
  // True when the avatar could be chosen.
  bool OnPressedButtonAvatar(int avatar);
  void OnPressedButtonSave();

  static bool CanChoose(int avatar);
  int chosen() const { return chosen_; }

 private:
  int chosen_ = 0;
};
