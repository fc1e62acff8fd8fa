#pragma once
// The template "Boards/Board_Stage": the mode tabs, the overdrive and start-item panels, Play
// and Back.
namespace engine {
class GameObject;
}

void BuildStageBoard(engine::GameObject& root);
