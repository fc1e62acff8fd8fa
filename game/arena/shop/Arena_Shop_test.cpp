// The medal shop: when it renews its choice and stock, what a renewal draws, what a purchase
// pays and grants, which clicks open the exchange, and that no renewal lands while the
// exchange is open.
#include "game/arena/shop/Arena_Shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/arena/shop/Popup_ArenaShopExchange.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

namespace {

using engine::GameObject;

// Runs the shop on a hand-driven clock and frame loop, so a period of hours passes in one call.
// The tests build the shop inactive, prepare the store where needed and then activate it, which
// sets off Awake and the first renewal check.
class ArenaShopTest : public ::testing::Test {
 protected:
  ArenaShopTest() {
    run.SetLocal(2, 2026, 3, 1, 12);
    GameObject& camera = GameObject::Create("Main Camera");
    camera.transform().SetPosition({0, 0, -10});
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
  }
  // A shop of `ships` ship rows, two drone rows and the three resource rows, not yet shown.
  Arena_Shop& MakeShop(int ships) {
    GameObject& root = GameObject::Create("Arena_Shop");
    // Inactive while it is put together, so that Awake finds the groups and the popup in place.
    root.SetActive(false);
    Arena_Shop& shop = root.AddComponent<Arena_Shop>();
    const auto group = [&root](const char* name, int cells) {
      GameObject& parent = GameObject::Create(name, &root.transform());
      for (int i = 0; i < cells; ++i) {
        GameObject& cell = GameObject::Create("Cell" + std::to_string(i), &parent.transform());
        cell.AddComponent<Shop_Cell>().textStock =
            GameObject::Create("Stock", &cell.transform()).AddComponent<engine::TextLabel>();
      }
      return engine::Ref<engine::Transform>(&parent.transform());
    };
    // The row lists stay empty here; Awake fills them from these groups and numbers the cells, so
    // the first ship cell becomes row 100.
    shop.groupPlayers = group("Ships", ships);
    shop.groupDrones = group("Drones", 2);
    shop.groupResources = group("Resources", 3);
    shop.popupExchange = MakeExchange(root);
    return shop;
  }
  static engine::Ref<Popup_ArenaShopExchange> MakeExchange(GameObject& parent) {
    GameObject& object = GameObject::Create("Popup_ArenaShopExchange", &parent.transform());
    auto& popup = object.AddComponent<Popup_ArenaShopExchange>();
    GameObject& track = GameObject::Create("Slider", &object.transform());
    auto& slider = track.AddComponent<Slider>();
    slider.backgroundBox = track.AddComponent<engine::BoxCollider2D>();
    slider.backgroundBox->SetSize({4.4f, 0.5f});
    slider.handleBox = GameObject::Create("Handle", &track.transform()).AddComponent<engine::BoxCollider2D>();
    slider.handleBox->SetSize({0.5f, 0.5f});
    popup.slider = slider;
    popup.textStock = GameObject::Create("Stock", &object.transform()).AddComponent<engine::TextLabel>();
    // The shop takes an active popup for an open exchange, so the popup has to start inactive.
    object.SetActive(false);
    return popup;
  }
  // Finds rows once the shop has been shown, as the lists are empty before Awake; an id that no
  // cell carries throws and so fails the test.
  static Shop_Cell& Row(Arena_Shop& shop, int id) {
    for (const auto* list : {&shop.listItemPlayers, &shop.listItemDrones, &shop.listItemResources})
      for (const auto& cell : *list)
        if (cell->id == id) return *cell;
    throw std::out_of_range("no row " + std::to_string(id));
  }
  void Frames(int n) { run.run.Frames(n); }
  // Moves the clock without running a frame, so an open shop notices at its next check. 12600
  // seconds are 12.6 billion microseconds, too many for 32 bits, hence the long long.
  void Later(double seconds) { run.clock->Advance(std::chrono::microseconds(static_cast<long long>(seconds * 1e6))); }

