// A records file that cannot be written: said once, its lines kept within a bound, and the
// end of the trouble says what it cost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TempDirectory.h"
#include "engine/services/standins/JsonLinesLog.h"

namespace engine {
namespace {

TEST(JsonLinesLog, AFileThatCannotBeWrittenIsSaidOnceAndKeepsABoundedBacklog) {
  std::vector<std::string> warnings, notes;
  const LogSink previous = Log::SetSink(
      [&](LogLevel level, std::string_view line) { (level == LogLevel::Info ? notes : warnings).emplace_back(line); });
  TempDirectory data;
  const std::filesystem::path file = data.path() / "analytics.jsonl";
  std::filesystem::create_directory(file);  // a folder in its place: no write can succeed
  const std::string padding(200, 'p');
  constexpr int kFrames = 2000, kLinesPerFrame = 5;
  {
    JsonLinesLog log(file);
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int line = 0; line < kLinesPerFrame; ++line)
        log.Append({{"n", frame * kLinesPerFrame + line}, {"pad", padding}});
      log.Flush();
    }
    ASSERT_EQ(warnings.size(), 1u);  // not one a frame
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];

    std::filesystem::remove(file);
    log.Flush();
    const std::size_t written = log.ReadAll().size();
    EXPECT_GT(written, 1000u);
    EXPECT_LT(written, static_cast<std::size_t>(kFrames * kLinesPerFrame));  // bounded, not the whole backlog
    EXPECT_LE(std::filesystem::file_size(file), JsonLinesLog::kMaxKeptBytes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find(std::to_string(kFrames) + " failed tries"), std::string::npos) << notes[0];
    EXPECT_NE(notes[0].find(std::to_string(kFrames * kLinesPerFrame - written) + " lines were dropped"),
              std::string::npos)
        << notes[0];
  }
  EXPECT_EQ(warnings.size(), 1u);  // nothing left to lose at the end
  Log::SetSink(previous);
}

TEST(JsonLinesLog, AFileStillUnwritableAtTheEndSaysWhatIsLost) {
  std::vector<std::string> warnings;
  const LogSink previous = Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
  TempDirectory data;
  const std::filesystem::path file = data.path() / "analytics.jsonl";
  std::filesystem::create_directory(file);
  {
    JsonLinesLog log(file);
    for (int n = 0; n < 3; ++n) {
      log.Append({{"n", n}});
      log.Flush();
    }
  }
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("(4 tries); 3 lines are lost"), std::string::npos) << warnings[1];
  Log::SetSink(previous);
}

// The disk fills part way through a line (a file size limit stands in for it: the write stops
// there as on a full disk), then room returns: each line is in the file once, whole, in order.
TEST(JsonLinesLog, AWriteStoppedPartwayAddsEachLineOnceWhenRoomReturns) {
  TempDirectory data;
  const std::filesystem::path file = data.path() / "analytics.jsonl";
  constexpr int kLines = 200, kLinesPerFrame = 7;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t room = limit.rlim_cur;
    limit.rlim_cur = 1500;  // not on a line's end
    setrlimit(RLIMIT_FSIZE, &limit);
    JsonLinesLog log(file);
    for (int n = 0; n < kLines; ++n) {
      log.Append({{"n", n}, {"pad", "xxxxxxxx"}});
      if (n % kLinesPerFrame == kLinesPerFrame - 1) log.Flush();
      if (n == kLines / 2) {
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
      }
    }
    log.Flush();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  std::ifstream in(file);
  int expected = 0;
  for (std::string line; std::getline(in, line); ++expected) {
    const JsonResult<JsonValue> parsed = ParseJsonText(line);
    ASSERT_TRUE(parsed && parsed.value->is_object()) << "line " << expected + 1 << ": " << line;
    ASSERT_EQ(parsed.value->at("n").get<int>(), expected) << line;
  }
  EXPECT_EQ(expected, kLines);
}

}  // namespace
}  // namespace engine
