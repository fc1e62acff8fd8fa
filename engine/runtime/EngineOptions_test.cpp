/*
 * Feeds command lines to ParseEngineOptions and checks both outcomes: one full line whose values
 * must land in the right fields, and a table of bad lines whose error text must name the trouble.
 * Failure comes back in ParsedOptions::error, so that string is what tells the two apart. No
 * engine is started.
 */
#include "engine/runtime/EngineOptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EngineOptions, ReadsEveryOption) {
  ParsedOptions p =
      ParseEngineOptions({"--headless", "--frames", "30", "--seconds", "2.5", "--input", "in.jsonl", "--seed", "7",
                          "--data-dir", "d", "--screenshot", "s.png", "--database", "host=/tmp/pg dbname=game"});
  // Stops the test on a parse error, because the check of seconds below dereferences an optional
  // that would then be unset.
  ASSERT_TRUE(p.error.empty()) << p.error;
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.frames, 30);
  EXPECT_DOUBLE_EQ(*p.options.seconds, 2.5);
  EXPECT_EQ(p.options.inputScript, "in.jsonl");
  EXPECT_EQ(p.options.seed, 7u);
  EXPECT_EQ(p.options.dataDir, "d");
  EXPECT_EQ(p.options.screenshot, "s.png");
  EXPECT_EQ(p.options.databaseConnection, "host=/tmp/pg dbname=game");

  EXPECT_EQ(ParseEngineOptions({}).options.databaseConnection, std::nullopt);        // the embedded database
  EXPECT_EQ(ParseEngineOptions({"--database", ""}).options.databaseConnection, "");  // all from PG variables
}

TEST(EngineOptions, BadCommandLinesSayWhatIsWrong) {
  // The two --screenshot rows lean on the machine's file system: /tmp has to be a folder and
  // /nonexistent/dir has to be absent.
  const struct {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "'ten'"},
      {{"--frames", "-3"}, "whole number"},
      {{"--seconds", "1s"}, "'1s'"},
      {{"--seconds", "nan"}, "--seconds needs a finite number from 0, got 'nan'"},
      {{"--seconds", "inf"}, "--seconds needs a finite number from 0, got 'inf'"},
      {{"--seconds", "-0.5"}, "--seconds needs a finite number from 0, got '-0.5'"},
      {{"--frames", "nan"}, "--frames needs a whole number, got 'nan'"},
      {{"--screenshot", "/nonexistent/dir/x.png"}, "--screenshot: the folder '/nonexistent/dir' does not exist"},
      {{"--screenshot", "/tmp"}, "--screenshot: '/tmp' is a folder, not a file"},
      {{"--seed", "x"}, "'x'"},
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"--database", "host=db password=hunter2"}, "--database: the database connection string holds a password"},
  };
  for (const auto& c : cases) {
    ParsedOptions p = ParseEngineOptions(c.args);
    // Only a fragment has to match, so the wording around it may change. A bad line accepted by
    // mistake leaves the error empty and fails here too.
    EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
  }
}

}  // namespace
}  // namespace engine
