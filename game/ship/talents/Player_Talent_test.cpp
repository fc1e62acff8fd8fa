/*
 * Checks the talent's point, lock and guard rules through the events and the button call that the
 * game uses. The fixture puts the stage in play and counts first-use events; each test then starts
 * a run with a stage target of 48, where the talent does not go live, and watches what the button
 * can still do.
 */
#include "game/ship/talents/Player_Talent.h"

#include <gtest/gtest.h>

#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/input/IntAndFloat.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship/templates/ShipFixture_test.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/ControlLocks.h"
#include "game/stage/state/GP_States.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class TalentTest : public ship_testing::ShipTest {
 protected:
  TalentTest() {
    talent = root->GetComponent<Player_Talent>();
    GP_States::gameState() = GameState::Playing;
    Observer::EventDispatcher::Instance().RegisterListener(EventID::OnTouchBurst,
                                                           Observer::EventCallback<>([this] { ++firstUses; }));
  }
  void StartRun(int stageTarget, int chosen) {
    // Target and choice are set before the event is posted, because the talent decides in its
    // handler whether to go live.
    Stage_Datas::SetStageTarget(stageTarget);
    PlayerPreferences::SetInt("TALENT_SELECTED", chosen);
    Post(EventID::GameStartedEvent);
  }
  template <class Key, class... Payload>
  void Post(Key id, const Payload&... payload) {
    Observer::EventDispatcher::Instance().PostEvent(id, payload...);
  }
  // Takes the run's new coin total, not an amount to add, as the talent works out the difference
  // itself.
  void Coins(int total) {
    GP_Datas::coinCount() = total;
    Post(EventID::AddCoin);
  }

  Player_Talent* talent = nullptr;
  int firstUses = 0;
};

TEST_F(TalentTest, InTheCampaignTalentsStayOffAndTheButtonSpendsOnlyTheStartingPoints) {
  StartRun(48, 0);
  EXPECT_FALSE(talent->isStarted);
  // At 100 coins a point this would fill the points up to the cap of 4 if the coin listener were
  // registered.
  Coins(500);
  EXPECT_EQ(talent->pointCount, 2) << "no points from coins";
  for (int press = 0; press < 3; ++press) {
    talent->OnActiveTalentByUI();
    // Longer than the 0.2 s lock, so the third press fails for want of a point and not because of
    // the lock.
    Seconds(0.3f);
  }
  EXPECT_EQ(talent->pointCount, 0);
  EXPECT_EQ(GP_Datas::countUseTalent(), 2) << "the third press does nothing";
}

// The stage target never reaches the unlock value (the campaign stops at stage 49), so every
// run keeps talent 0 and its two starting points; the button's guards still hold.
TEST_F(TalentTest, TheButtonKeepsItsLockAndItsGuards) {
  StartRun(48, 1);
  EXPECT_EQ(talent->talentIndex, 0) << "the chosen talent is not live";
  talent->OnActiveTalentByUI();
  talent->OnActiveTalentByUI();  // within the 0.2 s lock
  EXPECT_EQ(talent->pointCount, 1);
  EXPECT_EQ(firstUses, 1);
  // Lets the lock run out, so that in the cases below only the guard under test can refuse the
  // press.
  Seconds(0.3f);

  const struct {
    const char* name;
    bool lessonLock;
    GameState stateNow;
  } guards[] = {{"locked by a lesson", true, GameState::Playing}, {"paused", false, GameState::Paused}};
  // Each case breaks one condition while a point is left, so an unchanged count shows that this
  // guard alone held.
  for (const auto& g : guards) {
    ControlLocks::Run().lockTalent = g.lessonLock;
    GP_States::gameState() = g.stateNow;
    talent->OnActiveTalentByUI();
    EXPECT_EQ(talent->pointCount, 1) << g.name;
  }
  ControlLocks::Run().lockTalent = false;
  GP_States::gameState() = GameState::Playing;
  // The hold listener is added only when a run goes live, so this event does not reach the talent
  // although all its guards would pass.
  Post(EventID::OnHold, IntAndFloat{2, 0});
  EXPECT_EQ(talent->pointCount, 1) << "a second finger fires only in a live run";
  talent->OnActiveTalentByUI();
  EXPECT_EQ(talent->pointCount, 0);
  EXPECT_EQ(firstUses, 1) << "only the run's first use tells the lesson";
  EXPECT_EQ(PlayerPreferences::GetInt("First_ClickBtnUseTalent", 0), 1);
}

}  // namespace
