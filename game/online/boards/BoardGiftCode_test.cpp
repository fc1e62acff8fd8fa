/*
 * Drives the popup through whole redemptions against records stored in the test world. The fixture
 * builds the popup by hand with only a failure notice and a cover, so a test that looks at reward
 * cells or at the busy state adds those objects itself. Tests store a record, type its code, let
 * frames run until an outcome shows, and judge balances by their difference from the values read
 * beforehand.
 */
#include "game/online/boards/BoardGiftCode.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/rewards/RewardTemplates.h"

namespace {

class BoardGiftCodeTest : public ::testing::Test {
 protected:
  // The test world is a member, so it stands before this body creates the first object.
  // parentRewards stays unset, and the popup then grants without drawing cells.
  BoardGiftCodeTest() {
    engine::GameObject& root = engine::GameObject::Create("BoardGiftCode");
    popup = &root.AddComponent<BoardGiftCode>();
    engine::GameObject& failed = engine::GameObject::Create("Popup_Failed", &root.transform());
    notice = &failed.AddComponent<Popup_Notices>();
    notice->textInfo = &engine::GameObject::Create("Info", &failed.transform()).AddComponent<engine::TextLabel>();
    popup->popupFailed = notice;
    failed.SetActive(false);
    engine::GameObject& cover = engine::GameObject::Create("Cover", &root.transform());
    cover.SetActive(false);
    popup->coverRewards = cover;
  }
  // Redeems the typed code; answers the failure notice's text (empty when the cover shows).
  std::string Redeem(const std::string& typed) {
    popup->OnChangeText(typed);
    popup->GetGiftCode();
    // The answer takes a while; success shows the cover and a refusal shows the notice, so waiting
    // for either one ends in both cases.
    online.RunUntil([&] { return notice->gameObject().activeSelf() || popup->coverRewards->activeSelf(); });
    const std::string shown = notice->gameObject().activeSelf() ? notice->textInfo->text() : std::string();
    // Both are hidden again so that the next call waits for its own outcome instead of finding
    // this one.
    notice->gameObject().SetActive(false);
    popup->coverRewards->SetActive(false);
    return shown;
  }
  std::string Marks(const std::string& code) { return online.Stored("GiftCode/" + code + "/listReceived"); }
  static std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

