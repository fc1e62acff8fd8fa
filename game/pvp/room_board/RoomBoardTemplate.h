#pragma once
// The room board's template (the local card, five opponent cards, the countdown, the room
// number and the master's cancel button), which the stage's display instantiates on its match
// panel in place of the begin board.
inline constexpr const char* kRoomBoardTemplate = "Prefabs/Gameplay/Board_RoomPVP";

void RegisterRoomBoardTemplate();
