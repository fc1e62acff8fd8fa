// The start-item panel on four slots: a free item is chosen without owning one, an item neither
// owned nor free goes to the purchase popup and is chosen once bought, the free time counts
// down and its end unchooses an unowned free item, a passed end found at the showing clears
// the free item, a VIP grant adds to the item already free, and the highlight frame shows only
// on an item taken along.
#include "game/campaign/stage_board/Panel_ItemsView.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/campaign/stage_board/ItemPanels_test.h"
#include "game/campaign/stage_entry/ClockedRun_test.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/shop/buyitem/Popup_BuyItem.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using engine::GameObject;

// Builds the panel under an inactive root, so each test can set items, times and references first;
// Show then activates the root and with it the panel's OnEnable.
class ItemsPanelTest : public ::testing::Test {
 protected:
  ItemsPanelTest() {
    // Any step other than 2 keeps the item lesson out of the tests; the lesson's own test sets 2
    // again.
    Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(6);
    GameObject& slots = campaign::testing::ItemPanelRoot("Panel_Items", root);
    panel = &root->AddComponent<Panel_ItemsView>();
    // Set while the root is still inactive, because Awake collects the slots from this object
    // once.
    panel->parentItems = slots;
  }
  void Show() { root->SetActive(true); }
  const Item_Slot& Slot(int item) const {
    return *panel->parentItems->transform().GetChild(item)->gameObject().GetComponent<Item_Slot>();
  }

  // Declared first: clock is initialised from it, and members are initialised in declaration
  // order.
  campaign::testing::ClockedRun run;
  engine::ManualDeviceClock* clock = run.clock;
  GameObject* root = nullptr;
  Panel_ItemsView* panel = nullptr;
};

TEST_F(ItemsPanelTest, AFreeItemIsChosenWithoutOwningOneAndAnUnownedOneIsBoughtFirst) {
  Panel_Items::SetIndexItemFree(1);
  Panel_Items::AddTimeFree(600);
  int asked = -1;
  campaign::testing::BuyOneWhenAsked(asked);
  Show();
  // Showing the panel highlighted slot 0, so this is a tap on another slot: it toggles item 1 and
  // moves the highlight there.
  panel->OnPressedButtonItem(1);
  EXPECT_TRUE(Stage_Datas::IsItemSelected(1)) << "free, so chosen with none owned";
  // With a count of 0 the tap does not take the short path for the highlighted slot; it reaches
  // the toggle because the item is free.
  panel->OnPressedButtonItem(1);
  EXPECT_FALSE(Stage_Datas::IsItemSelected(1)) << "and unchosen again";
  panel->OnPressedButtonItem(3);
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(Stage_Datas::IsItemSelected(3)) << "a bought item is chosen at once";
  EXPECT_EQ(panel->oldSlot, 3);
}

TEST_F(ItemsPanelTest, TheFreeTimeCountsDownAndItsEndUnchoosesTheUnownedFreeItem) {
  Panel_Items::SetIndexItemFree(2);
  Panel_Items::AddTimeFree(2);
  // Chosen but not owned: the refresh at the showing must keep it, because its free time is still
  // running.
  Stage_Datas::SetItemSelected(2, true);
  Show();
  EXPECT_TRUE(Slot(2).textTimeFree->gameObject().activeSelf());
  run.Frames(2);
  EXPECT_EQ(Slot(2).textTimeFree->text(), "2");
  clock->Advance(std::chrono::seconds(3));
  // Enough frames for the rest of the current half-second wait and for the one between hiding the
  // text and the refresh that unchooses the item.
  run.Frames(90);
  EXPECT_FALSE(Slot(2).textTimeFree->gameObject().activeSelf());
  EXPECT_EQ(Panel_Items::IndexItemFree(), -1);
  EXPECT_FALSE(Stage_Datas::IsItemSelected(2));
}

TEST_F(ItemsPanelTest, APassedEndFoundAtTheShowingClearsTheFreeItem) {
  Panel_Items::SetIndexItemFree(0);
  Panel_Items::AddTimeFree(5);
  // The time runs out before the panel is first shown, so OnEnable itself has to clear the item
  // and no countdown starts.
  clock->Advance(std::chrono::seconds(6));
  Show();
  EXPECT_EQ(Panel_Items::IndexItemFree(), -1);
  EXPECT_FALSE(Slot(0).textTimeFree->gameObject().activeSelf());
}

