// The drone hangar, headless, from an input script on a fresh data folder: the home board's
// first drone-slot button opens it on drone 20001 (slot 0 is empty), two level-ups for coins
// cost nothing, and a second tap on the selected drone puts it into slot 0 ("Left"); the craft
// popup evolves drone 20001 for its cards and gems, and a gem unlock announces drone 20003.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/GameDatas.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/ui/boards/BoardManager.h"
#include "game/upgrades/drones/DroneActions.h"
#include "game/upgrades/drones_board/Board_Drones.h"
#include "game/upgrades/scene/DroneLayout.h"
#include "tests/e2e/upgrades/UpgradesRun_test.h"

namespace upgrades_e2e {
namespace {

using e2e::At;
namespace L = DroneLayout;

// Plays the drone hangar through scripted taps, each a frame number and a point. Every test gives
// Start its whole script, sets the saved data it depends on, calls Launch, and then alternates
// RunTo with checks on the saved data and on the board found in the world. The frame numbers are
// chained, so a check reads what the taps before it left, and a changed gap moves all that
// follows.
constexpr At kHomeDroneSlot0{1.3f, -5};
constexpr At kUpByCoins{L::kUpByCoins.x, L::kUpByCoins.y};
constexpr At kCell0{L::CellAt(0).x, L::CellAt(0).y};
// The later taps come 40, 52 and 72 frames after the hangar's button is tapped. The checks between
// them run 4 frames before the next tap, which leaves the second level-up 16 frames to settle.
constexpr int kOpen = kHomeReady, kFirstLevel = kOpen + 40, kSecondLevel = kFirstLevel + 12, kEquip = kSecondLevel + 20;

class DroneHangar : public UpgradesRun {};

TEST_F(DroneHangar, TwoFreeLevelUpsAndASecondTapPutTheFirstDroneIntoSlotZero) {
  Start({{kOpen, kHomeDroneSlot0}, {kFirstLevel, kUpByCoins}, {kSecondLevel, kUpByCoins}, {kEquip, kCell0}});
  // With no coins to spend, the two levels gained below can only have been free.
  GameDatas::SetCoins(0);
  Drone_Saved_Datas::SetDroneUsed(0, 0);
  Drone_Saved_Datas::SetDroneUsed(1, 0);
  Launch();

  RunTo(kFirstLevel - 4);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardDrones) << "the home board's drone-slot button";
  const Board_Drones* board = engine->world().FindObjectOfType<Board_Drones>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->textUpgradeCostCoins->text(), "+1 lvl Free") << "a free level says so, not \"0\"";
  // The cells are indexed by position and not by drone id, so the id goes through GetIndexCell
  // first.
  const Cell& offered = *board->cells[static_cast<std::size_t>(board->GetIndexCell(20002))];
  ASSERT_TRUE(offered.parentStatusUnlock->activeInHierarchy());
  EXPECT_EQ(offered.parentStatusUnlock->transform().Find("Unlock")->gameObject().GetComponent<engine::TextLabel>()->text(),
            "Unlock")
      << "the star price says what it buys";
  Screenshot("drones");

  RunTo(kEquip - 4);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneLevel(20001), 2) << "two free level-ups";
  // A priced label carries the sprite tag that the free one lacks, so finding it shows the free
  // levels are used up.
  EXPECT_NE(board->textUpgradeCostCoins->text().find("<sprite=0>"), std::string::npos) << "the third level is priced";
  EXPECT_EQ(e2e::ReadsWithLabel(*board->cells[0]->textLv), "Lv 2");
  EXPECT_EQ(GameDatas::Coins(), 0);
  // Still empty here, so it is the tap at kEquip that fills the slot.
  EXPECT_EQ(Drone_Saved_Datas::GetDroneUsed(0), 0);

  RunTo(kEquip + 10);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneUsed(0), 20001);
  EXPECT_EQ(DroneActions::GetStatus(20001), "Left");
  Screenshot("drones_equipped");
}

