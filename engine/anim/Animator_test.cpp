#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/anim/AnimTesting_test.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"

namespace engine::anim {
namespace {

using namespace testing;

// The popup's side of its hide clip: a mid-way event and the closing one.
class TestPopup : public Component {
 public:
  TestPopup(Notes& notes, bool closes) : notes_(notes), closes_(closes) {}
  void OnHideHalf() { notes_.push_back(InFrame(world(), "OnHideHalf")); }
  void OffBoard() {
    notes_.push_back(InFrame(world(), "OffBoard"));
    if (closes_) gameObject().SetActive(false);
  }

 private:
  Notes& notes_;
  bool closes_;
};

// Sets a trigger from inside Update of one frame.
class TriggerInFrame : public Component {
 public:
  TriggerInFrame(Notes& notes, Animator& animator, int frame) : notes_(notes), animator_(animator), frame_(frame) {}
  void Update() override {
    if (world().time().frameCount() != frame_) return;
    animator_->SetTrigger("Hide");
    notes_.push_back(InFrame(world(), "set Hide"));
  }

 private:
  Notes& notes_;
  Ref<Animator> animator_;
  int frame_;
};

// Anim/Test/Popup: "Show" (0.26 s) leaves for "Idle" at its end; the trigger "Hide" leads
// from any state to "Hide" (0.51 s, events "OnHideHalf" at 0.205 and "OffBoard" at 0.51).
struct PopupFixture {
  explicit PopupFixture(bool closes) {
    MethodRegistry::Register<TestPopup>("OnHideHalf", &TestPopup::OnHideHalf);
    MethodRegistry::Register<TestPopup>("OffBoard", &TestPopup::OffBoard);
    auto& frameNotes = GameObject::Create("frame").AddComponent<FrameNotes>(notes);  // first: its Update leads
    popup.AddComponent<TestPopup>(notes, closes);
    EXPECT_TRUE(animator.SetController("Anim/Test/Popup"));
    animator.OnClipEnded(frameNotes, [this](const ClipEnded& e) {
      notes.push_back(InFrame(h.world, "ended " + std::string(e.state) + "/" + std::string(e.clip)));
    });
  }
  std::string State() const { return animator.GetCurrentAnimatorStateInfo(0).name; }