TEST_F(ItemsPanelTest, AVipGrantAddsItsMinutesToTheItemAlreadyFreeAndChoosesIt) {
  GameDatas::SetVipPoints(1000000);
  // The panel chooses the granted item from VIP level 1 on, so the checks below mean nothing under
  // that level.
  ASSERT_GE(GameDatas::PlayerVipLevel(), 1);
  Panel_Items::SetIndexItemFree(3);
  Panel_Items::AddTimeFree(60);
  Panel_Items::SetIsVipFreeItems(true);
  Show();
  EXPECT_EQ(Panel_Items::IndexItemFree(), 3);
  // The 60 seconds already there must survive the grant: the sum has to exceed 60 + 840 = 900
  // seconds.
  EXPECT_GT(Panel_Items::SecondsLeftFree().value_or(0), 60 + 14 * 60);
  EXPECT_TRUE(Stage_Datas::IsItemSelected(3));
  // The grant is used up by the showing, so the next one does not add it again.
  EXPECT_FALSE(Panel_Items::IsVipFreeItems());
}

TEST_F(ItemsPanelTest, TheHighlightFrameShowsOnlyOnATakenItem) {
  GameObject& frame = GameObject::Create("ItemSelected", &root->transform());
  panel->itemSelected = frame;
  // One of each is owned, so the taps below toggle and do not open the purchase popup.
  Stage_Datas::SetItemCount(0, 1);
  Stage_Datas::SetItemCount(1, 1);
  Show();
  EXPECT_EQ(panel->oldSlot, 0) << "the first item's description shows";
  EXPECT_FALSE(frame.activeSelf()) << "but it is not taken, so no frame";
  panel->OnPressedButtonItem(0);
  EXPECT_TRUE(frame.activeSelf()) << "taken";
  EXPECT_EQ(frame.transform().parent(), &Slot(0).transform());
  panel->OnPressedButtonItem(1);
  EXPECT_TRUE(frame.activeSelf()) << "the second taken too, the frame on it";
  EXPECT_EQ(frame.transform().parent(), &Slot(1).transform());
  panel->OnPressedButtonItem(1);
  EXPECT_FALSE(frame.activeSelf()) << "left behind again";
  // Item 0 is still chosen here; the frame goes because Refresh leaves no slot highlighted.
  panel->Refresh();
  EXPECT_FALSE(frame.activeSelf()) << "nothing highlighted after a refresh";
}

// The item tutorial (step 2 on stage 3): the pointer points at slot 2 from beside it while
// nothing is chosen, and the Play button stays grey
// until an item is.
TEST_F(ItemsPanelTest, TheItemTutorialPointsAtSlotTwoUntilAnItemIsChosen) {
  // Registered before the showing, since the panel takes its pointer from the pool in OnEnable.
  engine::Resources::RegisterTemplate("PoolingObjects/Test/Pointer", [](engine::GameObject& pointer) {
    pointer.AddComponent<ObjectPool>().id = BoardMarks::kPointerPool;
    pointer.AddComponent<Sub_Object>();
    SceneParts::Sprite(pointer, "Tut_FocusButton", {1.6f, 1.6f}, 300);
  });
  GameObject::Create("Pool").AddComponent<PoolingManager>();
  Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(2);
  Stage_Datas::StageCurrent() = 2;
  // An open mode and enough energy leave the missing item as the one reason for a grey Play
  // button.
  Stage_Datas::ModeCurrent() = 0;
  GameDatas::SetEnergy(100);
  // One owned, so that the taps on slot 0 toggle it; with none the purchase popup would open.
  Stage_Datas::SetItemCount(0, 1);
  panel->iconBtnPlayRenderer = GameObject::Create("Btn_Play").AddComponent<engine::SpriteRenderer>();
  Show();
  // Reads the value the panel writes to the icon's material: 1 is grey, 0 is normal.
  const auto grey = [this] { return panel->iconBtnPlayRenderer->material().GetFloat("_EffectAmount"); };
  ASSERT_TRUE(panel->efxFocusButton);
  EXPECT_EQ(panel->efxFocusButton->transform().parent(), &Slot(2).transform());
  EXPECT_GT(panel->efxFocusButton->transform().localPosition().x, 0)
      << "beside the slot, pointing at it, not framing it as if it were chosen";
  EXPECT_TRUE(panel->efxFocusButton->activeSelf()) << "nothing chosen yet";
  EXPECT_EQ(grey(), 1.f);
  panel->OnPressedButtonItem(0);  // the highlighted slot: chosen
  EXPECT_FALSE(panel->efxFocusButton->activeSelf());
  EXPECT_EQ(grey(), 0.f);
  // The count of chosen items goes from 1 back to 0, which brings back both the pointer and the
  // grey.
  panel->OnPressedButtonItem(0);
  EXPECT_TRUE(panel->efxFocusButton->activeSelf()) << "unchosen again";
  EXPECT_EQ(grey(), 1.f);
}

}  // namespace
