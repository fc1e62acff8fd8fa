/*
 * Runs the commands inside the test process through RunDevtoolsCommand and checks the exit code,
 * the answer and the error text, with pictures and databases kept in temporary directories.
 */
#include "app/devtools/DevtoolsCommands.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/core/TempDirectory.h"
#include "engine/render/Image.h"

namespace {

struct Ran {
  int code;
  std::string out, err;
};

// The first argument is the command word, as after main has dropped the program name.
Ran Devtools(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int code = devtools_app::RunDevtoolsCommand(arguments, out, err);
  return {code, out.str(), err.str()};
}

TEST(DevtoolsCommands, ZoneAndQualityAnswerOnOneLine) {
  EXPECT_EQ(Devtools({"zone", "0", "0", "0", "1"}).out, "3\n");
  EXPECT_EQ(Devtools({"zone", "0", "0", "0", "-1", "4"}).out, "-1\n");
  const Ran quality = Devtools({"quality"});
  EXPECT_EQ(quality.code, 0);
  // The figures differ between machines, so only the shape of the line and a level from 0 to 5 are
  // checked.
  EXPECT_TRUE(std::regex_match(quality.out, std::regex(R"(\d+x\d+ need [0-9.]+ has \d+ = [0-5] level\n)")))
      << quality.out;
}

TEST(DevtoolsCommands, ImageTellsTheSizeOfAPictureFile) {
  engine::TempDirectory dir{"devtools-image"};
  std::string error;
  ASSERT_TRUE(engine::WritePng(dir.path() / "small.png", engine::Image(5, 3), error)) << error;
  const Ran ran = Devtools({"image", (dir.path() / "small.png").string()});
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_TRUE(ran.out.ends_with(" bytes, 5 x 3\n")) << ran.out;
  // A missing file is failed work, code 1, not a usage fault.
  EXPECT_EQ(Devtools({"image", (dir.path() / "none.png").string()}).code, 1);
}

TEST(DevtoolsCommands, FpsPrintsTheOverlayLinesEveryKFrames) {
  const Ran ran = Devtools({"fps", "--frames", "4", "--every", "2"});
  ASSERT_EQ(ran.code, 0) << ran.err;
  std::istringstream lines(ran.out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // Two printed frames of one heading and six overlay lines make 14, so the headings stand at 0
  // and 7. Index 2 is the second overlay line of the first group and index 12 the fifth of the
  // second.
  ASSERT_EQ(all.size(), 14u) << ran.out;
  EXPECT_EQ(all[0], "frame 2");
  EXPECT_EQ(all[7], "frame 4");
  EXPECT_TRUE(all[2].starts_with("  Shad: "));
  EXPECT_TRUE(all[12].starts_with("  Reso: "));
}

TEST(DevtoolsCommands, DbSampleWritesTheEmbeddedDatabase) {
  engine::TempDirectory dir{"devtools-db"};
  const Ran ran = Devtools({"db-sample", "--data-dir", dir.path().string()});
  EXPECT_EQ(ran.code, 0) << ran.err;
  // Only finished steps write to `out`, so five lines mean that all five were done.
  EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'), 5) << ran.out;
}

TEST(DevtoolsCommands, FaultsSayWhatWentWrong) {
  struct Case {
    std::vector<std::string> arguments;
    int code;
    const char* says;
  };
  // The cases reach different checks: the command word, a number, the option parser, and
  // db-sample's choice of database. Scene 99 is well-formed input and is refused later, by
  // CaptureScene itself.
  const Case cases[] = {
      {{"juggle"}, 2, "unknown command \"juggle\""},
      {{"zone", "0", "x", "1", "1"}, 2, "CY is not a number: \"x\""},
      {{"capture", "2", "--frames"}, 2, "--frames needs a value"},
      {{"capture", "2", "--speed", "3"}, 2, "unknown option --speed"},
      {{"capture", "99", "--frames", "1"}, 2, "there is no scene 99"},
      {{"db-sample"}, 2, "either --data-dir or --database"},
  };
  for (const Case& c : cases) {
    const Ran ran = Devtools(c.arguments);
    EXPECT_EQ(ran.code, c.code) << c.arguments[0];
    EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
  }
}

}  // namespace
