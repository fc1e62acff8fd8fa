#pragma once
// The droid board's template, "Boards/Board_Droids": nothing in play opens it.
namespace engine {
class GameObject;
}
void BuildDroidBoard(engine::GameObject& root);
