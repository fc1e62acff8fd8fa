/*
 * Plays the whole showcase on a skeleton with short test clips and reads back which clip track 0
 * shows. Watch turns a stretch of frames into runs of equal clips, Until moves to a chosen moment
 * of the cycle, and ExpectAbout compares a run's length with a time in seconds. The sound of the
 * button is caught by an audio output that raises a flag in the fixture.
 */
#include "game/ui/effects/DemoPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/effects/ShowcaseTesting_test.h"

namespace {

using effects_testing::Playing;

// Whether the transform sound was heard in a frame.
class Ears final : public engine::AudioOutput {
 public:
  explicit Ears(bool& heard) : heard_(heard) {}
  void Update(std::span<const engine::AudioVoice> voices) override {
    // The flag is raised but never lowered here, so a sound heard in any earlier frame still
    // counts at the check.
    for (const auto& voice : voices)
      if (voice.clip && voice.clip->name == "Sfx_Transform8") heard_ = true;
  }

 private:
  bool& heard_;
};

struct Showcase : ::testing::Test {
  engine::testing::HeadlessEngine run;
  engine::GameObject& ship = engine::GameObject::Create("Ship");
  engine::anim::SkeletonAnimation& skeleton = effects_testing::AddShip(ship);
  // Has to follow `ship` and `skeleton`, because AddDemo uses both while the members are being
  // initialised.
  DemoPlayer& demo = AddDemo();
  bool heard = false;

  DemoPlayer& AddDemo() {
    // Inactive while the clip names are filled in; the fixture's constructor activates the ship
    // afterwards, with the audio output already in place.
    ship.SetActive(false);
    auto& demo = ship.AddComponent<DemoPlayer>();
    demo.skeleton = skeleton;
    demo.appear = "Appear";
    demo.idleNormal = "IdleNormal";
    demo.idleSuper = "IdleSuper";
    demo.mixToNormal = "ToNormal";
    demo.mixToSuper = "ToSuper";
    return demo;
  }
  Showcase() {
    engine::AudioSystem::Of(run.world).SetOutput(std::make_unique<Ears>(heard));
    ship.SetActive(true);
  }

  struct Shown {
    std::string clip;
    int frames;  // how long it played
    bool operator==(const Shown&) const = default;
  };
  // What track 0 plays over `frames` frames, as runs of the same clip.
  std::vector<Shown> Watch(int frames) {
    std::vector<Shown> shown;
    for (int i = 0; i < frames; ++i) {
      run.Frames(1);
      const std::string clip = Playing(skeleton);
      // Clips A, A, B over three frames give {A, 2}, {B, 1}.
      if (shown.empty() || shown.back().clip != clip) shown.push_back({clip, 1});
      else ++shown.back().frames;
    }
    return shown;
  }
  // Frames until track 0 plays `clip`; -1 when it does not within `limit`.
  int Until(const std::string& clip, int limit = 1200) {
    for (int i = 1; i <= limit; ++i) {
      run.Frames(1);
      if (Playing(skeleton) == clip) return i;
    }
    return -1;
  }
  static void ExpectAbout(const Shown& shown, const char* clip, float seconds) {
    EXPECT_EQ(shown.clip, clip);
    // Two frames of tolerance cover the frames on which waits and clips end.
    EXPECT_NEAR(shown.frames, seconds * 60, 2) << clip;
  }
};

TEST_F(Showcase, AppearsThenAlternatesFormsHoldingEachFiveSeconds) {
  // 1020 frames are 17 s. The six runs measured below take 16.5 s together, which leaves half a
  // second to see the seventh begin.
  const std::vector<Shown> shown = Watch(1020);
  ASSERT_GE(shown.size(), 7u);
  ExpectAbout(shown[0], "Appear", 0.5f);
  ExpectAbout(shown[1], "IdleNormal", 5);
  ExpectAbout(shown[2], "ToSuper", 0.5f);
  ExpectAbout(shown[3], "IdleSuper", 5);
  ExpectAbout(shown[4], "ToNormal", 0.5f);
  ExpectAbout(shown[5], "IdleNormal", 5);
  EXPECT_EQ(shown[6].clip, "ToSuper");
}

TEST_F(Showcase, PlaySuperIsIgnoredWhileTheShipAppears) {
  // 10 frames are a third of the half-second appearance, so the press falls well inside it.
  run.Frames(10);
  ASSERT_EQ(Playing(skeleton), "Appear");
  demo.OnPressedButtonPlaySuper();
  // Gives a sound the chance to reach the output before the test says there was none.
  run.Frames(2);
  EXPECT_FALSE(heard);
  EXPECT_EQ(Playing(skeleton), "Appear");
}

TEST_F(Showcase, PlaySuperCutsAChangeToNormalAndHoldsTheSuperFormBeforeTheCycleGoesOn) {
  ASSERT_GT(Until("ToNormal"), 0);
  run.Frames(5);
  demo.OnPressedButtonPlaySuper();
  EXPECT_EQ(Playing(skeleton), "IdleSuper") << "at once";
  // 700 frames are 11.7 s, enough for the 10.5 s of the first three runs and the start of the
  // fourth.
  const std::vector<Shown> shown = Watch(700);
  EXPECT_TRUE(heard);
  ASSERT_GE(shown.size(), 4u);
  ExpectAbout(shown[0], "IdleSuper", 5);
  ExpectAbout(shown[1], "ToSuper", 0.5f);
  ExpectAbout(shown[2], "IdleSuper", 5);
  EXPECT_EQ(shown[3].clip, "ToNormal");
}

TEST_F(Showcase, PlaySuperLetsAChangeToSuperFinish) {
  ASSERT_GT(Until("ToSuper"), 0);
  run.Frames(5);
  demo.OnPressedButtonPlaySuper();
  EXPECT_EQ(Playing(skeleton), "ToSuper");
  const std::vector<Shown> shown = Watch(120);
  ASSERT_GE(shown.size(), 2u);
  // Six frames of the change are already over, the one on which Until saw it and the five after
  // it, so 0.4 s or 24 frames remain.
  ExpectAbout(shown[0], "ToSuper", 0.5f - 6 / 60.f);
  EXPECT_EQ(shown[1].clip, "IdleSuper");
}

TEST_F(Showcase, AReactivationStartsOverWithTheAppearance) {
  ASSERT_GT(Until("ToSuper"), 0);
  // Cut off in the middle of a change, so the test shows that nothing of the old cycle carries
  // over.
  ship.SetActive(false);
  ship.SetActive(true);
  EXPECT_FALSE(demo.appeared);
  const std::vector<Shown> shown = Watch(60);
  ASSERT_GE(shown.size(), 2u);
  ExpectAbout(shown[0], "Appear", 0.5f);
  EXPECT_EQ(shown[1].clip, "IdleNormal");
}

}  // namespace
