// The start-item purchase popup from its template: one item for 35 gems or three for 90, the
// dimmed buttons and refused purchase below the price, the count's box by its length, the
// free item by rewarded video with its three-second wait, the free button never offered
// without a video (or to a premium member), and the exit; the same popup selling the
// begin-play board's ability chances.
#include "game/shop/buyitem/Popup_BuyItemView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/ingame/Board_Begin.h"
#include "game/shop/buyitem/BuyItemTemplate.h"
#include "game/shop/buyitem/Popup_BuyItem.h"
#include "game/shop/buyitem/Popup_BuyMoreChanceAbility.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// The popup writes exactly 1 or 0 here, so the tests can compare without a tolerance.
float Grey(const engine::Ref<engine::SpriteRenderer>& renderer) {
  return renderer->material().GetFloat("_EffectAmount");
}

class BuyItemPopupTest : public ::testing::Test {
 protected:
  // The engine member is built before this body runs, so there is a running engine to register the
  // templates with.
  BuyItemPopupTest() {
    RegisterBuyItemTemplate();
    Stage_Datas::SetStageTarget(12);  // past the stages that refill empty items
    Stage_Datas::SetItemCount(2, 0);
  }
  // Opens by the same call the item panels use. No opener is installed, so the shared popup is
  // shown, and Shared() then returns that same object.
  Popup_BuyItemView& Open(int gems) {
    GameDatas::SetGems(gems);
    Popup_BuyItem::SetPopup(2, [this] { ++exits; });
    Popup_BuyItemView* popup = Popup_BuyItemView::Shared();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }

  engine::testing::HeadlessEngine headless;
  int exits = 0;
};

TEST_F(BuyItemPopupTest, OneItemForThirtyFiveGemsAndThreeForNinety) {
  // 125 is the sum of both prices, so each purchase can go through once and the second one meets
  // its price exactly.
  Popup_BuyItemView& popup = Open(125);
  ASSERT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.textCost->text(), "+1 <sprite=1> 35");
  EXPECT_EQ(popup.textCost2->text(), "+3 <sprite=1> 90");
  popup.OnPressedButtonBuyItems(1);
  EXPECT_EQ(Stage_Datas::GetItemCount(2), 1);
  EXPECT_EQ(GameDatas::Gems(), 90);
  // 90 gems are left for a price of 90, which still counts as enough. The count goes from 1 to 4.
  popup.OnPressedButtonBuyItems(2);
  EXPECT_EQ(Stage_Datas::GetItemCount(2), 4);
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_EQ(popup.textNumber->text(), "4");
  EXPECT_EQ(Grey(popup.iconBtnBuyRenderer), 1) << "dimmed once the gems fall short";
  popup.OnPressedButtonExit();
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(exits, 1);
}

TEST_F(BuyItemPopupTest, BelowThePriceTheButtonIsDimmedAndNothingIsBought) {
  // One gem short of the cheaper price, so both buttons must be grey.
  Popup_BuyItemView& popup = Open(34);
  EXPECT_EQ(Grey(popup.iconBtnBuyRenderer), 1);
  EXPECT_EQ(Grey(popup.iconBtnBuyRenderer2), 1);
  // The handler is called directly, so it has to refuse by itself and not lean on the dimming.
  popup.OnPressedButtonBuyItems(1);
  EXPECT_EQ(Stage_Datas::GetItemCount(2), 0);
  EXPECT_EQ(GameDatas::Gems(), 34);
  // At 35 the single item is affordable and the pack at 90 is not, which shows that each button is
  // judged by its own price.
  GameDatas::SetGems(35);
  popup.Refresh();
  EXPECT_EQ(Grey(popup.iconBtnBuyRenderer), 0);
  EXPECT_EQ(Grey(popup.iconBtnBuyRenderer2), 1);
}

TEST_F(BuyItemPopupTest, TheCountsBoxFitsItsDigits) {
  struct Case {
    int count;
    float width;
  };
  // One and two digits come to 0.4 and 0.6 and are held at 0.71; three give 0.2 + 0.6 = 0.8 and
  // five give 0.2 + 1.0 = 1.2.
  for (const Case c : {Case{0, 0.71f}, Case{42, 0.71f}, Case{100, 0.8f}, Case{12345, 1.2f}}) {
    // Set before opening, as SetPopup reads the count just once. The rounds reuse one popup, so
    // the box must also resize from its earlier width.
    Stage_Datas::SetItemCount(2, c.count);
    Popup_BuyItemView& popup = Open(0);
    EXPECT_NEAR(popup.boxNumberRenderer->size().x, c.width, 1e-5f) << c.count;
    EXPECT_NEAR(popup.textNumber->transform().localPosition().x, -c.width / 2, 1e-5f) << c.count;
  }
}

TEST_F(BuyItemPopupTest, WithoutAVideoTheFreeButtonStaysHiddenAndTheThreePackMovesToTheMiddle) {
  Popup_BuyItemView& popup = Open(0);
  EXPECT_FALSE(popup.btnFree->activeSelf());
  EXPECT_FLOAT_EQ(popup.btnBuy2->transform().position().x, 0);
  // Calling the handler goes past the hidden button, and its own checks must stop it before the
  // count changes.
  popup.OnPressedButtonFreeItems();
  EXPECT_EQ(Stage_Datas::GetItemCount(2), 0);
}

