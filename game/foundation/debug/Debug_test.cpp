/*
 * Checks the logging wrapper from call to engine log, and the text helpers behind it. The logging
 * tests create a LogCapture first, which switches the wrapper on and collects level and text in
 * the order written. The FormatText and UpperCase tests call the functions directly and need no
 * capture.
 */
#include "game/foundation/debug/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/foundation/debug/LogCapture_test.h"

namespace {

using foundation::testing::LogCapture;
using Morvix::Utility::Debug;
using Line = LogCapture::Line;

// Has no ToString, so it is expected in the log as its number, 3; Named below has one and is
// expected as "Alpha".
enum class Mood { Calm = 3 };
enum class Named { Alpha };
const char* ToString(Named) { return "Alpha"; }

TEST(Debug, ReleaseBuildWritesNothing) {
  LogCapture capture;
  // Must follow the capture, whose constructor switches the flag on. The capture's destructor puts
  // back the value from before the test.
  Debug::isDebugBuild = false;
  Debug::Log("a");
  Debug::LogWarning("b");
  Debug::LogError("c");
  Debug::LogException(std::runtime_error("d"));
  Debug::LogFormat("{0}", 1);
  Debug::Assert(false, "e");
  Debug::AssertFormat(false, "{0}", 2);
  EXPECT_TRUE(capture.lines().empty());
}

TEST(Debug, LogBuildWritesEachKindAtItsLevel) {
  LogCapture capture;
  Debug::Log("info");
  Debug::LogWarning("warn");
  Debug::LogError("error");
  Debug::LogAssertion("assertion");
  Debug::LogException(std::runtime_error("thrown"));
  Debug::LogWarningFormat("RemoveListener, not found key : {0}", "OpenBoard");
  // An assertion that holds leaves no line, so the list below goes straight from the
  // RemoveListener warning to "Assertion failed".
  Debug::Assert(true, "not written");
  Debug::Assert(false);
  Debug::Assert(false, "RegisterListener, event = None !!");
  Debug::AssertFormat(false, "AddListener, event {0}, callback = null !!", "NewDay");
  using engine::LogLevel;
  EXPECT_EQ(capture.lines(), (std::vector<Line>{
                                 {LogLevel::Info, "info"},
                                 {LogLevel::Warning, "warn"},
                                 {LogLevel::Error, "error"},
                                 {LogLevel::Error, "assertion"},
                                 {LogLevel::Error, "thrown"},
                                 {LogLevel::Warning, "RemoveListener, not found key : OpenBoard"},
                                 {LogLevel::Error, "Assertion failed"},
                                 {LogLevel::Error, "Assertion failed: RegisterListener, event = None !!"},
                                 {LogLevel::Error, "Assertion failed: AddListener, event NewDay, callback = null !!"},
                             }));
}

TEST(Debug, MessageObjectsHaveATextForm) {
  LogCapture capture;
  Debug::Log(42);
  // Formatted as a float, it gives "0.39"; widened to double first, it would show more digits.
  Debug::Log(0.39f);
  Debug::Log(1.0f);
  Debug::Log(true);
  Debug::Log(Mood::Calm);
  Debug::Log(Named::Alpha);
  Debug::Log(engine::Vector3{1, -2.5f, 0});
  Debug::Log(std::string("text"));
  EXPECT_EQ(capture.texts(),
            (std::vector<std::string>{"42", "0.39", "1", "True", "3", "Alpha", "(1, -2.5, 0)", "text"}));
}

TEST(Debug, FormatTextReplacesNumberedPlaceholders) {
  struct Case {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
  };
  // In "{0:D2}" the part after the colon is dropped, so "7" is not padded to "07". In "{{0}}" the
  // doubled braces become single ones and the 0 between them stays plain text. In the last case 3
  // is beyond the one argument, x is no number and the final brace is never closed, so all three
  // stay as written.
  const Case cases[] = {
      {"Create singleton : {0}", {"Singleton - EventDispatcher"}, "Create singleton : Singleton - EventDispatcher"},
      {"An instance already exist : <{0}>, So destroy this instance : <{1}>!!",
       {"A", "B"},
       "An instance already exist : <A>, So destroy this instance : <B>!!"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{0:D2} left", {"7"}, "7 left"},
      {"{{0}} and {0}", {"x"}, "{0} and x"},
      {"missing {3} and {x} and {", {"a"}, "missing {3} and {x} and {"},
  };
  for (const Case& c : cases) EXPECT_EQ(Morvix::Utility::FormatText(c.format, c.args), c.expected) << c.format;
}

TEST(Debug, UpperCaseLeavesRichTextTagsAsWritten) {
  // The color case has text between two tags and after them: "/30" has no letters to change, while
  // "keys" shows that capitals resume after the closing tag.
  const struct {
    const char *text, *expected;
  } cases[] = {{"Free <sprite=4>", "FREE <sprite=4>"},
               {"<color=#878787>/30</color> keys", "<color=#878787>/30</color> KEYS"},
               {"PREMIUM\nfree", "PREMIUM\nFREE"}};
  for (const auto& c : cases) EXPECT_EQ(Morvix::Utility::UpperCase(c.text), c.expected) << c.text;
}

}  // namespace
