/*
 * Drives the ship's charged salvo through its two inputs, the Alpha1 key and the OnHold event with
 * its finger count, and checks how many rockets fly and when the weapon rests. A press starts a
 * charge and silences the weapon, the release turns the held time into columns of rockets, and the
 * weapon resumes a second later. The tests share one fixture that puts the ship in the state where
 * charging is allowed.
 */
#include "game/ship/talents/Player_TouchAbility.h"

#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/input/IntAndFloat.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/templates/ShipFixture_test.h"
#include "game/stage/state/GP_States.h"

namespace {

// The constructor sets up what a charge needs, one stat point and a running game, and starts the
// weapon so that a later IsAttacking() of false can only come from the charge.
class SalvoTest : public ship_testing::ShipTest {
 protected:
  SalvoTest() {
    PlayerPreferences::SetInt("PlayerStatPoints5", 1);
    GP_States::gameState() = GameState::Playing;
    salvo = root->GetComponent<Player_TouchAbility>();
    weapon().StartAttack(true);
  }
  void Key(bool down) {
    engine::InputState::Of(headless.world)
        .Push(down ? engine::InputEvent::KeyDown(engine::KeyCode::Alpha1)
                   : engine::InputEvent::KeyUp(engine::KeyCode::Alpha1));
  }
  void Finger(int count) { Observer::EventDispatcher::Instance().PostEvent(EventID::OnHold, IntAndFloat{count, 0}); }
  int Rockets() { return Flying(Player_TouchAbility::kPoolRocket); }
  Player_TouchAbility* salvo = nullptr;
};

TEST_F(SalvoTest, TheHoldTimeDecidesTheColumnsAndEveryRowFires) {
  const int rows = Player_Get_Datas::GetMaxCountRockets();
  const struct {
    float held;
    int columns;
  } cases[] = {{0.3f, 0}, {1, 1}, {1.3f, 2}, {2.6f, 3}, {6, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    Key(true);
    // One frame lets the key press be handled before the weapon is checked.
    Frames(1);
    EXPECT_FALSE(state().IsAttacking()) << "the weapon rests while charging";
    Seconds(c.held);
    Key(false);
    // One rocket every 0.02 s, a frame pair each at 60 frames a second; braked, they linger.
    Frames(2 * rows * c.columns + 2);
    // countRocket holds columns, not rockets: held for 2.6 s it is 3, while 3 * rows rockets are
    // in flight.
    EXPECT_EQ(salvo->countRocket, c.columns);
    EXPECT_EQ(Rockets(), rows * c.columns);
    Seconds(1);
    EXPECT_TRUE(state().IsAttacking()) << "the weapon back a second after the release";
    Seconds(10);  // the rockets fly out
  }
}

TEST_F(SalvoTest, ATapAfterAFullChargeFiresNothing) {
  Key(true);
  Seconds(6);
  Key(false);
  Seconds(3);
  Seconds(10);  // the salvo has flown out
  // An assertion, since a rocket left from the full charge would spoil the count after the tap.
  ASSERT_EQ(Rockets(), 0);
  // A second finger's tap, released before any physics step of the new charge.
  Finger(2);
  // No frame runs between the two events, so the new charge has had no time to add up; a length
  // kept from the 6 s hold would show here as rockets.
  Finger(0);
  Seconds(0.5f);
  EXPECT_EQ(Rockets(), 0) << "a tap is judged by its own length, not the last charge's";
  EXPECT_FALSE(state().IsAttacking()) << "the weapon rests a second all the same";
  // This makes 1.1 s since the release, just past the weapon's one second rest.
  Seconds(0.6f);
  EXPECT_TRUE(state().IsAttacking());
}

TEST_F(SalvoTest, NothingChargesWithoutTheStatOutsidePlayOrUnderASkill) {
  const struct {
    const char* name;
    int points;
    GameState stateNow;
    bool skill;
  } cases[] = {{"no stat points", 0, GameState::Playing, false},
               {"paused", 1, GameState::Paused, false},
               {"a skill runs", 1, GameState::Playing, true}};
  // Each case breaks one condition and keeps the other two. Both inputs are held for 2 s, long
  // enough for at least two columns if a charge did start.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPreferences::SetInt("PlayerStatPoints5", c.points);
    GP_States::gameState() = c.stateNow;
    state().skillActived = c.skill;
    Key(true);
    Finger(2);
    Seconds(2);
    // Checked while both inputs are still held, because a release would end a charge and hide it.
    EXPECT_FALSE(salvo->isCharging);
    Key(false);
    Finger(0);
    Seconds(1);
    EXPECT_EQ(Rockets(), 0);
  }
}

}  // namespace
