/*
 * Drives a fader frame by frame in a headless engine and checks the cover's alpha, the touch
 * blocker and the order in which callbacks arrive. MakeFader builds the object, Note supplies
 * callbacks that write to a shared list, and FramesUntil steps the engine until that list is long
 * enough. A fade takes its first step inside the call that starts it, so a check right after the
 * call already sees the cover moved. Frames last a fixed sixtieth of a second, which is what makes
 * exact frame counts possible.
 */
#include "game/foundation/scenes/FadeScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

// 3 / 60 = 0.05, so a full sweep between 0 and 1 takes 20 steps.
constexpr float kStep = 3.f / 60.f;  // the cover's change in one frame of 1/60 s

class FadeScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Registered once for the whole suite, before any test's engine exists. The child camera gives
    // the fader something to find inside the loading screen.
    engine::Resources::RegisterTemplate("Tests/FadeScreen/Loading", [](engine::GameObject& root) {
      engine::GameObject::Create("LoadingCamera", &root.transform());
    });
  }

  // With `settle`, one frame runs after it is made, so later calls see a frame time as calls
  // from game code inside a frame do.
  FadeScreen& MakeFader(bool withLoadingScreen = true, bool settle = true) {
    engine::GameObject& object = engine::GameObject::Create("FadeScreen");
    // The object stays inactive while it is put together, so Awake runs only at SetActive(true),
    // when the cover, blocker and template are already in place.
    object.SetActive(false);
    auto& cover = object.AddComponent<engine::SpriteRenderer>("Fade");
    cover.SetColor({0, 0, 0, 0});
    auto& blocker = object.AddComponent<engine::BoxCollider2D>();
    blocker.SetEnabled(false);
    FadeScreen& fader = object.AddComponent<FadeScreen>();
    fader.fadeRenderer = &cover;
    fader.col2d = &blocker;
    if (withLoadingScreen) fader.prefabLoading = engine::Resources::Load("Tests/FadeScreen/Loading");
    object.SetActive(true);
    if (settle) run.Frames(1);
    return fader;
  }
  float Alpha(const FadeScreen& fader) const { return fader.fadeRenderer->color().a; }
  void SetAlpha(FadeScreen& fader, float a) { fader.fadeRenderer->SetColor({0, 0, 0, a}); }
  bool Blocking(const FadeScreen& fader) const { return fader.col2d->enabled(); }
  // Frames until the callbacks have written `count` entries (at most `limit` frames).
  int FramesUntil(std::size_t count, int limit = 200) {
    // The count covers the whole test, because the list is never cleared: a second fade waits for
    // 2 entries, not 1. The limit ends the loop when a callback never comes, and the checks that
    // follow then fail instead of the test hanging.
    int frames = 0;
    while (calls.size() < count && frames < limit) {
      run.Frames(1);
      ++frames;
    }
    return frames;
  }
  FadeScreen::Callback Note(std::string what) {
    // The text is captured by value, so it is still there when the callback runs many frames
    // later; the list is reached through the fixture.
    return [this, what] { calls.push_back(what); };
  }

  engine::testing::HeadlessEngine run;
  std::vector<std::string> calls;
};

TEST_F(FadeScreenTest, TheFirstFaderIsKeptAndASecondOneRemovesItself) {
  FadeScreen& first = MakeFader();
  EXPECT_EQ(FadeScreen::instance(), &first);
  EXPECT_EQ(first.gameObject().scene(), engine::World::kDontDestroyOnLoadScene);
  // Made without the settling frame, since that frame would remove the second fader before
  // MakeFader could return a reference to it. The Ref turns null once its object is gone, which is
  // what the check after the next frame relies on.
  engine::Ref<FadeScreen> second = &MakeFader(true, false);
  run.Frames(1);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(FadeScreen::instance(), &first);
}

TEST_F(FadeScreenTest, FadeOutCoversShowsTheLoadingScreenClearsThenCallsBackStillBlocking) {
  FadeScreen& fader = MakeFader();
  fader.FadeOut(Note("out"), false);
  EXPECT_TRUE(Blocking(fader));
  EXPECT_FLOAT_EQ(Alpha(fader), kStep);
  float before = 0;
  // Keeps the alpha from just before the frame in which the loading screen appears. The 30-frame
  // cap leaves room for the 19 steps still needed after the first one.
  for (int frame = 0; frame < 30 && !fader.loadingScreen(); ++frame) {
    before = Alpha(fader);
    run.Frames(1);
  }
  // An exact comparison: the fade has to land on 1 itself, not merely close to it, before the
  // loading screen may show.
  EXPECT_EQ(before, 1);  // shown once the cover was dark
  ASSERT_NE(fader.loadingScreen(), nullptr);
  EXPECT_TRUE(fader.loadingScreen()->activeSelf());
  EXPECT_EQ(fader.loadingScreen()->transform().parent(), &fader.transform());
  EXPECT_EQ(fader.loadingScreen()->transform().localPosition(), (engine::Vector3{0, 0, 2}));
  // The loading screen appears halfway through; the callback has to wait until the cover has
  // cleared again.
  EXPECT_TRUE(calls.empty());
  FramesUntil(1);
  EXPECT_EQ(Alpha(fader), 0);
  // Touches stay blocked after the callback, since only the end of a fade-in releases them.
  EXPECT_TRUE(Blocking(fader));
}

TEST_F(FadeScreenTest, FadeOutOnADarkCoverGoesStraightToTheLoadingScreen) {
  FadeScreen& fader = MakeFader();
  SetAlpha(fader, 1);
  fader.FadeOut(Note("out"), false);
  ASSERT_NE(fader.loadingScreen(), nullptr);
  // The cover is already dark, so the loading screen is made within the call and the first
  // clearing step follows at once: 1 - 0.05 = 0.95.
  EXPECT_FLOAT_EQ(Alpha(fader), 1 - kStep);
  // The call took one of the 20 steps and 19 remain, so the callback comes one frame after the
  // number of steps left.
  EXPECT_EQ(FramesUntil(1), 20);
}

