/*
 * Supplies the boss selection board with its Back target, the power shown on each tab and the test
 * for whether a boss is open.
 */
#include "game/records/fight_boss/Board_SelectBoss.h"

#include "game/foundation/debug/RunState.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

struct SelectBossStatics {
  BoardID backBoard = BoardID::BoardMaps;
};

// Tabs 8 and 10 read 2 and 3 million, below their neighbours, as the game has always shown.
constexpr std::array<int, Board_SelectBoss::kTabs> kBossPowers = {
    500000,   1200000,  2000000,  3000000,  5000000,  8000000,  10000000, 15000000, 2000000,  25000000, 3000000,
    35000000, 40000000, 45000000, 50000000, 55000000, 60000000, 65000000, 70000000, 75000000, 80000000, 85000000};

}  // namespace

BoardID& Board_SelectBoss::backBoard() { return foundation::RunState<SelectBossStatics>().backBoard; }

const std::array<int, Board_SelectBoss::kTabs>& Board_SelectBoss::BossPowers() { return kBossPowers; }

std::string Board_SelectBoss::PowerText(int position) {
  // Plain digits without separators, so position 0 reads "500000"; `at` throws std::out_of_range
  // for a position outside the table.
  return std::to_string(kBossPowers.at(static_cast<std::size_t>(position)));
}

// Boss 0 needs at least one star at stage index 9, boss 1 at index 19, and so on in steps of ten.
bool Board_SelectBoss::IsBossOpen(int boss) { return Stage_Datas::GetStarStageMaster(boss * 10 + 9, 0) >= 1; }
