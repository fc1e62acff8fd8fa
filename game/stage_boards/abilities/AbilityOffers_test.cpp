/*
 * Checks which abilities a run is offered, first rule by rule and then over many seeded draws. The
 * fixture builds a ship and a run in which no rule blocks an ability, and each test then changes
 * the level, tech values or held abilities it needs. The draws are seeded through the global
 * random source that the offers use, so a failing seed can be repeated.
 */
#include "game/stage_boards/abilities/AbilityOffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

class AbilityOffersTest : public ::testing::Test {
 protected:
  AbilityOffersTest() {
    engine::GameObject& ship = engine::GameObject::Create("Player");
    state = &ship.AddComponent<Player_Ingame>();
    // The run's player must be set before the level is used, since the offers read the level
    // through the run and not from this test's pointer.
    GP_Datas::Instance().player = ship.transform();
    state->SetLevel(4);
    // One point in tech stat 4 keeps the overdrive abilities open by default.
    Tech_Datas::SetTechStatPoints(4, 1);
    Tech_Datas::SetTechLabLevel(0);
    GP_Datas::allAbilities().clear();
    // Lets held abilities count in the level cap. Without it, holding ability 12 would not raise
    // the cap from 9 to 10 at lab level 5, as one case below needs.
    Player_Get_Datas::abilityCount() = [](int ability) {
      return GP_Datas::GetNumberAbility(ability);
    };  // as the stage has it
  }

  // Built before the constructor's body runs, so the ship is created in a live engine.
  engine::testing::HeadlessEngine headless;
  Player_Ingame* state = nullptr;
};

TEST_F(AbilityOffersTest, AnAbilityIsOfferedOnlyWhileTheRunMayStillGainIt) {
  // Rows come in pairs around a border: ability 7 at 4 and 5 of 5, power level 9 and 10, the cap
  // at 9 and 10. Copies held and on offer add up, so three held and one on the board make 4.
  struct Case {
    const char* name;
    int ability;
    std::vector<int> held, onOffer;
    int level, overdrivePoints, labLevel;
    bool allowed;
  } cases[] = {
      {"a fresh run", 8, {}, {}, 4, 1, 0, true},
      {"held to its limit of 1", 8, {8}, {}, 4, 1, 0, false},
      {"already on the same board", 8, {}, {8}, 4, 1, 0, false},
      {"ability 7 held 4 of 5", 7, {7, 7, 7}, {7}, 4, 1, 0, true},
      {"ability 7 held 5 of 5", 7, {7, 7, 7, 7}, {7}, 4, 1, 0, false},
      {"three levels at power level 9", 3, {}, {}, 9, 1, 0, true},
      {"three levels above power level 9", 3, {}, {}, 10, 1, 0, false},
      {"an overdrive with tech stat 4 in use", 1, {}, {}, 4, 1, 0, true},
      {"an overdrive without tech stat 4", 1, {}, {}, 4, 0, 0, false},
      {"two overdrives without tech stat 4", 2, {}, {}, 4, 0, 0, false},
      {"a power point below the cap", 12, {}, {}, 4, 1, 5, true},  // cap 9
      {"a power point once the cap is 10", 12, {12}, {}, 4, 1, 5, false},
      {"two power points at cap 10 by the lab", 13, {}, {}, 4, 1, 6, false},
      {"a power point at the highest lab level", 12, {}, {}, 4, 1, Tech_Datas::MAX_LV_TECHLAB, false},
      {"outside the abilities", 36, {}, {}, 4, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every input is written again for each row, so no row depends on the one before it.
    GP_Datas::allAbilities() = c.held;
    state->SetLevel(c.level);
    Tech_Datas::SetTechStatPoints(4, c.overdrivePoints);
    Tech_Datas::SetTechLabLevel(c.labLevel);
    EXPECT_EQ(AbilityOffers::IsAllowed(c.ability, c.onOffer), c.allowed);
  }
}

TEST_F(AbilityOffersTest, ABoardOfThreeNeverOffersAnAbilityBeyondItsLimitAndDrawsOnlyAllowedOnes) {
  // Together these settings rule out five abilities: 1 and 2 for want of tech points, 3 because
  // the level is above 9, and 0 and 6 because they are held to their limit.
  Tech_Datas::SetTechStatPoints(4, 0);
  state->SetLevel(10);
  GP_Datas::allAbilities() = {0, 6};
  std::set<int> seen;
  for (int seed = 0; seed < 300; ++seed) {
    engine::Random::Global().Seed(seed);
    std::vector<int> board;
    // Passes the board so far into each draw, so the second and third slots count what the earlier
    // ones show.
    for (int slot = 0; slot < 3; ++slot) board.push_back(AbilityOffers::GetModeAbilityIndex(slot, board));
    for (int ability : board) {
      SCOPED_TRACE(ability);
      // Stops the test at a -1, which would otherwise index the limit table below.
      ASSERT_GE(ability, 0);
      EXPECT_TRUE(ability != 0 && ability != 6 && ability != 1 && ability != 2 && ability != 3);
      EXPECT_LE(std::count(board.begin(), board.end(), ability),
                GP_Datas::limitOfAbilities[static_cast<std::size_t>(ability)]);
      seen.insert(ability);
    }
  }
  // 36 abilities less the five ruled out leave 31; the 300 seeds give 900 draws, enough for each
  // to turn up.
  EXPECT_EQ(seen.size(), 31u) << "every other ability comes up";
}

TEST_F(AbilityOffersTest, TheEventsDropsLeaveOutWhatItDroppedBeforeAndNothingIsLeftOnceAllAreHeld) {
  for (int seed = 0; seed < 50; ++seed) {
    engine::Random::Global().Seed(seed);
    std::vector<int> drops;
    // The slots of the previous seed are still stored, but the count of 0 clears them, so each
    // round may draw from the full set again.
    for (int count = 0; count < 3; ++count) drops.push_back(AbilityOffers::GetDropAbilityIndex(count));
    EXPECT_EQ(std::set<int>(drops.begin(), drops.end()).size(), 3u) << "seed " << seed;
  }
  // Holds each ability as many times as its limit allows, so no index passes and the draw has an
  // empty list.
  std::vector<int> everything;
  for (int a = 0; a < GP_Datas::kAbilities; ++a)
    everything.insert(everything.end(),
                      static_cast<std::size_t>(GP_Datas::limitOfAbilities[static_cast<std::size_t>(a)]), a);
  GP_Datas::allAbilities() = everything;
  EXPECT_EQ(AbilityOffers::GetModeAbilityIndex(0), -1);
}

}  // namespace
