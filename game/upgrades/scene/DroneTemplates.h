#pragma once
// The drone hangar's template, "Boards/Board_Drones", and its new-drone popup
// "Boards/Popup_Common/Popup_NewDrone" (one model per drone).
namespace engine {
class GameObject;
}
void BuildDroneBoard(engine::GameObject& root);
void BuildNewDronePopup(engine::GameObject& root);
