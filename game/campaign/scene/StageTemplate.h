#pragma once
// The template "Boards/Board_Stage": the mode tabs, the overdrive and start-item panels, Play
// and Back.
namespace engine {
class GameObject;
}

void BuildStageBoard(engine::GameObject& root);

// The template Panel_Items::kSelectItemsTemplate: the revive board's start-item panel, with
// its cover at the power-up cap.
void BuildSelectItemsPanel(engine::GameObject& root);
