#pragma once
// The hangar's templates: "Boards/Board_Players", "Boards/Board_Devices",
// "Boards/Board_BlackBox", "Boards/Board_SellDevices", the new-ship popup
// "Boards/Popup_Common/Popup_NewPlayer", the two trial notices, the box-opening overlay, the grid cells and the ship
// models "Prefabs/HomePlayers/Player_" + id.
void RegisterHangarTemplates();

namespace HangarTemplates {
inline constexpr const char* kShipCell = "Boards/Cells/Cell_Player";
inline constexpr const char* kDeviceCell = "Boards/Cells/Device_Cell";
inline constexpr const char* kStatRow = "Boards/Cells/DeviceStats";
inline constexpr const char* kUnboxing = "Boards/Popup_Common/UnboxingBoxDevice";
// Registered by RegisterHangarTemplates, one file each.
void RegisterShipBoard();
void RegisterDeviceBoards();
void RegisterTrialPopups();
}  // namespace HangarTemplates
