#pragma once
// The devices equipped on each ship, as far as the ship in a stage reads them.
#include <array>

class Player_Device_Saved_Datas {
 public:
  static constexpr int kSlots = 4;
  // The device instance ids in the ship's four slots, -1 for an empty slot. Until the
  // device inventory comes, every slot is empty.
  static std::array<int, kSlots> GetPlayerDevices(int shipId);
};
