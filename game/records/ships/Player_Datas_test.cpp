/*
 * Checks the ship catalogue, the saved ship state and the run formulas against exact numbers on a
 * headless engine. The tests write through setters or straight into PlayerPreferences keys and
 * read back through the getters, so a failing check can come from either side. Expected values
 * often sit in small tables whose failing row is named by the label after the check. State carries
 * over from step to step within a test, so moving a step can change what later ones see.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using G = Player_Get_Datas;
using S = Player_Saved_Datas;

class ShipDatasTest : public ::testing::Test {
 protected:
  // This body runs before the member `run` is destroyed, so the hook is put back while the engine
  // still exists. One test leaves the mode at TryPlayer, and another installs a start-item hook
  // that refers to its own local variable, which is gone once that test body returns.
  ~ShipDatasTest() override {
    GameMode::playMode() = PlayMode::Normal;
    G::takeStartItem() = [](int) { return false; };
  }
  engine::testing::HeadlessEngine run;
};

TEST_F(ShipDatasTest, TheCatalogueOffersTwentyTwoShipsInIdOrder) {
  std::vector<int> expected(22);
  std::iota(expected.begin(), expected.end(), 10001);
  EXPECT_EQ(G::GetListAllIdPlayers(), expected);
  EXPECT_EQ(G::GetListAllIdPlayerActived(), expected);
  EXPECT_FLOAT_EQ(G::listPlayers()->Find(10004)->Star, 3);
  EXPECT_FLOAT_EQ(G::listPlayers()->Find(10016)->Star, 5);
  EXPECT_EQ(G::listRankStrings[2], "A");
  EXPECT_EQ(G::listRankStrings[6], "XS");
  // A cost of 0 has two sources here: 10001 is listed at 0, while 10000 and 10023 lie just outside
  // the id range and get the fallback. The -1 of 10005 marks a ship without a gem price and must
  // come back unchanged.
  const struct {
    int id, gems;
  } costs[] = {{10001, 0}, {10004, 4500}, {10005, -1}, {10022, 6500}, {10023, 0}, {10000, 0}};
  for (const auto& c : costs) EXPECT_EQ(G::GetCostUnlockPlayer(c.id), c.gems) << c.id;
  EXPECT_EQ(G::GetCostStarUnlockPlayer(10003), 0);
  EXPECT_EQ(G::GetAllShipNoUnlock().size(), 20u);
  EXPECT_FALSE(G::IsUnlockedAll());
}

TEST_F(ShipDatasTest, CardDrawsShareTheirCardsOverDistinctShips) {
  engine::Random::Global().Seed(7);
  // Four ships are asked for but only two are owned, so the list stops at two and the five cards
  // are split between them.
  const std::vector<Cards> owned = G::GetListCards(5, 4, true);
  ASSERT_EQ(owned.size(), 2u) << "only the two starting ships are owned";
  EXPECT_NE(owned[0].id, owned[1].id);
  EXPECT_EQ(owned[0].number + owned[1].number, 5);
  for (const Cards& c : owned) EXPECT_LE(c.id, 10002);
  EXPECT_TRUE(G::GetListCards(3, 0, false).empty());
  std::set<int> drawn;
  // Asking for 30 ships when 22 are offered gives each one once, even with no cards to share.
  for (const Cards& c : G::GetListCards(0, 30, false)) drawn.insert(c.id);
  EXPECT_EQ(drawn.size(), 22u);
}

TEST_F(ShipDatasTest, AFreshStoreAndItsRepairs) {
  EXPECT_TRUE(S::IsPlayerUnlocked(10001));
  EXPECT_TRUE(S::IsPlayerUnlocked(10002));
  EXPECT_FALSE(S::IsPlayerUnlocked(10003));
  EXPECT_EQ(S::GetPlayerLevel(10001), 0);
  EXPECT_EQ(S::GetPlayerRank(10001), 2);
  EXPECT_EQ(S::GetPlayerUsed(0), 10001);
  EXPECT_EQ(S::GetPlayerUsed(1), 10002);

  // Rank 1, written past the setter, is read as 2, and the getter also stores the repaired value,
  // so this read has a write as a side effect.
  PlayerPreferences::SetInt("PLAYER_RANK10003", 1);
  EXPECT_EQ(S::GetPlayerRank(10003), 2);
  EXPECT_EQ(PlayerPreferences::GetInt("PLAYER_RANK10003", 0), 2);

  S::SetPlayerUnlocked(10004, 4);
  EXPECT_TRUE(S::IsPlayerUnlocked(10004));
  EXPECT_EQ(S::LastShipUnlocked(), 10004);
  S::SetPlayerLevel(10004, 12);
  PlayerPreferences::SetInt("TRIAL_ID_10004", 1);
  PlayerPreferences::SetInt("TRIAL_RANK_10004", 5);
  PlayerPreferences::SetInt("TRIAL_LEVEL_10004", 40);
  EXPECT_EQ(S::GetPlayerRank(10004), 5) << "a trial lends its own rank and level";
  EXPECT_EQ(S::GetPlayerLevel(10004), 40);
}

TEST_F(ShipDatasTest, ABrokenSlotHealsAloneWithoutTakingTheOtherSlotsShip) {
  // Both -1 and 0 count as a broken slot. Slot 0 heals to 10001 and slot 1 to 10002 unless the
  // other slot holds that ship; then the other starting ship is taken, as in the third row, where
  // slot 1 has 10001 and slot 0 becomes 10002.
  const struct {
    int slot0, slot1, asked, healed, other;
  } cases[] = {
      {10005, -1, 1, 10002, 10005},
      {-1, 10007, 0, 10001, 10007},
      {-1, 10001, 0, 10002, 10001},
      {10002, 0, 1, 10001, 10002},
  };
  for (const auto& c : cases) {
    S::SetPlayerUsed(0, c.slot0);
    S::SetPlayerUsed(1, c.slot1);
    EXPECT_EQ(S::GetPlayerUsed(c.asked), c.healed) << c.slot0 << "/" << c.slot1;
    EXPECT_EQ(S::GetPlayerUsed(1 - c.asked), c.other) << c.slot0 << "/" << c.slot1;
  }
  // With 10002 in both slots, slot 0 is the one that gives way.
  S::SetPlayerUsed(0, 10002);
  S::SetPlayerUsed(1, 10002);
  S::CheckDoubleIDShip();
  EXPECT_EQ(S::GetPlayerUsed(0), 10001);
}

TEST_F(ShipDatasTest, RankPricesAndTheOfferItsRankUpEnds) {
  const struct {
    int id, rank, gems;
  } crafts[] = {{10001, 2, 850},  {10001, 5, 4800}, {10003, 3, 2500}, {10016, 5, 15000},
                {10005, 2, 6500}, {10001, 6, 9999}, {10009, 2, 0}};
  S::SetPlayerUnlocked(10003, 0);
  S::SetPlayerUnlocked(10016, 0);
  S::SetPlayerUnlocked(10005, 0);
  for (const auto& c : crafts) {
    // The rank goes straight into its key, which keeps the price lookup apart from SetPlayerRank
    // and its effect on offers. 10009 is the one ship in the table that is not owned, and its
    // price is 0.
    PlayerPreferences::SetInt("PLAYER_RANK" + std::to_string(c.id), c.rank);
    EXPECT_EQ(S::GetCostCraftPlayer(c.id), c.gems) << c.id << " at " << c.rank;
  }
  EXPECT_EQ(S::GetUpgadeCostCoins(10001, 0), 4629);
  EXPECT_EQ(S::GetUpgradeCostGems(10001, 0), 23);

  // An offer is a ship and a rank together. Reaching the offered rank 3 leaves it standing; going
  // past it to 4 clears both values to -1.
  S::SetIndexPlayerOffer(10003);
  S::SetIndexPlayerRankOffer(3);
  S::SetPlayerRank(10003, 3);
  EXPECT_EQ(S::IndexPlayerOffer(), 10003) << "the offered rank keeps the offer";
  S::SetPlayerRank(10003, 4);
  EXPECT_EQ(S::IndexPlayerOffer(), -1);
  EXPECT_EQ(S::IndexPlayerRankOffer(), -1);
}

TEST_F(ShipDatasTest, TheDailyOfferPicksOnlyOwnedShipsBelowX) {
  Stage_Datas::SetStageTarget(8);
  S::CheckOffer();
  EXPECT_EQ(S::IndexPlayerOffer(), -1) << "too early in the campaign";

  Stage_Datas::SetStageTarget(9);
  S::SetPlayerUnlocked(10006, 0);
  // Rank 5 is X in listRankStrings, which takes 10001 out of the draw; the seeded loop below may
  // therefore produce only 10002 or 10006.
  S::SetPlayerRank(10001, 5);
  EXPECT_EQ(S::LastShipUnlocked(), 10006);
  S::CheckOffer();
  EXPECT_EQ(S::IndexPlayerOffer(), 10006) << "the newest ship comes first";
  EXPECT_EQ(S::IndexPlayerRankOffer(), 2);
  // CheckOffer uses up the newest ship: it gets priority once, and the later calls draw among the
  // ships that qualify.
  EXPECT_EQ(S::LastShipUnlocked(), -1);

  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    engine::Random::Global().Seed(seed);
    S::CheckOffer();
    const int offered = S::IndexPlayerOffer();
    EXPECT_TRUE(offered == 10002 || offered == 10006) << "seed " << seed << ": " << offered;
  }
  S::SetPlayerLevel(10006, 30);  // capped at rank A: a rank-up is all it can take
  int capped = 0;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    engine::Random::Global().Seed(seed);
    S::CheckOffer();
    capped += S::IndexPlayerOffer() == 10006;
  }
  EXPECT_GT(capped, 20);
}

TEST_F(ShipDatasTest, CannonsHullAndRunValuesFollowTheirBands) {
  EXPECT_FLOAT_EQ(G::GetMainCannonDamage(0), 4500);
  S::SetPlayerLevel(10001, 30);
  EXPECT_FLOAT_EQ(G::GetMainCannonDamage(0), 4500 * 6.292f);
  const struct {
    int level;
    float step;
  } steps[] = {{29, 0.168f}, {30, 0.1764f}, {57, 0.1764f}, {58, 0.1932f}, {118, 0.2268f}, {248, 0.28224f}};
  for (const auto& s : steps) EXPECT_FLOAT_EQ(G::stepLevel(s.level), s.step) << s.level;

  EXPECT_FLOAT_EQ(G::GetStartHp(), 2500);
  EXPECT_FLOAT_EQ(G::GetHpRecoverSpeed(), 0);
  EXPECT_EQ(G::TimeToImmuneOneHit(), std::numeric_limits<float>::max());
  EXPECT_FLOAT_EQ(G::GetTimeFreeOverdrive(), 60);
  EXPECT_FLOAT_EQ(G::GetMaxChargeDuration(), 5);
  EXPECT_EQ(G::GetMaxCountRockets(), 7);
  // The 21st point shrinks the range. 20 points give 0.18 x 20 = 3.6 and a range of 3 x (1 + 3.6 /
  // 1.8) = 9; 21 points give 3.78 / 3.5 = 1.08 and 3 x (1 + 1.08 / 1.8) = 4.8.
  Tech_Datas::SetTechStatPoints(3, 20);
  EXPECT_FLOAT_EQ(G::GetMagnetRange(), 9);
  Tech_Datas::SetTechStatPoints(3, 21);
  EXPECT_FLOAT_EQ(G::GetMagnetRange(), 4.8f);

  const struct {
    int level;
    float immune, freeOverdrive, recover;
  } hull[] = {{1, 50, 100, 0.01f}, {4, 45, 80, 0.0106f}, {9, 30, 60, 0.011f}, {12, 25, 60, 0.011f}};
  for (const auto& h : hull) {
    Tech_Datas::SetTechStatLevel(0, h.level);
    Tech_Datas::SetTechStatLevel(3, h.level);
    EXPECT_FLOAT_EQ(G::TimeToImmuneOneHit(), h.immune) << h.level;
    EXPECT_FLOAT_EQ(G::GetTimeFreeOverdrive(), h.freeOverdrive) << h.level;
    EXPECT_FLOAT_EQ(G::GetHpRecoverSpeed(), h.recover) << h.level;
  }

  // The try-out comes last because it hides the saved progress. Ship 10001 is still at level 30,
  // which would make the factor 1 + 0.18 + 30 x 0.1764 = 6.472; the expected 1.18 shows that the
  // level is ignored.
  engine::SceneManager::Define(0, "Game", [] {});
  run.world.scenes().LoadScene("Game");
  GameMode::playMode() = PlayMode::TryPlayer;
  EXPECT_FLOAT_EQ(G::GetMainCannonDamage(0), 4500 * (1 + 0.18f)) << "a try-out: level 0, one point of stat 1";
}

TEST_F(ShipDatasTest, TalentsRevivesAndStartPower) {
  // Each row lands in a different factor band. The rocket at 199 points gets 0.18 x 199 x 2 =
  // 71.64, so 3690 x 72.64; the mega bomb at 100 points is in the band that starts at 99.
  const struct {
    int stat, points;
    float (*damage)();
    float expected;
  } talents[] = {{5, 0, G::GetTalentBombDamage, 29000},
                 {5, 49, G::GetTalentBombDamage, 29000 * (1 + 0.18f * 49 * 1.8f)},
                 {6, 199, G::GetTalentRocketDamage, 3690 * (1 + 0.18f * 199 * 2)},
                 {10, 100, G::GetTalentMegaBombDamage, 39000 * (1 + 0.18f * 100 * 3.0f)}};
  for (const auto& t : talents) {
    Tech_Datas::SetTechStatPoints(t.stat, t.points);
    EXPECT_FLOAT_EQ(t.damage(), t.expected) << t.stat << " at " << t.points;
  }
  PlayerPreferences::SetInt("IS_RICH_COUNTRY", 0);
  // Counts 0 and 1 share the first price and 9 takes the last, because the index n - 1 is held
  // within 0 to 5.
  const struct { int n, price, price2; } reborn[] = {{0, 30, 10}, {1, 30, 10}, {4, 300, 100}, {9, 650, 200}};
  for (const auto& r : reborn) {
    EXPECT_EQ(G::GetCostReborn(r.n), r.price) << r.n;
    EXPECT_EQ(G::GetCostReborn2(r.n), r.price2) << r.n;
  }
  EXPECT_EQ(G::GetMaxRebornCount(8), -1);

  Tech_Datas::SetTechLabLevel(8);
  bool item = true;
  G::takeStartItem() = [&item](int index) { return index == 3 && std::exchange(item, false); };
  // Reading the maximum first must not spend the item. The next call gives 4 from the lab plus 3
  // from the item, and the repeat gives 4 alone, since the hook answers true only once.
  EXPECT_EQ(G::GetMaxPowerUpPoints(), 10);
  EXPECT_EQ(G::GetStartPowerUpPoints(), 7);
  EXPECT_FALSE(item) << "the start item is spent";
  EXPECT_EQ(G::GetStartPowerUpPoints(), 4);
}

// The basic stats' ability levels, band by band: the main cannon's rate and crit (stat 1), the
// wing cannon's low-health bonuses (stat 2), the hull share an overdrive restores (stat 3) and
// the secret weapon's duration (stat 4).
TEST_F(ShipDatasTest, EveryAbilityLevelBandOfTheBasicStats) {
  // The rows run from level 0 to 10 without a gap, so each band's first level is checked along
  // with the level before it: crit is 0 at level 2 and 0.05 at level 3. The seconds are shares of
  // 5, such as 5 x 0.85 = 4.25.
  const struct {
    int level;
    float rate, crit, power, kill, overdriveHeal, secretSeconds;
  } bands[] = {
      {0, 0, 0, 0, 0, 0, 4},
      {1, 0.03f, 0, 0.1f, 0, 0, 4},
      {2, 0.05f, 0, 0.2f, 0, 0, 4.25f},
      {3, 0.05f, 0.05f, 0.2f, 0.025f, 0.1f, 4.25f},
      {4, 0.08f, 0.05f, 0.3f, 0.025f, 0.1f, 4.25f},
      {5, 0.08f, 0.1f, 0.3f, 0.04f, 0.15f, 4.5f},
      {6, 0.08f, 0.15f, 0.3f, 0.06f, 0.15f, 4.5f},
      {7, 0.1f, 0.15f, 0.4f, 0.06f, 0.2f, 4.6f},
      {8, 0.1f, 0.18f, 0.4f, 0.075f, 0.25f, 4.6f},
      {9, 0.12f, 0.18f, 0.5f, 0.075f, 0.25f, 4.75f},
      {10, 0.12f, 0.2f, 0.5f, 0.1f, 0.3f, 5},
  };
  for (const auto& b : bands) {
    for (int stat = 1; stat <= 4; ++stat) Tech_Datas::SetTechStatLevel(stat, b.level);
    EXPECT_FLOAT_EQ(G::GetMainCannonRatePercent(), b.rate) << b.level;
    EXPECT_FLOAT_EQ(G::GetMainCannonCritPercent(), b.crit) << b.level;
    EXPECT_FLOAT_EQ(G::AddPowerPercentWhenHpBelow30(), b.power) << b.level;
    EXPECT_FLOAT_EQ(G::KillPercentWhenEnemyHpBelow30(), b.kill) << b.level;
    EXPECT_FLOAT_EQ(G::GainHpPercentWhenUseOverDrive(), b.overdriveHeal) << b.level;
    EXPECT_FLOAT_EQ(G::GetSecretWeaponDuration(), b.secretSeconds) << b.level;
  }
}

// The secret weapon's damage steps its factor with the points of stat 4; the rich price class
// pays its own revive prices; the revives allowed follow the VIP level; and the kill shares of
// the star missions by mode.
TEST_F(ShipDatasTest, SecretWeaponRevivesAndStarMissionShares) {
  // 24 and 25 points lie on either side of the first step; 25 points give 688 x (1 + 0.18 x 25 x
  // 0.9) = 3474.4.
  const struct {
    int points;
    float factor;
  } secret[] = {{0, 0.666f}, {24, 0.666f}, {25, 0.9f},   {49, 1.3f},
                {79, 1.68f}, {109, 2.25f}, {149, 2.86f}, {199, 3.5f}};
  for (const auto& s : secret) {
    Tech_Datas::SetTechStatPoints(4, s.points);
    EXPECT_FLOAT_EQ(G::GetSecretWeaponDamage(), 688 * (1 + 0.18f * static_cast<float>(s.points) * s.factor))
        << s.points;
  }

  PlayerPreferences::SetInt("IS_RICH_COUNTRY", 1);
  const int rich[] = {30, 150, 300, 600, 800, 1000}, rich2[] = {10, 30, 60, 120, 200, 300};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(G::GetCostReborn(n), rich[n - 1]) << n;
    EXPECT_EQ(G::GetCostReborn2(n), rich2[n - 1]) << n;
  }
  const struct { int vip, revives; } vips[] = {{0, 4}, {1, 5}, {4, 5}, {5, 6}, {7, 6}, {8, -1}};
  for (const auto& v : vips) EXPECT_EQ(G::GetMaxRebornCount(v.vip), v.revives) << "VIP " << v.vip;

  using Table = G::Shares (*)(int);
  // The shares are compared exactly, which works because the tables hand back literals without any
  // arithmetic on them.
  const struct {
    Table table;
    G::Shares m0, m1;
  } missions[] = {{G::GetKillPercentMissionComplete, {0.2f, 0.45f, 0.8f}, {0.35f, 0.6f, 0.98f}},
                  {G::GetBranchPercent2, {0.2f, 0.45f, 0.8f}, {0.35f, 0.6f, 0.98f}},
                  {G::GetBranchPercent1, {0.4f, 0.6f, 1.0f}, {0.4f, 0.6f, 1.0f}},
                  {G::GetBranchPercent3, {0.4f, 0.6f, 1.0f}, {0.4f, 0.6f, 1.0f}}};
  const G::Shares other = {0.5f, 0.8f, 1.0f};
  for (const auto& m : missions) {
    EXPECT_EQ(m.table(0), m.m0);
    EXPECT_EQ(m.table(1), m.m1);
    EXPECT_EQ(m.table(2), other);
  }
}

}  // namespace
