/*
 * Pays out what a finished run has earned in star missions, boss fights and challenges. Each
 * mode's function works out a Shop_Pack, updates its own records where it has some, and hands the
 * pack to GrantGifts, which credits it and returns the cells for the board to show.
 */
#include "game/stage_boards/endgame/ModeRewards.h"

#include <algorithm>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/records/fight_boss/Board_FightBoss.h"
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"

namespace ModeRewards {

// Coins, gems and energy are added to the wallet here; the whole pack then goes through
// RewardGrant, whose cells are the return value.
std::vector<GrantedCell> GrantGifts(const engine::Component& board, const Shop_Pack& pack, engine::Random& random) {
  GameDatas::SetCoins(GameDatas::Coins() + pack.amounts[Shop_Pack::Gcoins]);
  GameDatas::SetGems(GameDatas::Gems() + pack.amounts[Shop_Pack::Gems]);
  GameDatas::SetEnergy(GameDatas::Energy() + pack.amounts[Shop_Pack::Energy]);
  RewardGrant grant(board, GrantBoard::Board_Endgame);
  return grant.Grant(pack, CardForm::Single, random);
}

// Pays the missions from starsBefore up to, but not including, starsEarned. With 1 before and 3
// now, mission 1 adds coins and mission 2 gems; with 3 before the loop does not run. A negative
// starsBefore counts as 0.
std::vector<GrantedCell> GrantStarMissions(const engine::Component& board, int stage, int mode, int starsBefore,
                                           int starsEarned, engine::Random& random) {
  constexpr int kLastCoinMission = 1;
  Shop_Pack pack;
  for (int mission = std::max(starsBefore, 0); mission < starsEarned; ++mission)
    pack.amounts[mission <= kLastCoinMission ? Shop_Pack::Gcoins : Shop_Pack::Gems] +=
        Stage_Get_Datas::GetBonus(stage, mode, mission);
  return GrantGifts(board, pack, random);
}

std::vector<GrantedCell> GrantBossFight(const engine::Component& board, int boss, engine::Random& random) {
  if (const auto& quest = ProgressHooks::Current().OnUpdateQuestValue) quest(kBossFightWonQuest, 1);
  Board_FightBoss::SetFightBossLevel(boss, Board_FightBoss::GetFightBossLevel(boss) + 1);
  const std::vector<Shop_Pack>& bundles = Shop_Pack::allFightBossRewards();
  // The quest and the boss level have moved on by now, so a boss without a bundle misses only the
  // gifts.
  if (boss < 0 || boss >= static_cast<int>(bundles.size())) return {};
  return GrantGifts(board, bundles[static_cast<std::size_t>(boss)], random);
}

std::vector<GrantedCell> GrantChallange(const engine::Component& board, int challange,
                                        const std::array<bool, Board_Challange::NumberMissions>& switchedOn,
                                        bool victory, engine::Random& random) {
  if (challange < 0 || challange >= Board_Challange::NumberChallanges) return {};
  int newlyWon = 0;
  for (int m = 0; m < Board_Challange::NumberMissions; ++m) {
    // Must be tested before the mission is marked below, or none would count as new.
    if (!switchedOn[static_cast<std::size_t>(m)] || Board_Challange::IsMissionCompleted(challange, m)) continue;
    ++newlyWon;
    if (victory) Board_Challange::SetMissionCompleted(challange, m, 1);
  }
  if (!victory) return {};
  const int reward = Board_Challange::allRewards()[static_cast<std::size_t>(challange)];
  // The base reward is paid once for the win and once more per new mission: 100 with 2 new ones
  // gives 300.
  Shop_Pack pack = Shop_Pack::Of({{Shop_Pack::Gcoins, reward * (1 + newlyWon)}});
  bool allCompleted = true;
  for (int m = 0; m < Board_Challange::NumberMissions; ++m)
    allCompleted = allCompleted && Board_Challange::IsMissionCompleted(challange, m);
  // Needs a new mission in this run, so replaying a finished challenge brings no second bonus.
  const int bonus = allCompleted && newlyWon > 0 ? Board_Challange::IndexExtraBonus() : -1;
  if (bonus >= 0 && bonus < Shop_Pack::kRewardIndices) {
    pack.amounts[static_cast<std::size_t>(bonus)] +=
        Board_Challange::GetExtraBonus(challange, Board_Challange::ExtraBonusKind(bonus));
    Board_Challange::SetChallangeLevel(challange, Board_Challange::GetChallangeLevel(challange) + 1);
  }
  return GrantGifts(board, pack, random);
}

}  // namespace ModeRewards
