/*
 * Checks the label against ends stored as date text, with a device clock that moves only when a
 * test advances it. Frames move the refresh timer separately, which lets a test change the time
 * left without yet causing a redraw. Activating the object starts the countdown, and hiding it
 * ends the routine.
 */
#include "game/ui/buttons/ButtonEvent2.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/records/ingame/Board_Begin.h"

namespace {

using engine::GameObject;
using namespace std::chrono_literals;

// A countdown label on an inactive object, with the device clock at a fixed local moment.
struct Countdown : ::testing::Test {
  foundation::testing::ManualClockRun run;
  GameObject& object = Inactive("EventButton");
  engine::TextLabel& label = object.AddComponent<engine::TextLabel>();

  Countdown() {
    run.SetLocal(7, 2026, 3, 1, 12, 0, 0);
    object.AddComponent<ButtonEvent2>().textTimer = &label;
  }
  // The object stays inactive until a test activates it, so the label is wired and the end stored
  // before OnEnable runs.
  static GameObject& Inactive(const char* name) {
    GameObject& o = GameObject::Create(name);
    o.SetActive(false);
    return o;
  }
  static void StoreEndIn(TimeSpan fromNow) {
    PlayerPreferences::SetString(Board_Begin::KeyEventTime(), ToDateText(DateTime::Now() + fromNow));
  }
};

TEST_F(Countdown, ShowsTheTimeLeftUntilTheStoredEndOrZeros) {
  struct Case {
    const char* what;
    std::string stored;  // "" stores nothing
    std::string shown;
  };
  // The clock stands still during the loop, so ends computed from this one moment give exact
  // texts: 53 h 3 min 9 s is 2 days and 5 h, shown as "2:5:03:09".
  const DateTime now = DateTime::Now();
  const auto text = [](DateTime at) { return ToDateText(at); };
  const Case cases[] = {
      {"nothing stored", "", "00:00:00"},
      {"hours ahead", text(now + 5h + 3min + 9s), "5:03:09"},
      {"days ahead", text(now + 53h + 3min + 9s), "2:5:03:09"},
      {"a UTC end counts by its instant", text((now + 1h).ToUniversalTime()), "1:00:00"},
      {"the end is now", text(now), "00:00:00"},
      {"the end has passed", text(now - 10min), "00:00:00"},
      {"not a date", "soon", "00:00:00"},
  };
  foundation::testing::LogCapture logs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPreferences::DeleteKey(Board_Begin::KeyEventTime());
    if (!c.stored.empty()) PlayerPreferences::SetString(Board_Begin::KeyEventTime(), c.stored);
    // A marker text: no frame runs after SetActive, so the expected text proves that the first
    // redraw happens during activation.
    label.SetText("before");
    object.SetActive(true);
    EXPECT_EQ(label.text(), c.shown);
    object.SetActive(false);
  }
  // Only the unreadable text is logged; a missing or past end shows zeros silently.
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_NE(logs.texts()[0].find("\"KEY_ABILITY_EVENT_TIME\" is not a date (\"soon\")"), std::string::npos);
}

TEST_F(Countdown, ReadsTheEndWhereTheEventStoresIt) {
  // The key is spelled out here instead of taken from KeyEventTime(), so renaming it fails this
  // test.
  PlayerPreferences::SetString("KEY_ABILITY_EVENT_TIME", ToDateText(DateTime::Now() + 2h));
  object.SetActive(true);
  EXPECT_EQ(label.text(), "2:00:00");
}

TEST_F(Countdown, RefreshesEveryFifthOfARealSecondEvenWhilePausedAndStopsWhenHidden) {
  StoreEndIn(1h);
  // Scale 0 stops game time, so a refresh that waited on game time would not come.
  run.run.world.time().SetTimeScale(0);
  object.SetActive(true);
  EXPECT_EQ(label.text(), "1:00:00");

  run.clock->Advance(1s);
  run.run.Frames(11);  // 0.18 s of real time
  EXPECT_EQ(label.text(), "1:00:00");
  // 13 frames make about 0.217 s, past the 0.2 s wait, and the redraw picks up the second the
  // clock advanced.
  run.run.Frames(2);
  EXPECT_EQ(label.text(), "0:59:59");

  object.SetActive(false);
  run.clock->Advance(1s);
  // Half a second of frames would hold two refreshes if the routine were still running.
  run.run.Frames(30);
  EXPECT_EQ(label.text(), "0:59:59");
}

}  // namespace
