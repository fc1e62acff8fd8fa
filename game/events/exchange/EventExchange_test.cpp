// Exchanges of the event-coin event over the game's catalogues: which drones and ships a card
// row deals to, what an exchange takes and grants, and the card rows nobody can receive.
#include "game/events/exchange/EventExchange.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

namespace {

using E = Board_EventSeasonPass;

// Members initialise in declaration order, so headless must stay ahead of sender, whose
// initialiser already creates a GameObject.
class EventExchangeTest : public ::testing::Test {
 protected:
  // A fixed seed makes the random deals repeatable; the checks below still rely on sums and id
  // ranges, not on particular draws.
  void SetUp() override { random.Seed(5); }
  engine::testing::HeadlessEngine headless;
  engine::Component& sender = engine::GameObject::Create("Board_EventSeasonPass").AddComponent<engine::Component>();
  engine::Random random;
};

// The vectors are compared element by element, so the expected ids must stand in the order
// CardCandidates returns them. The empty cases are the classes whose card rows have to be refused.
TEST_F(EventExchangeTest, CardRowsDealToTheDronesAndShipsOfTheirClass) {
  // Offered drones rate 1 to 2.5 stars; offered ships 1 to 5, three of them legendary.
  const struct {
    int index, cardClass;
    std::vector<int> ids;
  } cases[] = {
      {Shop_Pack::DroneCards, 1, {20001, 20002, 20003}},
      {Shop_Pack::DroneCards, 2, {20004}},
      {Shop_Pack::DroneCards, 3, {}},
      {Shop_Pack::PlayerCards, 1, {10003}},
      {Shop_Pack::PlayerCards, 2, {10008, 10009, 10018}},
      {Shop_Pack::PlayerCards, 7, {}},  // 5 stars: only legendary ships
      {Shop_Pack::PlayerCards, 8, {10016, 10019, 10021}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EventExchange::CardCandidates(c.index, c.cardClass), c.ids) << c.index << " class " << c.cardClass;
}

// Row 0 costs 10 event coins and pays 1000 coins per exchange. Three exchanges take 30 of the 35
// event coins, leave 5 and pay 3000, so a fourth is refused.
TEST_F(EventExchangeTest, ThreeCoinExchangesTakeTheirPriceAndStockAndGrantOneCell) {
  GameDatas::SetCoinEvent1(35);
  const int coins = GameDatas::Coins();
  const auto cells = EventExchange::Exchange(sender, 0, 3, random);
  ASSERT_TRUE(cells);
  ASSERT_EQ(cells->size(), 1u);
  EXPECT_EQ((*cells)[0].value, 3000);
  EXPECT_EQ(GameDatas::Coins(), coins + 3000);
  EXPECT_EQ(GameDatas::CoinEvent1(), 5);
  EXPECT_EQ(E::GetStock(0), 3);
  EXPECT_EQ(E::RemainingStock(0), 97);
  EXPECT_FALSE(EventExchange::Exchange(sender, 0, 1, random)) << "5 event coins do not cover a price of 10";
}

TEST_F(EventExchangeTest, ARowIsRefusedBeforeAnythingIsTakenWithoutStockCoinsOrACardReceiver) {
  GameDatas::SetCoinEvent1(10000);
  // The stored stock counts what has been exchanged, so 5 leaves row 19 with nothing to give.
  E::SetStock(19, 5);
  const struct {
    const char* name;
    int row, count;
  } refused[] = {{"no stock left", 19, 1},
                 {"more than the stock", 17, 36},
                 {"drone cards of class 3", 4, 1},
                 {"ship cards of class 7", 15, 1}};
  for (const auto& c : refused) {
    // Read before the attempts, because Exchange must leave the stock as well as the coins as it
    // found them.
    const int stock = E::GetStock(c.row);
    EXPECT_FALSE(EventExchange::CanExchange(c.row, c.count)) << c.name;
    EXPECT_FALSE(EventExchange::Exchange(sender, c.row, c.count, random)) << c.name;
    EXPECT_EQ(GameDatas::CoinEvent1(), 10000) << c.name;
    EXPECT_EQ(E::GetStock(c.row), stock) << c.name;
  }
}

// Which drones or devices come up depends on the draw, so the test adds up the cells' values and
// checks that every cell belongs to the right group.
TEST_F(EventExchangeTest, CardsAreDealtAmongTheClassAndDevicesComeOneCellPerType) {
  GameDatas::SetCoinEvent1(10000);
  const auto cards = EventExchange::Exchange(sender, 2, 5, random);  // 5 drone cards of class 1
  ASSERT_TRUE(cards);
  int dealt = 0;
  std::set<int> receivers;
  for (const GrantedCell& cell : *cards) {
    dealt += cell.value;
    receivers.insert(cell.cardsId);
    EXPECT_TRUE(cell.cardsId >= 20001 && cell.cardsId <= 20003) << cell.cardsId;
    // At least rather than exactly, since the saved count may include cards held before this
    // exchange.
    EXPECT_GE(Drone_Saved_Datas::GetDroneCards(cell.cardsId), cell.value);
  }
  EXPECT_EQ(dealt, 5);
  // The set drops repeated ids, so equal sizes prove that no drone appears in two cells.
  EXPECT_EQ(receivers.size(), cards->size()) << "one cell per drone";

  // Two devices of one type share a cell of value 2 and two types make two cells; the sum is 2
  // either way.
  const auto devices = EventExchange::Exchange(sender, 18, 2, random);  // 2 devices of rank B
  ASSERT_TRUE(devices);
  int count = 0;
  for (const GrantedCell& cell : *devices) {
    count += cell.value;
    ASSERT_TRUE(cell.device);
    EXPECT_EQ(cell.device->id % 1000, 12) << cell.device->id;
    EXPECT_EQ(cell.device->rank, 1);
  }
  EXPECT_EQ(count, 2);
  // The two exchanges cost 125 and 900 event coins, which leaves 8975.
  EXPECT_EQ(GameDatas::CoinEvent1(), 10000 - 5 * 25 - 2 * 450);
}

}  // namespace
