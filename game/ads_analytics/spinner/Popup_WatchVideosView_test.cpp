// The supply-gift spinner in a scene of its own: spins paid with coins or a video land on a
// free slot, which swells, and start its run, a failed video frees the buttons again, the trial
// slots show their trial or the card they pay without one, and unlock for their gems.
#include "game/ads_analytics/spinner/Popup_WatchVideosView.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/ads_analytics/ads/AdsTesting_test.h"
#include "game/ads_analytics/spinner/SpinnerTemplate.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/home/notices/NoticeTemplate.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/drones_hub/DronesRequest.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/shop/Board_Shop.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

namespace {

using State = Popup_WatchVideos;

// A run with the spinner built and shown, at stage target 12.
struct SpinnerRun : ads_testing::AdsRun {
  // The fallback network never fills: the videos are the primary network's.
  explicit SpinnerRun(const std::string& primary = "") : AdsRun(primary, R"("fillRate": 0)") {
    // Load below finds the template only once it is registered.
    RegisterSpinnerTemplate();
    // The stage decides which trials are offered, and so which slots start locked.
    Stage_Datas::SetStageTarget(12);
    view = engine::Instantiate(*engine::Resources::Load(Popup_WatchVideosView::kTemplate))
               ->GetComponent<Popup_WatchVideosView>();
    // Activating runs OnEnable, so each test starts after a first Refresh with the status routine
    // running.
    view->gameObject().SetActive(true);
  }
  // Real time for the hops and the landing.
  bool SpinEnds() {
    // The limit turns a stuck spin into a failed test instead of an endless loop. At 60 frames a
    // second a spin needs about 156 frames for its waits and 20 for the flight.
    for (int frame = 0; frame < 400 && view->isSpinning; ++frame) Frames(1);
    return !view->isSpinning;
  }
  Popup_WatchVideosView* view = nullptr;
};

TEST(SupplyGiftSpinner, ACoinSpinLandsOnAFreeSlotAndStartsItsRun) {
  SpinnerRun run;
  GameDatas::SetCoins(5000);
  run.view->OnPressedButtonSpinWithCoins();
  EXPECT_TRUE(run.view->isSpinning);
  EXPECT_EQ(GameDatas::Coins(), 0) << "exactly 5000 coins spin";
  ASSERT_TRUE(run.SpinEnds());
  const int won = State::IndexCurrent();
  ASSERT_GE(won, 0);
  EXPECT_TRUE(State::IsVideoDone(won));
  EXPECT_TRUE(State::IsIndexActived(won));
  // The coins are refilled so that only the running reward can refuse the second spin, and the
  // unchanged 5000 shows that nothing was charged.
  GameDatas::SetCoins(5000);
  run.view->OnPressedButtonSpinWithCoins();
  EXPECT_FALSE(run.view->isSpinning) << "no spin while a reward runs";
  EXPECT_EQ(GameDatas::Coins(), 5000);
}

TEST(SupplyGiftSpinner, WithOneFreeSlotTheSpinLandsOnItAndItSwells) {
  SpinnerRun run;
  // Marks every slot but 4 as done, which makes the outcome certain despite the random draw.
  for (int slot = 0; slot < State::NumberSlots; ++slot) State::SetVideoDone(slot, slot != 4);
  run.view->Refresh();
  ASSERT_EQ(Popup_WatchVideosView::FreeSlots(), std::vector<int>{4});
  GameDatas::SetCoins(6000);
  run.view->OnPressedButtonSpinWithCoins();
  const engine::Transform& slot = run.view->allAnimators[4]->transform();
  float largest = 0;
  // Steps the frames itself instead of calling SpinEnds, because the swelling has to be measured
  // in each frame. The one-second wait after the trigger leaves time to settle before isSpinning
  // clears.
  for (int frame = 0; frame < 400 && run.view->isSpinning; ++frame) {
    run.Frames(1);
    largest = std::max(largest, slot.localScale().x);
  }
  ASSERT_FALSE(run.view->isSpinning);
  EXPECT_EQ(State::IndexCurrent(), 4);
  EXPECT_GT(largest, 1.1f) << "the slot pops when the spin lands";
  EXPECT_FLOAT_EQ(slot.localScale().x, 1) << "and settles again";
}

TEST(SupplyGiftSpinner, TheBonusCardsShowTheDaysLuckyMultiplier) {
  const struct {
    int lucky4, lucky5;
    const char *coins, *gems;
  } cases[] = {{1, 1, "x150%", "+20"}, {2, 1, "x300%", "+20"}, {1, 3, "x150%", "+60"}};
  // The multipliers scale a base of 150 percent and 20 gems: 2 gives 300 percent, and 3 gives 60
  // gems. The cases raise one at a time, so a card that reads the other's multiplier would show.
  for (const auto& test : cases) {
    SpinnerRun run;
    State::SetLuckyValue4(test.lucky4);
    State::SetLuckyValue5(test.lucky5);
    run.view->Refresh();
    EXPECT_EQ(run.view->textValue4->text(), test.coins);
    EXPECT_EQ(run.view->textValue5->text(), test.gems);
    EXPECT_EQ(run.view->objLucky4->activeSelf(), test.lucky4 > 1) << test.coins;
    EXPECT_EQ(run.view->objLucky5->activeSelf(), test.lucky5 > 1) << test.gems;
    EXPECT_EQ(run.view->boxLucky4->sprite().name, DataShopPack::RankFrame(test.lucky4 > 1 ? 4 : 2).name);
  }
}

TEST(SupplyGiftSpinner, AWonCoinBonusShowsItsMarkAndTheLuckyFrame) {
  SpinnerRun run;
  State::SetLuckyValue4(2);
  // Leaves only the coin bonus slot free, so the box must show the coin mark and not the gem mark.
  for (int slot = 0; slot < State::NumberSlots; ++slot) State::SetVideoDone(slot, slot != 4);
  run.view->Refresh();
  GameDatas::SetCoins(5000);
  run.view->OnPressedButtonSpinWithCoins();
  ASSERT_TRUE(run.SpinEnds());
  EXPECT_TRUE(run.view->coinBonusObject->activeSelf());
  EXPECT_FALSE(run.view->gemBonusObject->activeSelf());
  EXPECT_EQ(run.view->textValueReward4->text(), "x300%");
  EXPECT_TRUE(run.view->luckyObject->activeSelf());
  EXPECT_EQ(run.view->luckyBox->sprite().name, DataShopPack::RankFrame(4).name);
}

TEST(SupplyGiftSpinner, ATrialSlotShowsItsTrialOrTheCardItPaysWithoutOne) {
  SpinnerRun run;  // stage 12: a drone trial is offered, a ship trial not yet
  ASSERT_NE(ShipTrial::GetDroneToTry().ID, -1);
  ASSERT_EQ(ShipTrial::GetShipToTry().ID, -1);
  run.view->Refresh();
  EXPECT_TRUE(run.view->textDroneTrial->gameObject().activeSelf());
  EXPECT_EQ(run.view->droneSlot->sprite().name, run.view->allRewardIconSprites[0].name);
  EXPECT_FALSE(run.view->textShipTrial->gameObject().activeSelf());
  EXPECT_EQ(run.view->shipSlot->sprite().name, DataShopPack::CardPlayerRandom().name);
  // Only the ship slot is left. It can be won although no ship trial is offered, and then the box
  // shows the card with an empty first text.
  for (int slot = 0; slot < State::NumberSlots; ++slot) State::SetVideoDone(slot, slot != 2);
  GameDatas::SetCoins(5000);
  run.view->OnPressedButtonSpinWithCoins();
  ASSERT_TRUE(run.SpinEnds());
  EXPECT_EQ(run.view->iconReward->sprite().name, DataShopPack::CardPlayerRandom().name)
      << "the won ship slot pays cards";
  EXPECT_TRUE(run.view->textRewardInfo1->text().empty());
}

TEST(SupplyGiftSpinner, NothingLeftTodayClosesItAndTakesTheGiftShopsVideoPack) {
  SpinnerRun run;
  Shop_Gifts::CheckDailyReset();  // the day's redraw offers the gift shop's free pack
  for (int slot = 0; slot < State::NumberSlots; ++slot) State::SetVideoDone(slot, true);
  // Checked before the frames run, so that the false at the end proves the popup took the pack.
  ASSERT_TRUE(Shop_Gifts::IsPackVideoReady());
  // The status routine started before the slots were marked done. It looks again every half
  // second, then takes the pack and closes the popup.
  run.Frames(60);
  EXPECT_FALSE(run.view->gameObject().activeSelf());
  EXPECT_FALSE(Shop_Gifts::IsPackVideoReady());
}

TEST(SupplyGiftSpinner, AVideoSpinsOnlyWhenWatched) {
  const struct {
    const char* name;
    const char* primary;
    bool spins;
  } cases[] = {{"watched", "", true}, {"failed", R"("failShow": true)", false}};
  for (const auto& test : cases) {
    SpinnerRun run(test.primary);
    // The video needs time to load, so the frames are pumped until the network reports one ready.
    ASSERT_TRUE(run.Pump(AdsCaller::IsGoogleRewardedVideoReady)) << test.name;
    // isVideoReady was taken when the popup opened, so only a refresh lets the button see the
    // loaded video.
    run.view->Refresh();
    ASSERT_TRUE(run.view->isVideoReady) << test.name;
    run.view->OnPressedButtonSpinWithVideo();
    EXPECT_TRUE(run.view->isSpinning) << test.name;
    // Ends either way: a watched video leads to a won slot, a failed one releases isSpinning
    // without a win. SpinEnds then waits out the landing of a won spin.
    ASSERT_TRUE(run.Pump([&] { return State::IndexCurrent() >= 0 || !run.view->isSpinning; })) << test.name;
    ASSERT_TRUE(run.SpinEnds()) << test.name;
    EXPECT_EQ(State::IndexCurrent() >= 0, test.spins) << test.name;
    EXPECT_FALSE(run.view->isSpinning) << test.name << ": the buttons are free again";
  }
}

TEST(SupplyGiftSpinner, TheTrialSlotUnlocksForItsGems) {
  const struct {
    int gems;
    bool unlocked;
    // Exactly 100 gems unlock slot 0 and leave none; 99 are one short, and nothing is taken.
    int gemsAfter;
  } cases[] = {{100, true, 0}, {99, false, 99}};
  for (const auto& test : cases) {
    SpinnerRun run;
    ASSERT_FALSE(State::IsVideoUnlock(0)) << "a drone trial is offered";
    GameDatas::SetGems(test.gems);
    // Pressing the slot only selects it and asks. The next call does what the notice's confirm
    // would do.
    run.view->OnPressedButtonSlot(0);
    run.view->OnPressedButtonUnlock();
    EXPECT_EQ(State::IsVideoUnlock(0), test.unlocked) << test.gems;
    EXPECT_EQ(GameDatas::Gems(), test.gemsAfter) << test.gems;
  }
}

// Short of coins the not-enough-coins notice shows; only its confirm leaves the spinner for the
// coin shop, its exit button keeps the spinner open.
TEST(SupplyGiftSpinner, OnlyTheNoCoinsNoticesConfirmLeavesTheSpinner) {
  engine::Resources::RegisterTemplate(Popup_Notices::kTemplate,
                                      [](engine::GameObject& root) { NoticeTemplate::Build(root, "", ""); });
  for (const bool confirm : {false, true}) {
    SpinnerRun run;
    // One coin short of the price. The count must still be 4999 at the end, whichever button
    // closes the notice.
    GameDatas::SetCoins(4999);
    run.view->OnPressedButtonSpinWithCoins();
    Popup_Notices* notice = Popup_Notices::SharedShown();
    ASSERT_TRUE(notice) << "the not-enough-coins notice";
    if (confirm) notice->OnPressedButtonConfirm();
    else notice->OnPressedButtonExit();
    run.Frames(30);
    EXPECT_FALSE(notice->gameObject().activeSelf());
    EXPECT_EQ(run.view->gameObject().activeSelf(), !confirm) << (confirm ? "confirm" : "exit");
    EXPECT_EQ(GameDatas::Coins(), 4999);
  }
}

// The reward box's go button leaves for where the running slot's reward is used.
TEST(SupplyGiftSpinner, GoLeadsToWhereTheRunningRewardIsUsed) {
  const struct {
    int slot;
    BoardID board;
    bool droneTrial, shipTrial;
  } cases[] = {{0, BoardID::BoardDrones, true, false},  {1, BoardID::BoardMaps, false, false},
               {2, BoardID::BoardPlayers, false, true}, {3, BoardID::BoardShopBig, false, false},
               {4, BoardID::BoardMaps, false, false},   {5, BoardID::BoardMaps, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    SpinnerRun run;
    // Collects every board opened, so the comparison below also fails on a second or a missing
    // event.
    std::vector<BoardID> opened;
    const Observer::EventCallback<BoardEvent> listen(*run.view,
                                                     [&](const BoardEvent& payload) { opened.push_back(payload.id); });
    Observer::EventDispatcher::Instance().RegisterListener(EventID::OpenBoard, listen);
    // The flags and the tab start at values that the expected branch has to change. The tab may
    // become Coins only for slot 3, the one that leads to the shop.
    DronesRequest::goTrial() = false;
    Board_Players::goTrial() = false;
    Board_Shop::tab() = ShopTab::Gems;
    // The running slot is set directly, without a spin, since the go button looks only at the
    // stored number.
    State::SetIndexCurrent(c.slot);
    run.view->OnPressedButtonGo();
    EXPECT_FALSE(run.view->gameObject().activeSelf());
    EXPECT_EQ(opened, std::vector<BoardID>{c.board});
    EXPECT_EQ(DronesRequest::goTrial(), c.droneTrial);
    EXPECT_EQ(Board_Players::goTrial(), c.shipTrial);
    EXPECT_EQ(Board_Shop::tab(), c.board == BoardID::BoardShopBig ? ShopTab::Coins : ShopTab::Gems);
    // The listener refers to this pass's own list, so it must be removed before that list goes out
    // of scope.
    Observer::EventDispatcher::Instance().RemoveListener(EventID::OpenBoard, listen);
  }
}

}  // namespace
