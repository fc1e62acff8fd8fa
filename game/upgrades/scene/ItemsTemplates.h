#pragma once
// The drop-item board's template, "Boards/Board_Items".
namespace engine {
class GameObject;
}
void BuildItemsBoard(engine::GameObject& root);
