#pragma once
// The bands of sorting orders the boards draw in. Every open board gets a band of its own
// from its place on the stack and its open mode, the same way its depth is set: single boards
// from the first band up, then the menu and currency bars, then a single board while it shows a
// popup over itself, then the additive boards, then the pop-ups, each later board one band
// further in front. A board's templates give their orders within the band only
// (BoardParts::kPanelOrder + N), so a board drawn over another covers all of it, marks and cells
// included, and nothing of it can slip in front of a board above.
//
//   Band of the 2nd open board, a pop-up:  BoardBands::Of(LoadBoardMode::PopUp, 2)
#include <cstddef>

#include "game/ui/boards/BoardID.h"

namespace engine {
class GameObject;
}

namespace BoardBands {

// Room for the orders of one board, its popups, cells and marks: every template's orders lie
// in [0, kWidth) of its band.
inline constexpr int kWidth = 200;
// Below the first band: the play field, the heads-up display, the stage's lessons.
inline constexpr int kFirst = 200;
// Stack places per mode with a band of their own; boards above share the last one.
inline constexpr std::size_t kStackRoom = 16;

// The band of the n-th open board (from 1) opened in `mode`.
int Of(LoadBoardMode mode, std::size_t n);

// The menu and currency bars: over every single board, under the additive boards and pop-ups.
inline constexpr int kBars = kFirst + kWidth * static_cast<int>(kStackRoom);
// A single board while a popup of its own is up: over the bars, so that the popup's dim lies over
// them with the board and they take no tap until it closes.
inline constexpr int kOverBars = kBars + kWidth;
// Over every board: notices and offers made as roots of the scene and shown over whatever is
// open, the pooled banners and panels shown so, floating texts and the start-up intro.
inline constexpr int kOverBoards = kOverBars + kWidth * (1 + 2 * static_cast<int>(kStackRoom));

// The band a board drawn at `band` moves to while it shows a popup: kOverBars for a single
// board's band; any other stays.
int OverBars(int band);

// Draws `root`, made outside every board, over every board; its parts keep their orders
// within the band.
void DrawOverBoards(engine::GameObject& root);

}  // namespace BoardBands
