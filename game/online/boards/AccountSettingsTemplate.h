#pragma once
// The account panel's template ("Boards/Popup_Common/Board_AccountSettings"): the account
// lines, the linking part with its provider choice, and the backup part shown once linked.
#include "engine/core/GameObject.h"

void BuildAccountSettings(engine::GameObject& root);
