// The revive board's item panel on four slots: what it marks goes to the next revive, an owned
// or free item toggles, an unowned one goes to the purchase popup and is marked once bought,
// the free time's end shows "00:00" once before the slot clears, and at the power-up cap a
// cover blocks the panel.
#include "game/campaign/stage_board/Panel_SelectItems.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/stage_board/ItemPanels_test.h"
#include "game/campaign/stage_entry/ClockedRun_test.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/shop/buyitem/Popup_BuyItem.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using engine::GameObject;
using UseItems = GP_Datas::UseItems;

// Sets up the panel with two of item 0 owned and a ship at level 0, below the power-up cap. A test
// prepares the free item and the popup first and then calls Show, because OnEnable reads the free
// item.
class SelectItemsTest : public ::testing::Test {
 protected:
  SelectItemsTest() {
    GameObject& slots = campaign::testing::ItemPanelRoot("Panel_SelectItems", root);
    Stage_Datas::SetItemCount(0, 2);
    panel = &root->AddComponent<Panel_SelectItems>();
    panel->parentItems = slots;
    panel->box = root->AddComponent<engine::BoxCollider2D>();
    GameObject& cover = GameObject::Create("Cover", &root->transform());
    panel->cover = cover;
    GameObject& ship = GameObject::Create("Player");
    ingame = &ship.AddComponent<Player_Ingame>();
    // The panel finds the ship through this reference when it checks the power level.
    GP_Datas::Instance().player = &ship.transform();
    ingame->SetLevel(0);
    GP_Datas::listRebornUseItems() = {true, true, true, true};  // left from an earlier revive
  }
  void Show() { root->SetActive(true); }
  // The panel's own slot list is private, so the slot is looked up in the scene, where child i
  // belongs to item i.
  const Item_Slot& Slot(int item) const {
    return *panel->parentItems->transform().GetChild(item)->gameObject().GetComponent<Item_Slot>();
  }

  campaign::testing::ClockedRun run;
  GameObject* root = nullptr;
  Panel_SelectItems* panel = nullptr;
  Player_Ingame* ingame = nullptr;
};

// Slot 0 is already highlighted on showing, so one press marks it. Slot 1 has none owned but is
// free, so it is marked without the popup. Slot 3 is neither, so the popup is asked for item 3 and
// the purchase marks it.
TEST_F(SelectItemsTest, TheChoiceIsTheNextRevivesOwnedAndFreeItemsToggleAndAnUnownedOneIsBoughtFirst) {
  Panel_Items::SetIndexItemFree(1);
  Panel_Items::AddTimeFree(600);
  int asked = -1;
  // Replaces the popup with one that notes the requested item in `asked` and buys one of it.
  campaign::testing::BuyOneWhenAsked(asked);
  Show();
  EXPECT_EQ(GP_Datas::listRebornUseItems(), (UseItems{false, false, false, false})) << "nothing chosen as it shows";
  EXPECT_EQ(panel->oldSlot, 0);
  panel->OnPressedButtonItem(0);
  EXPECT_EQ(GP_Datas::listRebornUseItems(), (UseItems{true, false, false, false}));
  panel->OnPressedButtonItem(1);
  EXPECT_TRUE(GP_Datas::listRebornUseItems()[1]) << "free, so chosen with none owned";
  EXPECT_TRUE(Slot(1).fxSelected->activeSelf());
  panel->OnPressedButtonItem(3);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(GP_Datas::listRebornUseItems(), (UseItems{true, true, false, true})) << "a bought item is chosen at once";
  EXPECT_EQ(Stage_Datas::IsItemSelected(3), false) << "the stage entry board's choice is not touched";
}

TEST_F(SelectItemsTest, AnUnboughtItemStaysUnchosen) {
  // This popup closes at once without a purchase, so OnEndBuyItems runs while the press is still
  // being handled. It finds the right slot because the press sets oldSlot before opening the
  // popup.
  Popup_BuyItem::open() = [](int, std::function<void()> exit) { exit(); };
  Show();
  panel->OnPressedButtonItem(2);
  EXPECT_FALSE(GP_Datas::listRebornUseItems()[2]);
  EXPECT_EQ(panel->oldSlot, 2);
}

TEST_F(SelectItemsTest, TheFreeTimesEndShowsZeroOnceThenTheSlotClears) {
  Panel_Items::SetIndexItemFree(2);
  Panel_Items::AddTimeFree(1);
  Show();
  panel->OnPressedButtonItem(2);
  ASSERT_TRUE(GP_Datas::listRebornUseItems()[2]);
  // Two seconds against one second of free time, so the next countdown step finds the time used
  // up.
  run.clock->Advance(std::chrono::seconds(2));
  run.Frames(32);  // one step of half a second
  EXPECT_EQ(Slot(2).textTimeFree->text(), "00:00");
  // The free item is already reset while its slot still shows "00:00"; the slot is cleared at a
  // later step.
  EXPECT_EQ(Panel_Items::IndexItemFree(), -1);
  // More than twice the frames of the first wait, enough for the step that clears the slot and
  // refreshes the panel.
  run.Frames(70);
  EXPECT_FALSE(Slot(2).textTimeFree->gameObject().activeSelf());
  EXPECT_FALSE(GP_Datas::listRebornUseItems()[2]) << "the refresh unchooses it";
}

// A level equal to the cap already counts as reached, since the panel stays open only below it.
TEST_F(SelectItemsTest, AtThePowerUpCapTheCoverBlocksThePanel) {
  ingame->SetLevel(Player_Get_Datas::GetMaxPowerUpPoints());
  Show();
  EXPECT_TRUE(panel->cover->activeSelf());
  EXPECT_FALSE(panel->box->enabled());
  // Two presses are needed for proof: the one in OnEnable was refused too, so on an open panel the
  // first would just highlight slot 0 and the second would mark it.
  panel->OnPressedButtonItem(0);
  panel->OnPressedButtonItem(0);
  EXPECT_FALSE(GP_Datas::listRebornUseItems()[0]);
  ingame->SetLevel(0);
  // The panel doesn't watch the ship's level; the cover and the collider change when Refresh runs.
  panel->Refresh();
  EXPECT_FALSE(panel->cover->activeSelf());
  EXPECT_TRUE(panel->box->enabled());
}

}  // namespace
