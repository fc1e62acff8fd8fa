// The game executable run as a player would start it, with command lines and input files it
// must refuse before anything is played.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/TempDirectory.h"

namespace {

struct Ran {
  int code = -1;
  std::string output;  // stdout and stderr together
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the game headless on a data folder of its own, after the shell commands in `setUp`; a run
// that would never end is stopped after 60 seconds (and so fails its case).
Ran RunGame(const std::filesystem::path& data, const std::vector<std::string>& args, const std::string& setUp = "") {
  std::string command = setUp + "timeout 60 " + Quoted(GAME_BINARY) + " --headless --data-dir " + Quoted(data.string());
  for (const std::string& arg : args) command += " " + Quoted(arg);
  command += " 2>&1";
  Ran ran;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return ran;
  std::array<char, 4096> chunk;
  while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
    ran.output.append(chunk.data(), read);
  const int status = ::pclose(pipe);
  ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

TEST(GameCommandLine, RefusesWhatCannotBePlayedAndSaysWhy) {
  engine::TempDirectory dir{"game-command-line"};
  const std::filesystem::path script = dir.path() / "far-touch.jsonl";
  std::ofstream(script) << "{\"frame\":1,\"key\":\"Escape\",\"down\":true}\n"
                        << "{\"frame\":2,\"finger\":0,\"phase\":\"Began\",\"x\":1e39,\"y\":300}\n";
  const std::string screenshotFolder = (dir.path() / "missing" / "dir").string();
  const struct {
    std::vector<std::string> args;
    int code;
    std::string says;
  } cases[] = {
      {{"--seconds", "nan"}, 2, "--seconds needs a finite number from 0, got 'nan'"},
      {{"--seconds", "inf"}, 2, "--seconds needs a finite number from 0, got 'inf'"},
      {{"--frames", "-1"}, 2, "--frames needs a whole number, got '-1'"},
      {{"--screenshot", screenshotFolder + "/x.png"},
       2,
       "--screenshot: the folder '" + screenshotFolder + "' does not exist"},
      {{"--frames", "5", "--input", dir.path().string()},
       1,
       "input script \"" + dir.path().string() + "\" is a folder, not a file"},
      {{"--frames", "5", "--input", "/dev/zero"}, 1, "input script \"/dev/zero\" is larger than 4 MB"},
      {{"--frames", "5", "--input", script.string()},
       1,
       script.string() + ":2: \"x\" and \"y\" must be finite screen positions, got 1e+39, 300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Ran ran = RunGame(dir.path() / "data", c.args);
    EXPECT_EQ(ran.code, c.code) << ran.output;
    EXPECT_NE(ran.output.find(c.says), std::string::npos) << ran.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));  // no folder made for the picture
}

// A file-size limit lower than the store's files: the store says its changes are not saved, as
// on a full disk, and the game ends as it would, not killed by the limit.
TEST(GameCommandLine, AFileSizeLimitIsSaidAndTheRunEnds) {
  engine::TempDirectory dir{"game-file-size-limit"};
  const Ran ran = RunGame(dir.path(), {"--frames", "600"}, "ulimit -f 12; ");
  EXPECT_EQ(ran.code, 0) << ran.output;
  EXPECT_NE(ran.output.find("could not be saved"), std::string::npos) << ran.output;
}

}  // namespace
