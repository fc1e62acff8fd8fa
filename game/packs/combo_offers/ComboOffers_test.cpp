// What the combo boards offer: candidates, star bands, the draw kept for a phase, ship ranks.
#include "game/packs/combo_offers/ComboOffers.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/packs/combo_tabs/ComboTabs.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

std::vector<int> Ids(const std::vector<Player_Info>& list) {
  std::vector<int> ids;
  for (const Player_Info& entry : list) ids.push_back(entry.id);
  return ids;
}

Player_Info Ship(int id, float stars, bool offered = true) { return {id, {}, stars, offered}; }

// Gives each test a hand-moved clock set to a fixed local time, so a phase runs out only when a
// test advances it.
class ComboOffersTest : public ::testing::Test {
 protected:
  ComboOffersTest() { run.SetLocal(7, 2026, 4, 1, 9); }
  foundation::testing::ManualClockRun run;
};

TEST_F(ComboOffersTest, CandidatesAreTheShipsAndDronesStillToBuy) {
  Player_Saved_Datas::SetPlayerUnlocked(10005, 0);
  Player_Saved_Datas::SetPlayerRank(10005, 3);  // owned, low rank: still offered
  Player_Saved_Datas::SetPlayerUnlocked(10006, 0);
  Player_Saved_Datas::SetPlayerRank(10006, 4);      // owned above rank 3: not
  Player_Saved_Datas::SetPlayerUnlocked(10016, 0);  // owned legendary: not
  Drone_Saved_Datas::SetDroneUnlocked(20003, 0);
  Drone_Saved_Datas::SetDroneRank(20003, 4);
  // 10006 is owned at rank 4, 10016 is an owned legendary, 10022 is the mission pass's ship and
  // 10008 is not offered. That leaves 10007, 10005 and 10009, which come out by rating: 2.5, 3, 4.
  const std::vector<Player_Info> ships{Ship(10007, 4), Ship(10005, 3),        Ship(10006, 3),   Ship(10016, 5),
                                       Ship(10022, 3), Ship(10008, 2, false), Ship(10009, 2.5f)};
  // 20003 is owned at rank 4 and 20005 is not offered, so two remain.
  const std::vector<DroneCatalogue::Player_Info> drones{
      {20002, "", 4, true}, {20003, "", 3, true}, {20004, "", 2, true}, {20005, "", 2, false}};
  const ComboOffers::Candidates all = ComboOffers::CacheDatas(ships, drones);
  EXPECT_EQ(Ids(all.ships), (std::vector<int>{10009, 10005, 10007}))
      << "by rating, without the mission pass's ship or unoffered ones";
  EXPECT_EQ(Ids(all.drones), (std::vector<int>{20004, 20002}));
}

TEST_F(ComboOffersTest, EachLevelTakesItsStarBandAndLegendaryShipsFromLevelOne) {
  // 10007 drops from 3.7 to 3.5 and so lands in level 0, not level 1. 10016 is legendary: its 3
  // stars would fit level 0, yet it appears in levels 1 and 2 only.
  const std::vector<Player_Info> ships{Ship(10003, 3),    Ship(10004, 3.5f), Ship(10007, 3.7f),
                                       Ship(10008, 4.5f), Ship(10009, 5),    Ship(10016, 3)};
  struct Case {
    int level;
    std::vector<int> ships;
  };
  for (const Case& c :
       {Case{0, {10003, 10004, 10007}}, Case{1, {10008, 10016}}, Case{2, {10009, 10016}}, Case{3, {}}, Case{-1, {}}}) {
    SCOPED_TRACE(c.level);
    const std::vector<Player_Info> band = ComboOffers::ShipsOfLevel(ships, c.level);
    EXPECT_EQ(Ids(band), c.ships);
    for (const Player_Info& entry : band) {
      if (entry.id == 10007) {
        EXPECT_FLOAT_EQ(entry.Star, 3.5f) << "ratings are floored to half stars";
      }
    }
  }
  // Drones have lower limits than ships: 3.5 stars is level 0 for a ship but level 1 for a drone.
  const std::vector<Player_Info> drones{Ship(20001, 3), Ship(20002, 3.5f), Ship(20003, 5)};
  EXPECT_EQ(Ids(ComboOffers::DronesOfLevel(drones, 0)), (std::vector<int>{20001}));
  EXPECT_EQ(Ids(ComboOffers::DronesOfLevel(drones, 1)), (std::vector<int>{20002}));
  EXPECT_EQ(Ids(ComboOffers::DronesOfLevel(drones, 2)), (std::vector<int>{20003}));
}

