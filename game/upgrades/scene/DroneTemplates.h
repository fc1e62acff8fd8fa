#pragma once
// The drone hangar's template, "Boards/Board_Drones".
namespace engine {
class GameObject;
}
void BuildDroneBoard(engine::GameObject& root);
