#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/render/RectTransform.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes each callback it hears with the name of the object under the pointer.
class RecordingHandler : public Component, public PointerHandler {
 public:
  explicit RecordingHandler(Log& log) : log_(log) {}
  void OnPointerEnter(const PointerEventData& d) override { Note("Enter", d); }
  void OnPointerExit(const PointerEventData& d) override { Note("Exit", d); }
  void OnPointerDown(const PointerEventData& d) override { Note("Down", d); }
  void OnPointerUp(const PointerEventData& d) override { Note("Up", d); }

 private:
  void Note(const char* call, const PointerEventData& d) {
    log_.push_back(name() + "." + call + "(" + (d.pointerEnter ? d.pointerEnter->name() : "none") + ")");
  }
  Log& log_;
};

class PointerEventsTest : public ::testing::Test {
 protected:
  // A rectangle over screen fractions `low` to `high`.
  GameObject& Rectangle(const std::string& name, Vector2 low, Vector2 high, Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name);
    if (parent) object.transform().SetParent(parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(low);
    rect.SetAnchorMax(high);
    return object;
  }
  Log Frame(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) InputState::Of(run.world).Push(e);
    log.clear();
    run.Frames(1);
    return log;
  }

  testing::HeadlessEngine run;
  Log log;
};

TEST_F(PointerEventsTest, TheTopRectangleUnderThePointerHearsItThroughTheNearestHandlerAndTheReleaseGoesToThePress) {
  // A panel over the whole screen with its handler; a button without one on its left half,
  // after it in the hierarchy (so on top); a slider with its own handler on the right half.
  GameObject& panel = Rectangle("Panel", {0, 0}, {1, 1});
  panel.AddComponent<RecordingHandler>(log);
  Rectangle("Button", {0, 0}, {0.5f, 1}, &panel.transform());
  Rectangle("Slider", {0.5f, 0}, {1, 1}).AddComponent<RecordingHandler>(log);
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const Vector2 left(0.25f * w, 0.5f * h), right(0.75f * w, 0.5f * h);
  struct Step {
    const char* what;
    std::vector<InputEvent> input;
    Log expected;
  };
  const Step steps[] = {
      {"over the button", {InputEvent::MouseMove(left)}, {"Panel.Enter(Button)"}},
      {"press", {InputEvent::MouseDown(0)}, {"Panel.Down(Button)"}},
      {"on to the slider", {InputEvent::MouseMove(right)}, {"Panel.Exit(Button)", "Slider.Enter(Slider)"}},
      {"release over the slider", {InputEvent::MouseUp(0)}, {"Panel.Up(Slider)"}},
      {"held still", {}, {}},
      {"off the screen", {InputEvent::MouseMove({-5, -5})}, {"Slider.Exit(Slider)"}},
      {"press over nothing", {InputEvent::MouseDown(0)}, {}},
      {"release", {InputEvent::MouseUp(0)}, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(Frame(step.input), step.expected);
  }
}

}  // namespace
}  // namespace engine
