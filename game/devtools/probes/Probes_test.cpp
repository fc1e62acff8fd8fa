/*
 * Runs the probe components on a headless engine with a fixed frame step, so that times, angles
 * and distances come out as known numbers. Input is pushed as finger events, damage goes through a
 * small enemy, and log output is caught by a replaced sink. Most cases follow one pattern: build
 * the objects, change something, run some frames, then compare the component's state, label text
 * or log lines. Components get their settings after being added, which works because Start() waits
 * for the first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/input/InputState.h"
#include "engine/render/LoadedPictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/devtools/probes/LoadImages.h"
#include "game/devtools/probes/SetAngleStart.h"
#include "game/devtools/probes/SwipeManager.h"
#include "game/devtools/probes/TestAngle.h"
#include "game/devtools/probes/TestDebug.h"
#include "game/devtools/probes/Test_Enemy.h"
#include "game/devtools/probes/swipeTest.h"
#include "game/enemies/health/Enemy_Health.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IHealth.h"

namespace {

using engine::GameObject;
using engine::Quaternion;

TEST(TestAngle, AngleBetweenRotations) {
  struct Case {
    const char* name;
    Quaternion a, b;
    float degrees;
  };
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  // For 270 degrees about z the dot product is cos 135, about -0.707; its absolute value gives
  // acos = 45 degrees and so 90 in all. The opposite-sign case needs that same absolute value,
  // since q and -q turn an object alike.
  const Case cases[] = {
      {"equal", q, q, 0},
      {"a quarter turn about z", {}, Quaternion::Euler(0, 0, 90), 90},
      {"the same rotation with the opposite sign", q, Quaternion{-q.x, -q.y, -q.z, -q.w}, 0},
      {"half a turn", {}, Quaternion::Euler(0, 180, 0), 180},
      {"beyond half a turn comes back", {}, Quaternion::Euler(0, 0, 270), 90},
      {"small", Quaternion::Euler(0, 0, 5), Quaternion::Euler(0, 0, 6), 1},
  };
  // acos is imprecise in float near 1, where small angles lie, hence the wide tolerance.
  for (const Case& c : cases) EXPECT_NEAR(TestAngle::AngleBetween(c.a, c.b), c.degrees, 2e-2) << c.name;
}

TEST(TestAngle, LogsTheTurnSinceItWasEnabledEverySecond) {
  engine::testing::HeadlessEngine h;
  h.world.time().SetCaptureFramerate(10);
  std::vector<std::string> lines;
  engine::LogSink previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view text) {
    // Only lines that begin with a digit are kept, so other engine messages do not upset the
    // count. The cast is needed because isdigit is undefined for negative char values.
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) lines.emplace_back(text);
  });
  GameObject& spinner = GameObject::Create("spinner");
  spinner.transform().SetEulerAngles({0, 0, 30});
  // Adding the component enables it at once, so the 30 degrees set just before become the start
  // angle.
  spinner.AddComponent<TestAngle>();
  spinner.transform().SetEulerAngles({0, 0, 75});
  h.Frames(10);
  // Going from 75 back to 40 must log 40 - 30 = 10, not 35: the angle is taken from the start, not
  // from the last log.
  spinner.transform().SetEulerAngles({0, 0, 40});
  h.Frames(10);
  // The sink refers to the local `lines`, so it is put back before an ASSERT can leave the test
  // early.
  engine::Log::SetSink(previous);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(std::stof(lines[0]), 45, 1e-2);
  EXPECT_NEAR(std::stof(lines[1]), 10, 1e-2);
}

TEST(SetAngleStart, ZeroesTheRotationEachTimeItIsEnabled) {
  engine::testing::HeadlessEngine h;
  GameObject& object = GameObject::Create("object");
  object.transform().SetEulerAngles({0, 0, 30});
  auto& reset = object.AddComponent<SetAngleStart>();
  // No frame has run yet: enabling alone has to reset the rotation.
  EXPECT_NEAR(Quaternion::Angle(object.transform().rotation(), {}), 0, 1e-3);
  object.transform().SetEulerAngles({0, 0, 50});
  // Setting the angle does not reset it; switching the component off and on does.
  reset.SetEnabled(false);
  reset.SetEnabled(true);
  EXPECT_NEAR(Quaternion::Angle(object.transform().rotation(), {}), 0, 1e-3);
}

TEST(TestDebug, LogsOnlyWithDebugOutputOn) {
  for (bool debugOn : {false, true}) {
    engine::testing::HeadlessEngine h;
    foundation::testing::LogCapture capture;
    // The flag is static and shared, so each pass sets it, and does so before the frame in which
    // Start() logs.
    Morvix::Utility::Debug::isDebugBuild = debugOn;
    GameObject::Create("debug").AddComponent<Morvix::Utility::TestDebug>();
    h.Frames(1);
    EXPECT_EQ(capture.texts(), debugOn ? std::vector<std::string>{"ABCXYZ"} : std::vector<std::string>{});
  }
}

// A small enemy: its hits go through the enemy damage formula, which calls the hit callbacks.
class TargetEnemy : public engine::Component, public IHealth, public IAlive {
 public:
  float hp = 1000;
  // The health is handed to the formula, and nothing else here lowers it. The death test relies on
  // that: 1000 less 400 and 700 leaves nothing, and IsAlive() turns false.
  void Hit(float damage) { GetComponent<Enemy_Health>()->CalculateDamage(damage, hp, false); }
  float GetStartHealth() override { return 1000; }
  float GetCurrentHealth() override { return hp; }
  void GainHealth(float) override {}
  void GainHealth(float, float, float) override {}
  bool IsAlive() override { return hp > 0; }
  void SetDieCallback(DieCallback) override {}
};

// The engine is declared before the enemy because members are built in that order and the enemy
// object needs a world to be created in.
struct MeterRun {
  MeterRun() {
    h.world.time().SetCaptureFramerate(10);
    enemy.AddComponent<Enemy_Health>();
    target = &enemy.AddComponent<TargetEnemy>();
    meter = &enemy.AddComponent<Test_Enemy>();
    // With frames of 0.1 s, 1.95 lies midway between two ticks, so rounding errors cannot decide
    // which frame is the last one measured.
    meter->timeToStop = 1.95f;
    // The labels start with "old" so that the test can tell a blanked text from one that was never
    // touched.
    meter->txtTime = &GameObject::Create("time").AddComponent<engine::TextLabel>("old");
    meter->txtDmg = &GameObject::Create("dmg").AddComponent<engine::TextLabel>("old");
  }
  engine::testing::HeadlessEngine h;
  GameObject& enemy = GameObject::Create("enemy");
  TargetEnemy* target = nullptr;
  Test_Enemy* meter = nullptr;
};

TEST(Test_Enemy, MeasuresFromTheFirstHitUntilTimeToStop) {
  MeterRun r;
  // These frames come before any hit and must not count towards the time.
  r.h.Frames(3);
  EXPECT_EQ(r.meter->txtTime->text(), "") << "blanked at start";
  EXPECT_EQ(r.meter->txtDmg->text(), "");
  r.target->Hit(100.4f);
  r.h.Frames(5);
  r.target->Hit(50);
  r.h.Frames(3);
  // Five and three frames since the first hit make 0.8 s; 100.4 + 50 = 150.4 is shown without its
  // fraction.
  EXPECT_EQ(r.meter->txtTime->text(), "TIME: 0.8 s");
  EXPECT_EQ(r.meter->txtDmg->text(), "DMG: 150");
  r.h.Frames(11);  // 1.9 s: still counting (the meter stops at 1.95)
  EXPECT_EQ(r.meter->txtTime->text(), "TIME: 1.9 s");
  // The next frame would be 2.0 s, past the stop, so these 300 must not reach the text.
  r.target->Hit(300);
  r.h.Frames(5);  // past the stop: the texts stay as they were
  EXPECT_EQ(r.meter->txtTime->text(), "TIME: 1.9 s");
  EXPECT_EQ(r.meter->txtDmg->text(), "DMG: 150");
}

TEST(Test_Enemy, StopsWhenTheEnemyDies) {
  MeterRun r;
  r.h.Frames(1);
  r.target->Hit(400);
  r.h.Frames(2);
  EXPECT_EQ(r.meter->txtDmg->text(), "DMG: 400");
  // This hit kills the enemy, so the total stays at 400 instead of rising to 1100.
  r.target->Hit(700);
  r.h.Frames(2);
  EXPECT_EQ(r.meter->txtDmg->text(), "DMG: 400") << "a dead enemy is no longer measured";
}

// Primary pointer strokes in screen pixels (the 1080 x 1920 design screen) over some frames
// of 0.1 s between the press and the release.
TEST(SwipeManager, TapsAndSwipesOfThePrimaryPointer) {
  struct Case {
    const char* name;
    engine::Vector2 from, to;
    int framesHeld;
    bool tap, left, right, up, down;
  };
  // The screen has the design height, so the distances need no scaling. The tap moves by (10, 5),
  // about 11.2 pixels, within 20; four frames held make 0.4 s, over the 0.3 s limit. The slow case
  // holds for a full second and still swipes, as only taps have a time limit. Each swipe also
  // drifts along the other axis, to show that the larger component decides.
  const Case cases[] = {
      {"a tap", {500, 500}, {510, 505}, 1, true, false, false, false, false},
      {"held too long for a tap", {500, 500}, {505, 500}, 4, false, false, false, false, false},
      {"moved too far for a tap, too little for a swipe", {500, 500}, {530, 500}, 1, false, false, false, false, false},
      {"left", {500, 500}, {430, 480}, 2, false, true, false, false, false},
      {"right, slowly", {500, 500}, {600, 540}, 10, false, false, true, false, false},
      {"up", {500, 500}, {520, 580}, 1, false, false, false, true, false},
      {"down", {500, 500}, {480, 300}, 1, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine h;
    h.world.time().SetCaptureFramerate(10);
    auto& swipes = GameObject::Create("swipes").AddComponent<SwipeManager>();
    engine::InputState& input = engine::InputState::Of(h.world);
    input.Push(engine::InputEvent::FingerDown(0, c.from));
    h.Frames(c.framesHeld);
    // While the finger is down nothing may be reported, whatever the stroke turns into.
    EXPECT_FALSE(swipes.tap() || swipes.swipeLeft() || swipes.swipeRight() || swipes.swipeUp() || swipes.swipeDown());
    // The move goes in ahead of the release, so the pointer already stands at the end point when
    // the release is read.
    input.Push(engine::InputEvent::FingerMove(0, c.to));
    input.Push(engine::InputEvent::FingerUp(0, c.to));
    h.Frames(1);
    EXPECT_EQ(swipes.tap(), c.tap) << c.name;
    EXPECT_EQ(swipes.swipeLeft(), c.left) << c.name;
    EXPECT_EQ(swipes.swipeRight(), c.right) << c.name;
    EXPECT_EQ(swipes.swipeUp(), c.up) << c.name;
    EXPECT_EQ(swipes.swipeDown(), c.down) << c.name;
    h.Frames(1);
    // Without the reset at the start of each new frame, the flags of the release would still be up
    // here.
    EXPECT_FALSE(swipes.tap() || swipes.swipeLeft() || swipes.swipeRight()) << c.name << ": one frame only";
  }
}

TEST(swipeTest, APlayerFollowsItsSwipedTargetAtHalfAUnitASecond) {
  engine::testing::HeadlessEngine h;
  h.world.time().SetCaptureFramerate(10);
  GameObject& player = GameObject::Create("Player");
  player.transform().SetPosition({1, 2, 0});
  GameObject& tester = GameObject::Create("tester");
  tester.AddComponent<SwipeManager>();
  auto& mover = tester.AddComponent<swipeTest>();
  mover.Player = &player.transform();
  engine::InputState& input = engine::InputState::Of(h.world);
  input.Push(engine::InputEvent::FingerDown(0, {500, 500}));
  h.Frames(1);
  // 200 pixels to the left is well beyond the 50 a swipe needs.
  input.Push(engine::InputEvent::FingerMove(0, {300, 500}));
  input.Push(engine::InputEvent::FingerUp(0, {300, 500}));
  h.Frames(1);
  EXPECT_FLOAT_EQ(mover.target().x, 0);
  // One frame moves the player 0.5 x 0.1 = 0.05 units, from 1 to 0.95, in the same frame as the
  // release.
  EXPECT_NEAR(player.transform().position().x, 0.95f, 1e-4) << "a tenth of a second at 0.5 a second";
  // Three seconds would allow 1.5 units with only 0.95 left to go, so this also shows that the
  // player does not overshoot.
  h.Frames(30);
  EXPECT_NEAR(player.transform().position().x, 0, 1e-4) << "arrived and stays";
  EXPECT_NEAR(player.transform().position().y, 2, 1e-4);
}

// A PNG the test writes into the asset folder, shown on the sprite renderer under its name.
TEST(LoadImages, ShowsAPictureFromTheAssetFolderAndFailsClearly) {
  engine::testing::HeadlessEngine h;
  engine::TempDirectory assets{"devtools-assets"};
  h.world.resources().SetAssetRoot(assets.path());
  engine::Image picture(4, 2);
  // A single red pixel in a corner shows up a picture that was flipped or mirrored on its way
  // through the file.
  picture.SetColor(3, 1, engine::Color::red());
  std::string error;
  ASSERT_TRUE(engine::WritePng(assets.path() / "Earth.png", picture, error)) << error;
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // loader reads it.
  std::ofstream(assets.path() / "Broken.png") << "not a picture";

  std::vector<std::string> lines;
  engine::LogSink previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  GameObject& shown = GameObject::Create("shown");
  auto& renderer = shown.AddComponent<engine::SpriteRenderer>();
  auto& loader = shown.AddComponent<LoadImages>();
  GameObject& broken = GameObject::Create("broken");
  broken.AddComponent<engine::SpriteRenderer>();
  // The renderer is there so that decoding is the only thing that can fail.
  broken.AddComponent<LoadImages>().fileName = "Broken.png";
  GameObject::Create("missing").AddComponent<LoadImages>().fileName = "Missing.png";
  h.Frames(1);
  engine::Log::SetSink(previous);

  EXPECT_EQ(loader.shownName(), "LoadImages/Earth.png");
  EXPECT_EQ(renderer.sprite().name, "LoadImages/Earth.png");
  EXPECT_EQ(renderer.sprite().pixelSize, engine::Vector2(4, 2));
  EXPECT_FLOAT_EQ(renderer.sprite().pixelsPerUnit, 100);
  EXPECT_EQ(renderer.sprite().pivot, engine::Vector2(0.5f, 0.5f));
  const auto found = engine::LoadedPictures::Find("LoadImages/Earth.png");
  ASSERT_TRUE(found.image);
  EXPECT_EQ(found.image->ColorAt(3, 1), engine::Color::red());
  // The logged count is the size of the encoded file, not of the decoded pixels.
  const auto fileSize = std::to_string(std::filesystem::file_size(assets.path() / "Earth.png"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), fileSize), lines.end()) << "the byte count is logged";
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("Broken.png: not a picture") != std::string::npos; }),
            lines.end());
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) {
                           // The message holds the full path between these two parts, so they are
                           // looked for separately.
                           return l.find("cannot read") != std::string::npos &&
                                  l.find("Missing.png") != std::string::npos;
                         }),
            lines.end());
}

}  // namespace