  foundation::testing::ManualClockRun run;
};

TEST_F(ArenaShopTest, RenewsOnTheFirstShowingAndOnceThePeriodIsOver) {
  // The last two cases sit on either side of the limit: an age of 12599 seconds keeps the stock
  // and 12600 renews it.
  struct Case {
    const char* what;
    bool stamped;
    double ago;  // seconds since the last renewal
    bool renews;
  } cases[] = {
      {"never renewed", false, 0, true},
      {"a second before the period ends", true, 12599, false},
      {"the period just over", true, 12600, true},
  };
  for (const Case& c : cases) {
    Arena_Shop& shop = MakeShop(3);
    // One row of each kind starts with 5 sold, so a renewal shows as 0 and a kept stock as 5.
    for (int id : {100, 201, 302}) Arena_Shop::SetStockItem(id, 5);
    if (c.stamped) {
      MyLibrary::UpdateSystemTimeSaved(Arena_Shop::kResetKey);
      Later(c.ago);
    } else {
      PlayerPreferences::DeleteKey(std::string(Arena_Shop::kResetKey));
    }
    shop.gameObject().SetActive(true);
    for (int id : {100, 201, 302})
      EXPECT_EQ(Arena_Shop::GetStockItem(id), c.renews ? 0 : 5) << c.what << ", row " << id;
    // The label shows the units left: 10 after a renewal, otherwise 10 - 5 = 5.
    EXPECT_EQ(Row(shop, 100).textStock->text(), Popup_ArenaShopExchange::StockText(c.renews ? 10 : 5, 10)) << c.what;
    // A renewal also moves the stamp to the present; without one the old stamp must remain, so its
    // age is still 12599.
    EXPECT_NEAR(MyLibrary::GetTotalSecondsTravelTime(Arena_Shop::kResetKey), c.renews ? 0 : c.ago, 1) << c.what;
    run.run.world.DestroyImmediate(&shop.gameObject());
    Frames(1);
  }
}

TEST_F(ArenaShopTest, ARenewalDrawsActiveShipsInCatalogueOrderAndPadsWithRepeats) {
  const std::vector<int>& active = Player_Get_Datas::GetListAllIdPlayerActived();
  // With three active ships or fewer, the first round would have nothing to trim.
  ASSERT_GT(active.size(), 3u);
  // Three rows make the draw remove ships; two rows more than there are ships make it repeat two
  // picks.
  for (const int rows : {3, static_cast<int>(active.size()) + 2}) {
    PlayerPreferences::DeleteKey(std::string(Arena_Shop::kResetKey));
    Arena_Shop& shop = MakeShop(rows);
    shop.gameObject().SetActive(true);
    std::vector<int> shown;
    // Adds the first ship id back, as the store holds the offset from it.
    for (int i = 0; i < rows; ++i) shown.push_back(Arena_Shop::GetIdItem(100 + i) + 10001);
    for (int id : shown) EXPECT_NE(std::find(active.begin(), active.end(), id), active.end()) << id;
    const std::set<int> distinct(shown.begin(), shown.end());
    if (rows < static_cast<int>(active.size())) {
      EXPECT_EQ(distinct.size(), shown.size()) << "fewer rows than ships: no ship twice";
      EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [&active](int a, int b) {
        return std::find(active.begin(), active.end(), a) < std::find(active.begin(), active.end(), b);
      })) << "in catalogue order";
    } else {
      // Padding keeps the whole pool, so each active ship appears. The repeats are appended at the
      // end in random order, so catalogue order is not expected here.
      EXPECT_EQ(distinct.size(), active.size()) << "every ship, then repeats";
    }
    for (int i = 0; i < 2; ++i) EXPECT_LT(Arena_Shop::GetIdItem(200 + i), 4) << "a drone index";
    for (int id : {300, 301, 302}) EXPECT_EQ(Arena_Shop::GetIdItem(id), id);
    run.run.world.DestroyImmediate(&shop.gameObject());
    Frames(1);
  }
}

