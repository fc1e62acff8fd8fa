#pragma once
// The talent picker's template, "Boards/Popup_Common/Board_Talents", which the begin-play board
// loads into itself: a no-talent cell, the seven talents, two coming-soon cells, a demo per
// talent, the chosen talent's name and description, the tutorial marks and Back.
namespace engine {
class GameObject;
}
void BuildTalentPicker(engine::GameObject& root);
