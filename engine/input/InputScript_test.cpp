/*
 * Checks scripts from their text to what each frame shows, and the messages of those that are
 * refused. The replay tests parse a script and run it through Play, which polls it into a fresh
 * InputState and writes each frame as one string, so a whole run is compared as a list. The error
 * tests call Parse or Load and expect a null script and the exact message, so a change of wording
 * in InputScript.cpp must be made here as well.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/TempDirectory.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// What each frame shows: "finger:phase@x,y" per touch, the Escape key's edges, then the text
// typed (a Backspace press as "<").
std::vector<std::string> Play(InputScript& script, int frames) {
  InputState input;
  std::vector<AppNotice> notices;
  std::vector<std::string> seen;
  for (int frame = 1; frame <= frames; ++frame) {
    // Poll comes first: BeginFrame turns what was pushed into this frame's touches, keys and text,
    // so the other order would show each line a frame late.
    script.Poll(frame, input, notices);
    input.BeginFrame();
    std::string line;
    for (int i = 0; i < input.touchCount(); ++i) {
      const Touch& t = input.GetTouch(i);
      // Indexed by the phase's numeric value, so the names must stand in the order of the enum.
      constexpr const char* kPhase[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
      line += std::to_string(t.fingerId) + ":" + kPhase[static_cast<int>(t.phase)] + "@" +
              std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)) + " ";
    }
    if (input.GetKeyDown(KeyCode::Escape)) line += "Escape-down";
    if (input.GetKeyUp(KeyCode::Escape)) line += "Escape-up";
    for (char c : input.inputString()) line += c == '\b' ? '<' : c;
    seen.push_back(line);
  }
  EXPECT_TRUE(notices.empty());
  return seen;
}

// The text starts with a line break, so its first line is blank and skipped. Frame 1 is empty
// because the earliest line is for frame 2, and frame 8 because both touches finished in frame 7.
// In frame 6 finger 0 is listed first although its line comes second, as touches keep the order in
// which the fingers went down. Finger 1 is canceled without a position and keeps 10,20.
TEST(InputScriptReplay, LinesBecomePhasesAndKeyEdgesFrameByFrame) {
  auto loaded = InputScript::Parse(R"(
{"frame":2,"finger":0,"phase":"Began","x":540,"y":300}
{"frame":3,"key":"Escape","down":true}
{"frame":4,"finger":0,"phase":"Moved","x":560,"y":420}
{"frame":5,"finger":0,"phase":"Moved","x":560,"y":420}
{"frame":5,"key":"Escape","down":false}
{"frame":6,"finger":1,"phase":"Began","x":10,"y":20}
{"frame":6,"finger":0,"phase":"Stationary"}
{"frame":7,"finger":0,"phase":"Ended","x":580,"y":430}
{"frame":7,"finger":1,"phase":"Canceled"}
)",
                                   "replay");
  ASSERT_TRUE(loaded.script) << loaded.error;
  EXPECT_EQ(Play(*loaded.script, 8), (std::vector<std::string>{
                                         "",
                                         "0:Began@540,300 ",
                                         "0:Stationary@540,300 Escape-down",
                                         "0:Moved@560,420 ",
                                         "0:Stationary@560,420 Escape-up",  // same place: not moved
                                         "0:Stationary@560,420 1:Began@10,20 ",
                                         "0:Ended@580,430 1:Canceled@10,20 ",
                                         "",
                                     }));
}

// The line for frame 3 stands first in the file and must still play last. In frame 1 the Began and
// the Moved fold into one touch that reads Began at the later place, 2,2. Both kinds of line end
// are mixed, since getline leaves the carriage return for the JSON parser to skip as white space.
TEST(InputScriptReplay, LinesApplyByFrameAndInFileOrderWithinAFrame) {
  auto loaded = InputScript::Parse(
      "{\"frame\":3,\"finger\":0,\"phase\":\"Ended\"}\r\n"
      "{\"frame\":1,\"finger\":0,\"phase\":\"Began\",\"x\":1,\"y\":1}\r\n"
      "{\"frame\":1,\"finger\":0,\"phase\":\"Moved\",\"x\":2,\"y\":2}\r\n"
      "{\"frame\":2,\"text\":\"12\"}\n"
      "{\"frame\":2,\"key\":\"Backspace\",\"down\":true}\n"
      "{\"frame\":2,\"text\":\"3\\u0007\"}\n"  // a control character is not typed
      "{\"frame\":2,\"key\":\"Backspace\",\"down\":false}\n"
      "{\"frame\":2,\"text\":\"4\"}\n",
      "order");
  ASSERT_TRUE(loaded.script) << loaded.error;
  // Backspace's release waits for the next frame, and the text typed after it with it.
  EXPECT_EQ(Play(*loaded.script, 3),
            (std::vector<std::string>{"0:Began@2,2 ", "0:Stationary@2,2 12<3", "0:Ended@2,2 4"}));
}

TEST(InputScriptErrors, AMalformedLineIsReportedWithItsNumber) {
  struct Case {
    const char* line;
    const char* message;
  };
  // ReadLine reports the first fault it meets, so a case must be right in all that is checked
  // before the part it breaks.
  const Case cases[] = {
      {R"({"frame":1,"finger":0,"phase":"Began","x":1)", "not valid JSON"},
      {R"([1,2])", "expected a JSON object"},
      {R"({"finger":0,"phase":"Began","x":1,"y":1})", "\"frame\" must be a whole number from 1"},
      {R"({"frame":0,"key":"Escape","down":true})", "\"frame\" must be a whole number from 1"},
      {R"({"frame":2.5,"key":"Escape","down":true})", "\"frame\" must be a whole number from 1"},
      {R"({"frame":2})", "needs exactly one of \"finger\", \"key\" or \"text\""},
      {R"({"frame":2,"finger":0,"key":"Escape","phase":"Began","down":true})",
       "needs exactly one of \"finger\", \"key\" or \"text\""},
      {R"({"frame":2,"text":12})", "\"text\" must be a string"},
      {R"({"frame":2,"finger":-1,"phase":"Ended"})", "\"finger\" must be a whole number from 0"},
      {R"({"frame":2,"finger":0,"phase":"Pressed"})",
       "\"phase\" must be Began, Moved, Stationary, Ended or Canceled, got \"Pressed\""},
      {R"({"frame":2,"finger":0,"phase":"Began"})", "\"Began\" needs \"x\" and \"y\""},
      {R"({"frame":2,"finger":0,"phase":"Ended","x":3})", "\"Ended\" needs \"x\" and \"y\""},
      {R"({"frame":2,"finger":0,"phase":"Moved","x":"3","y":4})", "\"x\" and \"y\" must be numbers"},
      {R"({"frame":2,"finger":0,"phase":"Began","x":1e39,"y":4})",
       "\"x\" and \"y\" must be finite screen positions, got 1e+39, 4"},
      {R"({"frame":2,"finger":0,"phase":"Moved","x":5,"y":-1e300})",
       "\"x\" and \"y\" must be finite screen positions, got 5, -1e+300"},
      {R"({"frame":2,"key":"Back","down":true})", "unknown key \"Back\""},
      {R"({"frame":2,"key":"Escape"})", "\"down\" must be true or false"},
      {R"({"frame":2,"key":"Escape","down":1})", "\"down\" must be true or false"},
      {R"({"frame":2,"key":"Escape","down":true,"dwon":true})", "unknown member \"dwon\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A good first line and a blank second one: the bad line is line 3.
    std::string text = std::string("{\"frame\":1,\"key\":\"Escape\",\"down\":true}\n  \n") + c.line + "\n";
    auto loaded = InputScript::Parse(text, "taps.jsonl");
    // One bad line refuses the whole script, the good first line included.
    EXPECT_EQ(loaded.script, nullptr);
    EXPECT_EQ(loaded.error, std::string("taps.jsonl:3: ") + c.message);
  }
}

TEST(InputScriptErrors, AFileThatCannotBeAScriptIsRefusedByName) {
  TempDirectory dir{"input-script-test"};
  const std::filesystem::path tooLong = dir.path() / "long.jsonl";
  {
    const std::string line = "{\"frame\":1,\"key\":\"Escape\",\"down\":true}\n";
    // Closed at the end of this block, so that all is written before Load opens the file.
    std::ofstream out(tooLong);
    // Writes whole 39-byte lines until the limit is passed: 107,547 of them make 4,194,333 bytes,
    // 29 over. Each line is valid, so only the size can be the reason for the refusal.
    for (std::size_t written = 0; written <= InputScript::kMaxBytes; written += line.size()) out << line;
  }
  const struct {
    std::filesystem::path path;
    std::string error;
  } cases[] = {
      {"/nonexistent/taps.jsonl", "cannot read input script \"/nonexistent/taps.jsonl\""},
      {dir.path(), "input script \"" + dir.path().string() + "\" is a folder, not a file"},
      {tooLong, "input script \"" + tooLong.string() + "\" is larger than 4 MB"},
      {"/dev/zero", "input script \"/dev/zero\" is larger than 4 MB"},  // endless: never read whole
  };
  for (const auto& c : cases) {
    auto loaded = InputScript::Load(c.path);
    EXPECT_EQ(loaded.script, nullptr);
    EXPECT_EQ(loaded.error, c.error);
  }
}

}  // namespace
}  // namespace engine
