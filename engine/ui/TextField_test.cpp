/*
 * Drives a text field through whole engine frames: events are pushed into the world's InputState,
 * one frame runs, and the tests then look at the label, the focus, the calls to onChangeText and
 * what the game can still read of the keys. State carries over from frame to frame within a test,
 * so the order of the steps matters.
 */
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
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
    // Read after the frame has run, so it shows whether the field consumed the press.
    return InputState::Of(run.world).GetKeyDown(KeyCode::Escape);
  }

  testing::HeadlessEngine run;
  // Declared after run, so the engine is up before the object is created.
  TextField& field = GameObject::Create("Input").AddComponent<TextField>();
  std::vector<std::string> heard;
};

TEST_F(TextFieldTest, TypingAppendsUpToTheLimitAndBackspaceErasesAWholeCharacter) {
  Frame({InputEvent::Text("ab")});
  EXPECT_TRUE(heard.empty()) << "an unfocused field takes no text";

  field.Focus();
  EXPECT_TRUE(InputState::Of(run.world).textInputWanted);
  // With a limit of 4, the characters of 1, 2 and 3 bytes leave room for one more: "x" fits, "y"
  // and "z" are dropped.
  Frame({InputEvent::Text("a\xC3\xA9"), InputEvent::Text("\xE2\x82\xAC"), InputEvent::Text("xyz")});
  EXPECT_EQ(field.text(), "a\xC3\xA9\xE2\x82\xACx") << "four characters, whatever their bytes";
  Frame({InputEvent::KeyDown(KeyCode::Backspace), InputEvent::KeyUp(KeyCode::Backspace)});
  Frame({});  // the release
  Frame({InputEvent::KeyDown(KeyCode::Backspace)});
  EXPECT_EQ(field.textComponent->text(), "a\xC3\xA9") << "the label shows the text";
  // One entry for each frame that changed the text: three Text events in one frame make a single
  // call, and the unfocused frame made none.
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
  // The finger's release reads as mouse button 0 going up, which is what ends focus; the press
  // before it did not.
  Frame({InputEvent::FingerUp(0), InputEvent::Text("q")});
  EXPECT_FALSE(field.isFocused()) << "a tap elsewhere";
  EXPECT_EQ(field.text(), "q") << "what was typed before the tap still counts";

  field.Focus();
  // No frame runs here: deactivating the object reaches OnDisable, which gives up the focus at
  // once.
  field.gameObject().SetActive(false);
  EXPECT_FALSE(field.isFocused()) << "a hidden field gives focus up";
}

TEST_F(TextFieldTest, WhileFocusedTheTypingKeysAreTheFieldsAndTheOthersStillReachTheGame) {
  struct Case {
    const char* key;
    bool types;  // swallowed while the field has focus
  };
  const Case cases[] = {
      {"Q", true},      {"W", true},        {"E", true},           {"Alpha0", true},
      {"Alpha9", true}, {"Space", true},    {"Backspace", true},   {"Return", false},
      {"Tab", false},   {"UpArrow", false}, {"RightArrow", false},
  };
  // The focused pass comes second, so the field still has focus for the steps after the loop.
  for (bool focused : {false, true}) {
    if (focused) field.Focus();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.key) + (focused ? " while focused" : ""));
      const KeyCode key = *KeyCodeFromName(c.key);
      // Q reaches the game only in the unfocused pass, Return in both.
      const bool reaches = !focused || !c.types;
      Frame({InputEvent::KeyDown(key)});
      EXPECT_EQ(Input::GetKeyDown(key), reaches);
      EXPECT_EQ(Input::GetKey(key), reaches);
      Frame({InputEvent::KeyUp(key)});
      EXPECT_EQ(Input::GetKeyUp(key), reaches);
    }
  }

  // A keyboard's "Q1": the field takes the text and its Backspace while the game hears no key.
  Frame({InputEvent::KeyDown(KeyCode::Q), InputEvent::Text("q"), InputEvent::KeyDown(KeyCode::Alpha1),
         InputEvent::Text("1")});
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q) || Input::GetKeyDown(KeyCode::Alpha1));
  // No Text event is needed for erasing: the key press alone turns "q1" into "q".
  Frame({InputEvent::KeyDown(KeyCode::Backspace)});
  EXPECT_EQ(field.text(), "q");
  EXPECT_TRUE(field.isFocused());

  EXPECT_FALSE(Frame({InputEvent::KeyDown(KeyCode::Escape)})) << "Escape ends typing";
  // Q has had no KeyUp since it was pressed with the "q" text, so focus only hid its state from
  // the game and did not drop it.
  EXPECT_TRUE(Input::GetKey(KeyCode::Q)) << "a key still held reads held once focus ends";
}

}  // namespace
}  // namespace engine
