/*
 * Runs timed and border effects in a headless engine with a real PoolingManager, and checks when
 * they leave and where they end up. The fixture loads a fresh scene for each test; effects then
 * come either from the pool or as loose objects. Time advances only by stepping frames, counted at
 * 60 to the second. The last two tests turn to the Sub_Effect on the same object: its one-shot
 * callback and its by-name methods.
 */
#include "game/stage/effects/Effect_Timer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/effects/Sub_Effect.h"

namespace {

using Astrapod::Effect::Effect_Timer;
using Astrapod::Effect::PoolTypes;
using Astrapod::Effect::Sub_Effect;

constexpr int kPooledEffect = 93990;

class EffectTimerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The path ends in the same number as kPooledEffect but is written out separately, so change
    // the two together.
    engine::Resources::RegisterTemplate("PoolingObjects/Effects/Effect_93990", [](engine::GameObject& root) {
      root.AddComponent<ObjectPool>().id = kPooledEffect;
      root.AddComponent<Sub_Effect>();
      root.AddComponent<Effect_Timer>();
    });
    engine::SceneManager::Define(0, "Effects",
                                 [] { engine::GameObject::Create("Pool").AddComponent<PoolingManager>(); });
  }
  // The engine is a member, so it is already built when this body loads the scene.
  EffectTimerTest() { run.world.scenes().LoadScene(0); }

  // A pooled effect, set up by `configure` before it is shown.
  engine::GameObject& TakePooled(const std::function<void(Effect_Timer&)>& configure) {
    engine::GameObject* effect = PoolingManager::GetObject(kPooledEffect, engine::Vector3{0, 0, 0});
    // Must come before SetActive: OnEnable reads poolType to decide whether a wait starts, so a
    // mode set afterwards would count only from the next activation.
    configure(*effect->GetComponent<Effect_Timer>());
    effect->SetActive(true);
    return *effect;
  }
  // An effect made outside the pool, with no pooled-object component.
  engine::GameObject& MakeLoose(PoolTypes type) {
    engine::GameObject& effect = engine::GameObject::Create("Loose");
    effect.AddComponent<Effect_Timer>().poolType = type;
    return effect;
  }
  bool BackInPool(engine::GameObject& effect) {
    // Being inactive is not enough, because OnHide also deactivates. The parent tells a pooled
    // effect from a hidden one.
    return !effect.activeSelf() && effect.transform().parent() == &PoolingManager::instance->transform();
  }
  // Adding 0.5 rounds to the nearest frame: 2.1 s is about 126 frames, and stays 126 even if the
  // float product falls just short.
  void Seconds(float s) { run.Frames(static_cast<int>(s * 60 + 0.5f)); }

  engine::testing::HeadlessEngine run;
};

TEST_F(EffectTimerTest, LifetimeRunsInGameOrRealSecondsAsConfigured) {
  struct Case {
    bool unscaled;
    float timeScale;
    bool expiredAfterThreeSeconds;
  } cases[] = {
      {false, 1, true},
      {false, 0, false},  // frozen game time holds a scaled effect
      {true, 0, true},    // but not a real-time one
      {true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unscaled " << c.unscaled << " scale " << c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    engine::GameObject& effect = TakePooled([&](Effect_Timer& timer) {
      timer.unscaledTime = c.unscaled;
      // 2.5 lies between the two checks, so an effect whose clock runs is still shown at 2 s and
      // gone at 3 s.
      timer.SetLifeTime(2.5f);
    });
    Seconds(2);
    EXPECT_TRUE(effect.activeSelf());
    Seconds(1);
    EXPECT_EQ(BackInPool(effect), c.expiredAfterThreeSeconds);
    // The frozen case {false, 0} leaves its effect active, so it is handed back here before the
    // next case takes one.
    PoolingManager::PoolObject(&effect);
  }
}

