/*
 * Checks the neighbourhood ranking on a list of twelve players put into a test database. Around
 * runs the download for one player and returns the ids in the order they were answered, or none
 * when the routine ended silently. The tests cover a player in the middle, one at the bottom and
 * one who is missing, and then uploads with usable and unusable ids.
 */
#include "game/rankings/prototype/Ranking.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "game/online/access/OnlineTestWorld_test.h"

namespace {

using Rankings::Ranking;

class RankingTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  // Writes uid-001 to uid-012 with scores 10 to 120. The ids are padded to three digits, so their
  // text order agrees with the score order.
  RankingTest() {
    std::string node = "{";
    for (int i = 1; i <= 12; ++i) {
      const std::string id = "uid-" + std::string(i < 10 ? "00" : "0") + std::to_string(i);
      node += (i > 1 ? "," : "") + std::string("\"") + id + R"(":{"userID":")" + id + R"(","score":)" +
              std::to_string(i * 10) + "}";
    }
    Put(Ranking::kPath, node + "}");
    ranking = &world.CreateGameObject("Ranking").AddComponent<Ranking>();
  }
  // The ids answered; none when no answer came (a missing player's read answers within a few frames).
  std::optional<std::vector<std::string>> Around(const std::string& uid, bool answers = true) {
    std::optional<std::vector<std::string>> ids;
    ranking->StartRoutine(ranking->IEDownloadAroundRanks(Ranking::kPath, uid, [&ids](Ranking::List list) {
      ids.emplace();
      for (const auto& entry : list) ids->push_back(entry.userID.value_or(""));
    }));
    // Silence cannot be awaited through a condition, so the case without an answer runs 60 frames
    // instead and then looks at `ids`.
    if (answers) RunUntil([&ids] { return ids.has_value(); });
    else engine.Frames(60);
    return ids;
  }
  Ranking* ranking = nullptr;
};

// uid-006 has 60 points, so the list runs from 100 down to 20. uid-001 has the lowest score and
// gets nobody below it.
TEST_F(RankingTest, ThePlayerStandsBetweenUpToFourAboveAndFourBelow) {
  EXPECT_EQ(Around("uid-006"), (std::vector<std::string>{"uid-010", "uid-009", "uid-008", "uid-007", "uid-006",
                                                         "uid-005", "uid-004", "uid-003", "uid-002"}));
  EXPECT_EQ(Around("uid-001"), (std::vector<std::string>{"uid-005", "uid-004", "uid-003", "uid-002", "uid-001"}));
  EXPECT_EQ(Around("uid-099", false), std::nullopt);  // no entry, no answer
}

// A missing id, an empty one and one that climbs out of its place in the path must all answer
// false. The unchanged uid-001 shows that the refused uploads did not touch the list.
TEST_F(RankingTest, AnEntryGoesUnderItsIdAndAnEntryWithoutAUsableIdIsRefused) {
  const struct {
    std::optional<std::string> id;
    bool written;
  } cases[] = {{"uid-013", true}, {std::nullopt, false}, {"", false}, {"../uid-001", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id.value_or("(none)"));
    Rankings::RankStruct entry;
    entry.userID = c.id;
    entry.score = 130;
    std::optional<bool> answer;
    Ranking::UploadUserRank(entry, [&answer](bool done) { answer = done; });
    RunUntil([&answer] { return answer.has_value(); });
    EXPECT_EQ(answer, c.written);
    EXPECT_NE(Stored(std::string(Ranking::kPath) + "/uid-001"), "null") << "the other entries stay";
  }
  // Its 130 points beat the 120 of uid-012, so the new entry comes first.
  EXPECT_EQ(Around("uid-013")->front(), "uid-013");
}

}  // namespace