// The free button over the ad caller, with the primary network's videos.
TEST(BuyItemPopupVideo, AWatchedVideoGivesOneFreeItemAndAClosedOneNothing) {
  // Each round builds its own ad run and sets the count back to 0, so the watched round leaves
  // nothing behind for the closed one.
  for (const bool watched : {true, false}) {
    ads_testing::AdsRun run("", R"("fillRate": 0)");
    RegisterBuyItemTemplate();
    Stage_Datas::SetStageTarget(12);
    Stage_Datas::SetItemCount(2, 0);
    // The video must be ready before the popup opens, because opening is when Refresh decides
    // whether to show the free button.
    ASSERT_TRUE(run.Pump(AdsCaller::IsGoogleRewardedVideoReady));
    Popup_BuyItem::SetPopup(2, [] {});
    Popup_BuyItemView& popup = *Popup_BuyItemView::Shared();
    ASSERT_TRUE(popup.btnFree->activeSelf()) << "offered once a video is ready";
    EXPECT_FLOAT_EQ(popup.btnBuy2->transform().position().x, 2.5f);

    popup.OnPressedButtonFreeItems();
    // The early close waits until the video is really playing. In the watched round it is left to
    // run to its end.
    if (!watched) {
      ASSERT_TRUE(run.Pump([&] { return run.screen().IsPlaying(); }));
      run.screen().CloseEarly();
    }
    // Not playing is also true before the video starts, so the watched round waits for the popup's
    // lock as proof of the reward. The closed round has already seen the video play, so its end is
    // enough.
    ASSERT_TRUE(run.Pump([&] { return !run.screen().IsPlaying() && (popup.waiting || !watched); }));
    // Gives a late answer time to arrive, so that the count of 0 after a closed video means
    // something.
    run.PumpAWhile();
    if (!watched) {
      EXPECT_EQ(Stage_Datas::GetItemCount(2), 0);
      EXPECT_FALSE(popup.waiting) << "a closed video locks nothing";
      continue;
    }
    EXPECT_EQ(Stage_Datas::GetItemCount(2), 1);
    EXPECT_EQ(popup.textNumber->text(), "1");
    EXPECT_TRUE(popup.waiting);
    EXPECT_EQ(Grey(popup.iconBtnBuyRendererFree), 1);
    // Only the ending is checked, as the number depends on how much of the wait has passed.
    EXPECT_EQ(popup.textLabelCostFree->text().back(), 's') << "counts the wait down";
    popup.OnPressedButtonFreeItems();
    run.PumpAWhile();
    EXPECT_EQ(Stage_Datas::GetItemCount(2), 1) << "a press during the wait asks for no video";
    // 240 frames, four seconds at 60 frames a second, outlast the three-second wait.
    run.Frames(4 * 60);
    EXPECT_FALSE(popup.waiting);
    EXPECT_EQ(Grey(popup.iconBtnBuyRendererFree), 0);
    // Both labels were written from the same words on opening, so the one never overwritten serves
    // as the expected text.
    EXPECT_EQ(popup.textLabelCostFree->text(), popup.textLabelCost->text()) << "the free label as it opened";
  }
}

TEST_F(BuyItemPopupTest, TheChancePopupSellsOneChanceForNinetyGemsAndThreeForOneFiftyWithoutPostingTheBalance) {
  // 260 covers one chance at 90 and three at 150 and leaves 20, too little for another.
  GameDatas::SetGems(260);
  Board_Begin::SetChanceSelectAbility(0);
  Popup_BuyMoreChanceAbility::SetPopup(0, [this] { ++exits; });
  Popup_BuyItemView* shown = Popup_BuyItemView::Shared(Popup_BuyItemView::kChanceTemplate);
  ASSERT_NE(shown, nullptr);
  Popup_BuyItemView& popup = *shown;
  int posted = 0;
  // Registered after opening, so it counts just what the purchases and the exit post.
  Observer::EventDispatcher::Instance().RegisterListener(EventID::GRUpdate,
                                                         Observer::EventCallback<>(popup, [&] { ++posted; }));
  ASSERT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.textCost->text(), "+1 <sprite=1> 90");
  EXPECT_EQ(popup.textCost2->text(), "<sprite=1> 150");
  EXPECT_EQ(popup.textLabelCost2->text(), "+3 <sprite=15>");
  EXPECT_EQ(popup.textGems->text(), "260");
  popup.OnPressedButtonBuyItems(1);
  popup.OnPressedButtonBuyItems(2);
  // The stored count starts at 0 and gains 1 and then 3. The number on the popup is kept
  // separately and is checked on its own below.
  EXPECT_EQ(Board_Begin::ChanceSelectAbility(), 4);
  EXPECT_EQ(GameDatas::Gems(), 20);
  EXPECT_EQ(popup.textGems->text(), "20");
  EXPECT_EQ(popup.textNumber->text(), "4");
  EXPECT_EQ(posted, 0) << "the chance popup posts no balance change";
  // With 20 gems against a price of 90 the press must leave the stored count alone.
  popup.OnPressedButtonBuyItems(1);
  EXPECT_EQ(Board_Begin::ChanceSelectAbility(), 4) << "20 gems are short of a chance";
  popup.OnPressedButtonExit();
  EXPECT_EQ(exits, 1);
}

}  // namespace
