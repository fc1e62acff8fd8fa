/*
 * Tests the button in two ways. The Press fixture calls the IButton methods directly with a chosen
 * hit object and position, which isolates the cancel rules and the feedback. The Touches fixture
 * pushes finger events through GesturesManager, a camera and colliders, so that hit testing takes
 * part as well. Both use NotedButton, which writes events and the moved hook into one log, so
 * their relative order can be compared.
 */
#include "game/ui/buttons/ButtonEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/input/GesturesManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Log = std::vector<std::string>;

// Notes its events and its "moved" hook.
class NotedButton : public ButtonEvents {
 public:
  // The button only refers to the log, so the log must outlive it; in Touches several buttons
  // write to the same one.
  explicit NotedButton(Log& log) : log_(log) {
    eventDown.AddListener([this] { log_.push_back("down"); });
    eventClick.AddListener([this] { log_.push_back("click"); });
    eventMoved.AddListener([this] { log_.push_back("moved"); });
  }

 protected:
  void ActionMoved() override { log_.push_back("hook moved"); }

 private:
  Log& log_;
};

struct Press : ::testing::Test {
  engine::testing::HeadlessEngine h;
  Log log;
  GameObject& object = GameObject::Create("Button");
  GameObject& other = GameObject::Create("Other");
  NotedButton& button = object.AddComponent<NotedButton>(log);
};

