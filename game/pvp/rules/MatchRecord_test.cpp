/*
 * Tests the record text from three sides: the string the writers produce, the entry ReadAt picks
 * for a step, and the texts IsWellFormed accepts or refuses. The first test also feeds the written
 * string to the check, so writer and checker have to agree.
 */
#include "game/pvp/rules/MatchRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchRecord, IsWrittenAsTheStartEntryThenSamplesAndADeath) {
  std::string record = MatchRecord::Start();
  for (const auto& [score, lives] : {std::pair{1800, 3}, {4200, 3}, {2900, 2}, {5100, 2}}) {
    MatchRecord::AppendSample(record, score, lives);
  }
  MatchRecord::AppendDeath(record, 5600);
  EXPECT_EQ(record, "0:3,1800:3,4200:3,2900:2,5100:2,5600:0");
  EXPECT_TRUE(MatchRecord::IsWellFormed(record));
}

TEST(MatchRecord, ReadsTheEntryOfAStepOrTheLastOne) {
  const std::string complete = [] {
    std::string r = MatchRecord::Start();
    // Seventeen samples after the start entry make the 18 of a complete record, with 1700 as the
    // last score.
    for (int k = 1; k < 18; ++k) MatchRecord::AppendSample(r, k * 100, 3);
    return r;
  }();
  // The expected values follow Entry's field order: score, life, dataLength, disconected. The
  // death sits at index 5 of six entries, so step 5 reads it as present, and step 6 reads the same
  // entry but with disconected set. Empty text still counts as one entry.
  const struct {
    const char* name;
    std::string record;
    int step;
    MatchRecord::Entry expected;
  } cases[] = {
      {"start", "0:3,1800:3,4200:3,2900:2,5100:2,5600:0", 0, {0, 3, 6, false}},
      {"sample", "0:3,1800:3,4200:3,2900:2,5100:2,5600:0", 3, {2900, 2, 6, false}},
      {"death", "0:3,1800:3,4200:3,2900:2,5100:2,5600:0", 5, {5600, 0, 6, false}},
      {"after the death", "0:3,1800:3,4200:3,2900:2,5100:2,5600:0", 6, {5600, 0, 6, true}},
      {"complete at the end", complete, 18, {1700, 3, 18, false}},
      {"short, no death", "0:3,500:3", 4, {500, 3, 2, true}},
      {"unparsable parts", "0:3,12a:x", 1, {0, 0, 2, false}},
      {"no lives part", "0:3,700", 1, {700, 0, 2, false}},
      {"empty", "", 0, {0, 0, 1, false}},
  };
  for (const auto& c : cases) {
    const MatchRecord::Entry read = MatchRecord::ReadAt(c.record, c.step);
    EXPECT_EQ(read.score, c.expected.score) << c.name;
    EXPECT_EQ(read.life, c.expected.life) << c.name;
    EXPECT_EQ(read.dataLength, c.expected.dataLength) << c.name;
    EXPECT_EQ(read.disconected, c.expected.disconected) << c.name;
  }
}

TEST(MatchRecord, AcceptsOnlyRecordsTheGameWrites) {
  std::string complete = MatchRecord::Start();
  for (int k = 1; k < 18; ++k) MatchRecord::AppendSample(complete, k * 100, 3);
  // The complete record is extended by a 19th entry twice, and only the one with 0 lives passes.
  // The ten-digit score fails on its length, and "-100" fails on its sign although ReadAt would
  // read it as a number.
  const struct {
    std::string record;
    bool accepted;
  } cases[] = {
      {"0:3", true},
      {complete, true},
      {complete + ",1900:0", true},  // destroyed between 170 and 180 s
      {complete + ",1900:3", false},
      {"0:3,100:0,200:3", false},
      {"0:2,100:2", false},
      {"0:3,100:4", false},
      {"0:3,-100:3", false},
      {"0:3,100", false},
      {"0:3,,100:3", false},
      {"0:3,100:3,", false},
      {"0:3,9999999999:3", false},
      {"", false},
  };
  // These cases have no name, so the record itself identifies a failure.
  for (const auto& c : cases) EXPECT_EQ(MatchRecord::IsWellFormed(c.record), c.accepted) << c.record;
}

}  // namespace
