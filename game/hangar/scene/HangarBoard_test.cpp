/*
 * Drives the ship board of the hangar through its public handlers and checks both what it shows
 * and what it saves. A test first writes records (slots, levels, ranks, cards, gems, devices),
 * then opens a board built from the registered template, presses buttons or cells, and reads
 * labels, renderers and records back. The order matters, because the opening board picks its entry
 * ship from those records and clears the values handed to it. Where the result is an animation,
 * the test steps the headless engine frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/device_boards/Device_Cell.h"
#include "game/hangar/device_boards/Popup_InfoDevices.h"
#include "game/hangar/hangar_board/Board_PlayersView.h"
#include "game/hangar/popups/Popup_DroneCraft.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/hangar/scene/HangarBoardTesting_test.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using S = Player_Saved_Datas;

class ShipBoardTest : public HangarBoardTest {
 protected:
  Board_PlayersView& OpenHangar() { return Open<Board_PlayersView>("Boards/Board_Players"); }
  // Goes from ship id to grid child through GetIndexCell, because the grid has its own order. The
  // id must belong to a ship with a cell, since the result is dereferenced directly.
  static Cell& CellOf(Board_PlayersView& board, int id) {
    return *board.parentCells->GetChild(board.GetIndexCell(id))->gameObject().GetComponent<Cell>();
  }
};

// Covers the order of precedence for the ship selected at opening: a last trial wins over the
// slot, 999 picks the ship being tried, and -1 falls back to slot 0.
TEST_F(ShipBoardTest, TheEntryShipFollowsWhatTheOpeningBoardHandedOver) {
  S::SetPlayerUnlocked(10006, 0);
  S::SetPlayerUsed(0, 10002);
  S::SetPlayerUsed(1, 10006);
  GameMode::indexTryPlayer() = 10009;
  // In the last case the slot alone would give 10006, but the trial id 10012 wins. The first and
  // fourth cases both end at 10002, the ship in slot 0.
  const struct {
    int slotDefault, idLastTrial;
    int selected;
  } cases[] = {{0, -1, 10002}, {1, -1, 10006}, {999, -1, 10009}, {-1, -1, 10002}, {1, 10012, 10012}};
  for (const auto& c : cases) {
    Board_Players::slotDefault() = c.slotDefault;
    Board_Players::IdLastTrial() = c.idLastTrial;
    // A fresh board is made for each case, since the choice is made while opening. Both
    // handed-over values are expected back at -1, so that they affect one opening only.
    engine::GameObject& root = *engine::Instantiate(*engine::Resources::Load("Boards/Board_Players"));
    Board_PlayersView& board = *root.GetComponent<Board_PlayersView>();
    board.OpenBoard();
    EXPECT_EQ(board.selectedId(), c.selected) << c.slotDefault << " " << c.idLastTrial;
    EXPECT_EQ(Board_Players::slotDefault(), -1);
    EXPECT_EQ(Board_Players::IdLastTrial(), -1);
    engine::World::Current().DestroyImmediate(&root);
  }
}

// The first tap on another ship only selects it; a tap on the ship already selected assigns it. As
// 10002 already sits in slot 1, assigning it to slot 0 must move 10001 to slot 1, or one ship
// would fill both.
TEST_F(ShipBoardTest, ASecondTapPutsAnOwnedOrLentShipIntoSlotZeroAndNeverInBoth) {
  S::SetPlayerUsed(0, 10001);
  S::SetPlayerUsed(1, 10002);
  Board_PlayersView& board = OpenHangar();
  board.OnPressedButtonCell(CellOf(board, 10002));
  board.OnPressedButtonCell(CellOf(board, 10002));
  EXPECT_EQ(S::GetPlayerUsed(0), 10002);
  EXPECT_EQ(S::GetPlayerUsed(1), 10001) << "the slots swap";
  EXPECT_EQ(CellOf(board, 10002).textStatus->text(), "In use");
  EXPECT_EQ(CellOf(board, 10001).textStatus->text(), "");

  // The first of these taps selects 10008 and the second asks for the slot, which is refused.
  board.OnPressedButtonCell(CellOf(board, 10008));
  board.OnPressedButtonCell(CellOf(board, 10008));
  EXPECT_EQ(S::GetPlayerUsed(0), 10002) << "neither owned nor lent: nothing";
  // One tap is enough from here, because 10008 is still selected from the refused attempt.
  ShipTrial::SetTimeTrial({10008, 3, 10}, 3600);
  board.OnPressedButtonCell(CellOf(board, 10008));
  EXPECT_EQ(S::GetPlayerUsed(0), 10008) << "a ship on a running trial can fly";
}

// Begins one level below the cap so that a single purchase crosses it. At the cap the coin button
// and the rank-up button change places, and calling the coin handler directly must still spend
// nothing.
TEST_F(ShipBoardTest, LevelUpsStopAtTheCapWhereTheRankUpTakesOver) {
  S::SetPlayerLevel(10001, 29);
  GameDatas::SetCoins(10000000);
  Board_PlayersView& board = OpenHangar();
  EXPECT_TRUE(board.btnUpgradeByCoins->activeSelf());
  EXPECT_FALSE(board.btnCraft->activeSelf());
  board.OnPressedButtonUpByCoins();
  EXPECT_EQ(board.textPlayerLv->text(), "Lv. 30/30");
  EXPECT_FALSE(board.btnUpgradeByCoins->activeSelf());
  EXPECT_TRUE(board.btnCraft->activeSelf());
  // Taken after the one valid purchase, so the comparison isolates the press made at the cap.
  const int coins = GameDatas::Coins();
  board.OnPressedButtonUpByCoins();
  EXPECT_EQ(GameDatas::Coins(), coins) << "nothing spent at the cap";

  // The rank-up uses 80 of the 100 cards and 850 of the 1000 gems, leaving 20 and 150. The level
  // stays at 30 while the cap moves from 30 to 60.
  S::SetPlayerCards(10001, 100);
  GameDatas::SetGems(1000);
  board.OnPressedButtonCraft();
  EXPECT_EQ(S::GetPlayerRank(10001), 3);
  EXPECT_EQ(S::GetPlayerCards(10001), 20);
  EXPECT_EQ(GameDatas::Gems(), 150);
  EXPECT_EQ(board.textPlayerLv->text(), "Lv. 30/60");
  // Frame sprites are indexed one above the rank: rank 3 uses entry 4.
  EXPECT_EQ(CellOf(board, 10001).cellRenderer->sprite(), board.listCellSprites[4]) << "the S frame";
}

TEST_F(ShipBoardTest, AttackFigureAndRankAbilities) {
  S::SetPlayerLevel(10001, 10);
  EXPECT_EQ(Board_PlayersView::GetPlayerPower(10001), "<color=white>ATK: 12,435");
  Board_PlayersView& board = OpenHangar();
  ASSERT_EQ(board.selectedId(), 10001);
  // Reads the alpha of the ability captions, where 1 marks an open ability and 0.4 a closed one.
  // It is a lambda over the live board, so each call would see the current colours.
  const auto alphas = [&board] {
    std::vector<float> out;
    for (const auto& label : board.allTextBtnRankLabels) out.push_back(label->color().a);
    return out;
  };
  EXPECT_EQ(alphas(), (std::vector<float>{1, 0.4f, 0.4f, 0.4f, 0.4f})) << "rank A opens the first ability";
  // Ability indexes start at rank A, so 0 is A, 1 is S and 2 is SS. Pressing a closed ability must
  // not bring up the skin button, while the open one does.
  board.OnPressedButtonAbility(2);
  EXPECT_FALSE(board.btnUseSkin->activeSelf()) << "the SS ability is not open at A";
  board.OnPressedButtonAbility(0);
  EXPECT_TRUE(board.btnUseSkin->activeSelf());
  board.OnPressedButtonUseSkin();
  EXPECT_EQ(S::GetPlayerDefaultSkin(10001), 1);
  EXPECT_EQ(board.textUseSkin->text(), Text("txt_skin_in_use"));
}

// The flash has to play for a ship that is not owned as well as for an owned one, so one of each
// is selected.
TEST_F(ShipBoardTest, TheAvatarFlashesOnEverySelectionOwnedShipOrNot) {
  Board_PlayersView& board = OpenHangar();
  // 10005 comes first because the board opens on 10001; tapping 10001 straight away would count as
  // a second tap rather than a new selection.
  for (const int id : {10005, 10001}) {
    // Waits out the flash of the opening or of the previous pass, which would otherwise be
    // measured as the new one.
    run.Frames(120);
    ASSERT_FLOAT_EQ(board.lightInfo->color().a, 0) << id << ": the flash of the last selection is over";
    board.OnPressedButtonCell(CellOf(board, id));
    ASSERT_EQ(board.selectedId(), id);
    // The alpha rises and falls over several frames, so the peak is collected over 30 of them
    // instead of reading a single frame.
    float brightest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      run.Frames(1);
      brightest = std::max(brightest, board.lightInfo->color().a);
    }
    EXPECT_FLOAT_EQ(brightest, 1) << id << (S::IsPlayerUnlocked(id) ? " owned" : " not owned");
  }
}

// With no next rank there is nothing to compare, so the second display is hidden and the first
// moves to x 0.
TEST_F(ShipBoardTest, TheCraftPopupAtTheTopRankShowsOneCentredDisplay) {
  S::SetPlayerRank(10001, 6);
  Board_PlayersView& board = OpenHangar();
  board.SetPopupCraft();
  Popup_DroneCraft& popup = *board.popupCraftScript;
  EXPECT_EQ(popup.slots[0]->transform().localPosition().x, 0);
  EXPECT_FALSE(popup.slots[1]->activeSelf());
  EXPECT_EQ(popup.textLabelCraft->text(), Text("txt_maxevolution"));
  EXPECT_EQ(popup.textMaxLvl->text(), "");
}

// The craft popup of a rank-A ship: the card bar and its text, the price, and a craft button
// that is normal only with the cards and the gems; a ship not owned offers rank C.
TEST_F(ShipBoardTest, TheCraftPopupWeighsTheCardsAndGemsOfTheNextRank) {
  // The bar is the expected fill width, and grey is the expected effect amount of the craft
  // button: 0 for normal, 1 for greyed.
  struct Case {
    bool owned;
    int cards, gems;
    float bar, grey;
    const char* progress;
  };
  // The full bar is 3.1 wide. With 79 of 80 cards it is 3.1 * 79 / 80 = 3.06125, and with 120
  // cards it stays at 3.1 instead of overrunning. The second and third cases each miss just one
  // requirement, by one card or one gem, and both must grey the button.
  const Case cases[] = {
      {true, 80, 1500, 3.1f, 0, "80/<color=#00FF4E>80</color>"},
      {true, 79, 5000, 3.1f * 79 / 80, 1, "79/<color=#00FF4E>80</color>"},
      {true, 80, 1499, 3.1f, 1, "80/<color=#00FF4E>80</color>"},
      {true, 120, 1500, 3.1f, 0, "120/<color=#00FF4E>80</color>"},
  };
  Board_PlayersView& board = OpenHangar();
  board.SetPopupCraft();
  Popup_DroneCraft& popup = *board.popupCraftScript;
  // The same popup is refilled for each case, so a value left over from the previous case would
  // show up as a failure. Rank, cards and gems are written before SetPopup.
  for (const Case& c : cases) {
    S::SetPlayerUnlocked(10003, 4);
    S::SetPlayerRank(10003, 2);
    S::SetPlayerCards(10003, c.cards);
    GameDatas::SetGems(c.gems);
    popup.SetPopup(10003, {}, {});
    EXPECT_NEAR(popup.progressRenderer->size().x, c.bar, 1e-4) << c.cards;
    EXPECT_EQ(popup.textProgress->text(), c.progress);
    EXPECT_EQ(popup.btnCraftRenderer->material().GetFloat("_EffectAmount"), c.grey)
        << c.cards << " cards, " << c.gems << " gems";
    EXPECT_NE(popup.textLabelCraft->text().find("<sprite=1>1,500"), std::string::npos) << popup.textLabelCraft->text();
    EXPECT_NE(popup.textUpgradeHeader->text().find(">A</color>-><color=#"), std::string::npos)
        << popup.textUpgradeHeader->text();
    EXPECT_NE(popup.textMaxLvl->text().find("<size=8>30</size>"), std::string::npos)
        << "rank S raises the cap from 30 to 60";
  }
  // 10004 was never unlocked in this test, so the popup switches to its unlock wording and the
  // button stays grey although gems remain from the last case.
  popup.SetPopup(10004, {}, {});
  EXPECT_EQ(popup.textHeader->text(), Text("txt_playercraft"));
  EXPECT_NE(popup.textUpgradeHeader->text().find(">C</color>"), std::string::npos) << popup.textUpgradeHeader->text();
  EXPECT_EQ(popup.btnCraftRenderer->material().GetFloat("_EffectAmount"), 1.f) << "no cards for a ship not owned";
}

// The price is 4500 gems: 5000 before and 500 after. The purchase must unlock the ship, hide its
// buy button, record the skin and open the announcement.
TEST_F(ShipBoardTest, AGemUnlockAnnouncesTheShipAndRecordsTheSkinOfItsRank) {
  GameDatas::SetGems(5000);
  Board_PlayersView& board = OpenHangar();
  board.OnPressedButtonCell(CellOf(board, 10004));
  EXPECT_TRUE(board.btnBuyNow->activeSelf());
  board.OnPressedButtonBuyNow();
  EXPECT_TRUE(S::IsPlayerUnlocked(10004));
  EXPECT_EQ(GameDatas::Gems(), 500);
  EXPECT_FALSE(board.btnBuyNow->activeSelf());
  // The search includes inactive objects, so a popup that exists but was not shown fails at the
  // activeSelf check instead of being reported as absent.
  auto* popup = board.gameObject().GetComponentInChildren<Popup_NewPlayer>(true);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(S::GetPlayerDefaultSkin(10004), 1) << "rank A, its start rank: skin 1";
  // One child means one ship model was placed in the popup.
  EXPECT_EQ(popup->parentObjects->childCount(), 1);
}

// The beginner pack's ship: its button (greyed while the pack is off) stands in for the gem
// button in the first stages or while the pack is on; once the pack was taken or closed, or
// past the first stages without it, the gem button is back.
TEST_F(ShipBoardTest, TheStarterShipOffersItsBeginnerPackInsteadOfGems) {
  struct Case {
    int stageTarget;
    bool packOn, packGone;
    bool beginner, greyed, gems;
  };
  // Stage 3 counts as one of the first stages and stage 12 does not. With the pack on, the
  // beginner button shows at both stages; with it off, stage 3 shows it greyed and stage 12
  // returns to gems. In the last case the pack is gone, so gems return even at stage 3.
  const Case cases[] = {
      {3, true, false, true, false, false},  {3, false, false, true, true, false},
      {12, true, false, true, false, false}, {12, false, false, false, false, true},
      {3, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    Stage_Datas::SetStageTarget(c.stageTarget);
    Shop_Gifts::SetIsBeginnerReset(c.packGone);
    // Both branches are needed because the stored pack state carries over between cases. The off
    // state is written straight into the preference, and the assertion below confirms that
    // GetSpecPackIndex reads it as -1.
    if (c.packOn) Shop_Gifts::ActiveSpecPack(2);
    else PlayerPreferences::SetInt("SPEC_ACTIVE2", -1);
    ASSERT_EQ(Shop_Gifts::GetSpecPackIndex(2) != -1, c.packOn);
    Board_PlayersView& board = OpenHangar();
    board.OnPressedButtonCell(CellOf(board, 10003));
    const auto label = std::to_string(c.stageTarget) + (c.packOn ? " on" : " off") + (c.packGone ? " gone" : "");
    EXPECT_EQ(board.btnBeginner->activeSelf(), c.beginner) << label;
    EXPECT_EQ(board.btnBuyNow->activeSelf(), c.gems) << label;
    if (c.beginner) {
      EXPECT_EQ(board.btnBeginner->GetComponent<engine::SpriteRenderer>()->material().GetFloat("_EffectAmount"),
                c.greyed ? 1.f : 0.f)
          << label;
    }
    // Hides this board before the next case opens another one in the same world.
    board.gameObject().SetActive(false);
  }
}

// The inventory holds three devices but only two get fitted, so a summary that counted the whole
// inventory would give different totals. Pressing the info button with empty slots must leave the
// popup closed.
TEST_F(ShipBoardTest, TheDeviceSummaryAddsUpTheFittedDevicesStatByStat) {
  SetInventory("2011:0:0:0#2013:4:2:1#3011:0:0:2#");
  Board_PlayersView& board = OpenHangar();
  board.OnPressedButtonDeviceInfo();
  EXPECT_FALSE(board.popupInfoDevices->gameObject().activeSelf()) << "no fitted device, no summary";
  // Slot value 9 names no device in the inventory and must be ignored in the same way as -1.
  Player_Device_Saved_Datas::SetPlayerDevices(10001, {1, -1, 9, 0});
  board.OnPressedButtonDeviceInfo();
  ASSERT_TRUE(board.popupInfoDevices->gameObject().activeSelf());
  // Each device adds its base plus one step per level, with the saved level counted from zero. The
  // device at saved level 0 gives 8 + 0.6 = 8.6 and the one at saved level 4 gives 23 + 0.6 * 5 =
  // 26, so entry 1 is 34.6. Entry 6 comes from the second device alone: 3 + 0.1 * 5 = 3.5.
  const std::array<float, 10> totals = Popup_InfoDevices::Totals(10001);
  EXPECT_FLOAT_EQ(totals[1], (8 + 0.6f) + (23 + 0.6f * 5));
  EXPECT_FLOAT_EQ(totals[6], 3 + 0.1f * 5) << "the rank-C device has no second stat";
  // Counts active children only, because rows may exist while hidden. Two rows match the two stats
  // that have a value.
  int rows = 0;
  for (int i = 0; i < board.popupInfoDevices->parentStats->childCount(); ++i)
    rows += board.popupInfoDevices->parentStats->GetChild(i)->gameObject().activeSelf();
  EXPECT_EQ(rows, 2);
}

// The player must not see a slot's content switch. The covers fade in to full opacity, the slots
// change behind them, and the covers fade out again.
TEST_F(ShipBoardTest, TheDeviceSlotsChangeOnlyWhileTheirCoversAreOpaque) {
  SetInventory("2011:3:0:0#");
  Board_PlayersView& board = OpenHangar();
  // Lets the covers of the opening finish, so that the loop below observes only the fade started
  // by SetPlayerDeviceSlots.
  run.Frames(40);
  Player_Device_Saved_Datas::SetPlayerDevices(10001, {0, -1, -1, -1});
  board.SetPlayerDeviceSlots();
  Device_Cell& slot = *board.listCellDevices[0];
  float highest = 0;
  bool changedInView = false;
  for (int frame = 0; frame < 40; ++frame) {
    run.Frames(1);
    const float alpha = board.allSlotLightCoverRenderers[0]->color().a;
    // The peak is updated before the text is examined, so a change in the very frame in which the
    // cover reaches 1 is allowed. Saved level 3 is displayed as IV.
    highest = std::max(highest, alpha);
    if (slot.textLv->text() == "IV" && highest < 1) changedInView = true;
  }
  EXPECT_FALSE(changedInView);
  EXPECT_EQ(slot.textLv->text(), "IV");
  EXPECT_FLOAT_EQ(highest, 1);
  EXPECT_FLOAT_EQ(board.allSlotLightCoverRenderers[0]->color().a, 0) << "the covers clear again";
}

// Back is handled in layers: an open popup uses up the press, and only the next press leaves the
// board. Leaving also resets backBoard to the home board, so the quest board is returned to once.
TEST_F(ShipBoardTest, TheBackKeyClosesTheCraftPopupFirstThenLeavesForTheBoardThatOpenedTheHangarOnce) {
  Board_PlayersView& board = OpenHangar();
  board.SetPopupCraft();
  Board_Players::backBoard() = BoardID::BoardQuest;
  board.Escape();
  EXPECT_FALSE(board.popupCraftScript->gameObject().activeSelf());
  EXPECT_EQ(Board_Players::backBoard(), BoardID::BoardQuest) << "the first press only closed the popup";
  board.Escape();
  EXPECT_EQ(Board_Players::backBoard(), BoardID::BoardHome) << "the next Back goes home";
}

// The unfolded abilities use up a Back press in the same way as a popup does, leaving backBoard
// unchanged.
TEST_F(ShipBoardTest, TheBackKeyFoldsTheRankAbilitiesAwayBeforeLeaving) {
  Board_PlayersView& board = OpenHangar();
  board.OnPressedButtonTip();
  Board_Players::backBoard() = BoardID::BoardQuest;
  board.Escape();
  EXPECT_FALSE(board.tipCover->activeSelf());
  EXPECT_EQ(Board_Players::backBoard(), BoardID::BoardQuest) << "the first press only folded the abilities away";
}

TEST_F(ShipBoardTest, ThePooledPointerShowsAtTheSlotButtonWhileTheShipIsInNeitherSlot) {
  // The pointer is pooled, so a PoolingManager is created before the board opens. The fixture has
  // already registered the pooled marks.
  engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
  S::SetPlayerUnlocked(10004, 0);
  Board_PlayersView& board = OpenHangar();
  EXPECT_TRUE(board.fcSelect == nullptr) << "the ship of slot 0 needs no pointer";
  board.OnPressedButtonCell(CellOf(board, 10004));
  ASSERT_FALSE(board.fcSelect == nullptr);
  EXPECT_TRUE(board.fcSelect->activeSelf());
  EXPECT_EQ(board.fcSelect->transform().parent(), &board.btnSwitch->transform());
  // Drawn just in front of the button, not at the marks' own order over the boards opened above.
  int buttonFront = 0;
  // The pointer is itself a child of the button, so its renderers are left out of the maximum;
  // counting them would compare the pointer with itself.
  for (const engine::Renderer* part : board.btnSwitch->GetComponentsInChildren<engine::Renderer>(true))
    if (!part->transform().IsChildOf(board.fcSelect->transform()))
      buttonFront = std::max(buttonFront, part->sortingOrder());
  for (const engine::Renderer* part : board.fcSelect->GetComponentsInChildren<engine::Renderer>(true))
    EXPECT_EQ(part->sortingOrder(), buttonFront + 1);
  // The ship is already selected, so this tap assigns it to slot 0.
  board.OnPressedButtonCell(CellOf(board, 10004));
  EXPECT_EQ(S::GetPlayerUsed(0), 10004);
  // Selecting another ship and coming back forces the board to decide about the pointer again. The
  // object still exists at that point and is only inactive.
  board.OnPressedButtonCell(CellOf(board, 10002));
  board.OnPressedButtonCell(CellOf(board, 10004));
  EXPECT_FALSE(board.fcSelect->activeSelf()) << "in a slot now";
}

}  // namespace