TEST_F(EffectTimerTest, RemovalPoolsOnlyEffectsWithAPoolId) {
  engine::GameObject& pooled = TakePooled([](Effect_Timer&) {});
  engine::GameObject& loose = MakeLoose(PoolTypes::Time);
  // Just past the default lifetime of 2 s, which both effects keep.
  Seconds(2.1f);
  EXPECT_TRUE(BackInPool(pooled));
  // Getting the same object again shows that it was stored for reuse.
  EXPECT_EQ(PoolingManager::GetObject(kPooledEffect), &pooled);
  EXPECT_FALSE(loose.activeSelf());
  EXPECT_EQ(loose.transform().parent(), nullptr);
}

TEST_F(EffectTimerTest, AnEffectRemovedEarlyStartsAFreshWaitWhenShownAgain) {
  engine::GameObject& effect = TakePooled([](Effect_Timer& timer) { timer.lifeTime = 1; });
  // With a lifetime of 1 s the first wait has 0.2 s left here. The check after another 0.5 s would
  // fail if that wait had survived; the new wait ends within 0.5 + 0.6 = 1.1 s.
  Seconds(0.8f);
  effect.SetActive(false);  // someone else took it away
  effect.SetActive(true);
  Seconds(0.5f);  // the first wait would have ended here
  EXPECT_TRUE(effect.activeSelf());
  Seconds(0.6f);
  EXPECT_TRUE(BackInPool(effect));
}

TEST_F(EffectTimerTest, BorderEffectsGoOnceBelowTheBottomAndAgainWhenReshownThere) {
  engine::GameObject& effect = TakePooled([](Effect_Timer& timer) { timer.poolType = PoolTypes::Border; });
  effect.transform().SetPosition({0, -11.9f, 0});
  // Longer than the default lifetime of 2 s, so a timed wait started by mistake would show.
  Seconds(3);  // no lifetime in this mode
  EXPECT_TRUE(effect.activeSelf());
  effect.transform().SetPosition({0, -12.1f, 0});
  run.Frames(2);
  EXPECT_TRUE(BackInPool(effect));
  EXPECT_TRUE(effect.GetComponent<Effect_Timer>()->outOfScene);

  // Taken out at y = -13, already below the border: it can be removed again only because OnEnable
  // clears outOfScene.
  ASSERT_EQ(PoolingManager::GetObject(kPooledEffect, engine::Vector3{0, -13, 0}), &effect);
  effect.SetActive(true);
  EXPECT_FALSE(effect.GetComponent<Effect_Timer>()->outOfScene);
  run.Frames(2);
  EXPECT_TRUE(BackInPool(effect));

  engine::GameObject& loose = MakeLoose(PoolTypes::Border);
  loose.transform().SetPosition({0, -20, 0});
  run.Frames(2);
  EXPECT_FALSE(loose.activeSelf());
}

TEST_F(EffectTimerTest, PoolCallbackRunsOnceAfterTheEffectIsBackInThePool) {
  // A lifetime of 100 s keeps the timer out of the way, so only Pool() can return the effect.
  engine::GameObject& effect = TakePooled([](Effect_Timer& timer) { timer.lifeTime = 100; });
  Sub_Effect& sub = *effect.GetComponent<Sub_Effect>();
  int calls = 0;
  bool pooledFirst = false;
  sub.poolCallback = [&](engine::GameObject& returned) {
    ++calls;
    // Recorded inside the callback, the only place where the order of pooling and callback can be
    // seen.
    pooledFirst = &returned == &effect && BackInPool(returned);
  };
  sub.Pool();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(pooledFirst);
  EXPECT_FALSE(sub.poolCallback);

  // The second return finds the callback already cleared, so the count stays at 1.
  effect.SetActive(true);
  sub.Pool();
  EXPECT_EQ(calls, 1);
}

TEST_F(EffectTimerTest, HideDeactivatesWithoutPoolingAndBothAreCallableByName) {
  engine::GameObject& effect = TakePooled([](Effect_Timer& timer) { timer.lifeTime = 100; });
  EXPECT_TRUE(engine::MethodRegistry::Send(effect, "OnHide"));
  EXPECT_FALSE(effect.activeSelf());
  EXPECT_NE(effect.transform().parent(), &PoolingManager::instance->transform());
  effect.SetActive(true);
  EXPECT_TRUE(engine::MethodRegistry::Send(effect, "Pool"));
  EXPECT_TRUE(BackInPool(effect));
}

}  // namespace
