#pragma once
// The frame of a scene that shows only boards (start-up, home, results): the main camera, the
// touch input that presses the boards' buttons on `touchLayer`, and the board manager with
// the boards it may open, by template name under "Boards/".
//
//   BoardManager& boards = BuildBoardScene(PhysicsLayers::touchControls,
//                                          {{BoardID::BoardEndgame, "Board_Endgame"}});
#include <vector>

#include "game/ui/boards/BoardManager.h"
#include "game/ui/boards/UIBoard.h"

BoardManager& BuildBoardScene(int touchLayer, std::vector<UIBoard> boards);