// Each case replays a list of calls and compares the whole log, so an extra, missing or misplaced
// event fails it. In the static 0.3 slide "hook moved" comes before "click", because the hook
// fires during the hold and the click on release.
TEST_F(Press, ClickNeedsAPressThatWasNeverCancelled) {
  struct Step {
    enum Kind { Down, Hold, Up } kind;
    float x;
    GameObject* hit;
  };
  struct Case {
    const char* what;
    bool btnStatic;
    std::vector<Step> steps;
    Log events;
  };
  // The hit object is passed in by hand; no collider or camera is involved in these cases.
  GameObject* self = &object;
  const std::vector<Case> cases = {
      {"tap", true, {{Step::Down, 0, self}, {Step::Up, 0, self}}, {"down", "click", "moved"}},
      {"held in place",
       true,
       {{Step::Down, 0, self}, {Step::Hold, 0.1f, self}, {Step::Up, 0.1f, self}},
       {"down", "click", "moved"}},
      {"slides off and back",
       true,
       {{Step::Down, 0, self}, {Step::Hold, 0.1f, &other}, {Step::Hold, 0, self}, {Step::Up, 0, self}},
       {"down", "moved", "hook moved"}},
      {"slides off to nothing",
       true,
       {{Step::Down, 0, self}, {Step::Hold, 3, nullptr}, {Step::Up, 3, nullptr}},
       {"down", "moved", "hook moved"}},
      {"slides 0.3 on a static button",
       true,
       {{Step::Down, 0, self}, {Step::Hold, 0.3f, self}, {Step::Up, 0.3f, self}},
       {"down", "hook moved", "click", "moved"}},
      {"slides 0.3 on a button that is not static",
       false,
       {{Step::Down, 0, self}, {Step::Hold, 0.3f, self}, {Step::Hold, 0.35f, self}, {Step::Up, 0.3f, self}},
       {"down", "moved", "hook moved"}},
      {"slides 0.2 on a button that is not static",
       false,
       {{Step::Down, 0, self}, {Step::Hold, 0.2f, self}, {Step::Up, 0.2f, self}},
       {"down", "click", "moved"}},
      {"a new press after a cancel",
       true,
       {{Step::Down, 0, self},
        {Step::Hold, 0, &other},
        {Step::Up, 0, &other},
        {Step::Down, 0, self},
        {Step::Up, 0, self}},
       {"down", "moved", "hook moved", "down", "click", "moved"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same button serves all cases, so a cancelled press is followed by one that must start
    // fresh. This relies on OnButtonDown resetting both flags.
    log.clear();
    button.btnStatic = c.btnStatic;
    for (const Step& step : c.steps) {
      const Vector3 at{step.x, 0, 0};
      if (step.kind == Step::Down) button.OnButtonDown(at);
      if (step.kind == Step::Hold) button.OnButton(step.hit, at);
      if (step.kind == Step::Up) button.OnButtonUp(step.hit, at);
    }
    EXPECT_EQ(log, c.events);
  }
}

// The expected numbers follow from the default ratio 0.85: 1 / 0.85 is 1.176471, 2 / 0.85 is
// 2.352941, 2 * 0.85 is 1.7 and 0.5 / 0.85 is 0.588235. Scale times collider size stays at 2 for
// the boxes and 0.5 for the circle.
TEST_F(Press, FeedbackScalesTheButtonAndKeepsItsTouchAreaTheSameInTheWorld) {
  struct Case {
    ButtonType type;
    bool circle;
    float pressedScale;
    float pressedSize;  // box width (height is half of it) or circle radius
  };
  for (Case c : {Case{ButtonType::ScaleIn, false, 0.85f, 2.352941f}, Case{ButtonType::ScaleOut, false, 1.176471f, 1.7f},
                 Case{ButtonType::ScaleIn, true, 0.85f, 0.588235f}, Case{ButtonType::None, false, 1, 2}}) {
    // The trace number holds both choices: 11 is ScaleIn with a circle, 20 is ScaleOut with a box.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.circle);
    GameObject& go = GameObject::Create("Scaled");
    auto& scaled = go.AddComponent<ButtonEvents>();
    scaled.type = c.type;
    auto* box = c.circle ? nullptr : &go.AddComponent<engine::BoxCollider2D>();
    auto* circle = c.circle ? &go.AddComponent<engine::CircleCollider2D>() : nullptr;
    if (box) box->SetSize({2, 1});
    if (circle) circle->SetRadius(0.5f);
    const auto size = [&] { return box ? box->size().x : circle->radius(); };
    const float restSize = size();

    // First a normal release, then a cancelled press on the same object. The second round starts
    // from what the first left, so a size not fully restored would show up there.
    for (bool cancel : {false, true}) {
      scaled.OnButtonDown({0, 0, 0});
      EXPECT_NEAR(go.transform().localScale().x, c.pressedScale, 1e-5f);
      // The z scale changes too, since the feedback scales the whole vector.
      EXPECT_FLOAT_EQ(go.transform().localScale().z, c.pressedScale);
      EXPECT_NEAR(size(), c.pressedSize, 1e-5f);
      if (box) {
        EXPECT_NEAR(box->size().y, c.pressedSize / 2, 1e-5f);
      }
      // A null hit counts as off the button, so this call already undoes the feedback. The release
      // after it must not undo it again, or a ScaleIn button would end at about 1.176 instead of
      // 1.
      if (cancel) scaled.OnButton(nullptr, {0, 0, 0});
      scaled.OnButtonUp(nullptr, {0, 0, 0});
      EXPECT_NEAR(go.transform().localScale().x, 1, 1e-5f);
      EXPECT_NEAR(size(), restSize, 1e-5f);
    }
  }
}

TEST_F(Press, AnimatorFeedbackHoldsIsDownWhilePressed) {
  auto& animator = object.AddComponent<engine::anim::Animator>();
  ASSERT_TRUE(animator.SetController("Anim/Button/Button"));
  button.type = ButtonType::Animator;
  // Start fills in the button's animator reference; while that is null, a press gives no animator
  // feedback.
  h.Frames(1);  // takes its own animator
  button.OnButtonDown({0, 0, 0});
  EXPECT_TRUE(animator.GetBool("IsDown"));
  // The bool changes at once, but the controller needs frames to reach the state it leads to.
  h.Frames(10);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Pressed");
  // Feedback of type Animator leaves the transform alone, so the smaller scale comes from the
  // played animation.
  EXPECT_LT(object.transform().localScale().x, 1);
  button.OnButtonUp(&object, {0, 0, 0});
  EXPECT_FALSE(animator.GetBool("IsDown"));
  h.Frames(20);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Normal");
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
}

// ---- through the touch input ----

constexpr int kUiLayer = 5;

struct Touches : ::testing::Test {
  engine::testing::HeadlessEngine h;
  Log log;

  // The input object is kept inactive while its scripts and layer are set, so that GesturesManager
  // is enabled with its references in place.
  Touches() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();
    GameObject& input = GameObject::Create("GesturesManager");
    input.SetActive(false);
    auto& gestures = input.AddComponent<Qel::Gestures::GesturesManager>();
    gestures.standaloneInputScript = &input.AddComponent<Qel::Gestures::StandaloneInput>();
    gestures.multipleTouchInputScript = &input.AddComponent<Qel::Gestures::MultipleTouchInput>();
    // The manager takes a bit mask, 1 << 5 = 32, while the button's SetLayer takes the plain index
    // 5.
    gestures.uiLayer = 1u << kUiLayer;
    input.SetActive(true);
  }
  NotedButton& MakeButton(TouchType touchType) {
    GameObject& go = GameObject::Create("Button");
    go.SetLayer(kUiLayer);
    go.AddComponent<engine::BoxCollider2D>().SetSize({2, 1});
    auto& button = go.AddComponent<NotedButton>(log);
    button.touchType = touchType;
    return button;
  }
  // One event per frame, so that down, move and up are handled in separate steps.
  void Frame(const engine::InputEvent& event) {
    engine::InputState::Of(h.world).Push(event);
    h.Frames(1);
  }
  // Turns a world point into screen pixels: the origin lies at (540, 960) and one unit is 100
  // pixels, so (0.2, 0.1) becomes (560, 970).
  static engine::Vector2 Pixel(float x, float y) { return {540 + 100 * x, 960 + 100 * y}; }
};

TEST_F(Touches, AFingerTappingAButtonClicksItAndOneSlidingOffDoesNot) {
  for (TouchType touchType : {TouchType::Single, TouchType::Multiple}) {
    SCOPED_TRACE(static_cast<int>(touchType));
    NotedButton& button = MakeButton(touchType);
    log.clear();
    // The finger lands inside the 2 by 1 box and then moves 0.1, less than delta, so no "hook
    // moved" is expected.
    Frame(engine::InputEvent::FingerDown(0, Pixel(0.2f, 0.1f)));
    Frame(engine::InputEvent::FingerMove(0, Pixel(0.3f, 0.1f)));
    Frame(engine::InputEvent::FingerUp(0));
    EXPECT_EQ(log, (Log{"down", "click", "moved"}));

    log.clear();
    Frame(engine::InputEvent::FingerDown(0, Pixel(0.2f, 0.1f)));
    // (3, 3) is outside the box and cancels the press; coming back to the press point must not
    // revive it.
    Frame(engine::InputEvent::FingerMove(0, Pixel(3, 3)));
    Frame(engine::InputEvent::FingerMove(0, Pixel(0.2f, 0.1f)));
    Frame(engine::InputEvent::FingerUp(0));
    EXPECT_EQ(log, (Log{"down", "moved", "hook moved"}));
    // The next round puts its button in the same place, so this one has to be gone at once or the
    // two would overlap under the finger.
    h.world.DestroyImmediate(&button.gameObject());
  }
}

}  // namespace
