#pragma once
// The four device slots of each ship: "PLAYER_DEVICE_" + ship + "_" + slot, the instance
// identifier of the fitted device or -1. A ship flown on trial in the stage carries none.
#include <array>
#include <functional>

class Player_Device_Saved_Datas {
 public:
  static constexpr int kSlots = 4;
  using Slots = std::array<int, kSlots>;

  static Slots GetPlayerDevices(int shipId);
  // Stores the four slots; the first save with a device in it marks "FIRST_INSTALL_DEVICE".
  static void SetPlayerDevices(int shipId, const Slots& slots);
  // Empties every slot of every ship whose device `gone` names, without the first-fitting mark.
  static void ClearSlots(const std::function<bool(int instanceId)>& gone);
};
