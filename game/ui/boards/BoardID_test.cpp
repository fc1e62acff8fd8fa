/*
 * Checks sample ids against their stored numbers and keys, and that the names of all the ids
 * differ.
 */
#include "game/ui/boards/BoardID.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(BoardID, EachIdentifiersNameIsItsKeyAndOthersReadAsTheirNumber) {
  struct Case {
    BoardID id;
    int value;
    const char* key;
  };
  for (Case c :
       {Case{BoardID::None, 0, "None"}, Case{BoardID::BoardEndgame, 8, "BoardEndgame"},
        Case{BoardID::BoardChallange, 25, "BoardChallange"}, Case{BoardID::BoardRebornIAP, 29, "BoardRebornIAP"},
        Case{BoardID::BoardMiniCombo, 39, "BoardMiniCombo"}, Case{static_cast<BoardID>(40), 40, "40"}}) {
    EXPECT_EQ(static_cast<int>(c.id), c.value);
    EXPECT_EQ(ToString(c.id), c.key);
  }
  std::set<std::string> keys;
  for (int value = 0; value < kBoardIDCount; ++value) keys.insert(ToString(static_cast<BoardID>(value)));
  // Two ids with the same name would merge in the set and leave fewer than 40; in the board
  // manager they would share one table entry.
  EXPECT_EQ(keys.size(), 40u);
  EXPECT_EQ(ToString(static_cast<LoadBoardMode>(2)), "PopUp");
}

}  // namespace
