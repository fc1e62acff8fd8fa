#pragma once
// What the results board grants as gifts: a stage's star missions reached for the first time,
// and the rewards of a special-mode run. The board adds the coins,
// gems and energy of its gifts to the wallet itself; everything else goes through the shop's
// one reward grant, cards each to one drone or ship drawn at random.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/challange/Board_Challange.h"
#include "game/shop/grant/RewardGrant.h"

namespace ModeRewards {

inline constexpr int kStageWonQuest = 5;  // a won campaign stage
inline constexpr int kBossFightWonQuest = 6;

// Grants a bundle on behalf of `board` and returns its cells in grant order.
std::vector<GrantedCell> GrantGifts(const engine::Component& board, const Shop_Pack& pack, engine::Random& random);

// The star missions from `starsBefore` up to `starsEarned` (the ones reached for the first
// time): missions 0 and 1 pay coins, mission 2 gems, the amounts the stage entry board shows.
std::vector<GrantedCell> GrantStarMissions(const engine::Component& board, int stage, int mode, int starsBefore,
                                           int starsEarned, engine::Random& random);

// A won boss fight: quest 6, the boss's fight level one up, then the boss's bundle (none past
// the table).
std::vector<GrantedCell> GrantBossFight(const engine::Component& board, int boss, engine::Random& random);

// A challenge run: every mission switched on and not yet completed counts; on a win each of
// them is marked completed and pays the challenge's coin reward once more, on top of the coin
// reward itself. When that win leaves all five missions completed, with at least one of them
// new, today's extra bonus is paid and the challenge rises a level. A defeat pays nothing.
std::vector<GrantedCell> GrantChallange(const engine::Component& board, int challange,
                                        const std::array<bool, Board_Challange::NumberMissions>& switchedOn,
                                        bool victory, engine::Random& random);

}  // namespace ModeRewards
