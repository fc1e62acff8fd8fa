#pragma once
// The template "Boards/Board_Challange".
namespace engine {
class GameObject;
}

void BuildChallangeBoard(engine::GameObject& root);
