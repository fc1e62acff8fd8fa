/*
 * Checks the countdown text and the star and trial displays of a cell. The fixture builds a cell
 * by hand with just the parts these tests read and puts a manual device clock into the world.
 * Trial time follows that clock while the routine's waits follow game frames, so a test moves
 * both.
 */
#include "game/hangar/cells/Cell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

using engine::GameObject;

// The cases sit on the edges: 3599 s is the last second without an hours part and 3600 s the first
// with one; 86700 s has a day but no hours.
TEST(CountdownTextTest, ShowsDaysAndHoursOnlyWhenThereAreSomeAndRedWithoutHours) {
  const struct {
    double seconds;
    const char* text;
    bool red;
  } cases[] = {{93784, "01:02:03:04", false}, {307, "05:07", true},      {86700, "01:05:00", true},
               {3599, "59:59", true},         {3600, "01:00:00", false}, {0, "00:00", true}};
  for (const auto& c : cases) {
    const CountdownText countdown = CountdownText::Of(c.seconds);
    EXPECT_EQ(countdown.text, c.text) << c.seconds;
    EXPECT_EQ(countdown.red, c.red) << c.seconds;
  }
}

class CellTest : public ::testing::Test {
 protected:
  CellTest() {
    auto clock = std::make_unique<engine::ManualDeviceClock>(engine::WallTime{std::chrono::hours(24 * 365 * 50)});
    // The raw pointer is taken before ownership moves to the world, so the test can still advance
    // the clock.
    this->clock = clock.get();
    run.world.SetDeviceClock(std::move(clock));
    GameObject& root = GameObject::Create("Cell");
    cell = &root.AddComponent<Cell>();
    GameObject& trial = GameObject::Create("Trial");
    trial.transform().SetParent(&root.transform());
    cell->parentTrial = &trial;
    cell->textTimeTrial = &GameObject::Create("Time").AddComponent<engine::TextLabel>();
    GameObject& stars = GameObject::Create("Stars");
    cell->parentStars = &stars;
    for (int i = 0; i < 5; ++i)
      cell->allStars.push_back(&GameObject::Create("Star").AddComponent<engine::SpriteRenderer>());
    cell->allStarSprites = {engine::Sprite::Named("Star"), engine::Sprite::Named("StarLegend")};
  }
  engine::testing::HeadlessEngine run;
  engine::ManualDeviceClock* clock = nullptr;
  Cell* cell = nullptr;
};

TEST_F(CellTest, StarsShowFullAndHalfSteps) {
  const struct {
    float star;
    int shown;
    bool lastHalf;
  } cases[] = {{2.5f, 3, true}, {2.7f, 3, true}, {3.0f, 3, false}, {0, 0, false}};
  for (const auto& c : cases) {
    cell->SetStars(c.star, false);
    int shown = 0;
    for (auto& star : cell->allStars) shown += star->gameObject().activeSelf();
    EXPECT_EQ(shown, c.shown) << c.star;
    if (c.shown > 0) {
      // A half star is 0.64 wide and a full one 1.28, so a width below 1 tells them apart.
      EXPECT_EQ(cell->allStars[static_cast<std::size_t>(c.shown - 1)]->size().x < 1.f, c.lastHalf) << c.star;
    }
  }
  // A negative rating hides the row, yet the legendary sprite must still be applied.
  cell->SetStars(-1, true);
  EXPECT_FALSE(cell->parentStars->activeSelf());
  EXPECT_EQ(cell->allStars[0]->sprite().name, "StarLegend");
}

TEST_F(CellTest, ATrialCountsDownAndItsEndGivesTheSlotBackOnce) {
  // The ship on trial occupies slot 0, so the end of the trial has a slot to give back; 10001 is
  // expected there afterwards.
  Player_Saved_Datas::SetPlayerUsed(0, 10006);
  // One day plus 3661 s: the label leaves the day out and reads 01:01:01.
  ShipTrial::SetTimeTrial({10006, 3, 60}, 3661 + 86400);
  cell->SetCell(10006, engine::Sprite::Named("Ship"), false, engine::Sprite::Named("Frame"));
  int refreshes = 0;
  cell->SetStatusUnlock([&refreshes] { ++refreshes; }, "");
  run.Frames(1);
  EXPECT_EQ(cell->textTimeTrial->text(), "S 01:01:01");
  EXPECT_TRUE(cell->parentTrial->activeSelf());
  cell->SetTrial();  // a second start keeps one countdown
  // 30 hours is more than the 25 h 1 min 1 s left, so the trial has run out when the routine next
  // wakes.
  clock->Advance(std::chrono::hours(30));
  // Enough frames to pass the routine's one-second wait; moving the device clock alone would not
  // wake it.
  run.Frames(66);  // 1.1 s of game time
  EXPECT_FALSE(ShipTrial::IsOnTrial(10006));
  EXPECT_EQ(Player_Saved_Datas::GetPlayerUsed(0), 10001);
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(cell->parentTrial->activeSelf());
}

}  // namespace
