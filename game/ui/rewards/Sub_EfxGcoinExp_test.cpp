/*
 * Checks the currency effect through its public calls, on a small scene with a real BonusEffect
 * host. One test reads the kind-to-icon and kind-to-counter tables directly; the others start
 * bursts, let frames pass and look at the seeds. Missing parts are covered too: a counter that is
 * not set, and a scene whose effect is gone.
 */
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

#include <gtest/gtest.h>

#include "game/ui/rewards/RewardsTesting_test.h"

namespace {

using engine::Vector3;
using rewards_testing::FlyScene;

// A new scene is built for each test, so changes to the host or the effect do not carry over.
struct Currency : ::testing::Test, FlyScene {};

TEST_F(Currency, EachKindFliesItsIconToItsCounterKeysAndUnknownKindsToTheEventCoins) {
  struct Case {
    // An int, so that the table can hold 8, which no enumerator has; the cast is valid because the
    // enum's underlying type is fixed as int.
    int type;
    const char* sprite;  // "" for none
    engine::Transform* target;
  };
  const Case cases[] = {
      {0, "Gcoin", &coins},     {1, "Gem", &gems},        {2, "Energy", &energy}, {3, "Key0", &eventCoins},
      {4, "Key1", &eventCoins}, {5, "Key2", &eventCoins}, {6, "Medal", &medals},  {7, "EventCoin1", &eventCoins},
      {8, "", &eventCoins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const auto type = static_cast<TypeEfxGcoinExp>(c.type);
    EXPECT_EQ(effect.TargetOf(type), c.target);
    EXPECT_EQ(effect.SpriteOf(type).name, c.sprite);
  }
}

TEST_F(Currency, DefaultsSendTheHostsCountOfDrawnSizesToTheKindsCounter) {
  Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Key1, start, nullptr, -1, -1);
  // The seeds are not all there when the call returns; as many frames as seeds are enough to make
  // them.
  run.Frames(host.countSeed);
  ASSERT_EQ(Made(), host.countSeed);
  for (const auto& seed : host.listSeed) EXPECT_EQ(SpriteOf(seed).name, "Key1");
  ASSERT_GT(FramesUntilLanded(), 0);
  for (const auto& seed : host.listSeed) EXPECT_EQ(seed->transform().position(), eventCoins.position());
}

TEST_F(Currency, AGivenScaleCountAndTargetAreUsed) {
  Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gcoin, start, &medals, 0.4f, 10);
  // In 12 frames the default count would give 12 seeds, so finding 10 shows that the given number
  // was used.
  run.Frames(12);
  ASSERT_EQ(Made(), 10);
  for (const auto& seed : host.listSeed) {
    EXPECT_EQ(SpriteOf(seed).name, "Gcoin");
    // 0.4 also lies within the host's 0.3 to 0.5, so it takes equality on all ten to tell it from
    // drawn sizes.
    EXPECT_EQ(seed->transform().localScale(), (Vector3{0.4f, 0.4f, 0.4f}));
  }
  ASSERT_GT(FramesUntilLanded(), 0);
  EXPECT_EQ(host.listSeed.front()->transform().position(), medals.position());
}

TEST_F(Currency, FromAPointCoinsAndGemsFlyAsThemselvesAndEveryOtherKindAsEnergy) {
  struct Case {
    TypeEfxGcoinExp type;
    const char* sprite;
    engine::Transform* target;
  };
  for (Case c : {Case{TypeEfxGcoinExp::Gcoin, "Gcoin", &coins}, Case{TypeEfxGcoinExp::Gem, "Gem", &gems},
                 Case{TypeEfxGcoinExp::Medal, "Energy", &energy}}) {
    SCOPED_TRACE(c.sprite);
    Sub_EfxGcoinExp::CallEffectStatic(c.type, Vector3{0, -3, 0});
    // Seen before a frame has run: the first seed already flies when the call returns.
    ASSERT_EQ(Flying(), 1);
    for (const auto& seed : host.listSeed)
      if (seed->activeSelf()) {
        EXPECT_EQ(SpriteOf(seed).name, c.sprite);
      }
    ASSERT_GT(FramesUntilLanded(), 0);
    // Holds for the whole list, so a later pass must reuse the earlier seeds; one left over would
    // still sit at the previous counter.
    for (const auto& seed : host.listSeed) EXPECT_EQ(seed->transform().position(), c.target->position());
  }
}

TEST_F(Currency, ABurstShowsTheSeedsAgainAfterTheyWereHidden) {
  Sub_EfxGcoinExp::SetActiveFx(false);
  EXPECT_FALSE(host.allSeed->activeSelf());
  Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, start, nullptr, -1, 1);
  EXPECT_TRUE(host.allSeed->activeSelf());
  EXPECT_EQ(Flying(), 1);
}

TEST_F(Currency, AKindWithoutACounterInTheSceneFliesNothing) {
  // With no end given either, the target passed on is null.
  effect.traPosMedal = nullptr;
  Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Medal, start, nullptr, -1, -1);
  run.Frames(2);
  EXPECT_EQ(Made(), 0);
}

TEST_F(Currency, WithoutTheEffectInTheSceneNothingHappens) {
  // Takes the host and the effect with it at once, so `host` and `effect` must not be used below.
  run.world.DestroyImmediate(&hostObject);
  Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, start, nullptr, -1, -1);
  Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, Vector3{});
  // Goes straight to BonusEffect without looking for the effect, so this covers a missing host.
  Sub_EfxGcoinExp::SetActiveFx(true);
  run.Frames(2);
  EXPECT_EQ(Sub_EfxGcoinExp::instance, nullptr);
}

}  // namespace
