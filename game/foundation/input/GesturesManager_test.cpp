/*
 * Drives the whole input hub in a headless engine: finger, mouse and key events are queued, frames
 * are run, and two logs are compared as text. BusRecorder writes the steering and back key events
 * to `bus`, while each RecordingButton writes its own calls to `buttons`. Entries stand in the
 * order they were posted, so the expected logs also fix the order of the components within a
 * frame. SetUp runs one frame before a test begins, because cameras are listed and listeners
 * registered in Start.
 */
#include "game/foundation/input/GesturesManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/input/IntAndFloat.h"
#include "game/foundation/input/PlayerInputNew.h"

namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::Vector2;
using Qel::Gestures::GesturesManager;
using Log = std::vector<std::string>;

// A layer index, not a mask: SetUp shifts it into the mask 1 << 5 = 32 that the hit tests use.
constexpr int kUiLayer = 5;

// Screen pixels of a world point: 1080 x 1920 pixels over 10.8 x 19.2 units, centred.
Vector2 Pixel(float x, float y) { return {540 + 100 * x, 960 + 100 * y}; }

// Drops z and rounds to one decimal, so small float errors of the screen to world conversion do
// not show: {1, 2, 0} gives "1.0,2.0".
std::string Point(engine::Vector3 p) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f,%.1f", p.x, p.y);
  return text;
}

std::string Hold(const IntAndFloat& hold) {
  // The largest float is written as a word because %.1f would need 41 characters for it, more than
  // `text` holds. The exact comparison works since the constant is passed on without arithmetic.
  if (hold.floatVal == Qel::Gestures::PlayerInput::kNoOtherTouch) return "Hold " + std::to_string(hold.intVal) + " max";
  char text[32];
  std::snprintf(text, sizeof text, "Hold %d %.1f", hold.intVal, hold.floatVal);
  return text;
}

// Writes what the bus carries: the steering finger's events and the back key.
class BusRecorder : public engine::Component {
 public:
  explicit BusRecorder(Log& log) : log_(log) {}
  // Listeners are added in Start, so events posted before it has run are not logged.
  void Start() override {
    using Bus = EventDispatcherExtension;
    Bus::RegisterListener(*this, EventID::OnTouchDown,
                          [this](engine::Vector3 p) { log_.push_back("Down " + Point(p)); });
    Bus::RegisterListener(*this, EventID::OnTouchMove,
                          [this](engine::Vector3 p) { log_.push_back("Move " + Point(p)); });
    Bus::RegisterListener(*this, EventID::OnTouchUp, [this](engine::Vector3 p) { log_.push_back("Up " + Point(p)); });
    Bus::RegisterListener(*this, EventID::OnHold, [this](const IntAndFloat& p) { log_.push_back(Hold(p)); });
    Bus::RegisterListener(*this, EventID::OnEscape, [this] { log_.push_back("Escape"); });
  }

 private:
  Log& log_;
};

// A touchable control that writes each call it gets.
class RecordingButton : public engine::Component, public IButton {
 public:
  RecordingButton(Log& log, TouchType type) : log_(log), type_(type) {}
  TouchType GetTouchType() const override { return type_; }
  void OnButtonDown(engine::Vector3) override { Note("Down"); }
  void OnButton(GameObject* now, engine::Vector3) override { Note("Hold", now); }
  void OnButtonUp(GameObject* now, engine::Vector3) override { Note("Up", now); }

 private:
  // Hold and Up end in the name of the object under the pointer, such as Pause.Hold(Pause), or in
  // (none) for a null one. Down has no object, and positions are not written.
  void Note(const std::string& call, GameObject* now = nullptr) {
    log_.push_back(name() + "." + call + (call == "Down" ? "" : "(" + (now ? now->name() : "none") + ")"));
  }
  Log& log_;
  TouchType type_;
};

class GesturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<engine::Camera>();

    GameObject& object = GameObject::Create("GesturesManager");
    // Inactive until the references and the mask are set, so the manager does not start half
    // wired.
    object.SetActive(false);
    auto& steering = object.AddComponent<Qel::Gestures::PlayerInput>();
    steering.cameraPlayer = camera;
    steering.cameraUI = camera;
    GesturesManager& gestures = object.AddComponent<GesturesManager>();
    gestures.playerInputScript = &steering;
    gestures.multipleTouchInputScript = &object.AddComponent<Qel::Gestures::MultipleTouchInput>();
    gestures.standaloneInputScript = &object.AddComponent<Qel::Gestures::StandaloneInput>();
    gestures.keyboardInputScript = &object.AddComponent<Qel::Gestures::KeyboardInput>();
    gestures.uiLayer = 1u << kUiLayer;
    manager = &gestures;
    object.SetActive(true);
    GameObject::Create("Recorder").AddComponent<BusRecorder>(bus);
    run.Frames(1);
    // Whatever the first frame posted is dropped, and each test begins with an empty log.
    bus.clear();
  }

  // A UI collider of one unit at (x, y), with a control unless `type` is empty.
  GameObject& Button(const std::string& name, float x, float y, std::optional<TouchType> type) {
    GameObject& object = GameObject::Create(name);
    object.SetLayer(kUiLayer);
    object.transform().SetPosition({x, y, 0});
    object.AddComponent<engine::BoxCollider2D>();
    if (type) object.AddComponent<RecordingButton>(buttons, *type);
    return object;
  }

  // Pushes the events, runs one frame and returns what the bus carried in it.
  Log Frame(const std::vector<InputEvent>& events = {}) {
    for (const InputEvent& e : events) engine::InputState::Of(run.world).Push(e);
    // Only `bus` is cleared here: it holds one frame at a time, while `buttons` gathers calls over
    // the whole test.
    bus.clear();
    run.Frames(1);
    return bus;
  }

  engine::testing::HeadlessEngine run;
  engine::Camera* camera = nullptr;
  GesturesManager* manager = nullptr;
  Log bus, buttons;
};

// SetUp leaves the list empty, so its one entry can only come from Start, which found the single
// camera of the world.
TEST_F(GesturesTest, TheManagerTestsThroughEveryEnabledCameraWhenTheSceneGivesNone) {
  ASSERT_EQ(manager->listCameras.size(), 1u);
  EXPECT_EQ(manager->listCameras.front(), camera);
}

// The frame of the press posts Down but a hold distance of 0, because picking a finger ends that
// frame's work. The largest float appears from the next frame on, when the finger is measured
// against others and none is found.
TEST_F(GesturesTest, ASteeringFingerGoesDownMovesEveryFrameAndGoesUp) {
  struct Step {
    std::vector<InputEvent> input;
    Log expected;
  };
  const Step steps[] = {
      {{}, {"Hold 0 0.0"}},  // no finger: one OnHold (0, 0) a frame
      {{InputEvent::FingerDown(7, Pixel(1, 2))}, {"Down 1.0,2.0", "Hold 0 0.0"}},
      {{}, {"Move 1.0,2.0", "Hold 0 max"}},  // held still: still a move, and the largest float
      {{InputEvent::FingerMove(7, Pixel(2, -3))}, {"Move 2.0,-3.0", "Hold 0 max"}},
      {{InputEvent::FingerUp(7)}, {"Up 2.0,-3.0", "Hold 0 0.0"}},
      {{}, {"Hold 0 0.0"}},
  };
  for (const Step& step : steps) {
    for (const InputEvent& e : step.input) engine::InputState::Of(run.world).Push(e);
    EXPECT_EQ(Frame(), step.expected);
  }
}

TEST_F(GesturesTest, ACancelledSteeringFingerGoesUpLikeALiftedOne) {
  Frame({InputEvent::FingerDown(7, Pixel(1, 2))});
  // The cancel event brings no position, so Up repeats the last known point. The id is back at -1
  // in the same frame, which lets finger 8 steer in the next one.
  EXPECT_EQ(Frame({InputEvent::FingerCancel(7)}), (Log{"Up 1.0,2.0", "Hold 0 0.0"}));
  EXPECT_EQ(manager->playerInputScript->fingerId(), -1);
  EXPECT_EQ(Frame({InputEvent::FingerDown(8, Pixel(-1, 0))}), (Log{"Down -1.0,0.0", "Hold 0 0.0"}));
}

TEST_F(GesturesTest, ASecondFingerOnEmptySpaceGivesHoldTwoForOneFrameWithTheDistance) {
  Button("Skill", -3, -3, TouchType::Multiple);
  Frame({InputEvent::FingerDown(1, Pixel(0, 0))});
  EXPECT_EQ(Frame({InputEvent::FingerDown(2, Pixel(3, 4)), InputEvent::FingerDown(3, Pixel(0, 2))}),
            (Log{"Move 0.0,0.0", "Hold 2 2.0"}));  // the smaller of 5 and 2
  // Fingers 2 and 3 are still down here, but they no longer count because their touches began a
  // frame earlier.
  EXPECT_EQ(Frame(), (Log{"Move 0.0,0.0", "Hold 0 max"}));
  // A finger landing on a UI collider is not a second finger.
  EXPECT_EQ(Frame({InputEvent::FingerDown(4, Pixel(-3, -3))}), (Log{"Move 0.0,0.0", "Hold 0 max"}));
  EXPECT_EQ(buttons, Log{"Skill.Down"});
}

