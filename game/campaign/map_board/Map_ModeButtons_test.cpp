// The map's mode buttons: which mode the unlock check opens, in its order and one per check,
// the buttons it shows, and a mode button that only tells when its mode comes until the stage
// target has passed the threshold; the rankings' automatic opening, once, when the network
// time answers.
#include "game/campaign/map_board/Map_ModeButtons.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLabel.h"
#include "engine/services/http/NetworkReachability.h"
#include "game/campaign/stage_entry/ClockedRun_test.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/ScriptedHttp_test.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/rankings/manager/RankManager.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/records/timed_events/EventClock.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using Mode = Map_ModeButtons::Mode;

// Gives each test a row with only the classic pass button attached, and that one hidden. A test
// that needs another button or label attaches it itself.
class ModeButtonsTest : public foundation::testing::StoreTest {
 protected:
  ModeButtonsTest() {
    buttons = &engine::GameObject::Create("ModeButtons").AddComponent<Map_ModeButtons>();
    battlePass = &engine::GameObject::Create("Btn_BattlePass");
    battlePass->SetActive(false);
    buttons->btnOpenBattlePass = *battlePass;
  }
  Map_ModeButtons* buttons = nullptr;
  engine::GameObject* battlePass = nullptr;
};

TEST_F(ModeButtonsTest, TheCheckOpensTheDueModesInItsOrderOnePerCheck) {
  // A stored target past every threshold, as no campaign can reach yet.
  PlayerPreferences::SetInt("StageTarget", 5000);
  // One star above the limit, so the rankings are held back although the target has passed their
  // threshold.
  GameDatas::SetStarCount(19000);
  std::vector<Mode> opened;
  // Eight checks for seven modes: the loop ends through the break when nothing is due, and the
  // bound keeps it finite if a key were not stored.
  for (int check = 0; check < 8; ++check) {
    // Asked just before the check, which uses the same DueMode, so the list records exactly what
    // each check is about to open.
    const std::optional<Mode> due = Map_ModeButtons::DueMode();
    if (!due) break;
    opened.push_back(*due);
    buttons->CheckPopupUnlock();
  }
  // The rankings wait while the stars are above 18999, the mission pass while the classic
  // pass's season still runs.
  EXPECT_EQ(opened,
            (std::vector<Mode>{Mode::FightBoss, Mode::Challenge, Mode::Survival, Mode::Obstacle, Mode::BattlePass}));
  EXPECT_EQ(PlayerPreferences::GetInt("OpenFightBoss", 0), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("Unlock_Rankings", 0), 0);
  EXPECT_EQ(PlayerPreferences::GetInt("Unlock_BattlePass2", 0), 0);
  // With the stars back under the limit the rankings become due, although the obstacle mode after
  // them is already open: the search starts from the first row each time.
  GameDatas::SetStarCount(100);
  EXPECT_EQ(Map_ModeButtons::DueMode(), Mode::Ranks);
}

TEST_F(ModeButtonsTest, ByProgressOnlyTheClassicPassOpensAndOnlyOnce) {
  // Tries both sides of the strict comparison: 9 is not enough, 10 is.
  Stage_Datas::SetStageTarget(9);
  EXPECT_EQ(Map_ModeButtons::DueMode(), std::nullopt) << "the target must pass 9";
  Stage_Datas::SetStageTarget(10);
  // Templates are shared by every world: the notice is registered here, whatever ran before.
  engine::Resources::RegisterTemplate(Popup_Notices::kTemplate, [](engine::GameObject& root) {
    root.AddComponent<Popup_Notices>().textInfo = root.AddComponent<engine::TextLabel>();
  });
  buttons->CheckPopupUnlock();
  // The key is already stored while the button is still hidden, which fixes the order of
  // CheckPopupUnlock: store, tell, then show on closing.
  EXPECT_EQ(PlayerPreferences::GetInt("Unlock_BattlePass", 0), 1);
  Popup_Notices* notice = Popup_Notices::SharedShown();
  ASSERT_NE(notice, nullptr) << "the unlock is told by the shared notice";
  EXPECT_FALSE(battlePass->activeSelf()) << "the button waits for the notice";
  // Leaving the notice runs the closing callback, the only thing here that shows the button.
  notice->OnPressedButtonExit();
  EXPECT_TRUE(battlePass->activeSelf()) << "the button shows once the notice closes";
  EXPECT_EQ(Map_ModeButtons::DueMode(), std::nullopt);
  // At 49 the classic pass is kept out by its stored key, and no other mode is due yet.
  Stage_Datas::SetStageTarget(49);
  EXPECT_EQ(Map_ModeButtons::DueMode(), std::nullopt);
}

