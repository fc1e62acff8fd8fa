// The one reward grant: one bundle through every board's row, devices, card forms, the
// deferred VIP points with a bought product, and the pending points a killed game leaves.
#include "game/shop/grant/RewardGrant.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/foundation/store/TypeResource.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/vip/Board_Vip.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Each test gets a new fixture, so it starts with 0 VIP points and an empty announced list. The
// component on the Board object serves both as the listener's owner and as the board handed to
// RewardGrant.
class RewardGrantTest : public foundation::testing::StoreTest {
 protected:
  RewardGrantTest() : board(engine::GameObject::Create("Board").AddComponent<engine::Component>()) {
    // Registered in the constructor body, when the announced vector already exists for the lambda
    // to fill through this. value() throws on an event that carries no resource, so such an event
    // can't be recorded as a currency.
    EventDispatcherExtension::RegisterListener(
        board, EventID::GRUpdate,
        [this](const std::optional<TypeResource>& resource) { announced.push_back(resource.value()); });
    GameDatas::SetVipPoints(0);
  }

  // Sets thirteen amounts, which is the cell count the board test expects. Devices and cards are
  // left out because one amount can give several cells there (two units of DeviceA give two); they
  // have tests of their own.
  static Shop_Pack Bundle() {
    Shop_Pack pack;
    pack.amounts[Shop_Pack::Gcoins] = 100;
    pack.amounts[Shop_Pack::Gems] = 10;
    pack.amounts[Shop_Pack::Item1] = 2;
    pack.amounts[Shop_Pack::Energy] = 5;
    pack.amounts[Shop_Pack::DroneExp] = 7;
    pack.amounts[Shop_Pack::Key2] = 3;
    pack.amounts[Shop_Pack::WingCoins] = 4;
    pack.amounts[Shop_Pack::VipPoint] = 5;
    pack.amounts[Shop_Pack::TimeRewards] = 2;
    pack.amounts[Shop_Pack::ArenaMedal] = 6;
    pack.amounts[Shop_Pack::PvPMedal] = 1;
    pack.amounts[Shop_Pack::TryShip] = 1;
    pack.amounts[Shop_Pack::Premium] = 1;
    return pack;
  }

  engine::Component& board;
  std::vector<TypeResource> announced;
  engine::Random random{7};
};

