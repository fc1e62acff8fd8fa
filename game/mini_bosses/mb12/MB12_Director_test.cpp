/*
 * Checks the left/right choice made by SlideLeft. A table of fixed draws pins the exact side for
 * each step, and a seeded random run checks the bounds of the counter that SlideLeft updates
 * through its reference.
 */
#include "game/mini_bosses/mb12/MB12_Director.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace {

struct SlideRun {
  const char* name;
  std::vector<float> draws;
  std::string sides;  // L or R per draw
};

// In the first row two lows go left and the third is forced right; three more lows then pass
// before the next forced right.
const SlideRun kRuns[] = {
    {"low draws go left until it is two ahead", {1, 2, 3, 4, 0, 1, 2, 3}, "LLRLLLRL"},
    {"high draws go right until it is two ahead", {5, 6, 9, 10, 7, 8, 5}, "RRLRRRL"},
    {"five is a high draw", {5, 4.99f, 5}, "RLR"},
    {"alternating draws alternate", {1, 9, 1, 9}, "LRLR"},
};

class MB12SlideTest : public ::testing::TestWithParam<SlideRun> {};

TEST_P(MB12SlideTest, TheCounterChoosesTheSide) {
  // One counter serves the whole row, since each choice depends on the draws before it.
  int counter = 0;
  std::string sides;
  for (float r : GetParam().draws) sides += MB12_Director::SlideLeft(r, counter) ? 'L' : 'R';
  EXPECT_EQ(sides, GetParam().sides);
}

INSTANTIATE_TEST_SUITE_P(Runs, MB12SlideTest, ::testing::ValuesIn(kRuns), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest accepts only letters, digits and underscores here, so the spaces must go.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

TEST(MB12Slides, TheCounterNeverLeavesMinusTwoToTwoWhateverTheDraws) {
  engine::Random::Global().Seed(3);
  for (int run = 0; run < 200; ++run) {
    int counter = 0;
    for (int i = 0; i < MB12_Director::kSlides; ++i) {
      MB12_Director::SlideLeft(engine::Random::Global().Range(0.f, 10.f), counter);
      ASSERT_GE(counter, -2) << run;
      ASSERT_LE(counter, 2) << run;
    }
  }
}

}  // namespace