TEST_F(ModeButtonsTest, AModeButtonOpensNothingBeforeItsThresholdEvenWithItsKeySet) {
  int opens = 0;
  // Counts OpenBoard events and not boards, since Open does nothing but post one.
  Observer::EventDispatcher::Instance().RegisterListener(EventID::OpenBoard,
                                                         Observer::EventCallback<>(*buttons, [&opens] { ++opens; }));
  // The key is set on purpose: it would show the button, yet the press must still go by the stage
  // target.
  PlayerPreferences::SetInt("Unlock_Challenge", 1);
  Stage_Datas::SetStageTarget(49);
  buttons->OnPressedButtonChallange();
  buttons->OnPressedButtonFightBoss();
  EXPECT_EQ(opens, 0);
  // The chapters button has no threshold, so its event proves that the listener works and that the
  // zero above means something.
  buttons->OnPressedButtonChapters();
  EXPECT_EQ(opens, 1);
}

TEST_F(ModeButtonsTest, TheRankUpMarkShowsOnceAfterAStoredUpload) {
  buttons->btnRanks = engine::GameObject::Create("Btn_Ranks");
  buttons->effectRankUp = engine::GameObject::Create("RankUp");
  // ShowButtons reads the rank-up flag only when this key makes the rankings button active.
  PlayerPreferences::SetInt("Unlock_Rankings", 1);
  RankManager::SetIsUpdateRankPoint(true);
  buttons->ShowButtons();
  EXPECT_TRUE(buttons->effectRankUp->activeSelf());
  EXPECT_FALSE(RankManager::IsUpdateRankPoint()) << "the mark is spent";
  // The second showing finds the flag already cleared by the first, so the effect goes away.
  buttons->ShowButtons();
  EXPECT_FALSE(buttons->effectRankUp->activeSelf());
}

TEST(MapRankings, TheyOpenByThemselvesOnceTheNetworkTimeAnswersAndOnlyOncePerDueState) {
  using foundation::testing::ScriptedHttp;
  campaign::testing::ClockedRun run;
  auto scripted = std::make_unique<ScriptedHttp>(run.run.world.mainThread());
  // Kept before the pointer is moved into the services: ownership changes, but the object stays
  // where it is, so the reference remains usable for scripting answers.
  ScriptedHttp& http = *scripted;
  run.run.world.services().Set<engine::HttpClient>(std::move(scripted));
  auto& reach = run.run.world.services().Set(std::make_unique<engine::NetworkReachability>());
  // Starts offline, so the first part tests the branch that waits without sending a request.
  reach.SetForced(engine::Reachability::NotReachable);

  Map_ModeButtons& buttons = engine::GameObject::Create("ModeButtons").AddComponent<Map_ModeButtons>();
  buttons.btnRanks = engine::GameObject::Create("Btn_Ranks");
  buttons.cover = engine::GameObject::Create("Cover");
  buttons.cover->SetActive(false);
  bool dragging = true;
  // Stands in for the map's drag, so the test can see it turned off with the opening and on again
  // with Back.
  buttons.scrollActive = [&dragging](bool on) { dragging = on; };
  std::vector<BoardEvent> opened;
  engine::Component& manager = engine::GameObject::Create("Boards").AddComponent<engine::Component>();
  Observer::EventDispatcher::Instance().RegisterListener(
      EventID::OpenBoard,
      Observer::EventCallback<BoardEvent>(manager, [&opened](const BoardEvent& event) { opened.push_back(event); }));
  PlayerPreferences::SetInt("Unlock_Rankings", 1);
  // The automatic opening needs a count of 0, an active rankings button and no due mode.
  Board_Ranks::SetAutoOpen(0);

  buttons.CheckPopupUnlock();
  EXPECT_EQ(Board_Ranks::AutoOpen(), 1) << "raised before the opening starts";
  run.Frames(200);
  EXPECT_TRUE(http.asked.empty()) << "offline, it waits without asking";
  reach.SetForced(engine::Reachability::ViaLocalArea);
  // Now online but failing: the routine gets an answer marked as no success, waits a second and
  // asks again.
  http.answer = foundation::testing::Failed(engine::HttpFailure::TimedOut);
  run.Frames(90);
  http.JoinWorkers();
  EXPECT_GE(http.asked.size(), 1u);
  EXPECT_TRUE(opened.empty()) << "a failed answer opens nothing and is asked again";

  http.answer = foundation::testing::Answer(200, "Tue, 15 Dec 2026 10:00:00 GMT");
  // Bounded at 200 frames, so if the cover never appears the test fails at the assertion below and
  // does not hang.
  for (int frame = 0; frame < 200 && !buttons.cover->activeSelf(); ++frame) {
    http.JoinWorkers();
    run.Frames(1);
  }
  ASSERT_TRUE(buttons.cover->activeSelf()) << "the map is covered a moment first";
  EXPECT_TRUE(opened.empty());
  for (int frame = 0; frame < 200 && opened.empty(); ++frame) run.Frames(1);  // a second of real time
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].id, BoardID::BoardRanks);
  EXPECT_EQ(opened[0].mode, LoadBoardMode::PopUp);
  EXPECT_FALSE(buttons.cover->activeSelf());
  // Set only on the automatic path; a press on the rankings button leaves it alone.
  EXPECT_TRUE(buttons.isOpenRankAuto);
  EXPECT_EQ(Board_Ranks::backBoard(), BoardID::BoardMaps);
  EXPECT_FALSE(dragging) << "the map holds still under the rankings";
  std::vector<BoardID> closed;
  Observer::EventDispatcher::Instance().RegisterListener(
      EventID::CloseBoard,
      Observer::EventCallback<BoardID>(manager, [&closed](BoardID event) { closed.push_back(event); }));
  // Called directly, as no real board is on screen. The close event is expected at once, with no
  // frame run in between, so this covers the direct close and not the 24-frame shrink.
  Board_Ranks::exitEvent()();  // the rankings board's Back
  EXPECT_EQ(closed, std::vector<BoardID>{BoardID::BoardRanks});
  EXPECT_TRUE(dragging);

  // AutoOpen is 1 by now, so the check goes past the rankings and 200 more frames bring no second
  // event.
  buttons.CheckPopupUnlock();
  run.Frames(200);
  EXPECT_EQ(opened.size(), 1u) << "no second opening while AutoOpen stays 1";
}

