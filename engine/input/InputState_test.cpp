/*
 * Checks InputState from the outside: events go in through Push, BeginFrame runs, and the public
 * readers are compared with what that frame should show. Touch tests list their frames as a table
 * that Replay runs against one InputState, so each row depends on the rows before it. The edge
 * tests record down, held and up as a three-letter string per frame, and the pointer tests cover
 * the mirroring between mouse and finger in both directions.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using E = InputEvent;

std::string PhaseName(TouchPhase phase) {
  // Indexed by the enum's value, so the names must stay in the order of TouchPhase.
  constexpr const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  return kNames[static_cast<int>(phase)];
}

// "id:Phase@x,y+dx,dy" for every touch of the frame, in order.
std::string Touches(const InputState& input) {
  // Coordinates are cut to whole numbers, so the tables use whole positions. A frame without
  // touches gives an empty string.
  std::string out;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    if (!out.empty()) out += " ";
    out += std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + "@" + std::to_string(int(t.position.x)) + "," +
           std::to_string(int(t.position.y)) + "+" + std::to_string(int(t.deltaPosition.x)) + "," +
           std::to_string(int(t.deltaPosition.y));
  }
  return out;
}

struct Frame {
  std::vector<InputEvent> before;  // pushed before the frame begins
  std::string touches;             // what the frame shows
};

// The state carries over from row to row, and a mismatch does not stop the run, so one wrong frame
// can make later ones fail as well.
void Replay(InputState& input, const std::vector<Frame>& frames) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (const InputEvent& e : frames[i].before) input.Push(e);
    input.BeginFrame();
    EXPECT_EQ(Touches(input), frames[i].touches) << "frame " << i + 1;
  }
}

// Two moves before one frame merge into a single change measured from the previous frame:
// (100,200) to (130,260) gives +30,60. The lift brings a new position, so the Ended frame still
// has a delta of 10,0.
TEST(InputStateTouches, PhasesFollowReportsAndPositionChangesBetweenFrames) {
  InputState input;
  Replay(input, {
                    {{E::FingerDown(0, {100, 200})}, "0:Began@100,200+0,0"},
                    {{}, "0:Stationary@100,200+0,0"},
                    {{E::FingerMove(0, {110, 230}), E::FingerMove(0, {130, 260})}, "0:Moved@130,260+30,60"},
                    {{E::FingerMove(0, {130, 260})}, "0:Stationary@130,260+0,0"},  // reported, but not moved
                    {{E::FingerUp(0, {140, 260})}, "0:Ended@140,260+10,0"},
                    {{}, ""},
                });
}

// Ids 4 and 1 show that the order is that of going down, not of the numbers. A lift or cancel
// without a position leaves the finger where it was, and the finger is listed for that one last
// frame.
TEST(InputStateTouches, FingersKeepTheOrderTheyWentDownAndChangeApart) {
  InputState input;
  Replay(input,
         {
             {{E::FingerDown(4, {10, 10}), E::FingerDown(1, {50, 50})}, "4:Began@10,10+0,0 1:Began@50,50+0,0"},
             {{E::FingerMove(1, {60, 50})}, "4:Stationary@10,10+0,0 1:Moved@60,50+10,0"},
             {{E::FingerCancel(4), E::FingerDown(2, {90, 90})},
              "4:Canceled@10,10+0,0 1:Stationary@60,50+0,0 2:Began@90,90+0,0"},
             {{E::FingerUp(1)}, "1:Ended@60,50+0,0 2:Stationary@90,90+0,0"},
             {{E::FingerMove(7, {1, 1}), E::FingerUp(8)}, "2:Stationary@90,90+0,0"},  // fingers never down are ignored
         });
}

// In the second row finger 1 moves while still ignored, so nothing of it shows. In the third its
// lift is dropped as unknown, and its new press counts because finger 0 has gone by then.
TEST(InputStateTouches, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
  InputState input;
  input.settings.multiTouchEnabled = false;
  Replay(input, {
                    {{E::FingerDown(0, {10, 10}), E::FingerDown(1, {20, 20})}, "0:Began@10,10+0,0"},
                    {{E::FingerMove(1, {30, 30}), E::FingerUp(0)}, "0:Ended@10,10+0,0"},
                    {{E::FingerUp(1), E::FingerDown(1, {40, 40})}, "1:Began@40,40+0,0"},
                });
}

// A press and its release between the same two frames are seen in two frames, for every
// kind of input, and the held state follows.
TEST(InputStateEdges, PressAndReleaseBetweenTwoFramesShowBothEdges) {
  struct Case {
    const char* name;
    std::vector<InputEvent> pressAndRelease;
    std::function<std::string(const InputState&)> read;  // "down held up"
  };
  auto edges = [](bool down, bool held, bool up) {
    return std::string(down ? "D" : "-") + (held ? "H" : "-") + (up ? "U" : "-");
  };
  // Each kind of input has its own reader but must give the same three strings, so one expectation
  // serves them all.
  const std::vector<Case> cases = {
      {"key",
       {E::KeyDown(KeyCode::Escape), E::KeyUp(KeyCode::Escape)},
       [&](const InputState& s) {
         return edges(s.GetKeyDown(KeyCode::Escape), s.GetKey(KeyCode::Escape), s.GetKeyUp(KeyCode::Escape));
       }},
      {"mouse button",
       {E::MouseDown(1), E::MouseUp(1)},
       [&](const InputState& s) { return edges(s.GetMouseButtonDown(1), s.GetMouseButton(1), s.GetMouseButtonUp(1)); }},
      {"finger",
       {E::FingerDown(0, {5, 5}), E::FingerUp(0)},
       [&](const InputState& s) {
         bool touching = s.touchCount() == 1;
         // With no touch left, the phase is only a placeholder; the touching checks below make all
         // three flags false.
         TouchPhase phase = touching ? s.GetTouch(0).phase : TouchPhase::Stationary;
         return edges(touching && phase == TouchPhase::Began, touching && phase != TouchPhase::Ended,
                      touching && phase == TouchPhase::Ended);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputState input;
    // With touch on, the mouse case is not mirrored into a finger.
    input.settings.touchSupported = true;
    for (const InputEvent& e : c.pressAndRelease) input.Push(e);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 3; ++frame) {
      input.BeginFrame();
      seen.push_back(c.read(input));
    }
    // The release waits for the second frame, where the input no longer reads as held; the third
    // frame shows that the up edge lasts only one frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"DH-", "--U", "---"}));
  }
}

TEST(InputStateEdges, AHeldKeyIsDownInOneFrameAndUpInOne) {
  InputState input;
  std::vector<std::string> seen;
  auto frame = [&](std::vector<InputEvent> events) {
    for (const InputEvent& e : events) input.Push(e);
    input.BeginFrame();
    seen.push_back(std::string(input.GetKeyDown(KeyCode::Alpha1) ? "D" : "-") +
                   (input.GetKey(KeyCode::Alpha1) ? "H" : "-") + (input.GetKeyUp(KeyCode::Alpha1) ? "U" : "-"));
  };
  frame({E::KeyDown(KeyCode::Alpha1)});
  frame({E::KeyDown(KeyCode::Alpha1)});  // a repeated report changes nothing
  frame({});
  frame({E::KeyUp(KeyCode::Alpha1)});
  frame({});
  EXPECT_EQ(seen, (std::vector<std::string>{"DH-", "-H-", "-H-", "--U", "---"}));
  EXPECT_FALSE(input.GetKey(KeyCode::Escape));
}

// The order within a row matters. In the fourth row the button lifts before the move to (0,0), so
// the finger ends at (320,400) and the move reaches only the mouse position.
TEST(InputStatePointer, WithoutTouchTheMouseButtonActsAsFingerZero) {
  InputState input;
  input.settings.touchSupported = false;
  Replay(input, {
                    {{E::MouseMove({300, 400}), E::MouseDown(0)}, "0:Began@300,400+0,0"},
                    {{E::MouseMove({320, 400})}, "0:Moved@320,400+20,0"},
                    {{E::MouseDown(1)}, "0:Stationary@320,400+0,0"},  // other buttons are not fingers
                    {{E::MouseUp(0), E::MouseMove({0, 0})}, "0:Ended@320,400+0,0"},
                    {{E::MouseMove({50, 50})}, ""},
                });
  EXPECT_EQ(input.mousePosition(), (Vector3{50, 50, 0}));
}

TEST(InputStatePointer, WithTouchThePrimaryPointerFollowsTheFirstFinger) {
  InputState input;
  // The rest of the test relies on touch being on by default, so it stops here if that changes.
  ASSERT_TRUE(input.settings.touchSupported);
  input.Push(E::FingerDown(3, {100, 100}));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), (Vector3{100, 100, 0}));

  input.Push(E::FingerDown(5, {900, 900}));  // a second finger does not take the pointer
  input.Push(E::FingerMove(3, {120, 140}));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), (Vector3{120, 140, 0}));

  input.Push(E::FingerUp(3));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  // The lifted finger 3 is still listed, as Ended, beside finger 5.
  EXPECT_EQ(input.touchCount(), 2);

  input.Push(E::MouseDown(0));  // a real mouse is no finger on a touch screen
  input.BeginFrame();
  EXPECT_EQ(Touches(input), "5:Stationary@900,900+0,0");
}

}  // namespace
}  // namespace engine
