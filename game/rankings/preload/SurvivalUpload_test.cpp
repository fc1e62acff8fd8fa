/*
 * Checks the survival upload against a test database, using the obstacle variant throughout. The
 * fixture starts the routine with a clock that answers at once and steps the world until the
 * upload reports. The tests then read the stored entry and membership back to see that a first run
 * is seated, that only a higher score replaces a stored one, and that failed reads change nothing.
 */
#include "game/rankings/preload/SurvivalUpload.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/rankings/rules/SurvivalRanks.h"
#include "game/rankings/rules/UtcMoment_test.h"

namespace {

using engine::database::FaultKind;
using engine::database::Json;

// The week around 10 January 2024, the day the clock answers. This season text puts the month
// first, unlike the campaign's, which starts with the year.
constexpr const char* kSeason = "01-09-2024-:-01-16-2024";

class SurvivalUploadTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  SurvivalUploadTest() { DataUser::SetUserName("Ann"); }
  // Uploads `score` of u1's obstacle run; its answer, none when it gave none.
  std::optional<bool> Upload(int score) {
    // Shared with the callback, so an answer coming after this function has returned would still
    // find its target.
    auto stored = std::make_shared<std::optional<bool>>();
    RoomSeat::Clock clock = [](auto answer) { answer(Utc(2024, 1, 10)); };
    auto& host = world.CreateGameObject("upload").AddComponent<engine::Component>();
    host.StartRoutine(SurvivalUpload::Run(EndlessType::Obstacle, {"u1", score, {10001, 10002}}, clock,
                                          [stored](bool done) { *stored = done; }));
    RunUntil([stored] { return stored->has_value(); });
    return *stored;
  }
  std::string Entry(const char* room) const {
    return SurvivalRanks::EntryPath(EndlessType::Obstacle, kSeason, room, "u1");
  }
  int Score(const char* room) { return Json::parse(StoredText(*this, Entry(room)))["score"].get<int>(); }
};

TEST_F(SurvivalUploadTest, AFirstRunSeatsThePlayerAndWritesTheMembership) {
  EXPECT_EQ(Upload(75), true);
  EXPECT_EQ(Score("room-000001"), 75);
  EXPECT_EQ(Json::parse(StoredText(*this, SurvivalRanks::UserDatasPath(EndlessType::Obstacle, "u1"))),
            Json::parse(std::string(R"({"room":"room-000001","season":")") + kSeason + "\"}"));
}

// The cases are a higher, a lower and an equal score. All three must answer true, because a stored
// score at least as high also counts as success.
TEST_F(SurvivalUploadTest, AMembersEntryTakesOnlyAHigherScore) {
  Put(SurvivalRanks::UserDatasPath(EndlessType::Obstacle, "u1"),
      std::string(R"({"season":")") + kSeason + R"(","room":"room-000003"})");
  const struct {
    int stored;
    int run;
    int after;
  } cases[] = {{100, 120, 120}, {100, 90, 100}, {100, 100, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run);
    Put(Entry("room-000003"), R"({"userID":"u1","score":)" + std::to_string(c.stored) + "}");
    EXPECT_EQ(Upload(c.run), true);
    EXPECT_EQ(Score("room-000003"), c.after);
  }
}

// The fault hits the membership first and the entry second. The run of 500 is well above the
// stored 100, so an unreadable entry taken for a missing one would show up as an overwritten
// score.
TEST_F(SurvivalUploadTest, AnUnreadableMembershipOrEntryIsNoAnswerOfNone) {
  for (const std::string& path : {SurvivalRanks::UserDatasPath(EndlessType::Obstacle, "u1"), Entry("room-000003")}) {
    SCOPED_TRACE(path);
    // Both nodes are put back for each path, so the two cases start from the same state.
    Put(SurvivalRanks::UserDatasPath(EndlessType::Obstacle, "u1"),
        std::string(R"({"season":")") + kSeason + R"(","room":"room-000003"})");
    Put(Entry("room-000003"), R"({"userID":"u1","score":100})");
    faults->Set(path, {FaultKind::Fail});
    EXPECT_EQ(Upload(500), false);
    faults->Clear(path);
    EXPECT_EQ(Score("room-000003"), 100);
  }
}

}  // namespace