TEST_F(GesturesTest, AFingerOnAControlDrivesOnlyTheControlAndTheNextOneSteers) {
  Button("Pause", 4, 8, TouchType::Multiple);
  EXPECT_EQ(Frame({InputEvent::FingerDown(1, Pixel(4, 8))}), Log{"Hold 0 0.0"});
  // Finger 1 comes first in the touch list but lies over a collider, so the search passes it and
  // takes finger 2. In the same frame finger 1 is held, which gives Pause.Hold.
  EXPECT_EQ(Frame({InputEvent::FingerDown(2, Pixel(-1, -2))}), (Log{"Down -1.0,-2.0", "Hold 0 0.0"}));
  EXPECT_EQ(manager->playerInputScript->fingerId(), 2);
  Frame({InputEvent::FingerUp(1)});
  EXPECT_EQ(buttons, (Log{"Pause.Down", "Pause.Hold(Pause)", "Pause.Up(Pause)"}));
}

// Second fingers are not measured in the frame that picks the steering finger. One frame later
// finger 2 has already begun, so it never gives a hold of 2.
TEST_F(GesturesTest, OfTwoFingersLandingTogetherTheFirstSteersAndTheOtherIsNoSecondFinger) {
  EXPECT_EQ(Frame({InputEvent::FingerDown(1, Pixel(1, 1)), InputEvent::FingerDown(2, Pixel(-1, -1))}),
            (Log{"Down 1.0,1.0", "Hold 0 0.0"}));
  EXPECT_EQ(Frame(), (Log{"Move 1.0,1.0", "Hold 0 max"}));
}

TEST_F(GesturesTest, AfterTheSteeringFingerLiftsAFingerStillDownSteersFromTheNextFrame) {
  Frame({InputEvent::FingerDown(1, Pixel(1, 1))});
  Frame({InputEvent::FingerDown(2, Pixel(-2, -2))});
  // The lift ends the frame without a search for another finger. Finger 2 is found in the next
  // frame although it went down earlier, since the search does not look at the touch phase.
  EXPECT_EQ(Frame({InputEvent::FingerUp(1)}), (Log{"Up 1.0,1.0", "Hold 0 0.0"}));
  EXPECT_EQ(Frame(), (Log{"Down -2.0,-2.0", "Hold 0 0.0"}));
  EXPECT_EQ(Frame(), (Log{"Move -2.0,-2.0", "Hold 0 max"}));
}

TEST_F(GesturesTest, TheBackKeyPostsOnEscapeOnceWithoutPayload) {
  // Escape stands after Hold because the manager runs the keyboard component last.
  EXPECT_EQ(Frame({InputEvent::KeyDown(engine::KeyCode::Escape)}), (Log{"Hold 0 0.0", "Escape"}));
  EXPECT_EQ(Frame(), Log{"Hold 0 0.0"});
  // A direct call posts at once, without a frame or a key, so the log is read right after it.
  manager->keyboardInputScript->Escape();
  EXPECT_EQ(bus.back(), "Escape");
}

TEST_F(GesturesTest, EachKindOfControlIsDrivenByOnePathOnly) {
  // The first finger also moves the primary pointer, so both paths see this press.
  Button("Multi", 0, 0, TouchType::Multiple);
  Button("Single", 3, 0, TouchType::Single);
  Frame({InputEvent::FingerDown(1, Pixel(0, 0))});
  Frame({InputEvent::FingerMove(1, Pixel(3, 0))});
  Frame({InputEvent::FingerUp(1)});
  Frame({InputEvent::FingerDown(2, Pixel(3, 0))});
  Frame({InputEvent::FingerUp(2)});
  // The finger slides from Multi to Single, yet Multi keeps the press and hears Single only as the
  // object under the finger. Single is called just for the press that began on it, and neither
  // control has a call twice.
  EXPECT_EQ(buttons, (Log{"Multi.Down", "Multi.Hold(Single)", "Multi.Up(Single)", "Single.Down", "Single.Up(Single)"}));
}

TEST_F(GesturesTest, AHeldFingerHearsOnButtonOncePerCameraEachFrame) {
  GameObject& second = GameObject::Create("UI Camera");
  second.transform().SetPosition({0, 0, -10});
  // Start has already filled the list, so the second camera has to be added by hand.
  manager->listCameras.emplace_back(&second.AddComponent<engine::Camera>());
  Button("Fire", 0, 0, TouchType::Multiple);
  Frame({InputEvent::FingerDown(1, Pixel(0, 0))});
  Frame();
  Frame({InputEvent::FingerUp(1)});
  // Only Hold is doubled. The second camera's pass finds the new finger already in the table, so
  // Down comes once, and the first pass removes the lifted finger, so Up comes once.
  EXPECT_EQ(buttons, (Log{"Fire.Down", "Fire.Hold(Fire)", "Fire.Hold(Fire)", "Fire.Up(Fire)"}));
}

