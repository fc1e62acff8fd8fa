#pragma once
// The profile popup's template ("Boards/Popup_Common/Popup_Profile"): the identity lines, the
// report count and button, and the sections (tech lab, ships, drones, drop items, devices)
// in a list that scrolls up and down.
#include "engine/core/GameObject.h"

void BuildProfilePopup(engine::GameObject& root);