TEST_F(DroneHangar, TheCraftPopupEvolvesTheFirstDroneAndAGemUnlockAnnouncesANewOne) {
  constexpr At kCraft{L::kCraft.x, L::kCraft.y}, kPopupCraft{L::kPopupCraft.x, L::kPopupCraft.y};
  constexpr At kCell2{L::CellAt(2).x, L::CellAt(2).y}, kUnlockNow{L::kUnlockNow.x, L::kUnlockNow.y};
  constexpr int kOpenCraft = kOpen + 40, kCraftTap = kOpenCraft + 30, kSelect = kCraftTap + 40, kUnlock = kSelect + 30;
  Start({{kOpen, kHomeDroneSlot0},
         {kOpenCraft, kCraft},
         {kCraftTap, kPopupCraft},
         {kSelect, kCell2},
         {kUnlock, kUnlockNow}});
  // The amounts run out exactly: evolving takes all 80 cards and 500 of the 2000 gems, and the
  // unlock takes the 1500 that are left.
  Drone_Saved_Datas::SetDroneCards(20001, 80);
  GameDatas::SetGems(2000);
  Launch();

  RunTo(kCraftTap - 4);
  const Board_Drones* board = engine->world().FindObjectOfType<Board_Drones>(true);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->popupCraft->activeSelf()) << "the craft button opens the popup";
  Screenshot("drone_craft");

  RunTo(kSelect - 4);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneRank(20001), 3) << "rank A to S";
  EXPECT_EQ(Drone_Saved_Datas::GetDroneCards(20001), 0);
  EXPECT_EQ(GameDatas::Gems(), 1500);
  EXPECT_FALSE(board->popupCraft->activeSelf());

  RunTo(kUnlock + 20);
  EXPECT_TRUE(Drone_Saved_Datas::IsDroneUnlocked(20003));
  EXPECT_EQ(GameDatas::Gems(), 0);
  const Popup_NewPlayer* announced = engine->world().FindObjectOfType<Popup_NewPlayer>(true);
  ASSERT_NE(announced, nullptr);
  EXPECT_TRUE(announced->gameObject().activeSelf()) << "the new-drone popup";
  Screenshot("new_drone");
}

// Each of the home board's drone-slot buttons opens the hangar under that slot's name, and the
// slot popup that Equip opens says what to do and names both slots by their side. In the first
// lesson the pointer frames Equip from behind, its caption still in sight.
TEST_F(DroneHangar, EachSlotButtonNamesItsSideAndTheSlotPopupNamesBoth) {
  constexpr At kHomeDroneSlot1{3.3f, -5}, kBack{L::kBack.x, L::kBack.y}, kSelect{L::kSelect.x, L::kSelect.y};
  // Counted from kOpen, the left slot is checked at 40, Back is tapped at 44, the right slot at
  // 104 and Equip at 148. The 60 frames after Back give the home board time to return before its
  // button is tapped.
  constexpr int kLeftShown = kOpen + 40, kBackTap = kLeftShown + 4, kRightTap = kBackTap + 60,
                kRightShown = kRightTap + 40, kEquipTap = kRightShown + 4, kPopupShown = kEquipTap + 30;
  Start({{kOpen, kHomeDroneSlot0}, {kBackTap, kBack}, {kRightTap, kHomeDroneSlot1}, {kEquipTap, kSelect}});
  Drone_Saved_Datas::SetDroneUsed(0, 0);
  Drone_Saved_Datas::SetDroneUsed(1, 0);
  Launch();
  // Stops two frames before the first tap, so the lesson is set while home is still shown and is
  // in force when the hangar opens.
  RunTo(kOpen - 2);
  Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(1);  // back home in the lesson that points at Equip
  // Both helpers answer "(none)" for a label that is not there, so a missing one fails as a text
  // mismatch that can be read in the output.
  const auto text = [](const engine::Ref<engine::TextLabel>& label) { return label ? label->text() : "(none)"; };
  const auto line = [this](const char* path) {
    const engine::Transform* found = engine->world().Find("Board_Drones")->transform().Find(path);
    return found ? found->gameObject().GetComponent<engine::TextLabel>()->text() : std::string("(none)");
  };

  RunTo(kLeftShown);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardDrones);
  const Board_Drones* board = engine->world().FindObjectOfType<Board_Drones>(true);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(text(board->textTitle), "Left drone");
  const engine::GameObject* pointer = board->focusArrow();
  ASSERT_NE(pointer, nullptr) << "the lesson points at Equip";
  const auto* face = board->btnSelect->GetComponent<engine::SpriteRenderer>();
  const auto* frame = pointer->GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(frame, nullptr);
  EXPECT_LT(frame->sortingOrder(), face->sortingOrder()) << "behind Equip, not over its caption";
  EXPECT_GT(frame->size().x, face->size().x) << "and larger, so it shows round it";
  EXPECT_GT(frame->size().y, face->size().y);
  Screenshot("drones_lesson_pointer");

  // The board pointer from the first visit is read again from here on, so the test relies on the
  // same board object outliving the trip home.
  RunTo(kRightShown);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardDrones) << "back home, then the right slot's button";
  EXPECT_EQ(text(board->textTitle), "Right drone");

  RunTo(kPopupShown);
  ASSERT_TRUE(board->popupPlayer->activeSelf()) << "Equip opens the slot popup";
  EXPECT_EQ(line("Popup_Player/Title"), "Choose a slot");
  EXPECT_EQ(line("Popup_Player/Side0"), "Left drone");
  EXPECT_EQ(line("Popup_Player/Side1"), "Right drone");
  // Both slots were set to 0 at the start, so each of the popup's cells stands for an empty slot.
  for (const engine::Ref<Cell>& slot : board->cellInPopup)
    EXPECT_FALSE(slot->parentStars->activeInHierarchy()) << "an empty slot shows no rating";
  Screenshot("drones_slot_popup");
}

}  // namespace
}  // namespace upgrades_e2e
