#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

class TextFieldTest : public ::testing::Test {
 protected:
  TextFieldTest() {
    GameObject& object = GameObject::Create("Field");
    field.textComponent = &object.AddComponent<TextLabel>();
    field.characterLimit = 4;
    field.onChangeText = [this](const std::string& text) { heard.push_back(text); };
  }
  // One frame with these events; whether Escape still reads as pressed in it.
  bool Frame(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) InputState::Of(run.world).Push(e);
    run.Frames(1);
    return InputState::Of(run.world).GetKeyDown(KeyCode::Escape);
  }

  testing::HeadlessEngine run;
  TextField& field = GameObject::Create("Input").AddComponent<TextField>();
  std::vector<std::string> heard;
};

TEST_F(TextFieldTest, TypingAppendsUpToTheLimitAndBackspaceErasesAWholeCharacter) {
  Frame({InputEvent::Text("ab")});
  EXPECT_TRUE(heard.empty()) << "an unfocused field takes no text";

  field.Focus();
  EXPECT_TRUE(InputState::Of(run.world).textInputWanted);
  Frame({InputEvent::Text("a\xC3\xA9"), InputEvent::Text("\xE2\x82\xAC"), InputEvent::Text("xyz")});
  EXPECT_EQ(field.text(), "a\xC3\xA9\xE2\x82\xACx") << "four characters, whatever their bytes";
  Frame({InputEvent::KeyDown(KeyCode::Backspace), InputEvent::KeyUp(KeyCode::Backspace)});
  Frame({});  // the release
  Frame({InputEvent::KeyDown(KeyCode::Backspace)});
  EXPECT_EQ(field.textComponent->text(), "a\xC3\xA9") << "the label shows the text";
  EXPECT_EQ(heard, (std::vector<std::string>{"a\xC3\xA9\xE2\x82\xACx", "a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9"}));
}

TEST_F(TextFieldTest, EscapeOrATapElsewhereEndsFocusAndEscapeIsNotAlsoBack) {
  field.Focus();
  EXPECT_FALSE(Frame({InputEvent::KeyDown(KeyCode::Escape)})) << "the field took the press";
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(InputState::Of(run.world).textInputWanted);
  Frame({InputEvent::KeyUp(KeyCode::Escape)});
  EXPECT_TRUE(Frame({InputEvent::KeyDown(KeyCode::Escape)})) << "without focus Escape is Back";

  field.Focus();
  Frame({InputEvent::FingerDown(0, {5, 5})});
  EXPECT_TRUE(field.isFocused());
  Frame({InputEvent::FingerUp(0), InputEvent::Text("q")});
  EXPECT_FALSE(field.isFocused()) << "a tap elsewhere";
  EXPECT_EQ(field.text(), "q") << "what was typed before the tap still counts";

  field.Focus();
  field.gameObject().SetActive(false);
  EXPECT_FALSE(field.isFocused()) << "a hidden field gives focus up";
}

}  // namespace
}  // namespace engine
