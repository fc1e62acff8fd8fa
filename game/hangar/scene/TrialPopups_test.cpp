/*
 * Tests the notices about lent ships, first as popups built on their own, then as Map_ModeButtons
 * and TrialNotices bring them up. The first fixture builds a popup from its template and reads its
 * labels and model after SetShipToTry. The second adds a clock moved by hand and a listener that
 * records the opened board, so a trial can run out without waiting. Its tests follow a loan
 * through the saved slots, the trial flags and IdLastTrial up to the button that closes the
 * notice.
 */
#include "game/hangar/popups/TrialPopups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/DeviceClock.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/map_board/Map_ModeButtons.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/popups/TrialNotices.h"
#include "game/hangar/scene/HangarBoardTesting_test.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

namespace {

class TrialPopupTest : public HangarBoardTest {
 protected:
  // Builds the popup from the template path its own class names in kTemplate, so P needs that
  // constant and its component must sit on the template's root object.
  template <typename P>
  P& Make() {
    return *engine::Instantiate(*engine::Resources::Load(P::kTemplate))->template GetComponent<P>();
  }
  // Reads the skin of the last child of the holder, so an earlier model still waiting there does
  // not hide the newest one. The holder must have a child; a model without a skeleton gives an
  // empty name.
  static std::string SkinOf(TrialShipPopup& popup) {
    auto* skeleton = popup.parentTrialShips->GetChild(popup.parentTrialShips->childCount() - 1)
                         ->gameObject()
                         .GetComponentInChildren<engine::anim::SkeletonAnimation>(true);
    return skeleton ? skeleton->skeleton().skinName() : "";
  }
};

TEST_F(TrialPopupTest, TheTryShipNoticeShowsTheLentShipItsRankAndTheTrialLength) {
  Popup_TryShip& popup = Make<Popup_TryShip>();
  // The values are id, rank and level, then the trial length in seconds: 900 / 60 gives the 15
  // minutes checked below, while 86400 is shown as 1 day.
  popup.SetShipToTry({10005, 4, 12}, 900);
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_NE(popup.textTrialTime->text().find("<size=8>15</size> " + Text("txt_timemin")), std::string::npos);
  EXPECT_EQ(popup.textRank->text(), Text("txt_rank") + ": SS");
  EXPECT_EQ(popup.textLevel->text(), "LVL: 12");
  // Skins count up from the start rank: rank 4 from a start of 2 gives 4 - 2 + 1 = 3.
  EXPECT_EQ(SkinOf(popup), "Skin3") << "rank SS of a ship starting at A";
  EXPECT_NE(Popup_TryShip::TrialTimeText(86400).find("<size=8>1</size> " + Text("txt_timeday")), std::string::npos);
}

TEST_F(TrialPopupTest, EndedTrialsShownInARowLeaveOnlyTheLastModel) {
  Popup_TrialExpried& popup = Make<Popup_TrialExpried>();
  PlayerPreferences::SetInt("TRIAL_RANK_10006", 0);
  popup.SetShipToTry(10006);
  popup.SetShipToTry(10007);
  // The child count is read only after a frame has run, once the first model has had time to leave
  // the holder.
  run.Frames(1);
  EXPECT_EQ(popup.parentTrialShips->childCount(), 1) << "the holder is emptied first";
  EXPECT_EQ(SkinOf(popup), "Skin1") << "a trial rank below A shows the skin of A";
  EXPECT_EQ(popup.textRank->text(), "");
}

// The notices as the boards show them, on a clock the test moves.
class TrialNoticeTest : public TrialPopupTest {
 protected:
  // The raw pointer is taken before the move because the world owns the clock afterwards; it is
  // valid only while the world keeps that clock.
  TrialNoticeTest() {
    auto owned = std::make_unique<engine::ManualDeviceClock>(engine::WallTime{std::chrono::hours(24 * 365 * 50)});
    clock = owned.get();
    run.world.SetDeviceClock(std::move(owned));
    Observer::EventDispatcher::Instance().RegisterListener(
        EventID::OpenBoard,
        Observer::EventCallback<BoardEvent>(host, [this](const BoardEvent& event) { opened = event.id; }));
  }
  engine::ManualDeviceClock* clock = nullptr;
  // Member initialisers run before the constructor body, so the host already exists when the
  // listener is registered with it.
  Map_ModeButtons& host = engine::GameObject::Create("ModeButtons").AddComponent<Map_ModeButtons>();
  BoardID opened = BoardID::None;
};

TEST_F(TrialNoticeTest, TheMapEndsTheTrialsThatRanOutTellsOfTheLastAndLeadsToTheHangar) {
  using S = Player_Saved_Datas;
  S::SetPlayerUsed(0, 10001);
  S::SetPlayerUsed(1, 10002);
  // The slots are remembered while they still hold 10001 and 10002, which the player owns;
  // SetSaveSlotShip ignores ships that are not unlocked.
  for (int slot : {0, 1}) ShipTrial::SetSaveSlotShip(slot, S::GetPlayerUsed(slot));
  ShipTrial::SetTimeTrial({10006, 3, 60}, 60);
  ShipTrial::SetTimeTrial({10007, 3, 60}, 120);
  ShipTrial::SetTimeTrial({10008, 3, 60}, 900);
  S::SetPlayerUsed(0, 10006);  // the lent ship flies; slot 1 was changed by the player meanwhile
  S::SetPlayerUsed(1, 10003);
  host.CheckPopupUnlock();
  EXPECT_EQ(host.gameObject().GetComponentInChildren<Popup_TrialExpried>(true), nullptr)
      << "nothing ended yet: no notice is made";

  // After 200 seconds the trials of 60 and 120 seconds are over and the one of 900 has 700 left,
  // so one check has to end two trials and spare the third.
  clock->Advance(std::chrono::seconds(200));
  host.CheckPopupUnlock();
  auto* notice = host.gameObject().GetComponentInChildren<Popup_TrialExpried>(true);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject().activeSelf());
  EXPECT_EQ(notice->textName->text(), Board_Players::GetPlayerStringName(10007)) << "the last ship that ended";
  run.Frames(1);
  EXPECT_EQ(notice->parentTrialShips->childCount(), 1) << "one model, the last";
  EXPECT_FALSE(ShipTrial::IsOnTrial(10006));
  EXPECT_FALSE(ShipTrial::IsOnTrial(10007));
  EXPECT_TRUE(ShipTrial::IsOnTrial(10008)) << "still running";
  // EndTrial finds 10006 in slot 0 and restores the saved 10001, which differs from the 10003 in
  // slot 1. Slot 1 holds no ended ship and is skipped.
  EXPECT_EQ(S::GetPlayerUsed(0), 10001) << "the slot of the lent ship gets its ship back";
  EXPECT_EQ(S::GetPlayerUsed(1), 10003) << "the player's own choice stays";
  EXPECT_EQ(Board_Players::IdLastTrial(), 10007);

