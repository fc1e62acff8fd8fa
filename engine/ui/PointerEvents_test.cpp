#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderWorld.h"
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

TEST_F(PointerEventsTest, TheRectangleListFollowsTheirLivesAndTheTargetKeepsHierarchyOrder) {
  // Three rectangles over the whole screen in hierarchy order Back, its child Icon, Front.
  GameObject& back = Rectangle("Back", {0, 0}, {1, 1});
  back.AddComponent<RecordingHandler>(log);
  GameObject& icon = Rectangle("Icon", {0, 0}, {1, 1}, &back.transform());
  GameObject& front = Rectangle("Front", {0, 0}, {1, 1});
  front.AddComponent<RecordingHandler>(log);
  auto& backRect = *back.GetComponent<RectTransform>();
  auto* iconRect = icon.GetComponent<RectTransform>();
  auto* frontRect = front.GetComponent<RectTransform>();
  const Vector2 centre(0.5f * static_cast<float>(Screen::width()), 0.5f * static_cast<float>(Screen::height()));
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<InputEvent> input;
    std::set<RectTransform*> listed;
    Log expected;
  };
  const Step steps[] = {
      {"over all three",
       [] {},
       {InputEvent::MouseMove(centre)},
       {&backRect, iconRect, frontRect},
       {"Front.Enter(Front)"}},
      // Enabled again, Back is listed last, yet it stays under Icon and Front.
      {"back off and on again",
       [&] {
         backRect.SetEnabled(false);
         backRect.SetEnabled(true);
       },
       {},
       {&backRect, iconRect, frontRect},
       {}},
      // What went away hears no exit: its handler is inactive or its object gone.
      {"front deactivated", [&] { front.SetActive(false); }, {}, {&backRect, iconRect}, {"Back.Enter(Icon)"}},
      {"icon destroyed", [&] { run.world.DestroyImmediate(&icon); }, {}, {&backRect}, {"Back.Enter(Back)"}},
      {"front active again",
       [&] { front.SetActive(true); },
       {},
       {&backRect, frontRect},
       {"Back.Exit(Back)", "Front.Enter(Front)"}},
      {"every rectangle disabled",
       [&] {
         backRect.SetEnabled(false);
         frontRect->SetEnabled(false);
       },
       {},
       {},
       {"Front.Exit(Front)"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(Frame(step.input), step.expected);
    const auto& rects = RenderWorld::Of(run.world).rects();
    EXPECT_EQ(std::set<RectTransform*>(rects.begin(), rects.end()), step.listed);
  }
}

}  // namespace
}  // namespace engine