TEST_F(ArenaShopTest, APurchasePaysTheMedalsGrantsTheUnitsAndCountsThemSold) {
  Arena_Shop& shop = MakeShop(3);
  shop.gameObject().SetActive(true);
  // Read after the showing, since the renewal it triggers may have just picked them.
  const int ship = Arena_Shop::GetIdItem(101) + 10001, drone = Arena_Shop::GetIdItem(200) + 20001;
  // Prices and gains are for all units together: 3 units of row 300 cost 3 × 50 = 150 and give 3 ×
  // 2000 = 6000, and 4 units of row 200 cost 4 × 30 = 120.
  struct Case {
    int row, units, price;
    std::function<int()> balance;
    int gained;
  } cases[] = {
      {300, 3, 150, [] { return GameDatas::Coins(); }, 6000},
      {301, 2, 100, [] { return GameDatas::Energy(); }, 60},
      {302, 1, 50, [] { return Drone_Saved_Datas::GetDroneExp(); }, 3000},
      {101, 2, 100, [ship] { return Player_Saved_Datas::GetPlayerCards(ship); }, 2},
      {200, 4, 120, [drone] { return Drone_Saved_Datas::GetDroneCards(drone); }, 4},
  };
  for (const Case& c : cases) {
    // Each case starts from 1000 medals and 3 units sold, so none depends on what the one before
    // it spent.
    GameDatas::SetArenaMedal(1000);
    Arena_Shop::SetStockItem(c.row, 3);
    // The gain is measured as a difference, so the test does not depend on what the store already
    // holds.
    const int before = c.balance();
    shop.Purchase(c.row, c.units);
    EXPECT_EQ(GameDatas::ArenaMedal(), 1000 - c.price) << "row " << c.row;
    EXPECT_EQ(c.balance() - before, c.gained) << "row " << c.row;
    EXPECT_EQ(Arena_Shop::GetStockItem(c.row), 3 + c.units) << "row " << c.row;
    EXPECT_EQ(Row(shop, c.row).textStock->text(), Popup_ArenaShopExchange::StockText(10 - 3 - c.units, 10));
  }
}

TEST_F(ArenaShopTest, ARowOpensTheExchangeOnlyWithStockLeftAndTheMedalsForOneUnit) {
  Arena_Shop& shop = MakeShop(3);
  shop.gameObject().SetActive(true);
  Popup_ArenaShopExchange& popup = *shop.popupExchange;

  GameDatas::SetArenaMedal(29);
  shop.OnClickPlayerItem(Row(shop, 200));
  EXPECT_FALSE(popup.gameObject().activeSelf()) << "29 medals do not buy a 30-medal drone card";

  GameDatas::SetArenaMedal(500);
  // 500 medals would pay for ten units at 50, so the 3 units left in stock set the limit.
  Arena_Shop::SetStockItem(300, 7);
  shop.OnClickPlayerItem(Row(shop, 300));
  ASSERT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.maxStock, 3);
  popup.slider->SetValue(popup.slider->maxValue);
  EXPECT_EQ(popup.count, 3);
  EXPECT_EQ(popup.textStock->text(), Popup_ArenaShopExchange::StockText(3, 3));
  popup.OnPressedButtonExit();
  EXPECT_EQ(GameDatas::ArenaMedal(), 500) << "the exit buys nothing";

  Arena_Shop::SetStockItem(300, 9);
  shop.OnClickPlayerItem(Row(shop, 300));
  EXPECT_FALSE(popup.slider->gameObject().activeSelf()) << "one unit left: no slider";
  popup.OnPressedButtonBuy();
  EXPECT_EQ(Arena_Shop::GetStockItem(300), 10);
  EXPECT_EQ(GameDatas::ArenaMedal(), 450);
  EXPECT_EQ(Row(shop, 300).textStock->text(), Popup_ArenaShopExchange::StockText(0, 10));
  // 450 medals would still pay for a unit, so it is the 10 units sold that refuse the click.
  shop.OnClickPlayerItem(Row(shop, 300));
  EXPECT_FALSE(popup.gameObject().activeSelf()) << "a sold-out row opens nothing";
}

TEST_F(ArenaShopTest, NoRenewalLandsWhileTheExchangeIsOpen) {
  Arena_Shop& shop = MakeShop(3);
  shop.gameObject().SetActive(true);
  Frames(120);  // the appear sequence, then the renewal clock
  GameDatas::SetArenaMedal(500);
  // Set after the showing, whose renewal could otherwise put it back to 0.
  Arena_Shop::SetStockItem(301, 4);
  shop.OnClickPlayerItem(Row(shop, 301));
  ASSERT_TRUE(shop.popupExchange->gameObject().activeSelf());
  Later(12600);
  Frames(120);
  EXPECT_EQ(Arena_Shop::GetStockItem(301), 4) << "held while the exchange is open";
  // The sale adds one unit to the 4 already sold; a renewal in between would have cleared those 4
  // first.
  shop.popupExchange->OnPressedButtonBuy();
  EXPECT_EQ(Arena_Shop::GetStockItem(301), 5) << "the sale counts on the stock it was chosen from";
  // The period is still over, so the clock's next check after the popup closes renews the shop and
  // clears the 5.
  Frames(120);
  EXPECT_EQ(Arena_Shop::GetStockItem(301), 0) << "renewed once the exchange closed";
}

}  // namespace