TEST_F(FadeScreenTest, FadeInOnAClearCoverDarkensItFirstThenRevealsAndUnblocks) {
  FadeScreen& fader = MakeFader();
  fader.InstanLoad();
  fader.FadeIn(Note("in"), false);
  EXPECT_TRUE(Blocking(fader));
  EXPECT_FLOAT_EQ(Alpha(fader), kStep);
  // The call moved the cover to 0.05, and 19 more steps of 0.05 bring it to 1.
  run.Frames(19);
  EXPECT_EQ(Alpha(fader), 1);
  run.Frames(2);  // the short real-time waits around hiding the loading screen
  EXPECT_FALSE(fader.loadingScreen()->activeSelf());
  FramesUntil(1);
  EXPECT_EQ(Alpha(fader), 0);
  EXPECT_FALSE(Blocking(fader));
}

TEST_F(FadeScreenTest, PlainModeStartsFromItsOwnEndsAndLeavesTheLoadingScreenHidden) {
  FadeScreen& fader = MakeFader();
  fader.InstanLoad();
  SetAlpha(fader, 0.5f);
  fader.FadeOut(Note("out"), true);
  EXPECT_FLOAT_EQ(Alpha(fader), kStep);  // from 0, not from 0.5
  EXPECT_FALSE(fader.loadingScreen()->activeSelf());
  // The camera is looked up beside the loading screen, under the same parent. Being outside it,
  // the camera is not switched off along with the hidden loading screen.
  engine::Transform* camera = fader.loadingScreen()->transform().parent()->Find("LoadingCamera");
  ASSERT_NE(camera, nullptr);
  EXPECT_FALSE(camera->IsChildOf(fader.loadingScreen()->transform()));
  FramesUntil(1);
  EXPECT_EQ(Alpha(fader), 1);

  // An alpha that plain mode must ignore: continuing from it would give 0.15 after one step, while
  // starting from 1 gives 0.95.
  SetAlpha(fader, 0.2f);
  fader.FadeIn(Note("in"), true);
  EXPECT_FLOAT_EQ(Alpha(fader), 1 - kStep);  // from 1, not from 0.2
  FramesUntil(2);
  EXPECT_EQ(Alpha(fader), 0);
  EXPECT_FALSE(Blocking(fader));
}

TEST_F(FadeScreenTest, AFadeInDuringAFadeOutWaitsSoTheSceneChangeStillHappens) {
  FadeScreen& fader = MakeFader();
  fader.FadeOut(Note("load next scene"), false);
  // Five frames leave the cover still darkening, far from the fade-out's callback, so the fade-in
  // has to be queued rather than started.
  run.Frames(5);
  fader.FadeIn(Note("revealed"), false);
  EXPECT_TRUE(calls.empty());
  FramesUntil(2);
  // The order matters as much as the presence of both entries: the reveal may only follow the
  // scene load.
  EXPECT_EQ(calls, (std::vector<std::string>{"load next scene", "revealed"}));
  EXPECT_EQ(Alpha(fader), 0);
  EXPECT_FALSE(Blocking(fader));
}

TEST_F(FadeScreenTest, ANewFadeOutOrAFadeInOverAFadeInReplacesTheRunningFade) {
  struct Case {
    const char* name;
    bool secondIsFadeOut;
  };
  for (const Case& c : {Case{"fade-out over fade-in", true}, Case{"fade-in over fade-in", false}}) {
    // Each case gets its own engine, so the fader kept from the previous case cannot make the new
    // one remove itself.
    engine::testing::HeadlessEngine fresh;
    std::vector<std::string> seen;
    engine::GameObject& object = engine::GameObject::Create("FadeScreen");
    auto& cover = object.AddComponent<engine::SpriteRenderer>("Fade");
    // No collider or loading template is set; plain fades run with the cover alone.
    FadeScreen& fader = object.AddComponent<FadeScreen>();
    fader.fadeRenderer = &cover;
    fresh.Frames(1);
    fader.FadeIn([&] { seen.push_back("first"); }, true);
    // One step in the call and three frames leave the first fade at about 0.8, well short of its
    // callback.
    fresh.Frames(3);
    if (c.secondIsFadeOut) fader.FadeOut([&] { seen.push_back("second"); }, true);
    else fader.FadeIn([&] { seen.push_back("second"); }, true);
    // Three times the length of a plain fade, so a first callback that had survived would have
    // been noted by now.
    fresh.Frames(60);
    EXPECT_EQ(seen, std::vector<std::string>{"second"}) << c.name;
  }
}

TEST_F(FadeScreenTest, FadesRunOnRealTimeWhileTheGameIsPaused) {
  FadeScreen& fader = MakeFader();
  // With game time stopped, a fade on scaled time would never move; the count of 20 is the same as
  // at normal speed.
  engine::Time::SetTimeScale(0);
  fader.FadeOut(Note("out"), true);
  EXPECT_EQ(FramesUntil(1), 20);
}

TEST_F(FadeScreenTest, WithoutALoadingScreenTheFadesGoOn) {
  FadeScreen& fader = MakeFader(false);
  fader.FadeOut(Note("out"), false);
  // Asked for in the middle of a fade, with no template to build from: nothing is made and the
  // running fade still reaches its callback.
  fader.InstanLoad();
  FramesUntil(1);
  EXPECT_EQ(fader.loadingScreen(), nullptr);
  fader.FadeIn(Note("in"), false);
  FramesUntil(2);
  EXPECT_FALSE(Blocking(fader));
}

}  // namespace
