// The combo packs' grants on small set-ups: the supply buffet's slots (a device, drones, bundle
// kinds, a kind the bundle lacks), the fighter buffet's ship at its rank, the ship sale page's ship at its rank with
// the level's coins and gems (the ship kept from the tap until the grant), and the free supplies' four cards; each with
// the VIP points of its product, whose reach-VIP notice brings a member's energy bar up to date when it closes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/packs/combo_offers/BuffetBundles.h"
#include "game/packs/combo_packs/ItemBuffetPack.h"
#include "game/packs/combo_packs/ShipBuffetPack.h"
#include "game/packs/combo_packs/ShipSaleChoices.h"
#include "game/packs/combo_packs/ShipSalePack.h"
#include "game/packs/combo_packs/TimeFreeRewardPackView.h"
#include "game/packs/combo_tabs/BuffetSlots.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"

namespace {

using BuffetSlots::Kind;

// gtest builds a new fixture for each test, but the records behind GameDatas, BuffetSlots and the
// saved-data classes are reached through static calls and are not reset here. That is why the
// tests read coins, gems or points first and check the difference, not a total.
class PackGrants : public ::testing::Test {
 protected:
  PackGrants() { run.SetLocal(7, 2026, 4, 1, 9); }
  template <class T>
  T& Make() {
    // Each call makes a new game object, so a test that calls this in a loop gets a pack with
    // untouched fields on every pass.
    return engine::GameObject::Create("Pack").AddComponent<T>();
  }
  foundation::testing::ManualClockRun run;
};

TEST_F(PackGrants, TheSupplyBuffetGrantsItsSlotsAndEmptiesThemOnceAnnounced) {
  auto& pack = Make<ItemBuffetPack>();
  int bought = 0;
  pack.onBuy = [&] { ++bought; };
  // One value of each sort: a reward kind the bundle holds, a device, a drone, and a reward kind
  // that must be skipped without stopping the others.
  const std::vector<int> slots{Shop_Pack::Gcoins, 3015, 20003, Shop_Pack::Energy};  // energy: not in the bundle
  // OnPurchased is given only a product and a result, so the choice has to be stored in
  // BuffetSlots before the purchase is reported.
  for (int s = 0; s < 4; ++s) BuffetSlots::Set(Kind::Supply, 0, s, slots[static_cast<std::size_t>(s)]);
  const int coins = GameDatas::Coins(), energy = GameDatas::Energy(), vip = GameDatas::VipPoints();
  const std::size_t devices = Device_Saved_Data::GetAllDevices().size();

  // The failure comes first, with the slots already filled, so a grant made by mistake would show
  // in the coins. The successful call then needs the same slots, so a failure must also leave them
  // as they are.
  pack.OnPurchased(48, false);
  EXPECT_EQ(GameDatas::Coins(), coins) << "a failed purchase grants nothing";

  pack.OnPurchased(48, true);
  EXPECT_EQ(GameDatas::Coins(), coins + 1500000);
  EXPECT_EQ(GameDatas::Energy(), energy) << "a kind the bundle lacks is ignored";
  ASSERT_EQ(Device_Saved_Data::GetAllDevices().size(), devices + 1);
  // The saved devices are keyed by instance, which the test does not know, so the new one is found
  // by its id and then checked for level and rank.
  bool found = false;
  for (const auto& [instance, device] : Device_Saved_Data::GetAllDevices())
    if (device->id == 3015) found = device->lv == 1 && device->rank == 4;
  EXPECT_TRUE(found) << "the chosen device at level 1 and the buffet's device rank";
  EXPECT_TRUE(Drone_Saved_Datas::IsDroneUnlocked(20003));
  EXPECT_EQ(Drone_Saved_Datas::GetDroneRank(20003), 4);
  EXPECT_EQ(GameDatas::VipPoints(), vip + 150) << "product 48's points right after the grant";
  EXPECT_EQ(bought, 0) << "the won cells wait on their cover";
  EXPECT_EQ(BuffetSlots::Get(Kind::Supply, 0, 2), 20003) << "the slots stay until the sequence ends";
  // Closing the cover is the step that ends the sequence: it calls onBuy and empties the slots.
  // Before it, bought is 0 and slot 2 still holds 20003; after it, all four slots read -1, the
  // empty value.
  pack.OnPressedButtonExitRewardCover();
  EXPECT_EQ(bought, 1) << "without an announcement popup the sequence ends with the cover";
  for (int s = 0; s < 4; ++s) EXPECT_EQ(BuffetSlots::Get(Kind::Supply, 0, s), -1);
}

TEST_F(PackGrants, TheFighterBuffetGrantsItsShipAtItsRankTheDeviceFirstThenTheAmounts) {
  struct Case {
    int level, ship, rank;
  };
  // The rank depends on the ship as well as on the pack's level: at level 2, ship 10019 comes at
  // rank 4 and ship 10007 at rank 5.
  for (const Case& c : {Case{1, 10016, 3}, Case{2, 10019, 4}, Case{2, 10007, 5}}) {
    SCOPED_TRACE(c.ship);
    auto& pack = Make<ShipBuffetPack>();
    engine::GameObject& list = engine::GameObject::Create("List");
    // There is one cell for each of the three slots. The checks below read the first two, where
    // the device and the coins are expected.
    for (int cell = 0; cell < 3; ++cell) BoardParts::RewardCell(list, "Cell", {}, 0);
    pack.listRewards = list.transform();
    int bought = 0;
    pack.onBuy = [&] { ++bought; };
    pack.SetPack("", c.level, {{c.ship, {}, 4, true}}, {});
    BuffetSlots::Set(Kind::Fighter, c.level, 0, c.ship);
    BuffetSlots::Set(Kind::Fighter, c.level, 1, Shop_Pack::Gcoins);
    BuffetSlots::Set(Kind::Fighter, c.level, 2, 2014);  // a device of rank 3
    const int coins = GameDatas::Coins();
    // The product follows from the level: 43 for level 1 and 44 for level 2.
    pack.OnPurchased(42 + c.level, true);
    EXPECT_TRUE(Player_Saved_Datas::IsPlayerUnlocked(c.ship));
    EXPECT_EQ(Player_Saved_Datas::GetPlayerRank(c.ship), c.rank);
    EXPECT_EQ(GameDatas::Coins(), coins + BuffetBundles::Fighter(c.level).amounts[Shop_Pack::Gcoins]);
    // The coins were chosen in slot 1 and the device in slot 2, yet the device takes the first
    // cell and the coins the second, so the cells follow the order of the grant and not that of
    // the slots.
    EXPECT_EQ(list.transform().GetChild(0)->gameObject().GetComponent<Box_Rewards>()->id, Shop_Pack::DeviceC + 4)
        << "the device's cell first";
    EXPECT_EQ(list.transform().GetChild(1)->gameObject().GetComponent<Box_Rewards>()->id, Shop_Pack::Gcoins);
    pack.OnPressedButtonExitRewardCover();
    EXPECT_EQ(bought, 1);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(BuffetSlots::Get(Kind::Fighter, c.level, s), -1);
  }
}

TEST_F(PackGrants, TheShipSalePackGrantsTheShipOfThePageShown) {
  auto& pack = Make<ShipSalePack>();
  int bought = 0;
  pack.onBuy = [&] { ++bought; };
  // Three pages with indexes 0 to 2. The middle ship, 10016, is the one to be sold, so a pack that
  // granted its first or its last page would fail the checks below.
  pack.SetPack("", 1, {{10004, {}, 4, true}, {10016, {}, 5, true}, {10007, {}, 4.5f, true}});
  ASSERT_EQ(pack.indexIndicator(), 2) << "the first layout opens on the last ship";
  pack.OnClickNext();
  EXPECT_EQ(pack.indexIndicator(), 2) << "no page after the last";
  // One step back from index 2 gives index 1, the page of ship 10016.
  pack.OnClickPrev();
  pack.idProduct = 43;
  const int coins = GameDatas::Coins(), gems = GameDatas::Gems(), vip = GameDatas::VipPoints();
  pack.OnPressedButtonBuy();  // no store here: the purchase fails
  EXPECT_FALSE(Player_Saved_Datas::IsPlayerUnlocked(10016));
  // The choice is kept by product and outlives the failed purchase, so a grant reported later can
  // still tell which ship, rank and level were on the page at the tap.
  const std::optional<ShipSaleChoices::Choice> kept = ShipSaleChoices::Kept(43);
  ASSERT_TRUE(kept.has_value()) << "the tap keeps the ship for a grant the store may make later";
  EXPECT_EQ(kept->ship, 10016);
  EXPECT_EQ(kept->rank, 3);
  EXPECT_EQ(kept->level, 1);
  // Plays the store's later success by calling the handler directly, for the same product under
  // which the tap kept the ship.
  pack.OnPurchased(43, true);
  EXPECT_FALSE(ShipSaleChoices::Kept(43).has_value()) << "granted: the kept ship is cleared";
  EXPECT_TRUE(Player_Saved_Datas::IsPlayerUnlocked(10016));
  EXPECT_FALSE(Player_Saved_Datas::IsPlayerUnlocked(10007));
  EXPECT_EQ(Player_Saved_Datas::GetPlayerRank(10016), 3) << "a legendary ship at level 1";
  EXPECT_EQ(GameDatas::Coins(), coins + 2000000);
  EXPECT_EQ(GameDatas::Gems(), gems + 10000);
  EXPECT_EQ(GameDatas::VipPoints(), vip + 150) << "product 43's points";
  pack.OnPressedButtonExitRewardCover();
  EXPECT_EQ(bought, 1);
}

TEST_F(PackGrants, TheReachVipNoticeOfABuffetOrShipSaleRefreshesAMembersEnergyWhenItCloses) {
  engine::GameObject& shared = engine::GameObject::Create("Popup_Notices (shared)");  // the scene's notice, up
  // The notice exists before any pack is made. The check on its text further down shows that the
  // packs write to this one.
  Popup_Notices& notice = shared.AddComponent<Popup_Notices>();
  notice.textInfo = shared.AddComponent<engine::TextLabel>();
  int energyUpdates = 0;
  // Only updates that name Energy are counted. Updates for coins or gems are passed over, and so
  // is an empty optional, which never equals a value.
  Observer::EventDispatcher::Instance().RegisterListener(
      EventID::GRUpdate,
      Observer::EventCallback<std::optional<TypeResource>>([&](const std::optional<TypeResource>& what) {
        if (what == TypeResource::Energy) ++energyUpdates;
      }));
  // The case without membership has to come first, because nothing in the loop ends a membership
  // once it has been set. The assertion on IsProVersion guards this order.
  const struct { bool buffet, member; } cases[] = {{true, false}, {true, true}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.buffet ? "supply buffet" : "ship sale") + (c.member ? ", member" : ""));
    // Starting from 0 on every pass makes the 150 points of the purchase reach a new level each
    // time. With the points of the pass before left in place, the notice might not be due.
    GameDatas::SetVipPoints(0);
    if (c.member) GameDatas::SetProExpiryDateTime(3600);
    ASSERT_EQ(GameDatas::IsProVersion(), c.member);
    // The pass before closed the notice and left its text and the count behind, so all three are
    // set back. Otherwise an old text could satisfy the check for "VIP".
    shared.SetActive(true);
    notice.textInfo->SetText("");
    energyUpdates = 0;
    if (c.buffet) {
      // Coins in all four slots keep energy out of the grant itself, so an energy update can only
      // stem from the notice's closing.
      for (int s = 0; s < 4; ++s) BuffetSlots::Set(Kind::Supply, 0, s, Shop_Pack::Gcoins);
      Make<ItemBuffetPack>().OnPurchased(48, true);
    } else {
      auto& pack = Make<ShipSalePack>();
      pack.SetPack("", 1, {{10004, {}, 4, true}});
      pack.OnPurchased(43, true);
    }
    EXPECT_NE(notice.textInfo->text().find("VIP"), std::string::npos) << "150 VIP points: a new level";
    EXPECT_EQ(energyUpdates, 0) << "nothing before the notice closes";
    // The refresh hangs on the closing of the notice: the count goes from 0 to 1 for a member and
    // stays 0 for anyone else.
    notice.OnPressedButtonExit();
    EXPECT_EQ(energyUpdates, c.member ? 1 : 0);
  }
}