TEST_F(ComboOffersTest, AnOpenTabKeepsItsThreeOffersForThePhaseAndDrawsAnewAfter) {
  Stage_Datas::SetStageTarget(10);  // below 36: level 0 only
  ComboOffers::Candidates all;
  all.ships = {Ship(10003, 2), Ship(10004, 2.5f), Ship(10005, 3), Ship(10007, 3), Ship(10008, 3.5f)};
  // The fixed seed makes the draw repeatable; the checks do not depend on which three it picks.
  engine::Random random(5);
  const ComboOffers::TabOffer first = ComboOffers::OfferOfTab(0, all, random);
  ASSERT_EQ(first.level, 0);
  ASSERT_EQ(first.ships.size(), 3u) << "five in the band, three offered";
  for (int layout = 0; layout < 3; ++layout)
    EXPECT_EQ(Ids(ComboOffers::OfferOfTab(0, all, random).ships), Ids(first.ships)) << "the same three all phase";
  EXPECT_EQ(ComboTabs::GetTabComboIndex(0), 0);

  all.ships.erase(all.ships.begin());  // a ship bought out of the candidates drops out
  // The first draw may or may not contain 10003, so the expectation is built from it: the
  // remaining ids in the same order, with no replacement drawn.
  std::vector<int> kept = Ids(first.ships);
  std::erase(kept, 10003);
  EXPECT_EQ(Ids(ComboOffers::OfferOfTab(0, all, random).ships), kept);

  // 259200 seconds are three days. The first call after that finds the phase over and reports the
  // tab closed; the second starts a new phase, drawing three of the four ships left.
  run.clock->Advance(std::chrono::seconds(259200));
  EXPECT_EQ(ComboOffers::OfferOfTab(0, all, random).level, -1) << "tab 0's phase ends at the check";
  const ComboOffers::TabOffer next = ComboOffers::OfferOfTab(0, all, random);
  EXPECT_EQ(next.level, 0) << "and opens again with a new draw";
  EXPECT_EQ(next.ships.size(), 3u);
}

TEST_F(ComboOffersTest, TheSupplyTabDrawsDronesUpToFourAndAHalfStarsOnce) {
  ComboOffers::Candidates all;
  // 4.9 floors to 4.5 and is accepted, 5 is not. With two drones in the band both are kept,
  // whatever the random numbers.
  all.drones = {Ship(20001, 3), Ship(20002, 4.9f), Ship(20003, 5)};
  engine::Random random(1);
  EXPECT_EQ(Ids(ComboOffers::SupplyDrones(all, random)), (std::vector<int>{20001, 20002}));
  EXPECT_EQ(ComboTabs::GetTabComboIndex(2), 0) << "marked drawn";
  EXPECT_EQ(ComboTabs::GetListSavedDroneCombo(2), (std::array<int, 3>{20001, 20002, -1}));
  // Its 2 stars would qualify, but its id is not among the stored ones.
  all.drones.push_back(Ship(20004, 2));
  EXPECT_EQ(Ids(ComboOffers::SupplyDrones(all, random)), (std::vector<int>{20001, 20002}))
      << "a later candidate waits for the next phase";
}

TEST(ComboShipRank, LegendaryShipsTakeTheirLevelsRank) {
  struct Case {
    int ship, level, rank;
  };
  // 10003 is an ordinary ship and gets 5 at either level; 10016 and 10021 are legendary, with 3 at
  // level 1 and 4 at levels 0 and 2.
  for (const Case& c :
       {Case{10003, 0, 5}, Case{10003, 1, 5}, Case{10016, 0, 4}, Case{10016, 1, 3}, Case{10021, 2, 4}}) {
    EXPECT_EQ(ComboOffers::ShipRank(c.ship, c.level), c.rank) << c.ship << " at level " << c.level;
  }
}

}  // namespace
