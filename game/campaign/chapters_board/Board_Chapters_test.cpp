// The chapters board: the star line against every star of the campaign, the numbered
// headings, and Back to the map whatever asked for another board before.
#include "game/campaign/chapters_board/Board_Chapters.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/StoreFixture_test.h"

namespace {

using engine::GameObject;

class ChaptersTest : public foundation::testing::StoreTest {};

TEST_F(ChaptersTest, TheStarLineAndTheHeadingsReadTheTotalsAndRomanNumerals) {
  auto& board = GameObject::Create("Board_Chapters").AddComponent<Board_Chapters>();
  board.textStarChap1 = GameObject::Create("Stars").AddComponent<engine::TextLabel>();
  // Four headings reach IV, the first numeral that is not just repeated I's.
  for (int i = 0; i < 4; ++i)
    board.allChapHeaders.emplace_back(GameObject::Create("Header").AddComponent<engine::TextLabel>());
  board.OpenBoard();
  EXPECT_EQ(board.textStarChap1->text(), "<sprite=3> 0/831");
  // Only the ending is compared, so the translated chapter word does not matter. The leading space
  // makes the match exact: "II" or "XI" would fail.
  EXPECT_EQ(board.allChapHeaders[0]->text().substr(board.allChapHeaders[0]->text().size() - 2), " I");
  EXPECT_EQ(board.allChapHeaders[3]->text().substr(board.allChapHeaders[3]->text().size() - 3), " IV");
  GameDatas::SetStarCount(57);
  // Opens the same board again, because the star line is written in OpenBoard and does not follow
  // the store by itself.
  board.OpenBoard();
  EXPECT_EQ(board.textStarChap1->text(), "<sprite=3> 57/831");
}

TEST_F(ChaptersTest, ClosingPutsTheBackBoardBackOnTheMap) {
  auto& board = GameObject::Create("Board_Chapters").AddComponent<Board_Chapters>();
  // BoardHome differs from the default, so the reset can be told from a value that was never
  // changed.
  Board_Chapters::backBoard() = BoardID::BoardHome;
  board.OpenBoard();
  board.CloseBoard();
  EXPECT_EQ(Board_Chapters::backBoard(), BoardID::BoardMaps);
}

}  // namespace
