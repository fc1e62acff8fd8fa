/*
 * Reports four empty slots for every ship id.
 */
#include "game/hangar/devices/Player_Device_Saved_Datas.h"

std::array<int, Player_Device_Saved_Datas::kSlots> Player_Device_Saved_Datas::GetPlayerDevices(int /*shipId*/) {
  return {-1, -1, -1, -1};
}