  HeadlessEngine h;
  Notes notes;
  GameObject& popup = GameObject::Create("Popup");
  Animator& animator = popup.AddComponent<Animator>();
};

// The notes of the given frames only.
Notes OfFrames(const Notes& notes, std::set<int> frames) {
  Notes out;
  for (const std::string& n : notes)
    if (frames.contains(std::stoi(n))) out.push_back(n);
  return out;
}

TEST(Animator, TriggerLeadsToTheStateWhoseEventsAndEndNoticeFollowInFrameOrder) {
  PopupFixture f(/*closes=*/false);
  f.popup.AddComponent<TriggerInFrame>(f.notes, f.animator, 20);
  for (int frame = 1; frame <= 60; ++frame) {
    f.h.Frames(1);
    if (frame == 19) {
      EXPECT_EQ(f.State(), "Idle");
    }
    if (frame == 20) {
      EXPECT_EQ(f.State(), "Hide");  // taken in the frame the trigger was set
    }
  }
  // Hide runs from frame 20: 0.205 s is passed in frame 32, 0.51 s in frame 50. The events
  // come between Update and LateUpdate, the end notice after the event at the same moment.
  EXPECT_EQ(OfFrames(f.notes, {16, 20, 32, 50}),
            (Notes{"16 Update", "16 ended Show/Popup_Show", "16 LateUpdate",  //
                   "20 Update", "20 set Hide", "20 LateUpdate",               //
                   "32 Update", "32 OnHideHalf", "32 LateUpdate",             //
                   "50 Update", "50 OffBoard", "50 ended Hide/Popup_Hide", "50 LateUpdate"}));
  const auto others =
      std::count_if(f.notes.begin(), f.notes.end(), [](const std::string& n) { return !n.ends_with("Update"); });
  EXPECT_EQ(others, 5);  // nothing else was raised in the other frames
  EXPECT_EQ(f.State(), "Hide");
  EXPECT_FLOAT_EQ(f.popup.transform().localScale().x, 0);  // the clip's curve held at its end
}

TEST(Animator, AnEventThatClosesThePopupEndsItsStepAndReopeningStartsOver) {
  PopupFixture f(/*closes=*/true);
  f.h.Frames(20);
  f.animator.SetTrigger("Hide");
  f.h.Frames(40);
  EXPECT_FALSE(f.popup.activeSelf());
  EXPECT_FALSE(std::any_of(f.notes.begin(), f.notes.end(), [](auto& n) { return n.ends_with("Popup_Hide"); }))
      << "no end notice once the popup is closed";

  // A trigger left over from before closing does not survive it either.
  f.popup.SetActive(true);
  f.animator.SetTrigger("Hide");
  f.popup.SetActive(false);
  f.popup.SetActive(true);
  EXPECT_EQ(f.State(), "Show");
  EXPECT_FLOAT_EQ(f.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  f.h.Frames(5);
  EXPECT_EQ(f.State(), "Show");
}

TEST(Animator, PlaySwitchesAtOnceFromTheGivenTimeAndKeepsAPlayingStateWithoutOne) {
  PopupFixture f(/*closes=*/false);
  f.animator.Play("Hide", 0, 0.5f);
  EXPECT_EQ(f.State(), "Hide");
  EXPECT_FLOAT_EQ(f.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  f.h.Frames(3);
  f.animator.Play("Hide");  // already playing: goes on
  EXPECT_GT(f.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  f.h.Frames(20);
  // From 0.255 s the mid-way event at 0.205 s lies behind; the closing one is reached.
  EXPECT_EQ(std::count(f.notes.begin(), f.notes.end(), "16 OffBoard"), 1);
  EXPECT_FALSE(std::any_of(f.notes.begin(), f.notes.end(), [](auto& n) { return n.ends_with("OnHideHalf"); }));

  LogCapture log;
  f.animator.Play("Nope");
  EXPECT_TRUE(log.Has("no state \"Nope\""));
  EXPECT_EQ(f.State(), "Hide");
  EXPECT_EQ(f.animator.GetLayerIndex("Base Layer"), 0);
  EXPECT_EQ(f.animator.GetLayerIndex("Top"), -1);
}

TEST(Animator, ExitTimeTransitionLeavesOnceTheClipHasPlayedThrough) {
  PopupFixture f(/*closes=*/false);
  f.h.Frames(8);
  const AnimatorStateInfo info = f.animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.name, "Show");
  EXPECT_NEAR(info.normalizedTime, (8 / 60.0) / 0.26, 1e-5);
  EXPECT_FLOAT_EQ(info.length, 0.26f);
  f.h.Frames(8);
  EXPECT_EQ(f.State(), "Show");  // frame 16 reaches the end
  f.h.Frames(1);
  EXPECT_EQ(f.State(), "Idle");  // and frame 17 takes the transition
}

// ---------------------------------------------------------------- parameters

// Anim/Test/Params: from "Up": IsDown -> "Down" (back when false), Level == 5 -> "Five",
// Level > 2 -> "Big", Speed < 0.5 -> "Slow" (back after its 0.11 s clip once Speed > 0.5),
// the trigger Press -> "Pressed" (back after its 0.11 s clip).
struct ParamsFixture {
  ParamsFixture() { EXPECT_TRUE(animator.SetController("Anim/Test/Params")); }
  std::string State() const { return animator.GetCurrentAnimatorStateInfo(0).name; }
  HeadlessEngine h;
  Animator& animator = GameObject::Create("button").AddComponent<Animator>();
};

struct ParameterCase {
  const char* name;
  std::function<void(Animator&)> set;
  const char* expectedState;
};

void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.name; }

class AnimatorParameterTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(AnimatorParameterTest, ConditionsChooseTheState) {
  ParamsFixture f;
  LogCapture log;
  GetParam().set(f.animator);
  f.h.Frames(1);
  EXPECT_EQ(f.State(), GetParam().expectedState);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorParameterTest,
    ::testing::Values(ParameterCase{"BoolTrue", [](Animator& a) { a.SetBool("IsDown", true); }, "Down"},
                      ParameterCase{"BoolFalse", [](Animator& a) { a.SetBool("IsDown", false); }, "Up"},
                      ParameterCase{"IntAboveThreshold", [](Animator& a) { a.SetInteger("Level", 3); }, "Big"},
                      ParameterCase{"IntAtThreshold", [](Animator& a) { a.SetInteger("Level", 2); }, "Up"},
                      ParameterCase{"IntEqualsComesFirst", [](Animator& a) { a.SetInteger("Level", 5); }, "Five"},
                      ParameterCase{"FloatBelow", [](Animator& a) { a.SetFloat("Speed", 0.4f); }, "Slow"},
                      ParameterCase{"Trigger", [](Animator& a) { a.SetTrigger("Press"); }, "Pressed"},
                      ParameterCase{"TriggerReset",
                                    [](Animator& a) {
                                      a.SetTrigger("Press");
                                      a.ResetTrigger("Press");
                                    },
                                    "Up"},
                      ParameterCase{"UnknownName", [](Animator& a) { a.SetBool("Nope", true); }, "Up"},
                      ParameterCase{"WrongType", [](Animator& a) { a.SetBool("Level", true); }, "Up"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Animator, ParametersReadBackAndMisnamedOnesAreWarnedAbout) {
  ParamsFixture f;
  EXPECT_FLOAT_EQ(f.animator.GetFloat("Speed"), 1);  // the default
  f.animator.SetInteger("Level", 7);
  f.animator.SetBool("IsDown", true);
  EXPECT_EQ(f.animator.GetInteger("Level"), 7);
  EXPECT_TRUE(f.animator.GetBool("IsDown"));
  LogCapture log;
  f.animator.SetFloat("Sped", 2);
  EXPECT_TRUE(log.Has("animator on \"button\": no parameter \"Sped\""));
  f.animator.SetInteger("Speed", 2);
  EXPECT_TRUE(log.Has("parameter \"Speed\" is of another type"));
  EXPECT_FLOAT_EQ(f.animator.GetFloat("Speed"), 1);
}

TEST(Animator, ATriggerIsConsumedByTheTransitionItTakes) {
  ParamsFixture f;
  f.animator.SetTrigger("Press");
  Notes states;
  for (int frame = 1; frame <= 12; ++frame) {
    f.h.Frames(1);
    states.push_back(f.State());
  }
  // "Pressed" plays its 0.11 s clip (through frame 7) and goes back for good.
  EXPECT_EQ(states, (Notes{"Pressed", "Pressed", "Pressed", "Pressed", "Pressed", "Pressed", "Pressed", "Up", "Up",
                           "Up", "Up", "Up"}));
}

TEST(Animator, ATriggerWaitsUntilAStateUsesIt) {
  ParamsFixture f;
  f.animator.SetBool("IsDown", true);
  f.h.Frames(1);
  f.animator.SetTrigger("Press");  // "Down" has no transition on it
  f.h.Frames(3);
  EXPECT_EQ(f.State(), "Down");
  f.animator.SetBool("IsDown", false);
  f.h.Frames(1);
  EXPECT_EQ(f.State(), "Up");  // one transition per frame
  f.h.Frames(1);
  EXPECT_EQ(f.State(), "Pressed");
}

TEST(Animator, OnlyAnAnyStateTransitionThatSaysSoStartsItsOwnStateOver) {
  // Anim/Test/Again: "Hit" re-enters itself on its trigger, "Flash" does not.
  struct Case {
    const char* trigger;
    bool restarts;
  } const cases[] = {{"Hit", true}, {"Flash", false}};
  for (const Case& c : cases) {
    HeadlessEngine h;
    Animator& animator = GameObject::Create("part").AddComponent<Animator>();
    ASSERT_TRUE(animator.SetController("Anim/Test/Again"));
    animator.SetTrigger(c.trigger);
    h.Frames(4);
    const float before = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator.SetTrigger(c.trigger);
    h.Frames(1);
    const AnimatorStateInfo after = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(after.name, c.trigger);
    EXPECT_EQ(after.normalizedTime < before, c.restarts) << c.trigger;
  }
}

struct ExitCase {
  const char* name;
  int restoreAfterFrame;  // Speed goes back to 1 after this frame
  int expectedLeaveFrame;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class AnimatorExitTest : public ::testing::TestWithParam<ExitCase> {};

// "Slow" leaves only when both its clip has played through (frame 7) and Speed is back.
TEST_P(AnimatorExitTest, ExitTimeAndConditionsMustBothHold) {
  ParamsFixture f;
  f.animator.SetFloat("Speed", 0.2f);
  int left = 0;
  for (int frame = 1; frame <= 20 && !left; ++frame) {
    f.h.Frames(1);
    if (f.State() == "Up") left = frame;
    if (frame == GetParam().restoreAfterFrame) f.animator.SetFloat("Speed", 1);
  }
  EXPECT_EQ(left, GetParam().expectedLeaveFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorExitTest,
                         ::testing::Values(ExitCase{"ConditionFirst", 2, 8}, ExitCase{"ExitTimeFirst", 12, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- timing

struct TimingCase {
  const char* name;
  AnimatorUpdateMode mode;
  float timeScale;
  float speed;
  bool enabled;
  double expectedSeconds;  // played in 6 frames of 1/60 s
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class AnimatorTimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(AnimatorTimingTest, ClockSpeedAndEnabledDecideHowFarItPlays) {
  const TimingCase& c = GetParam();
  PopupFixture f(/*closes=*/false);
  f.h.world.time().SetTimeScale(c.timeScale);
  f.animator.SetUpdateMode(c.mode);
  f.animator.SetSpeed(c.speed);
  f.animator.SetEnabled(c.enabled);
  f.h.Frames(6);
  const AnimatorStateInfo info = f.animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.name, "Show");
  EXPECT_NEAR(info.normalizedTime * info.length, c.expectedSeconds, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorTimingTest,
    ::testing::Values(TimingCase{"Scaled", AnimatorUpdateMode::Normal, 1, 1, true, 0.1},
                      TimingCase{"ScaledAtHalfTime", AnimatorUpdateMode::Normal, 0.5f, 1, true, 0.05},
                      TimingCase{"ScaledWhilePaused", AnimatorUpdateMode::Normal, 0, 1, true, 0},
                      TimingCase{"UnscaledWhilePaused", AnimatorUpdateMode::UnscaledTime, 0, 1, true, 0.1},
                      TimingCase{"UnscaledAtHalfTime", AnimatorUpdateMode::UnscaledTime, 0.5f, 1, true, 0.1},
                      TimingCase{"DoubleSpeed", AnimatorUpdateMode::Normal, 1, 2, true, 0.2},
                      TimingCase{"SpeedZeroHolds", AnimatorUpdateMode::Normal, 1, 0, true, 0},
                      TimingCase{"Disabled", AnimatorUpdateMode::Normal, 1, 1, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::anim
