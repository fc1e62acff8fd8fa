// The gift tab from its template on a tab object of its own: where the sections sit for what
// shows, what each grant pays and when its VIP points come, the beginner product's popup, and
// the free pack's wait, which showing the tab does not restart, and the free card's box of the
// supply gift's running reward, readable inside the card.
#include "game/packs/gift_tab/Shop_GiftsView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MaskRegions.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/scene/GiftShopTemplates.h"
#include "game/packs/scene/GiftTabTemplate.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using V = Shop_GiftsView;

// Each test, or each case of a table, builds its own TabRun, so every check starts from a freshly
// built tab.
struct TabRun {
  // A permanent member's tab opens no offer by itself.
  explicit TabRun(bool permanentMember = true) {
    run.SetLocal(7, 2026, 4, 1, 9);
    RegisterGiftShopTemplates();
    // Membership also makes VideoPackWait return 0, so a test that needs the free pack to wait
    // must pass false.
    if (permanentMember) GameDatas::SetProExpiryDateTime(-1);
    engine::GameObject& object = engine::GameObject::Create("Shop_Gifts");
    // The object stays inactive while BuildGiftTab fills it, so the tab is enabled only once its
    // scene references are in place.
    object.SetActive(false);
    BuildGiftTab(object);
    tab = object.GetComponent<Shop_GiftsView>();
    object.SetActive(true);
  }
  foundation::testing::ManualClockRun run;
  Shop_GiftsView* tab = nullptr;
};

// Showing the tab scrolls to the free daily card, at the list's foot: the card then lies whole
// inside the list area, its top not cut off above it nor its foot below.
TEST(GiftTab, ShowingTheTabBringsTheFreeDailyCardWholeIntoTheListArea) {
  TabRun run;
  // The free daily pack comes first in the choice of what to draw attention to. Were it already
  // taken, the tab would turn to another offer and the position checks below would mean nothing.
  ASSERT_NE(Shop_Gifts::GetDailyPackIndex(0), -1) << "the free daily pack is on offer";
  const engine::BoxCollider2D& bound = *run.tab->scroll.boxBound;
  // The collider's centre is its transform plus its offset, so half its height above that is the
  // top edge. The foot is then the top less the full height.
  const float boundTop = bound.transform().position().y + bound.offset().y + bound.size().y / 2;
  const engine::GameObject& card = run.tab->allDailyPacks[0]->gameObject();
  const float half = card.GetComponent<engine::SpriteRenderer>()->size().y / 2, y = card.transform().position().y;
  EXPECT_LE(y + half, boundTop + 0.01f);
  EXPECT_GE(y - half, boundTop - bound.size().y - 0.01f);
}

// With everything shown the list is 6.65 + 4.35 + 14.4 + 20.4 = 45.8 tall. A hidden section gives
// up its header as well as its cells: with no special and no weekly packs, the weekly section
// rises 14.4 + 1.45 = 15.85, the daily one a further 10.2 + 1.45 to 27.5, and 18.3 of height is
// left. A section with at least one cell keeps its header, so one special pack of three raises the
// weekly section by just 2 * 4.8 = 9.6.
TEST(GiftTab, SectionsMoveUpForWhatIsHiddenAboveThem) {
  const struct {
    int special, weekly, daily;
    float weeklyRaise, dailyRaise, height;
  } cases[] = {
      {3, 3, 3, 0, 0, V::kListTop + 3 * V::kSectionHeader + 3 * V::kSpecPitch + 6 * V::kRowPitch},
      {0, 0, 3, 3 * V::kSpecPitch + V::kSectionHeader,
       3 * V::kSpecPitch + V::kSectionHeader + 3 * V::kRowPitch + V::kSectionHeader,
       V::kListTop + V::kSectionHeader + 3 * V::kRowPitch},
      {1, 2, 0, 2 * V::kSpecPitch, 2 * V::kSpecPitch + V::kRowPitch,
       V::kListTop + 2 * V::kSectionHeader + V::kSpecPitch + 2 * V::kRowPitch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.special) + std::to_string(c.weekly) + std::to_string(c.daily));
    const V::Layout layout = V::LayoutFor(c.special, c.weekly, c.daily);
    EXPECT_FLOAT_EQ(layout.weeklyRaise, c.weeklyRaise);
    EXPECT_FLOAT_EQ(layout.dailyRaise, c.dailyRaise);
    EXPECT_FLOAT_EQ(layout.contentHeight, c.height);
  }
}