  // Confirming both opens the ships board and clears the remembered id; the frames let the press
  // take effect before the checks.
  notice->OnPressedButtonConfirm();
  run.Frames(2);
  EXPECT_EQ(opened, BoardID::BoardPlayers);
  EXPECT_EQ(Board_Players::IdLastTrial(), -1);
}

TEST_F(TrialNoticeTest, ALentShipIsToldOfAndClosingTheNoticeForgetsIt) {
  // Ship loans begin at stage target 19, so 18 and 19 test both sides of the limit.
  Stage_Datas::SetStageTarget(18);
  EXPECT_EQ(TrialNotices::LendShip(host, 900).ID, -1) << "no ship is lent this early";
  EXPECT_EQ(host.gameObject().GetComponentInChildren<Popup_TryShip>(true), nullptr);

  Stage_Datas::SetStageTarget(19);
  Player_Saved_Datas::SetPlayerUnlocked(10003, 0);  // a two-star ship: ships of up to 2.5 stars are lent
  // The ship is drawn at random among those that qualify, so the checks below compare with the
  // returned id and not with a fixed one.
  const ShipTrial trial = TrialNotices::LendShip(host, 900);
  ASSERT_NE(trial.ID, -1);
  auto* notice = host.gameObject().GetComponentInChildren<Popup_TryShip>(true);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject().activeSelf());
  EXPECT_EQ(notice->textName->text(), Board_Players::GetPlayerStringName(trial.ID));
  EXPECT_EQ(Board_Players::IdLastTrial(), trial.ID);
  EXPECT_EQ(Player_Saved_Datas::GetPlayerUsed(0), trial.ID);
  notice->OnPressedButtonExit();
  run.Frames(2);
  EXPECT_EQ(Board_Players::IdLastTrial(), -1);
  // Exit forgets the trial as Confirm does, but opens no board.
  EXPECT_EQ(opened, BoardID::None);
}

}  // namespace
