/*
 * Feeds the library faulty definitions of all three kinds and checks the one log line that each
 * gives. The table test writes its text below a temporary asset root, asks for the file twice and
 * then inspects the captured log. Two further tests use the engine's own test assets: one checks
 * that definitions are shared by pointer, the other that an animator whose controller failed to
 * load can still be used and stepped.
 */
#include "engine/anim/AnimationLibrary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/AnimTesting_test.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TempDirectory.h"

namespace engine::anim {
namespace {

using testing::HeadlessEngine;
using testing::LogCapture;

// The values index the kinds array in the test below, so both must keep the same order.
enum class Kind { Clip, Controller, Skeleton };

struct DefinitionCase {
  const char* name;
  Kind kind;
  const char* text;      // written to "Defs/Bad.json"; nullptr writes nothing
  const char* expected;  // the logged error, after the file's name
};

void PrintTo(const DefinitionCase& c, std::ostream* os) { *os << c.name; }

// A definition folder of its own, with a good clip for controllers to use.
struct Assets {
  // The root has to be set before the first load, as the library remembers failed paths. The
  // folder has to exist before Write, because an ofstream creates files but no directories.
  Assets() {
    h.world.resources().SetAssetRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "Defs");
    Write("Defs/Good.json", R"({"length": 1})");
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // library reads it.
  void Write(const std::string& path, const std::string& text) const { std::ofstream(dir.path() / path) << text; }
  // Tells only whether a definition came back; the reason for a failure is read from the log.
  bool Load(Kind kind, std::string_view path) const {
    AnimationLibrary& library = AnimationLibrary::Of(h.world);
    switch (kind) {
      case Kind::Clip: return library.Clip(path) != nullptr;
      case Kind::Controller: return library.Controller(path) != nullptr;
      case Kind::Skeleton: return library.Skeleton(path) != nullptr;
    }
    // Every Kind returns inside the switch; this covers a value outside the enumeration.
    return false;
  }
  // Members are built in this order and destroyed in reverse, so the folder goes away while the
  // engine still exists.
  HeadlessEngine h;
  TempDirectory dir{"anim-defs"};
};

class AnimationLibraryTest : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(AnimationLibraryTest, AFaultyDefinitionIsOneErrorThatNamesTheFileAndThePlace) {
  const DefinitionCase& c = GetParam();
  Assets assets;
  // The MissingFile row has a null text, so no file is written and the path stays absent.
  if (c.text) assets.Write("Defs/Bad.json", c.text);
  // Capturing starts after the setup, so the count below covers just the two loads.
  LogCapture log;
  EXPECT_FALSE(assets.Load(c.kind, "Defs/Bad"));
  EXPECT_FALSE(assets.Load(c.kind, "Defs/Bad"));  // asked again: still nothing, and no second error
  const char* kinds[] = {"animation clip", "animator controller", "skeleton"};
  // An assertion that ends the test, since the lines below read element 0.
  ASSERT_EQ(log.lines.size(), 1u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test, for example for: animation clip "Defs/Bad": and a space.
  EXPECT_EQ(log.lines[0].rfind(std::string(kinds[static_cast<int>(c.kind)]) + " \"Defs/Bad\": ", 0), 0u)
      << log.lines[0];
  // The text may stand anywhere after the prefix, as some rows leave out the place within the file
  // and give just the problem.
  EXPECT_NE(log.lines[0].find(c.expected), std::string::npos) << log.lines[0];
}

// Places in the messages count from 0: in ClipKeysOutOfOrder, keys[1] is the second key, whose
// time 0.2 comes after 0.5. In ControllerClipMissing the first state loads its clip and the second
// does not, so the message has the controller's place states[1] followed by the clip's own error.
// A row should hold one fault, since the test expects a single line with that fault's text.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationLibraryTest,
    ::testing::Values(
        DefinitionCase{"MissingFile", Kind::Clip, nullptr, "no such file in the asset folder"},
        DefinitionCase{"NotJson", Kind::Clip, R"({"length": 1,)", "not valid JSON"},
        DefinitionCase{"NotAnObject", Kind::Skeleton, "[1, 2]", "the file must hold one JSON object"},
        DefinitionCase{"ClipWithoutLength", Kind::Clip, "{}", "\"length\" must be a number"},
        DefinitionCase{"ClipKeysOutOfOrder", Kind::Clip,
                       R"({"length": 1, "curves": [{"property": "localScale.x", "keys": [[0.5, 1], [0.2, 0]]}]})",
                       "curves[0].keys[1]: keys must be in time order"},
        DefinitionCase{"ClipEventAfterItsEnd", Kind::Clip,
                       R"({"length": 1, "events": [{"time": 2, "function": "OffBoard"}]})",
                       "events[0]: \"time\" must lie within the clip's length"},
        DefinitionCase{
            "ControllerTransitionToNowhere", Kind::Controller,
            R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
            "layers[0].transitions[0]: no state \"B\" in this layer"},
        DefinitionCase{"ControllerUnknownParameter", Kind::Controller,
                       R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}],
                           "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]}]}]})",
                       "layers[0].transitions[0].conditions[0]: no parameter \"Go\""},
        DefinitionCase{"ControllerModeNotForTheType", Kind::Controller,
                       R"({"parameters": [{"name": "Go", "type": "trigger"}],
                           "layers": [{"states": [{"name": "A"}, {"name": "B"}],
                           "transitions": [{"from": "A", "to": "B",
                                            "conditions": [{"parameter": "Go", "mode": "greater"}]}]}]})",
                       "that mode does not suit the parameter \"Go\""},
        DefinitionCase{
            "ControllerTransitionWithoutCause", Kind::Controller,
            R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]}]})",
            "a transition needs conditions or an \"exitTime\""},
        DefinitionCase{"ControllerDuplicateState", Kind::Controller,
                       R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
                       "layers[0].states[1]: a second entry named \"A\""},
        DefinitionCase{
            "ControllerClipMissing", Kind::Controller,
            R"({"layers": [{"states": [{"name": "A", "clip": "Defs/Good"}, {"name": "B", "clip": "Defs/Gone"}]}]})",
            "layers[0].states[1]: animation clip \"Defs/Gone\": no such file in the asset folder"},
        DefinitionCase{"SkeletonParentAfterTheBone", Kind::Skeleton,
                       R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
                       "bones[0]: the parent \"root\" is not a bone listed before it"},
        DefinitionCase{"SkeletonSlotOnNoBone", Kind::Skeleton,
                       R"({"bones": [{"name": "root"}], "slots": [{"name": "Wing", "bone": "arm"}]})",
                       "slots[0]: no bone \"arm\""},
        DefinitionCase{"SkeletonSetupAttachmentNotListed", Kind::Skeleton,
                       R"({"bones": [{"name": "root"}],
                           "slots": [{"name": "Wing", "bone": "root", "attachment": "A", "attachments": ["B"]}]})",
                       "the setup \"attachment\" is not among its \"attachments\""},
        DefinitionCase{"SkeletonAnimationOnNoBone", Kind::Skeleton,
                       R"({"bones": [{"name": "root"}],
                           "animations": {"Idle": {"bones": {"arm": {"translate": [[0, 0, 0], [1, 1, 1]]}}}}})",
                       "animations.Idle.bones.arm: no such bone"},
        DefinitionCase{"SkeletonAnimationWithoutDuration", Kind::Skeleton,
                       R"({"bones": [{"name": "root"}], "animations": {"Idle": {}}})",
                       "animations.Idle: an animation needs a \"duration\" above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationLibrary, ADefinitionIsReadOnceAndShared) {
  HeadlessEngine h;
  AnimationLibrary& library = AnimationLibrary::Of(h.world);
  auto first = library.Controller("Anim/Test/Popup");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(library.Controller("Anim/Test/Popup"), first);
  // The same address shows that the controller took its clip from the library's clip cache and did
  // not parse a copy of its own.
  EXPECT_EQ(library.Clip("Anim/Test/Popup_Hide").get(), first->FindClip("Popup_Hide"));
}

TEST(AnimationLibrary, AnAnimatorWhoseControllerFailsHasNone) {
  HeadlessEngine h;
  LogCapture log;
  Animator& animator = GameObject::Create("popup").AddComponent<Animator>();
  EXPECT_FALSE(animator.SetController("Anim/Test/Nope"));
  EXPECT_TRUE(log.Has("animator controller \"Anim/Test/Nope\": no such file in the asset folder"));
  animator.SetTrigger("Hide");  // quietly nothing
  // Steps the animation phase with no controller set, where Advance has to return before it
  // touches a layer.
  h.Frames(2);
  EXPECT_EQ(animator.controller(), nullptr);
  // Without a controller the info is default-made, hence the empty name.
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "");
}

}  // namespace
}  // namespace engine::anim
