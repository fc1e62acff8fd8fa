#pragma once
// The slot choice of the device board: the shown ship's four slots; a tap on one runs the
// confirm action with its index, then the exit action; the exit button runs only the exit
// action. Until the player's first fitting through it ("FIRST_INSTALL_DEVICES" 0) its hint
// sits on slot 0.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

class Device_Cell;
struct DeviceArt;

namespace engine {
class GameObject;
}

class Device_Popup_Equip : public engine::Component {
 public:
  static constexpr const char* kFirstInstallKey = "FIRST_INSTALL_DEVICES";
  static constexpr int kHintPool = 90006;

  std::vector<engine::Ref<Device_Cell>> listEquipSlot;  // slots 0..3
  engine::Ref<engine::GameObject> efxFocusButton;       // taken from the pool once

  void SetPopup(int shipId, const DeviceArt& art, std::function<void(int)> confirm, std::function<void()> exit);
  void OnPressedButtonSlot(int index);
  void OnPressedButtonExit();

 private:
  std::function<void(int)> confirmAction;
  std::function<void()> exitAction;
};
