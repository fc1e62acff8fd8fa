#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimTesting_test.h"
#include "engine/anim/BoneFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::anim {
namespace {

using namespace testing;

// Hears a skeleton's notices: "<frame> complete <animation>@<track>", "<frame> event ...".
class NoticeListener : public Component {
 public:
  NoticeListener(Notes& notes, std::string name) : notes_(notes), name_(std::move(name)) {}
  void Listen(AnimationState& state) {
    state.OnComplete(*this, [this](const TrackEntry& e) { Note("complete " + At(e)); });
    state.OnEvent(*this,
                  [this](const TrackEntry& e, const SkeletonEvent& ev) { Note("event " + At(e) + " " + ev.name); });
  }

 private:
  static std::string At(const TrackEntry& e) { return e.animation + "@" + std::to_string(e.trackIndex); }
  void Note(const std::string& what) { notes_.push_back(InFrame(world(), name_ + what)); }
  Notes& notes_;
  std::string name_;
};

// Anim/Test/Ship: "Show" 0.31 s (event "Flash" at 0.11), "Idle" 0.2 s, "Attack01" 0.25 s
// (events "Batdautu" at 0.055, "Attack3" at 0.155), "Recoil" 1 s moving the bone "Gun"
// (setup (0.4, 1.2) under "root") by (0, -0.3) at 0.5 s; slot "Wing" sits on "Muzzle",
// 0.5 above "Gun".
struct ShipFixture {
  ShipFixture() {
    EXPECT_TRUE(ship.SetSkeletonData("Anim/Test/Ship"));
    listener.Listen(ship.state());
  }
  HeadlessEngine h;
  Notes notes;
  GameObject& object = GameObject::Create("Ship");
  SkeletonAnimation& ship = object.AddComponent<SkeletonAnimation>();
  NoticeListener& listener = GameObject::Create("listener").AddComponent<NoticeListener>(notes, "");
};

TEST(SkeletonAnimation, CompletionAndEventNoticesComeInFrameOrderWithTheirNames) {
  ShipFixture f;
  f.ship.state().SetAnimation(0, "Show", false);
  f.ship.state().AddAnimation(0, "Idle", true, 0);
  f.h.Frames(45);
  // Show: its event at 0.11 s (frame 7), its end at 0.31 s (frame 19), where Idle takes
  // over and completes every 0.2 s after (0.51 s in frame 31, 0.71 s in frame 43).
  EXPECT_EQ(f.notes, (Notes{"7 event Show@0 Flash", "19 complete Show@0", "31 complete Idle@0", "43 complete Idle@0"}));
  EXPECT_EQ(f.ship.state().CurrentName(0), "Idle");
  EXPECT_TRUE(f.ship.state().GetCurrent(0)->loop);
}

TEST(SkeletonAnimation, NoticesOfEveryTrackAreHeardAfterTheFrameStep) {
  ShipFixture f;
  GameObject::Create("frame").AddComponent<FrameNotes>(f.notes);
  f.ship.state().SetAnimation(0, "Idle", true);
  f.ship.state().SetAnimation(1, "Attack01", false);
  f.h.Frames(16);
  EXPECT_EQ(f.notes[0], "1 Update");
  Notes heard;
  for (const std::string& n : f.notes)
    if (!n.ends_with("Update")) heard.push_back(n);
  EXPECT_EQ(heard, (Notes{"4 event Attack01@1 Batdautu", "10 event Attack01@1 Attack3", "12 complete Idle@0",
                          "15 complete Attack01@1"}));
  EXPECT_EQ(std::find(f.notes.begin(), f.notes.end(), "4 event Attack01@1 Batdautu")[1], "4 LateUpdate");
  // A move played once stays on its track, held at its end, until the track is emptied.
  EXPECT_EQ(f.ship.state().CurrentName(1), "Attack01");
  f.ship.state().SetEmptyAnimation(1, 0);
  EXPECT_EQ(f.ship.state().CurrentName(1), "");
}

TEST(SkeletonAnimation, ADestroyedListenerIsSkipped) {
  ShipFixture f;
  auto& other = GameObject::Create("other").AddComponent<NoticeListener>(f.notes, "other ");
  other.Listen(f.ship.state());
  f.ship.state().SetAnimation(0, "Idle", true);
  f.h.Frames(12);  // first loop ends
  Destroy(other.gameObject());
  f.h.Frames(12);  // second loop ends
  EXPECT_EQ(f.notes, (Notes{"12 complete Idle@0", "12 other complete Idle@0", "24 complete Idle@0"}));
}

TEST(SkeletonAnimation, AListenerThatSwitchesTheSkeletonOffHearsNoMoreOfThatFrame) {
  ShipFixture f;
  f.ship.state().SetAnimation(0, "Attack01", false);
  f.ship.state().OnEvent(f.listener, [&](const TrackEntry&, const SkeletonEvent&) { f.object.SetActive(false); });
  f.ship.SetTimeScale(10.5f);
  f.h.Frames(1);  // 0.175 s: both events passed, the first switches the skeleton off
  EXPECT_EQ(f.notes, (Notes{"1 event Attack01@0 Batdautu"}));
  f.object.SetActive(true);  // picks up where it was
  f.ship.SetTimeScale(1);
  f.h.Frames(10);
  EXPECT_EQ(f.notes, (Notes{"1 event Attack01@0 Batdautu", "6 complete Attack01@0"}));
}

struct TimeScaleCase {
  const char* name;
  float gameTimeScale;
  float skeletonTimeScale;
  int expectedCompletions;  // of the 0.2 s "Idle" in 30 frames
};

void PrintTo(const TimeScaleCase& c, std::ostream* os) { *os << c.name; }

class SkeletonTimeScaleTest : public ::testing::TestWithParam<TimeScaleCase> {};

TEST_P(SkeletonTimeScaleTest, TheSkeletonPlaysAtBothScales) {
  ShipFixture f;
  f.h.world.time().SetTimeScale(GetParam().gameTimeScale);
  f.ship.SetTimeScale(GetParam().skeletonTimeScale);
  f.ship.state().SetAnimation(0, "Idle", true);
  f.h.Frames(30);
  EXPECT_EQ(static_cast<int>(f.notes.size()), GetParam().expectedCompletions);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkeletonTimeScaleTest,
                         ::testing::Values(TimeScaleCase{"Normal", 1, 1, 2}, TimeScaleCase{"Double", 1, 2, 5},
                                           TimeScaleCase{"Frozen", 1, 0, 0}, TimeScaleCase{"GamePaused", 0, 1, 0},
                                           TimeScaleCase{"GameHalf", 0.5f, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkeletonAnimation, QueuedAnimationsFollowAtTheirDelay) {
  ShipFixture f;
  f.ship.state().SetAnimation(0, "Idle", true);
  f.h.Frames(3);
  f.ship.state().AddAnimation(0, "Attack01", false, 0);  // at the end of Idle's running cycle
  f.ship.state().AddAnimation(0, "Show", false, 0.1f);   // 0.1 s after Attack01 starts
  f.h.Frames(12);
  EXPECT_EQ(f.ship.state().CurrentName(0), "Attack01");
  f.h.Frames(6);
  EXPECT_EQ(f.ship.state().CurrentName(0), "Show");
  // Idle completed once; Attack01 was cut off before its second event and its end.
  EXPECT_EQ(f.notes, (Notes{"12 complete Idle@0", "16 event Attack01@0 Batdautu"}));
}

TEST(SkeletonAnimation, UnknownAnimationsAreErrorsAndLeaveTheTrackAsItWas) {
  ShipFixture f;
  f.ship.state().SetAnimation(0, "Idle", true);
  LogCapture log;
  EXPECT_FALSE(f.ship.state().SetAnimation(0, "Attack99", false));
  EXPECT_FALSE(f.ship.state().AddAnimation(0, "Attack99", false, 0));
  EXPECT_TRUE(log.Has("skeleton \"Anim/Test/Ship\": no animation \"Attack99\""));
  EXPECT_EQ(f.ship.state().CurrentName(0), "Idle");
  ASSERT_NE(f.ship.skeletonData()->FindAnimation("Show"), nullptr);
  EXPECT_FLOAT_EQ(f.ship.skeletonData()->FindAnimation("Show")->duration, 0.31f);
}

TEST(SkeletonAnimation, SkinsAttachmentsAlphaAndTheSetupPose) {
  ShipFixture f;
  Skeleton& skeleton = f.ship.skeleton();
  LogCapture log;
  EXPECT_TRUE(skeleton.SetSkin("Skin2"));
  EXPECT_FALSE(skeleton.SetSkin("Skin9"));
  EXPECT_EQ(skeleton.skinName(), "Skin2");
  EXPECT_EQ(skeleton.GetAttachment("Wing"), "Wing");
  EXPECT_TRUE(skeleton.SetAttachment("Wing", "Wing_Broken"));
  EXPECT_FALSE(skeleton.SetAttachment("Wing", "Gun"));
  EXPECT_FALSE(skeleton.SetAttachment("Tail", "Wing"));
  EXPECT_EQ(skeleton.GetAttachment("Wing"), "Wing_Broken");
  EXPECT_TRUE(skeleton.SetAttachment("Body", ""));  // switched off
  EXPECT_EQ(skeleton.GetAttachment("Body"), "");
  EXPECT_TRUE(log.Has("no skin \"Skin9\""));
  EXPECT_TRUE(log.Has("slot \"Wing\" cannot show \"Gun\""));
  EXPECT_TRUE(log.Has("no slot \"Tail\""));
  skeleton.SetAlpha(0.3f);
  skeleton.SetToSetupPose();
  EXPECT_EQ(skeleton.GetAttachment("Wing"), "Wing");
  EXPECT_EQ(skeleton.GetAttachment("Body"), "Body");
  EXPECT_EQ(skeleton.skinName(), "Skin2");  // the skin and the alpha are not part of the pose
  EXPECT_FLOAT_EQ(skeleton.alpha(), 0.3f);
}

TEST(SkeletonAnimation, BonesMoveWithTheAnimationAndFollowersStayOnThem) {
  ShipFixture f;
  f.object.transform().SetPosition({1, 2, 7});
  auto& flame = GameObject::Create("flame");
  flame.transform().SetPosition({0, 0, 3});
  flame.AddComponent<BoneFollower>().Follow(f.ship, "Gun");
  f.h.Frames(1);
  EXPECT_NEAR(f.ship.GetBonePosition("Gun")->y, 3.2f, 1e-5);
  EXPECT_NEAR(f.ship.GetSlotPosition("Wing")->y, 3.7f, 1e-5);  // the slot's bone is 0.5 higher
  EXPECT_FALSE(f.ship.GetBonePosition("Tail"));

  f.ship.state().SetAnimation(0, "Recoil", false);
  f.h.Frames(15);  // 0.25 s: half way down
  const Vector3 gun = *f.ship.GetBonePosition("Gun");
  EXPECT_NEAR(gun.x, 1.4f, 1e-5);
  EXPECT_NEAR(gun.y, 3.2f - 0.15f, 1e-4);
  EXPECT_NEAR(flame.transform().position().x, gun.x, 1e-5);
  EXPECT_NEAR(flame.transform().position().y, gun.y, 1e-5);
  EXPECT_FLOAT_EQ(flame.transform().position().z, 3);  // its own depth

  // Emptied with a mix, the bone fades back to its setup position.
  f.ship.state().SetEmptyAnimation(0, 0.2f);
  EXPECT_EQ(f.ship.state().CurrentName(0), AnimationState::kEmptyAnimation);
  f.h.Frames(6);  // half the mix
  EXPECT_NEAR(f.ship.GetBonePosition("Gun")->y, 3.2f - 0.075f, 1e-4);
  f.h.Frames(7);
  EXPECT_NEAR(f.ship.GetBonePosition("Gun")->y, 3.2f, 1e-5);
  EXPECT_EQ(f.ship.state().CurrentName(0), "");
  EXPECT_TRUE(f.notes.empty());  // the empty animation raises nothing
}

}  // namespace
}  // namespace engine::anim
