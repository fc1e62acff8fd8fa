// The talent picker's rules: the order by VIP need with the coming-soon cells last, who may
// choose which cell, and the stored choice.
#include "game/upgrades/talents/TalentPicker.h"

#include <gtest/gtest.h>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/upgrades/talents/Board_Talents.h"

namespace {

class TalentPickerTest : public foundation::testing::StoreTest {};

TEST_F(TalentPickerTest, CellsFollowTheNeedWithTheComingSoonCellsLast) {
  // The input is shuffled, and the expected order is not simply by index: talent 0 lands behind
  // talent 3, so the sort has to go by need.
  const std::vector<int> cells = {-2, 3, 0, -1, 6, 1, -3, 2, 4, 5};
  EXPECT_EQ(TalentPicker::Order(cells), (std::vector<int>{-1, 1, 2, 3, 0, 4, 5, 6, -2, -3}));
  EXPECT_FLOAT_EQ(TalentPicker::NeedOf(-2), TalentPicker::kComingSoonNeed);
}

TEST_F(TalentPickerTest, AVipZeroPlayerChoosesNoneOrTalentsOneAndTwo) {
  const struct {
    int cell;
    bool atVip0, atVip6;
  } cases[] = {{-1, true, true}, {0, false, true}, {1, true, true},  {2, true, true},    {3, false, true},
               {4, false, true}, {5, false, true}, {6, false, true}, {-2, false, false}, {7, false, false}};
  // Cell 7 lies one past the last talent and -2 is a coming-soon cell, so both stay closed even at
  // VIP 6.
  for (const auto& c : cases) {
    EXPECT_EQ(TalentPicker::CanChoose(c.cell, 0), c.atVip0) << c.cell;
    EXPECT_EQ(TalentPicker::CanChoose(c.cell, 6), c.atVip6) << c.cell;
  }
}

TEST_F(TalentPickerTest, TheChoiceIsStoredAtOnce) {
  EXPECT_EQ(Board_Talents::GetTalentIndex(), -1);
  Board_Talents::SetTalentIndex(2);
  // Reading the raw key instead of going through Board_Talents shows that the setter alone puts
  // the value in the store. The fallback -1 differs from 2, so a missing key would fail here.
  EXPECT_EQ(PlayerPreferences::GetInt("TALENT_SELECTED", -1), 2);
}

}  // namespace
