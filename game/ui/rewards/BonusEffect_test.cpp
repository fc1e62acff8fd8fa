/*
 * Checks the bursts frame by frame in the shared FlyScene, which provides the host, a start, the
 * targets and counters for seeds made and still flying. Tests start bursts through Show or the
 * static calls, step frames, and then read the host's seed list. Several depend on seeds from an
 * earlier burst having landed or still being in flight, so the order and number of frames matter.
 */
#include "game/ui/rewards/BonusEffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/ui/rewards/EffectMove.h"
#include "game/ui/rewards/RewardsTesting_test.h"

namespace {

using engine::Vector3;
using rewards_testing::FlyScene;

struct Burst : ::testing::Test, FlyScene {
  engine::Sprite icon = engine::Sprite::Named("Gem");
};

TEST_F(Burst, StartsOneSeedPerFrameUntilItsCountThenNoMore) {
  host.Show(start, &gems, icon, -1, 8);
  // The first entry is taken before any frame has run.
  std::vector<int> flying{Flying()};
  for (int frame = 0; frame < 10; ++frame) {
    run.Frames(1);
    flying.push_back(Flying());
  }
  // The first seed leaves inside the call; none lands before the burst is out.
  EXPECT_EQ(flying, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8}));
  EXPECT_EQ(Made(), 8);
}

TEST_F(Burst, CountsMinusOneAsTheDefaultAndZeroAsNone) {
  struct Case {
    int number;
    int seeds;
  };
  for (Case c : {Case{-1, 12}, Case{0, 0}, Case{3, 3}}) {
    SCOPED_TRACE(c.number);
    const int before = Made();
    host.Show(start, &gems, icon, -1, c.number);
    run.Frames(c.seeds + 2);
    EXPECT_EQ(Flying(), c.seeds);
    ASSERT_GT(FramesUntilLanded(), 0);
    // Seeds landed in earlier cases are reused: after 12 were made for the default count, a burst
    // of 3 adds none.
    EXPECT_EQ(Made(), std::max(before, c.seeds));
  }
}

TEST_F(Burst, ReusesLandedSeedsAndMakesNewOnesOnlyWhenAllAreBusy) {
  host.Show(start, &gems, icon, -1, 5);
  ASSERT_GT(FramesUntilLanded(), 0);
  ASSERT_EQ(Made(), 5);
  for (const auto& seed : host.listSeed) {
    EXPECT_EQ(seed->name(), "Seed");
    EXPECT_EQ(seed->layer(), BE::BonusEffect::kUILayer);
    EXPECT_EQ(seed->transform().parent(), &host.allSeed->transform());
    EXPECT_EQ(seed->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 4);
    EXPECT_EQ(seed->transform().position(), gems.position());
  }

  host.Show(start, &gems, icon, -1, 5);
  run.Frames(6);
  EXPECT_EQ(Made(), 5);
  // All five pooled seeds are busy, so this burst has to make three more: 5 + 3 = 8.
  host.Show(start, &gems, icon, -1, 3);  // while the five still fly
  run.Frames(4);
  EXPECT_EQ(Made(), 8);
}

TEST_F(Burst, ReadsAMovingStartEveryFrameAndScattersWithinHalfAUnit) {
  host.Show(start, &gems, icon, -1, 6);
  for (int frame = 0; frame < 6; ++frame) {
    // No seed has landed yet, so each one is appended and the last in the list is the one that
    // just left.
    const Vector3 newest = host.listSeed.back()->transform().position();
    EXPECT_LE(std::fabs(newest.x - start.position().x), 0.5f);
    EXPECT_LE(std::fabs(newest.y - start.position().y), 0.5f);
    // Moved before the frame runs, so the next seed passes only if the burst reads the start
    // again.
    start.SetPosition(start.position() + Vector3{1, 0, 0});
    run.Frames(1);
  }
}

TEST_F(Burst, SizesSeedsByTheCallerOrByTheHostsRange) {
  host.Show(start, &gems, icon, 0.4f, 3);
  run.Frames(3);
  for (const auto& seed : host.listSeed) EXPECT_EQ(seed->transform().localScale(), (Vector3{0.4f, 0.4f, 0.4f}));

  host.Show(start, &gems, icon, -1, 3);
  run.Frames(3);
  // The first three seeds belong to the burst with the fixed scale and are still flying, so the
  // second burst's seeds begin at index 3.
  for (std::size_t i = 3; i < host.listSeed.size(); ++i) {
    const float scale = host.listSeed[i]->transform().localScale().x;
    EXPECT_GE(scale, host.size.value1);
    EXPECT_LE(scale, host.size.value2);
  }
}

TEST_F(Burst, PointStartSendsTheDefaultCountDrawnAboveNothingElse) {
  BE::BonusEffect::ShowStatic(Vector3{1, 1, 0}, &gems, icon, nullptr);
  // One seed leaves inside the call, so this many frames are enough for the rest.
  run.Frames(host.countSeed);
  EXPECT_EQ(Made(), host.countSeed);
  EXPECT_EQ(host.listSeed.front()->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 1);
}

TEST_F(Burst, EachSeedRunsTheCallbackOfItsBurstOnArrival) {
  int first = 0, second = 0;
  BE::BonusEffect::ShowStatic(
      start, &gems, icon, [&] { ++first; }, -1, 4);
  // Two of the four seeds are now out, one from the call and one from this frame.
  run.Frames(1);
  // A second call replaces the host's callback: seeds already out keep theirs.
  BE::BonusEffect::ShowStatic(
      start, &coins, icon, [&] { ++second; }, -1, 2);
  ASSERT_GT(FramesUntilLanded(), 0);
  EXPECT_EQ(first, 2);   // the two seeds of the first burst out before the second call
  EXPECT_EQ(second, 4);  // the rest of the first burst and the whole second one
}

TEST_F(Burst, StaticCallsDoNothingWithoutAHost) {
  const engine::Ref<engine::GameObject> container = host.allSeed;  // a root of its own: it outlives the host
  // Instance reads as null once its host is destroyed, and that is what makes the static calls
  // return early.
  run.world.DestroyImmediate(&hostObject);
  BE::BonusEffect::ShowStatic(start, &gems, icon, nullptr, -1, 3);
  BE::BonusEffect::ShowStatic(Vector3{1, 1, 0}, &gems, icon, nullptr);
  BE::BonusEffect::SetSeedActiveStatic(false);
  run.Frames(3);
  EXPECT_TRUE(run.world.FindObjectsOfType<BE::EffectMove>(true).empty());
  ASSERT_NE(container, nullptr);
  // Still active, so the request to hide the seeds did not reach the container.
  EXPECT_TRUE(container->activeSelf());
}

}  // namespace
