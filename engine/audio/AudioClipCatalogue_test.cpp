/*
 * Tests parsing on texts written in place, then loads the real catalogue through a World.
 * LogCapture takes over the log sink for the length of a test, so warnings and errors can be
 * compared as well as results.
 */
#include "engine/audio/AudioClipCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Collects what is logged while it lives.
struct LogCapture {
  // Declared before `previous`, whose initializer installs the sink that writes here; the vector
  // must exist by then.
  std::vector<std::string> lines;
  LogSink previous = Log::SetSink([this](LogLevel, std::string_view m) { lines.emplace_back(m); });
  // Puts the earlier sink back, since the installed one refers to this object.
  ~LogCapture() { Log::SetSink(previous); }
};

TEST(AudioClipCatalogue, ListsClipsInFileOrderAndKeepsTheFirstOfTwins) {
  LogCapture log;
  auto parsed = AudioClipCatalogue::Parse(R"({"clips": [
      {"name": "Sfx_Shot1", "length": 0.2},
      {"name": "Bgm_Home1", "length": 90, "music": true},
      {"name": "Sfx_Shot1", "length": 5}
  ]})",
                                          "Audio/Clips");
  ASSERT_EQ(parsed.error, "");
  const auto& clips = parsed.catalogue.clips();
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->name, "Sfx_Shot1");
  EXPECT_FLOAT_EQ(clips[0]->length, 0.2f);
  EXPECT_FALSE(clips[0]->music);
  EXPECT_TRUE(clips[1]->music);
  // Compares pointers: Find hands out the listed clip itself, not a copy.
  EXPECT_EQ(parsed.catalogue.Find("Sfx_Shot1"), clips[0]);
  EXPECT_EQ(parsed.catalogue.Find("Sfx_Shot2"), nullptr);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"Audio/Clips: clip \"Sfx_Shot1\" is listed twice; the first entry is kept"}));
}

TEST(AudioClipCatalogue, AFileNotUnderstoodIsAnErrorNamingItAndWhere) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Clip numbers count from 0. In the case with "A" and "B" the first clip is valid and already
  // listed when the second fails, so it shows that the list is emptied on an error.
  const Case cases[] = {
      {"{\"clips\": [", "Audio/Clips: not valid JSON"},
      {"[]", "Audio/Clips: expected an object with a \"clips\" array"},
      {R"({"clips": [{"length": 1}]})", "Audio/Clips: clip 0 needs a \"name\""},
      {R"({"clips": [{"name": "A", "length": 1}, {"name": "B"}]})",
       "Audio/Clips: clip 1 (\"B\") needs a \"length\" in seconds, 0 or more"},
      {R"({"clips": [{"name": "A", "length": -1}]})",
       "Audio/Clips: clip 0 (\"A\") needs a \"length\" in seconds, 0 or more"},
      {R"({"clips": [{"name": "A", "length": 1, "music": "yes"}]})",
       "Audio/Clips: clip 0 (\"A\"): \"music\" must be true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = AudioClipCatalogue::Parse(c.text, "Audio/Clips");
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_TRUE(parsed.catalogue.clips().empty());
  }
}

TEST(AudioClipCatalogue, TheGamesCatalogueLoadsFromItsAssets) {
  // Created before the world and so destroyed after it, which keeps the sink in place for the
  // world's whole life.
  LogCapture log;
  World world;
  const AudioClipCatalogue& catalogue = AudioClipCatalogue::Of(world);
  // The message is evaluated only when the check fails, and then there is a first line to show.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_FALSE(catalogue.clips().empty());
  // The same address twice shows that the second call found the stored catalogue.
  EXPECT_EQ(&AudioClipCatalogue::Of(world), &catalogue);  // read once
}

}  // namespace
}  // namespace engine
