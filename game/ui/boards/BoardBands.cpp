/*
 * Turns a board's stack place and open mode into its sorting band, holding places below 1 or above
 * 16 to the nearest end.
 */
#include "game/ui/boards/BoardBands.h"

#include <algorithm>

#include "engine/render/SortingBand.h"

namespace BoardBands {

int Of(LoadBoardMode mode, std::size_t n) {
  const int place = static_cast<int>(std::clamp<std::size_t>(n, 1, kStackRoom) - 1);
  const int room = static_cast<int>(kStackRoom);
  switch (mode) {
    case LoadBoardMode::Single: return kFirst + kWidth * place;
    case LoadBoardMode::Additive: return kOverBars + kWidth * (1 + place);
    case LoadBoardMode::PopUp: break;
  }
  // The 2nd open board as a pop-up gets 3600 + 200 * 18 = 7200, in front of the last additive band
  // at 6800.
  return kOverBars + kWidth * (1 + room + place);
}

int OverBars(int band) { return band >= kFirst && band < kBars ? kOverBars : band; }

void DrawOverBoards(engine::GameObject& root) { engine::SortingBand::Set(root, kOverBoards); }

}  // namespace BoardBands
