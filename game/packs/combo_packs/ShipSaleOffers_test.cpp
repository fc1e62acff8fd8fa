// The ship sale offers: the unlock popup's product by ship, its grant at the offer's rank and
// level, the carousels' dots and page buttons, and which trial-sale offer the offer check shows.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/hangar/trials/TrialManager.h"
#include "game/packs/combo_packs/CheckShowPackTrial.h"
#include "game/packs/combo_packs/Popup_ShipSalePack.h"
#include "game/packs/combo_packs/ShipTrialPack.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

class ShipSaleOffers : public ::testing::Test {
 protected:
  // The member clock is constructed before this body runs, so the time is already set when a test
  // body starts.
  ShipSaleOffers() { run.SetLocal(7, 2026, 4, 1, 9); }
  foundation::testing::ManualClockRun run;
};

// ProductOf is static, so this needs no popup and no clock. The ratings sit on and just beside the
// band edges: 3.4 floors to 3 and gives 65, 3.5 gives 66, 4.9 floors to 4.5 and gives 68. Ship
// 10016 rated only 2 still gives 70, so being legendary outranks the rating.
TEST(UnlockShipProduct, LegendaryShipsUse70OthersTheirHalfStarBand) {
  struct Case {
    int ship;
    float stars;
    int product;
  };
  for (const Case& c :
       {Case{10016, 2, 70}, Case{10021, 5, 70}, Case{10003, 3, 65}, Case{10003, 3.4f, 65}, Case{10003, 3.5f, 66},
        Case{10003, 4, 67}, Case{10003, 4.5f, 68}, Case{10003, 4.9f, 68}, Case{10003, 5, 69}}) {
    EXPECT_EQ(Popup_ShipSalePack::ProductOf(c.ship, c.stars), c.product) << c.ship << " rated " << c.stars;
  }
}

TEST_F(ShipSaleOffers, TheUnlockPopupGrantsTheShipAtItsRankAndLevelAndAnswersOnce) {
  auto& popup = engine::GameObject::Create("Popup").AddComponent<Popup_ShipSalePack>();
  std::vector<bool> heard;
  popup.SetPopup(
      10007, 3, 60, [&](bool bought) { heard.push_back(bought); }, true);
  // Called directly with the product SetPopup chose, so the grant is tested without going through
  // the store.
  popup.OnPurchased(popup.idPurchase, true);
  EXPECT_TRUE(Player_Saved_Datas::IsPlayerUnlocked(10007));
  EXPECT_EQ(Player_Saved_Datas::GetPlayerRank(10007), 3);
  EXPECT_EQ(Player_Saved_Datas::GetPlayerLevel(10007), 60);
  popup.OnPressedButtonExit();
  EXPECT_EQ(heard, (std::vector<bool>{true})) << "the callback is dropped after the grant";

  // The same popup is set up again, which gives it a new callback after the first was dropped;
  // this exit therefore adds false behind the earlier true.
  popup.SetPopup(
      10008, 2, 30, [&](bool bought) { heard.push_back(bought); }, false);
  popup.OnPressedButtonExit();
  EXPECT_FALSE(Player_Saved_Datas::IsPlayerUnlocked(10008));
  EXPECT_EQ(heard.back(), false) << "closed without buying";
  EXPECT_TRUE(popup.gameObject().activeSelf()) << "without isExitOff the opener takes the popup away";
}

TEST_F(ShipSaleOffers, TheCarouselPlacesADotPerOfferAndShowsThePageButtonsWhereThereIsAPage) {
  engine::GameObject& object = engine::GameObject::Create("Trial");
  auto& pack = object.AddComponent<ShipTrialPack>();
  engine::GameObject& dots = engine::GameObject::Create("Dots", &object.transform());
  for (int d = 0; d < 3; ++d) engine::GameObject::Create("Dot", &dots.transform());
  pack.carousel.parentIndicators = dots.transform();
  pack.carousel.btnNext = engine::GameObject::Create("Next", &object.transform());
  pack.carousel.btnPrev = engine::GameObject::Create("Prev", &object.transform());
  struct Case {
    std::vector<int> ships;
    std::vector<float> dotsAt;
  };
  // Both cases go through one pack, so its page index carries over and stays 0. Three offers put
  // the dots half a unit apart around the centre, at -0.5, 0 and 0.5; a single offer puts its dot
  // at 0.
  for (const Case& c : {Case{{10004}, {0}}, Case{{10004, 10005, 10006}, {-0.5f, 0, 0.5f}}}) {
    pack.SetPack(c.ships, std::vector<int>(c.ships.size(), 2), {});
    for (std::size_t d = 0; d < c.dotsAt.size(); ++d)
      EXPECT_FLOAT_EQ(dots.transform().GetChild(static_cast<int>(d))->localPosition().x, c.dotsAt[d]);
    EXPECT_EQ(pack.carousel.btnNext->activeSelf(), c.ships.size() > 1);
    EXPECT_FALSE(pack.carousel.btnPrev->activeSelf()) << "on the first page";
  }
  // From page 0 of three, the steps go to 1, then 2, and the third has nowhere to go.
  pack.OnClickNext();
  pack.OnClickNext();
  pack.OnClickNext();
  EXPECT_EQ(pack.carousel.indexIndicator, 2) << "stepping stops at the last page";
  EXPECT_FALSE(pack.carousel.btnNext->activeSelf());
  EXPECT_TRUE(pack.carousel.btnPrev->activeSelf());
}

TEST_F(ShipSaleOffers, TheOfferCheckPassesOverTheRankLastShownAtItsPosition) {
  struct Case {
    std::vector<int> ranks;       // of ships 10004, 10005, ... in the trial-sale slots
    std::vector<int> remembered;  // the rank remembered after each activation
  };
  // With ranks 0, 3 and 4 the rank 0 offer is passed over, so the memory goes 3, 4 and back to 3.
  // Two offers of rank 3 leave no other rank to move to, so 3 stays. With rank 0 alone nothing is
  // shown and -1 remains.
  for (const Case& c : {Case{{0, 3, 4}, {3, 4, 3}}, Case{{3, 3}, {3, 3}}, Case{{0}, {-1, -1}}}) {
    TrialManager::Reset();
    // The remembered rank is static and outlives the board, so each case has to clear it.
    CheckShowPackTrial::oldIndex(0) = -1;
    for (std::size_t s = 0; s < c.ranks.size(); ++s)
      TrialManager::ResetShipTrial(10004 + static_cast<int>(s), c.ranks[s]);
    engine::GameObject& board = engine::GameObject::Create("Board");
    engine::GameObject& holder = engine::GameObject::Create("Check", &board.transform());
    // Switched off before the component is added, so the check first runs at the SetActive(true)
    // in the loop and each pass counts as one activation.
    holder.SetActive(false);
    holder.AddComponent<CheckShowPackTrial>();
    for (const int expected : c.remembered) {
      holder.SetActive(true);
      EXPECT_EQ(CheckShowPackTrial::oldIndex(0), expected) << c.ranks.size() << " offers";
      holder.SetActive(false);
    }
  }
}

}  // namespace