TEST_F(RewardGrantTest, EveryBoardsRowGrantsTheBundleItsOwnWay) {
  // The two VIP columns show when points arrive. 5 then 5 pays the bundle at once and no product
  // points; 0 then 5 holds the bundle's points until the close; 0 then 155 holds both (5 + 50 ×
  // 3); 150 then 155 pays the product during Grant and the bundle at the close; 0 then 0 pays
  // neither.
  const struct {
    GrantBoard board;
    bool currencies;
    bool arenaMedals;
    int vipAfterGrant;  // with product 18 (150 points) remembered
    int vipAfterClose;
  } rows[] = {
      {GrantBoard::Board_Vip, true, false, 5, 5},
      {GrantBoard::Popup_HolidayGift, true, false, 5, 5},
      {GrantBoard::Popup_WatchVideosOld, true, false, 5, 5},
      {GrantBoard::Board_Maps, true, false, 5, 5},
      {GrantBoard::Board_BattlePass, true, false, 5, 5},
      {GrantBoard::Board_BattlePassPro, true, false, 5, 5},
      {GrantBoard::Board_EventSeasonPass, true, false, 5, 5},
      {GrantBoard::BoardGiftCode, true, false, 5, 5},
      {GrantBoard::Popup_PremiumDailyRewards, true, false, 5, 5},
      {GrantBoard::Gift_Pack, true, false, 5, 5},
      {GrantBoard::Board_Endgame, false, true, 5, 5},
      {GrantBoard::Board_QuestRewards, true, false, 0, 5},
      {GrantBoard::Board_GiftLogin, true, false, 0, 5},
      {GrantBoard::Shop_Gifts, true, false, 0, 155},
      {GrantBoard::Popup_WeekSales, true, false, 0, 155},
      {GrantBoard::ShipBuffetPack, true, false, 150, 155},
      {GrantBoard::ItemBuffetPack, true, false, 150, 155},
      {GrantBoard::ShipSalePack, true, false, 150, 155},
      {GrantBoard::TimeFreeRewardPack, true, false, 0, 0},
      {GrantBoard::Board_PVP, true, false, 0, 0},
  };
  // A board added to GrantBoard stops the test here until it has a row of its own.
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(GrantBoard::Count));
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(GrantBoardName(row.board)));
    // VIP points are compared as totals, so they restart at 0 for each row. The other balances
    // carry over from the row before, which is why they are read into locals first and compared as
    // differences.
    GameDatas::SetVipPoints(0);
    announced.clear();
    const int coins = GameDatas::Coins(), gems = GameDatas::Gems(), energy = GameDatas::Energy();
    const int item = Stage_Datas::GetItemCount(1), exp = Drone_Saved_Datas::GetDroneExp();
    const int keys = GameDatas::KeyCount2(), wings = GameDatas::WingCoins(), rate = GameDatas::TimeRewards();
    const int medals = GameDatas::ArenaMedal(), matchMedals = GameDatas::PvPMedal();

    RewardGrant grant(board, row.board);
    grant.RememberProduct(18);
    const std::vector<GrantedCell> cells = grant.Grant(Bundle(), CardForm::Spread, random);
    // A cell is given even for an index the board ignores: Board_Vip adds no arena medals, yet its
    // cover still has 13 cells.
    EXPECT_EQ(cells.size(), 13u);
    EXPECT_EQ(GameDatas::VipPoints(), row.vipAfterGrant);
    grant.CloseCover();
    EXPECT_EQ(GameDatas::VipPoints(), row.vipAfterClose);

    const int paid = row.currencies ? 1 : 0;
    EXPECT_EQ(GameDatas::Coins(), coins + 100 * paid);
    EXPECT_EQ(GameDatas::Gems(), gems + 10 * paid);
    EXPECT_EQ(GameDatas::Energy(), energy + 5 * paid);
    const std::vector<TypeResource> paidAnnounced{TypeResource::Coins, TypeResource::Gems, TypeResource::Energy};
    // Comparing whole vectors checks order and number as well: coins, gems and energy once each,
    // and no event for items, keys or medals. Board_Endgame pays no currencies and must announce
    // nothing.
    EXPECT_EQ(announced, row.currencies ? paidAnnounced : std::vector<TypeResource>{});
    EXPECT_EQ(Stage_Datas::GetItemCount(1), item + 2);
    EXPECT_EQ(Drone_Saved_Datas::GetDroneExp(), exp + 7);
    EXPECT_EQ(GameDatas::KeyCount2(), keys + 3);
    EXPECT_EQ(GameDatas::WingCoins(), wings + 4);
    EXPECT_EQ(GameDatas::TimeRewards(), rate + 2);
    EXPECT_EQ(GameDatas::ArenaMedal(), medals + (row.arenaMedals ? 6 : 0));
    // The bundle carries one PvP medal, but no board's row may pay it, so the balance stays put in
    // every row.
    EXPECT_EQ(GameDatas::PvPMedal(), matchMedals);
  }
}

TEST_F(RewardGrantTest, DevicesComeOneAtATimeOfTheirRankWithANewInstanceEach) {
  Shop_Pack pack;
  pack.amounts[Shop_Pack::DeviceA] = 2;
  const std::size_t before = Device_Saved_Data::GetAllDevices().size();
  const std::vector<GrantedCell> cells =
      RewardGrant(board, GrantBoard::Board_Vip).Grant(pack, CardForm::Spread, random);
  ASSERT_EQ(cells.size(), 2u);
  // The two draws may land on the same type, so it is the instance id, not the device id, that
  // must differ.
  EXPECT_NE(cells[0].device->instanceId, cells[1].device->instanceId);
  for (const GrantedCell& cell : cells) {
    EXPECT_EQ(cell.device->rank, 2);
    EXPECT_EQ(cell.device->id % 1000, 13);
    // The type is random, so only its range 1 to 5 is checked, while rank and the last three
    // digits of the id are fixed for DeviceA.
    EXPECT_GE(cell.device->type(), 1);
    EXPECT_LE(cell.device->type(), 5);
  }
  // The granted devices must also be in the saved collection, not just in the cells to show.
  EXPECT_EQ(Device_Saved_Data::GetAllDevices().size(), before + 2);
}