TEST_F(PackGrants, FreeSuppliesGrantTheCardsShownThenDrawNewOnes) {
  auto& pack = Make<TimeFreeRewardPackView>();
  // The cards are set by hand so that the result is known. Drone 20002 stands in two slots and
  // must count twice, which gives the + 2 below.
  TimeFreeRewardPack::SetCard(0, 10003);
  TimeFreeRewardPack::SetCard(1, 20002);
  TimeFreeRewardPack::SetCard(2, 20002);
  TimeFreeRewardPack::SetCard(3, 10005);
  const int ship3 = Player_Saved_Datas::GetPlayerCards(10003), ship5 = Player_Saved_Datas::GetPlayerCards(10005);
  const int drone2 = Drone_Saved_Datas::GetDroneCards(20002), vip = GameDatas::VipPoints();
  pack.OnCollect();
  EXPECT_EQ(Player_Saved_Datas::GetPlayerCards(10003), ship3 + 1);
  EXPECT_EQ(Player_Saved_Datas::GetPlayerCards(10005), ship5 + 1);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneCards(20002), drone2 + 2);
  EXPECT_EQ(GameDatas::VipPoints(), vip) << "free: no VIP points";
  for (int s = 0; s < 4; ++s) EXPECT_NE(TimeFreeRewardPack::Card(s), -1) << "four new cards drawn";
  EXPECT_FALSE(TimeFreeRewardPack::IsTimeAdsReady()) << "the 12 hours run again";
  // The second call comes while the wait is running, with four new cards already drawn, and must
  // leave the two ships' card counts unchanged.
  pack.OnCollect();
  EXPECT_EQ(Player_Saved_Datas::GetPlayerCards(10003) + Player_Saved_Datas::GetPlayerCards(10005), ship3 + ship5 + 2)
      << "not ready: nothing more";
}

}  // namespace