TEST(GiftTab, AGrantPaysAtOnceAndItsVipPointsWhenTheListCloses) {
  const struct {
    int idPack, product;
    int gems, vipPoints;
  } cases[] = {
      {100, 11, 3000, 15},  // special pack 0
      {0, 22, 300, 0},      // the premium card: the daily bundle, no product points
      {302, 20, 0, 15},     // daily pack 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    TabRun run;
    Shop_Gifts::ActiveSpecPack(0);
    const int gems = GameDatas::Gems(), points = GameDatas::VipPoints();
    // The failed purchase goes first on the same tab, which also shows that it does not stand in
    // the way of the real grant after it.
    run.tab->OnPurchased(c.idPack, c.product, false);
    EXPECT_FALSE(run.tab->coverRewards->activeSelf()) << "no success: nothing granted";
    run.tab->OnPurchased(c.idPack, c.product, true);
    // A lower bound only: for the case with 0 gems it says no more than that the balance did not
    // drop.
    EXPECT_GE(GameDatas::Gems(), gems + c.gems);
    ASSERT_TRUE(run.tab->coverRewards->activeSelf());
    // The points are still unpaid while the cover is up. For product 11 the 15 points arrive with
    // the exit press below, and the premium card's case expects none even then.
    EXPECT_EQ(GameDatas::VipPoints(), points);
    run.tab->OnPressedButtonExitRewardCover();
    EXPECT_EQ(GameDatas::VipPoints(), points + c.vipPoints);
    EXPECT_FALSE(run.tab->coverRewards->activeSelf());
  }
}

TEST(GiftTab, AWeeklyBundleWithItsFirstSlotSetGivesDroneCardsForTheDevice) {
  TabRun run;
  Drone_Saved_Datas::SetDroneUnlocked(20001, 0);
  Drone_Saved_Datas::SetDroneUnlocked(20002, 0);
  Shop_Gifts::SetIsWeeklyReset(false);
  // Written after the tab is up, because DrawSlotFlags stores a random value under this same key
  // whenever it runs for product 17. A nonzero first flag is what makes ChangeRewards turn a
  // device into drone cards.
  PlayerPreferences::SetInt("SlotRandom1_17", 1);
  // Summed over both drones, so the check holds whichever of the two receives the cards. The 60
  // expected below is the droneCards amount SwapAmountsOf gives for packs 202 and 203.
  const int cards = Drone_Saved_Datas::GetDroneCards(20001) + Drone_Saved_Datas::GetDroneCards(20002);
  run.tab->OnPurchased(Shop_Gifts::WeeklyPackId(3), Shop_Gifts::WeeklyProduct(3), true);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneCards(20001) + Drone_Saved_Datas::GetDroneCards(20002), cards + 60);
}

TEST(GiftTab, TheBeginnerProductOpensItsPopupAndGrantsNothing) {
  TabRun run;
  Shop_Gifts::ActiveSpecPack(2);
  const int gems = GameDatas::Gems();
  // Product 13 is startIdProduct + 2, the third special pack. Even a successful purchase must
  // leave the gems and the cover alone here, since the granting is left to the popup.
  run.tab->OnPurchased(Shop_Gifts::SpecPackId(2), 13, true);
  EXPECT_EQ(GameDatas::Gems(), gems);
  EXPECT_FALSE(run.tab->coverRewards->activeSelf());
  auto* popup = run.tab->transform().Find("Pack_Spec (2)");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(2), 2) << "still on until the popup sells it";
}

TEST(GiftTab, ShowingTheTabKeepsTheFreePacksWaitRunningFromWhenItWasTaken) {
  TabRun run(false);
  Stage_Datas::SetStageTarget(20);
  // Stores the wait and stamps the current time, so the stage has to be set first: stage 20 is
  // above 14 but not above 24, which gives 28800 seconds.
  Shop_Gifts::ResetDailyPack(0);
  ASSERT_EQ(Shop_Gifts::VideoPackWait(), 28800);
  // Stops 60 seconds short of the wait, at 28740. The tab is then hidden and shown, and 120 more
  // seconds bring the total to at least 28860. Had showing the tab stamped the time anew, only the
  // part after it would count and the pack would still be closed.
  run.run.clock->Advance(std::chrono::seconds(Shop_Gifts::VideoPackWait() - 60));
  run.tab->gameObject().SetActive(false);
  run.tab->gameObject().SetActive(true);
  run.run.run.Frames(40);
  run.run.clock->Advance(std::chrono::seconds(120));
  Shop_Gifts::GetDailyPackIndex(0);  // the first read after the wait reopens the pack
  EXPECT_NE(Shop_Gifts::GetDailyPackIndex(0), -1) << "the wait ran out on time";
}

// The drawn rectangle of a label's text, in the card's frame (both unscaled here but for the row).
engine::Rect TextRect(const engine::TextLabel& label, const engine::Transform& card) {
  // The label's position is taken as the centre of its text, so the rectangle starts half a size
  // to the left and below. Layout sizes are in the label's own units: a width of 2 at scale 0.5
  // covers 1 unit of the card.
  const engine::Vector3 at = label.transform().position() - card.position();
  const engine::Vector3 scale = label.transform().lossyScale();
  const float width = label.layout().width * scale.x, height = label.layout().height * scale.y;
  return {at.x - width / 2, at.y - height / 2, width, height};
}