TEST_F(RewardGrantTest, CardsGoSpreadAmongUnlockedDronesOrAllToOne) {
  Shop_Pack pack;
  pack.amounts[Shop_Pack::DroneCards] = 9;
  // Read once before the loop, so the Spread form has to run first: Single may also give its 9
  // cards to drone 20001, and the cards + 9 check would then no longer hold.
  const int cards = Drone_Saved_Datas::GetDroneCards(20001);
  for (const CardForm form : {CardForm::Spread, CardForm::Single}) {
    const std::vector<GrantedCell> cells = RewardGrant(board, GrantBoard::Board_Vip).Grant(pack, form, random);
    int dealt = 0;
    for (const GrantedCell& cell : cells) dealt += cell.value;
    // Whatever the form, the cells must add up to the 9 cards of the bundle, so none is lost or
    // dealt twice.
    EXPECT_EQ(dealt, 9);
    if (form == CardForm::Spread) {
      // Only drone 20001 is unlocked on a new game.
      ASSERT_EQ(cells.size(), 1u);
      EXPECT_EQ(cells[0].cardsId, 20001);
      EXPECT_EQ(Drone_Saved_Datas::GetDroneCards(20001), cards + 9);
    } else {
      ASSERT_EQ(cells.size(), 1u);
      // Single draws from all four drones, locked ones included, so any id from 20001 to 20004 is
      // right.
      EXPECT_GE(cells[0].cardsId, 20001);
      EXPECT_LE(cells[0].cardsId, 20004);
    }
  }
}

TEST_F(RewardGrantTest, DeferredPointsAddUpAndAnEmptyCoverHandsNothingOn) {
  RewardGrant grant(board, GrantBoard::Board_QuestRewards);
  grant.SaveDataReward(Shop_Pack::VipPoint, 5, nullptr, 0);
  grant.SaveDataReward(Shop_Pack::VipPoint, 10, nullptr, 0);
  // Both rewards are only pending here, 5 + 10 = 15. The close then moves the total from 0 to 15,
  // which reaches level 1.
  EXPECT_EQ(grant.pendingVipPoints(), 15);
  EXPECT_EQ(grant.CloseCover().vipLevel, 1);
  EXPECT_EQ(GameDatas::VipPoints(), 15);
  // The first close cleared what was pending, so a second one finds nothing, reports no rise and
  // leaves the total at 15.
  EXPECT_EQ(grant.CloseCover().vipLevel, -1);
  EXPECT_EQ(GameDatas::VipPoints(), 15);
}

TEST_F(RewardGrantTest, AKilledGamesPendingPointsArePaidOnceWhenTheBoardComesBack) {
  {
    // The inner scope ends without CloseCover, so the object goes away with its points unpaid and
    // only the stored key remains.
    RewardGrant shown(board, GrantBoard::Shop_Gifts);
    shown.RememberProduct(18);
    shown.SaveDataReward(Shop_Pack::VipPoint, 5, nullptr, 0);
    shown.SetPendingShipTrial(10004);
  }  // the game dies with the cover open
  EXPECT_TRUE(PlayerPreferences::HasKey("RewardCoverPending_Shop_Gifts"));
  // A new object for the same board knows the pending values only from storage: 5 points, product
  // 18 worth 150 and ship 10004, hence 155 points and level 3.
  const CoverSettlement settled = RewardGrant(board, GrantBoard::Shop_Gifts).PayLeftover();
  EXPECT_EQ(GameDatas::VipPoints(), 155);
  EXPECT_EQ(settled.vipLevel, 3);
  EXPECT_EQ(settled.shipTrial, 10004);
  // Another new object is used so that the check covers the stored record: if only the earlier
  // object's memory had been cleared, this call would pay 155 again.
  RewardGrant(board, GrantBoard::Shop_Gifts).PayLeftover();
  EXPECT_EQ(GameDatas::VipPoints(), 155);
  EXPECT_FALSE(PlayerPreferences::HasKey("RewardCoverPending_Shop_Gifts"));
}

TEST_F(RewardGrantTest, ReachVipTellsARiseOnly) {
  // 50 + 5 crosses into level 2, while 10 + 5 stays within the level already held and gives -1, as
  // do adding nothing and taking points away.
  const struct { int points, add, level; } cases[] = {{50, 5, 2}, {10, 5, -1}, {10, 0, -1}, {10, -20, -1}};
  for (const auto& c : cases) {
    GameDatas::SetVipPoints(c.points);
    EXPECT_EQ(Board_Vip::ReachVip(c.add), c.level) << c.points << " + " << c.add;
  }
  // Checks the last case, 10 - 20: the total stops at 0 instead of going to -10.
  EXPECT_EQ(GameDatas::VipPoints(), 0);
}

}  // namespace
