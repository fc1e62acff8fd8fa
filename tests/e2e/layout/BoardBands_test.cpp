// Every template of a board or popup keeps its pictures' orders inside one band
// (BoardBands::kWidth from the band's bottom), so no part of a board reaches into the band of
// the board opened over it or under the board below it.
#include "game/ui/boards/BoardBands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "game/ui/boards/IBoard.h"
#include "game/ui/boards/Popup.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace layout_e2e {
namespace {

class BoardBandRoom : public e2e::TouchRun {
 protected:
  BoardBandRoom() : TouchRun("bands", 5, engine::WallTime(std::chrono::sys_days(std::chrono::year{2026} / 5 / 6))) {}
};

TEST_F(BoardBandRoom, EveryBoardAndPopupTemplateDrawsInsideItsBand) {
  Launch();
  int boards = 0, largest = 0;
  std::string largestWhere;
  std::vector<std::string> outside;
  for (const engine::Template* source : engine::Resources::LoadAll("")) {
    const engine::GameObject& root = engine->world().resources().Inspect(*source);
    if (!root.GetComponentInChildren<IBoard>(true) && !root.GetComponentInChildren<Popup>(true)) continue;
    ++boards;
    for (const engine::Renderer* part : root.GetComponentsInChildren<engine::Renderer>(true)) {
      const int order = part->sortingOrder();
      if (order > largest) {
        largest = order;
        largestWhere = source->path + " " + part->gameObject().name();
      }
      if (order < 0 || order >= BoardBands::kWidth)
        outside.push_back(source->path + " " + part->gameObject().name() + " at " + std::to_string(order));
    }
  }
  EXPECT_GT(boards, 40);  // the boards and popups of every scene are registered
  EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
  std::cout << "the largest order within a band: " << largest << " (" << largestWhere << ")\n";
}

}  // namespace
}  // namespace layout_e2e