TEST(MapEventButton, TheCoinMultiplierShowsTheDoublePeriodsTimeLeftWhileItRuns) {
  using E = Board_EventSeasonPass;
  // All four combinations of the two flags, with the mark as a language key. The double period and
  // the combo multiply, 2 by 3 giving X6.
  const struct {
    const char* name;
    bool doublePeriod, combo;
    const char* mark;  // nullptr: no multiplier shown
  } cases[] = {
      {"double period", true, false, "X2"},
      {"double period with the combo", true, true, "X6"},
      {"the combo alone", false, true, "X3"},
      {"neither", false, false, nullptr},
  };
  for (const auto& c : cases) {
    // A new run for each case, so the combo and the period's end stored by one case do not reach
    // the next.
    campaign::testing::ClockedRun run;
    run.clock->Advance(std::chrono::hours(24));  // a Monday: no weekend double period begins
    E::SetComboStarted(true);
    // Stores a run of the event that covers the present moment; without it UpdateEventButtons
    // would hide the button and never reach the multiplier.
    EventClock::StoreRun(E::KeyStart, E::KeyEnd, E::kEventDays);
    E::SetBuyCombo(c.combo);
    if (c.doublePeriod)
      PlayerPreferences::SetString(E::KeyDoubleEnd, ToDateText(DateTime::Now().AddSeconds(2 * 3600 + 5 * 60 + 9)));
    Map_ModeButtons& buttons = engine::GameObject::Create("ModeButtons").AddComponent<Map_ModeButtons>();
    buttons.btnEvent1 = engine::GameObject::Create("Btn_Event1");
    buttons.objectDouble = engine::GameObject::Create("Double");
    // The mark sits on the object that is hidden when there is no multiplier, so its text is
    // compared only in the cases that show one.
    buttons.textXEvent = buttons.objectDouble->AddComponent<engine::TextLabel>();
    buttons.textTimeDouble = engine::GameObject::Create("TimeDouble").AddComponent<engine::TextLabel>();
    // Called directly, so one update is tested without the repeating timer or ShowButtons.
    buttons.UpdateEventButtons();
    ASSERT_TRUE(buttons.btnEvent1->activeSelf()) << c.name << ": the event runs";
    EXPECT_EQ(buttons.objectDouble->activeSelf(), c.mark != nullptr) << c.name;
    if (c.mark) {
      EXPECT_EQ(buttons.textXEvent->text(), language::LanguageManager::GetText(c.mark)) << c.name;
    }
    // The time label has its own object: with the combo alone the X3 mark shows but no time does.
    EXPECT_EQ(buttons.textTimeDouble->gameObject().activeSelf(), c.doublePeriod) << c.name;
    // The period was set to end in 2 hours, 5 minutes and 9 seconds, so the hours have no leading
    // zero and the minutes and seconds have two digits.
    EXPECT_EQ(buttons.textTimeDouble->text(), c.doublePeriod ? "2:05:09" : "") << c.name;
  }
}

}  // namespace
