/*
 * Checks the settings reader from the file on disk to the wording of its warnings. Some tests
 * write a file into a temporary folder and go through Load; the one on wrong types and names
 * parses its JSON in place. Where warnings matter, a LogLines object is created before the reads
 * and its lines are counted afterwards.
 */
#include "engine/services/standins/StandInSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/LogLines_test.h"
#include "engine/core/TempDirectory.h"

namespace engine {
namespace {

TEST(StandInSettings, ReadsTheFileAndFallsBackOnWhatIsMissingOrMistyped) {
  TempDirectory data;
  // One section mixes fitting values with a label of the wrong type, and "store" is a number where
  // an object belongs, so both levels of fallback are reached.
  std::ofstream(data.path() / StandInSettings::kFileName)
      << R"({"ads.primary": {"fillRate": 0.25, "fail": true, "label": 3}, "store": 7})";
  const StandInSettings settings = StandInSettings::Load(data.path());
  EXPECT_DOUBLE_EQ(settings.Number("ads.primary", "fillRate", 1.0), 0.25);
  EXPECT_TRUE(settings.Flag("ads.primary", "fail", false));
  EXPECT_EQ(settings.Text("ads.primary", "label", "primary"), "primary");  // a number, not a text
  EXPECT_DOUBLE_EQ(settings.Number("store", "latencySeconds", 0.5), 0.5);  // the section is no object
  EXPECT_FALSE(settings.Flag("signin", "fail", false));
}

TEST(StandInSettings, AMalformedOrMissingFileGivesTheDefaults) {
  TempDirectory data;
  // Nothing has been written yet, so this first load covers the missing file; the second meets
  // JSON that breaks off in the middle.
  EXPECT_DOUBLE_EQ(StandInSettings::Load(data.path()).Number("signin", "latencySeconds", 0.2), 0.2);
  std::ofstream(data.path() / StandInSettings::kFileName) << "{\"signin\": {";
  EXPECT_DOUBLE_EQ(StandInSettings::Load(data.path()).Number("signin", "latencySeconds", 0.2), 0.2);
}

// A tester's slip in the file is said once, by name, and the default holds.
TEST(StandInSettings, WrongTypesRangesAndUnknownNamesAreSaidOnceByName) {
  const StandInSettings settings(JsonValue::parse(R"({
    "store": {"outcome": "bogus", "latencySeconds": "soon"},
    "ads.primary": {"fillRate": 5, "failInit": "yes"},
    "ads.fallback": {"placements": ["a", 2]},
    "storre": {"outcome": "fail"},
    "signin": {"fial": true}
  })"));
  testing::LogLines log;
  // The second pass repeats every read, so a warning that is not held back would be counted twice.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(settings.Text("store", "outcome", "success", {"success", "fail"}), "success");
    // Only a low bound is given, so the expected message says "from 0" with no upper end.
    EXPECT_DOUBLE_EQ(settings.Number("store", "latencySeconds", 0.5, 0), 0.5);
    EXPECT_DOUBLE_EQ(settings.Number("ads.primary", "fillRate", 1.0, 0, 1), 1.0);
    EXPECT_FALSE(settings.Flag("ads.primary", "failInit", false));
    EXPECT_EQ(settings.TextList("ads.fallback", "placements", {}), std::vector<std::string>{"a"});
    // Asking for "fail" makes "signin" a known service, which leaves the misspelt "fial" to be
    // reported as a member. The absent "fail" itself causes no message.
    EXPECT_FALSE(settings.Flag("signin", "fail", false));
    // Has to come after the reads above, or the names they ask for would be reported as unknown.
    settings.WarnUnknownNames();
  }
  const char* said[] = {
      R"("store"."outcome" in platform-services.json should be one of "success" "fail", got "bogus"; using "success")",
      R"("store"."latencySeconds" in platform-services.json should be a number from 0, got "soon"; using 0.5)",
      R"("ads.primary"."fillRate" in platform-services.json should be a number from 0 to 1, got 5; using 1)",
      R"("ads.primary"."failInit" in platform-services.json should be true or false, got "yes"; using false)",
      R"("ads.fallback"."placements" in platform-services.json should hold only texts; skipping 2)",
      R"("storre" in platform-services.json is no service's name; ignored)",
      R"("signin"."fial" in platform-services.json is no setting of "signin"; ignored)",
  };
  for (const char* line : said) EXPECT_EQ(log.Count(line), 1) << line;
  // The total rules out extra lines, such as one for the "outcome" inside the unknown "storre".
  EXPECT_EQ(log.lines().size(), std::size(said));
}

TEST(StandInSettings, AFileThatCannotBeReadIsSaidByName) {
  TempDirectory data;
  const auto file = data.path() / StandInSettings::kFileName;
  // Each case puts a different obstacle at the settings path and names the reason the warning must
  // give.
  const struct {
    const char* name;
    void (*make)(const std::filesystem::path&);
    const char* says;
  } cases[] = {
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       "cannot be read (Is a directory)"},
      {"a link loop", [](const std::filesystem::path& f) { std::filesystem::create_symlink(f, f); },
       "cannot be read (Too many levels of symbolic links)"},
      {"not an object", [](const std::filesystem::path& f) { std::ofstream(f) << "[1]"; },
       "is not a JSON object (it holds array)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before left at the path; the link to itself is removed as a link,
    // without being followed.
    std::filesystem::remove_all(file);
    c.make(file);
    testing::LogLines log;
    EXPECT_DOUBLE_EQ(StandInSettings::Load(data.path()).Number("signin", "latencySeconds", 0.2), 0.2);
    EXPECT_EQ(log.Count("platform settings: \"" + file.string() + "\" " + c.says + "; using the defaults"), 1)
        << (log.lines().empty() ? "" : log.lines()[0]);
  }
}

}  // namespace
}  // namespace engine