  OnlineTestWorld online;
  BoardGiftCode* popup = nullptr;
  Popup_Notices* notice = nullptr;
};

TEST_F(BoardGiftCodeTest, ACodeIsGrantedOnceAndOnlyWhileMarksAreLeft) {
  online.Put("GiftCode/GEMS2345", R"({"idCode":"GEMS2345","action":"Gems:100;Gems:40","max":1})");
  const int gems = GameDatas::Gems();
  // The spaces and lower case are typed on purpose: the record is found all the same, and the mark
  // lands under GEMS2345.
  EXPECT_EQ(Redeem("  gems2345 "), "");
  EXPECT_EQ(GameDatas::Gems(), gems + 40) << "a later item of a name replaces an earlier one";
  EXPECT_EQ(Marks("GEMS2345"), "{\"" + BoardGiftCode::id() + "\":\"" + BoardGiftCode::id() + "\"}");
  // With max 1 the code is now full as well; the received message shows that the player's own mark
  // is checked first.
  EXPECT_EQ(Redeem("GEMS2345"), Text("txt_giftcode_status_received"));
  EXPECT_EQ(GameDatas::Gems(), gems + 40);
}

TEST_F(BoardGiftCodeTest, RefusedCodesMarkNothingAndGrantNothing) {
  struct Case {
    const char* name;
    const char* record;  // at GiftCode/ABCD2345, or none
    const char* typed;
    const char* message;
  };
  // The malformed row has marks left, so it passes both checks of the record and fails only in the
  // parser. Its first item, Gems:5, is valid, and the unchanged balance shows that it was not paid
  // either.
  const Case cases[] = {
      {"no such code", nullptr, "ABCD2345", "txt_giftcode_status_not_available"},
      {"not a code at all", nullptr, "../GiftCode", "txt_giftcode_status_not_available"},
      {"maximum reached", R"({"idCode":"ABCD2345","action":"Gems:5","max":1,"listReceived":{"other":"other"}})",
       "ABCD2345", "txt_giftcode_status_expired"},
      {"no redemptions at all", R"({"idCode":"ABCD2345","action":"Gems:5","max":0})", "ABCD2345",
       "txt_giftcode_status_expired"},
      {"malformed action", R"({"idCode":"ABCD2345","action":"Gems:5;Gems:x","max":3})", "ABCD2345",
       "txt_giftcode_status_errors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each row, so no record or mark of the row before is left; null stands for
    // no record.
    online.Put("GiftCode/ABCD2345", c.record ? c.record : "null");
    const int gems = GameDatas::Gems();
    EXPECT_EQ(Redeem(c.typed), Text(c.message));
    EXPECT_EQ(GameDatas::Gems(), gems);
    // One row already holds another player's mark, so the test looks for this account's key and
    // not for an empty list.
    EXPECT_EQ(Marks("ABCD2345").find("\"" + BoardGiftCode::id() + "\":"), std::string::npos);
  }
}

TEST_F(BoardGiftCodeTest, APressWhileARedemptionRunsIsIgnored) {
  online.Put("GiftCode/TWICE234", R"({"idCode":"TWICE234","action":"Gems:10","max":5})");
  // The popup refuses a second press by the state of its loading object, so the test has to supply
  // one, hidden at first.
  engine::GameObject& loading = engine::GameObject::Create("Loading", &popup->transform());
  loading.SetActive(false);
  popup->loadingObj = loading;
  const int gems = GameDatas::Gems();
  popup->OnChangeText("TWICE234");
  popup->GetGiftCode();
  popup->GetGiftCode();
  online.RunUntil([&] { return popup->coverRewards->activeSelf(); });
  // Thirty more frames give a second grant, had one been started, time to arrive and turn the 10
  // gems into 20.
  online.engine.Frames(30);
  EXPECT_EQ(GameDatas::Gems(), gems + 10);
}

TEST_F(BoardGiftCodeTest, EachCellShowsTheVeryShipDroneOrDeviceGranted) {
  RegisterRewardTemplates();
  // The parent starts with no children, so all three cells have to be made from the registered
  // template.
  engine::GameObject& cells = engine::GameObject::Create("Rewards", &popup->transform());
  popup->parentRewards = cells;
  online.Put("GiftCode/CELLS234",
             R"({"idCode":"CELLS234","action":"~ShipCard-10005:20;~Devices:4013-0-2-1;~DroneCard-20001:5","max":1})");
  EXPECT_EQ(Redeem("CELLS234"), "");
  // Listed in the order of the action's items, which is the order in which the cells are filled.
  const struct {
    engine::Sprite icon;
    int count;
  } expected[] = {{DataShopPack::SpritePlayer(10005), 20},
                  {DataShopPack::DeviceIcon(4013), 1},
                  {DataShopPack::SpriteDrone(20001), 5}};
  ASSERT_EQ(popup->countBox, 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto* cell = cells.transform().GetChild(i)->gameObject().GetComponent<Box_Rewards>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->iconRenderer->sprite().name, expected[i].icon.name);
    EXPECT_EQ(cell->number, expected[i].count);
  }
}

TEST_F(BoardGiftCodeTest, BundleCardsGoToSixDronesOrShipsOwnedOrNot) {
  RegisterRewardTemplates();
  engine::GameObject& cells = engine::GameObject::Create("Rewards", &popup->transform());
  popup->parentRewards = cells;
  // A fixed seed makes the random spread the same on each run.
  engine::Random::Global().Seed(7);
  // Only drone 20001 and ship 10001 are owned; the cards still reach every drone and six ships.
  online.Put("GiftCode/SPREAD23", R"({"idCode":"SPREAD23","action":"DroneCards:400;PlayerCards:600","max":1})");
  // Holds the counts from before the redemption, so that cards already owned do not count as
  // received.
  std::map<int, int> drones, ships;
  for (int id = 20001; id <= 20004; ++id) drones[id] = Drone_Saved_Datas::GetDroneCards(id);
  for (int id : Player_Get_Datas::GetListAllIdPlayerActived()) ships[id] = Player_Saved_Datas::GetPlayerCards(id);
  EXPECT_EQ(Redeem("SPREAD23"), "");
  int droneHolders = 0, droneCards = 0, shipHolders = 0, shipCards = 0, lockedShips = 0;
  for (auto& [id, before] : drones) {
    const int got = Drone_Saved_Datas::GetDroneCards(id) - before;
    // A true comparison adds 1, so the holders count who received cards while the sums add up how
    // many.
    droneHolders += got > 0;
    droneCards += got;
  }
  for (auto& [id, before] : ships) {
    const int got = Player_Saved_Datas::GetPlayerCards(id) - before;
    shipHolders += got > 0;
    shipCards += got;
    lockedShips += got > 0 && !Player_Saved_Datas::IsPlayerUnlocked(id);
  }
  // The sums show that splitting loses no card: four drones share 400 and six ships share 600.
  EXPECT_EQ(droneCards, 400);
  EXPECT_EQ(droneHolders, 4);
  EXPECT_EQ(shipCards, 600);
  EXPECT_EQ(shipHolders, 6);
  // At least one receiver must be a ship the player does not own.
  EXPECT_GT(lockedShips, 0);
  // One cell for each receiver: 4 drones and 6 ships.
  EXPECT_EQ(popup->countBox, 10);
}

}  // namespace
