/*
 * Presses the revive board's buttons and checks the gems, the gem offer and the events posted. The
 * fixture builds a bare board with just the offer attached and records events in the order they
 * arrive. The stage target decides the kind of revive: 2 makes it free, while PaidRevives sets 7
 * in Normal play and also fixes the revive count and the gems.
 */
#include "game/stage_boards/reborn/Board_RebornView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ingame/Board_Reborn.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

struct Heard {
  EventID id;
  int ship = 0;  // the one OnPreReborn revives
};

class RebornBoard : public ::testing::Test {
 protected:
  RebornBoard() {
    PlayerPreferences::SetInt("IS_RICH_COUNTRY", 0);  // the plain price table: 30, 90, 150, ...
    // The back of the list is the latest death, so 10001 is the ship expected to return.
    Board_Reborn::ListIdDie() = {10002, 10001};
    Observer::EventDispatcher& bus = Observer::EventDispatcher::Instance();
    bus.RegisterListener(EventID::OnPreReborn, Observer::EventCallback<int>([this](int ship) {
                           heard.push_back({EventID::OnPreReborn, ship});
                         }));
    // `id` is captured by value, as a reference to the loop variable would dangle by the time an
    // event arrives.
    for (EventID id : EventIDs{EventID::OnExitReborn, EventID::CloseBoard})
      bus.RegisterListener(id, Observer::EventCallback<>([this, id] { heard.push_back({id}); }));
    engine::GameObject& root = engine::GameObject::Create("Board_Reborn");
    offer = &engine::GameObject::Create("Offer", &root.transform());
    board = &root.AddComponent<Board_RebornView>();
    // The price label and gem icon stay unset; the board tests each of them before use.
    board->popupIAP = *offer;
  }

  // A paid revive: stage target 5 and on, out of a try-out.
  void PaidRevives(int reviveCount, int gems) {
    Stage_Datas::SetStageTarget(7);
    GameMode::playMode() = PlayMode::Normal;
    GP_Datas::countReborn() = reviveCount;
    GameDatas::SetGems(gems);
  }

  bool Posted(EventID id) const {
    for (const Heard& h : heard)
      if (h.id == id) return true;
    return false;
  }

  engine::testing::HeadlessEngine headless;
  std::vector<Heard> heard;
  engine::GameObject* offer = nullptr;
  Board_RebornView* board = nullptr;
};

TEST_F(RebornBoard, AFreeReviveContinuesWithTheShipThatDiedLastAndKeepsTheGems) {
  Stage_Datas::SetStageTarget(2);
  GameDatas::SetGems(0);
  board->OpenBoard();
  EXPECT_FALSE(offer->activeSelf());
  board->OnPressedButtonContinue();
  EXPECT_EQ(GameDatas::Gems(), 0);
  // Has to hold before the lines below, since back() on an empty list is undefined.
  ASSERT_TRUE(Posted(EventID::OnPreReborn));
  EXPECT_EQ(heard.back().ship, 10001);
  EXPECT_EQ(heard.back().id, EventID::OnPreReborn);  // after the board closed
}

struct PaidCase {
  const char* name;
  int reviveCount, gems;
  int gemsAfter;  // -1: no revive, the gem offer instead
};

class PaidRevive : public RebornBoard, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(PaidRevive, CostsThePriceOfThisReviveOrShowsTheGemOffer) {
  const PaidCase& c = GetParam();
  PaidRevives(c.reviveCount, c.gems);
  board->OpenBoard();
  const bool short_ = c.gemsAfter < 0;
  EXPECT_EQ(offer->activeSelf(), short_);
  // Hidden by hand, so that seeing the offer again below proves that continue brought it up, not
  // the opening.
  offer->SetActive(false);
  board->OnPressedButtonContinue();
  EXPECT_EQ(Posted(EventID::OnPreReborn), !short_);
  EXPECT_EQ(offer->activeSelf(), short_);
  EXPECT_EQ(GameDatas::Gems(), short_ ? c.gems : c.gemsAfter);
}

// The first revive costs 30, so 100 gems leave 70. The third costs 150, and exactly 150 is enough.
// The ninth costs 650, leaving 50 of 700. The second costs 90, so 89 is one gem short and nothing
// is taken.
INSTANTIATE_TEST_SUITE_P(Prices, PaidRevive,
                         ::testing::Values(PaidCase{"FirstRevive", 1, 100, 70}, PaidCase{"ThirdRevive", 3, 150, 0},
                                           PaidCase{"BeyondTheTable", 9, 700, 50}, PaidCase{"ShortOfGems", 2, 89, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RebornBoard, APremiumMembersFirstReviveDoesNotPushTheGemOfferButContinueStillDoes) {
  GameDatas::SetProExpiryDateTimeFromNow(3600);
  // With no gems the first price of 30 can't be paid, so only the membership keeps the offer down
  // as the board opens.
  PaidRevives(1, 0);
  board->OpenBoard();
  EXPECT_FALSE(offer->activeSelf());
  board->OnPressedButtonContinue();
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_FALSE(Posted(EventID::OnPreReborn));
  board->Escape();  // the back key hides the offer first
  EXPECT_FALSE(offer->activeSelf());
}

// Giving up doesn't look at the price, so having no gems is no obstacle.
TEST_F(RebornBoard, GivingUpEndsTheRun) {
  PaidRevives(1, 0);
  board->OpenBoard();
  board->OnPressedButtonGiveUp();
  EXPECT_TRUE(Posted(EventID::OnExitReborn));
  EXPECT_FALSE(Posted(EventID::OnPreReborn));
}

}  // namespace