TEST(GiftTab, TheFreeCardShowsTheRunningSupplyGiftReadablyInPlaceOfItsRewards) {
  using Gift = Popup_WatchVideos;
  // The lucky mark needs both slot 4 or 5 and a lucky value above 1: slot 5 with 1 and slot 1 with
  // 2 both go without. The coin mark belongs to slot 4 and the gem mark to slot 5, whatever the
  // lucky value.
  const struct {
    int slot, lucky;
    bool luckyShown, coinMark, gemMark, secondInfo;
  } cases[] = {
      {4, 2, true, true, false, false},  {5, 1, false, false, true, false},  {5, 3, true, false, true, false},
      {1, 2, false, false, false, true}, {3, 1, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " lucky " + std::to_string(c.lucky));
    TabRun run;
    Stage_Datas::SetStageTarget(20);
    // Both slots get the same lucky value because both bonus texts are checked in each case, even
    // where their marks are hidden. A value of 2 reads "x300%" and "+40".
    Gift::SetLuckyValue4(c.lucky);
    Gift::SetLuckyValue5(c.lucky);
    Gift::SetVideoDone(c.slot, true);
    Gift::SetIndexCurrent(c.slot);
    MyLibrary::UpdateSystemTimeSaved(Gift::kTimeKey);
    ASSERT_NE(Shop_Gifts::GetDailyPackIndex(0), -1);
    // The tab was already showing before the reward was set up, so it has to read the state again.
    run.tab->Refresh();
    run.run.run.Frames(2);
    const SupplyGiftRewardBox& box = run.tab->boxReward;
    ASSERT_TRUE(run.tab->parentBoxReward->activeSelf());
    EXPECT_FALSE(run.tab->parentBoxVideo->activeSelf());
    const Pack_Button& free = *run.tab->allDailyPacks[0];
    EXPECT_FALSE(free.parentRewards->gameObject().activeSelf()) << "the box takes the reward row's place";
    EXPECT_EQ(box.icon->sprite().name, SupplyGiftRewardBox::SlotIcon(c.slot).name);
    EXPECT_EQ(box.luckyObject->activeSelf(), c.luckyShown);
    EXPECT_EQ(box.luckyBox->sprite().name, DataShopPack::RankFrame(c.luckyShown ? 4 : 2).name);
    EXPECT_EQ(box.coinBonusObject->activeSelf(), c.coinMark);
    EXPECT_EQ(box.gemBonusObject->activeSelf(), c.gemMark);
    EXPECT_EQ(box.coinBonusValue->text(), "x" + std::to_string(150 * c.lucky) + "%");
    EXPECT_EQ(box.gemBonusValue->text(), "+" + std::to_string(20 * c.lucky));
    EXPECT_EQ(box.info1->text(), language::LanguageManager::GetText("txt_reward_info1" + std::to_string(c.slot)));
    EXPECT_EQ(box.info2->text(),
              c.secondInfo ? language::LanguageManager::GetText("txt_reward_info2" + std::to_string(c.slot)) : "");
    EXPECT_EQ(run.tab->textBoxReward->text(), Gift::GetRewardString(c.slot));

    // Every text the card shows: readable, inside the card's 9.4 x 3.2 panel, over no other.
    const engine::Transform& card = free.transform();
    std::vector<const engine::TextLabel*> shown;
    for (const engine::TextLabel* label : free.gameObject().GetComponentsInChildren<engine::TextLabel>())
      if (!label->text().empty()) shown.push_back(label);
    // Centred on the card, to match TextRect, which measures from the card's position.
    const engine::Rect panel{-4.7f, -1.6f, 9.4f, 3.2f};
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const engine::TextLabel& label = *shown[i];
      const engine::Rect rect = TextRect(label, card);
      SCOPED_TRACE(label.gameObject().name() + " \"" + label.text() + "\"");
      // The size as drawn counts, not the font size alone: 6 at scale 0.5 just passes.
      EXPECT_GE(label.fontSize() * label.transform().lossyScale().y, 3 - 0.01f);
      EXPECT_TRUE(rect.xMin() >= panel.xMin() && rect.xMax() <= panel.xMax() && rect.yMin() >= panel.yMin() &&
                  rect.yMax() <= panel.yMax())
          << rect.xMin() << "," << rect.yMin() << " .. " << rect.xMax() << "," << rect.yMax();
      // Starting at i + 1 compares each pair once and never a label with itself.
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const engine::Rect shared = engine::Intersect(rect, TextRect(*shown[j], card));
        // Labels may touch. It takes more than 0.01 of shared width and of shared height together
        // to count as an overlap.
        EXPECT_FALSE(shared.width > 0.01f && shared.height > 0.01f) << "over " << shown[j]->gameObject().name();
      }
    }
  }
}

}  // namespace
