/*
 * Pins the display's text rules, mostly as tables of inputs with the exact string expected. The
 * table loops use EXPECT_EQ and stream the inputs, so one failing row is named and the rows after
 * it still run.
 */
#include "game/stage/display/DisplayTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace Astrapod::Gameplay;

TEST(DisplayTexts, HealthNumberIsRedAtOrBelowThirtyPercentAndEmptyAtZero) {
  struct Case {
    float hp, full;
    const char* text;
  } cases[] = {
      {2000, 2000, "2000"},
      {601, 2000, "601"},
      {600, 2000, "<color=red>600</color>"},  // exactly 30 %
      {0.4f, 2000, "<color=red>1</color>"},   // a last fraction shows 1
      {0, 2000, ""},
      {-5, 2000, ""},
      {2500, 2000, "2500"},                      // above full: not low
      {599.5f, 2000, "<color=red>600</color>"},  // halves to even
      {1001.5f, 2000, "1002"},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayTexts::Health(c.hp, c.full), c.text) << c.hp << " of " << c.full;
}

TEST(DisplayTexts, OverdriveShowsPickedUpChargesBeyondTheStock) {
  // In the last row the count is below the stock, which must give a plain "2" and no negative
  // extra.
  struct Case {
    int count, real;
    const char* text;
  } cases[] = {{0, 0, "0"}, {2, 2, "2"}, {3, 1, "1+2"}, {3, 2, "2+1"}, {1, 2, "2"}};
  for (const Case& c : cases) EXPECT_EQ(DisplayTexts::Overdrive(c.count, c.real), c.text) << c.count << "/" << c.real;
}

TEST(DisplayTexts, PointsHaveSixDigitsWithASpaceAfterTheThird) {
  // The seven-digit row fixes that the space stays before the last three digits.
  struct Case {
    int points;
    const char* text;
  } cases[] = {{0, "000 000"}, {1234, "001 234"}, {999999, "999 999"}, {1234567, "1234 567"}};
  for (const Case& c : cases) EXPECT_EQ(DisplayTexts::Points(c.points), c.text) << c.points;
}

TEST(DisplayTexts, CountdownRoundsToWholeSecondsAndNeverGoesNegative) {
  struct Case {
    float left;
    const char* text;
  } cases[] = {{8, "8"}, {7.6f, "8"}, {7.4f, "7"}, {0.49f, "0"}, {0.5f, "1"}, {-2, "0"}};
  for (const Case& c : cases) EXPECT_EQ(DisplayTexts::Countdown(c.left), c.text) << c.left;
}

TEST(DisplayTexts, TheWaveTitleNamesTheBossAndTheWave) {
  EXPECT_EQ(DisplayTexts::WaveTitle("Kraken", "Wave", 4, 8), "<color=#D9334B>Kraken</color>\n<size=7>Wave 4/8</size>");
}

}  // namespace