TEST_F(GesturesTest, ASecondFingerOnAHeldControlEndsThatFramesRouting) {
  Button("A", -2, 0, TouchType::Multiple);
  Button("B", 2, 0, TouchType::Multiple);
  Frame({InputEvent::FingerDown(1, Pixel(-2, 0))});
  // Touches are handled in order: finger 1 holds A, then finger 2 lands on A and ends the routing
  // before finger 3 is reached. In the next frame finger 3 is past its first phase and can no
  // longer press B.
  Frame({InputEvent::FingerDown(2, Pixel(-2, 0)), InputEvent::FingerDown(3, Pixel(2, 0))});
  Frame();
  EXPECT_EQ(buttons, (Log{"A.Down", "A.Hold(A)", "A.Hold(A)"}));  // B was never pressed
}

TEST_F(GesturesTest, AColliderWithoutAControlIsPressedSilentlyAndKeepsTheFingerFromSteering) {
  Button("Frame", 0, 0, std::nullopt);
  EXPECT_EQ(Frame({InputEvent::FingerDown(1, Pixel(0, 0))}), Log{"Hold 0 0.0"});
  // The finger is entered in the table even though the object has no control, and its lift must
  // remove it again.
  EXPECT_EQ(manager->multipleTouchInputScript->fingerLookups().count(1), 1u);
  Frame({InputEvent::FingerUp(1)});
  EXPECT_TRUE(manager->multipleTouchInputScript->fingerLookups().empty());
  EXPECT_TRUE(buttons.empty());
}

TEST_F(GesturesTest, TheMouseVariantOfTheSteeringFingerPostsNothingFromAMouseAlone) {
  auto& steering = *manager->playerInputScript;
  auto& input = engine::InputState::Of(run.world);
  input.Push(InputEvent::MouseMove(Pixel(1, 1)));
  input.Push(InputEvent::MouseDown(0));
  input.BeginFrame();
  bus.clear();
  // Called directly because the manager runs only the touch variant. The press is registered in
  // touching(), but with a touch count of 0 its post is dropped.
  steering.InputEditor(manager->listCameras, manager->uiLayer);
  EXPECT_TRUE(steering.touching());
  EXPECT_TRUE(bus.empty());
}

TEST_F(GesturesTest, ThePointerVariantSteersByMouseOverItsRectangleAndNeverWhileAFingerIsDown) {
  // Its rectangle covers the left half of the screen: leaving it ends the press.
  GameObject& surface = GameObject::Create("Steering surface");
  auto& rect = surface.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin({0, 0});
  // The right edge is at 0.5 * 1080 = 540 pixels. Pixel(-1, 2) has x = 440 and is inside, while
  // Pixel(1, -3) has x = 640 and is outside.
  rect.SetAnchorMax({0.5f, 1});
  auto& pointer = surface.AddComponent<Qel::Gestures::PlayerInputNew>();
  pointer.cam = camera;
  struct Step {
    const char* what;
    std::vector<InputEvent> input;
    Log expected;
  };
  // Pointer calls come before the components' updates, so Down and Up stand ahead of Hold, and the
  // pointer variant's Move follows it. No Move comes in the frame of a release or an exit, because
  // the press is already over when Update runs. The exit also uses up the press, so the later
  // button release posts no second Up.
  const Step steps[] = {
      {"hovering", {InputEvent::MouseMove(Pixel(-1, 2))}, {"Hold 0 0.0"}},
      {"press", {InputEvent::MouseDown(0)}, {"Down -1.0,2.0", "Hold 0 0.0", "Move -1.0,2.0"}},
      {"drag", {InputEvent::MouseMove(Pixel(-2, -3))}, {"Hold 0 0.0", "Move -2.0,-3.0"}},
      {"release", {InputEvent::MouseUp(0)}, {"Up -2.0,-3.0", "Hold 0 0.0"}},
      {"press again", {InputEvent::MouseDown(0)}, {"Down -2.0,-3.0", "Hold 0 0.0", "Move -2.0,-3.0"}},
      {"leave the rectangle", {InputEvent::MouseMove(Pixel(1, -3))}, {"Up 1.0,-3.0", "Hold 0 0.0"}},
      {"release outside", {InputEvent::MouseUp(0)}, {"Hold 0 0.0"}},
      // A finger is the touch steering's alone: the pointer that follows it posts nothing.
      {"finger down", {InputEvent::FingerDown(3, Pixel(-1, 1))}, {"Down -1.0,1.0", "Hold 0 0.0"}},
      {"finger held", {}, {"Move -1.0,1.0", "Hold 0 max"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(Frame(step.input), step.expected);
  }
  EXPECT_TRUE(pointer.touching());  // pressed by the finger's pointer, silently
  EXPECT_EQ(pointer.draggingPlane(), &rect);
}

}  // namespace
