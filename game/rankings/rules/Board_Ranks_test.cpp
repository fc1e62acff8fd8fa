/*
 * Checks the campaign rules in two groups. The first calls the pure rules with tables of cases:
 * season text, seeds, prices, points, reward classes and the JSON of the records. The second runs
 * on CampaignOnlineTest, where a writer is called, its answer awaited, and the stored text read
 * back at the path that Board_Ranks itself builds. So the path case also underpins the writer
 * cases, since a wrong path there would be used for both writing and reading.
 */
#include "game/rankings/rules/Board_Ranks.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/rankings/rules/UtcMoment_test.h"

namespace {

// The risky days are Sunday and Monday: they come before Tuesday in a week counted from Sunday as
// 0, so they must reach back to the Tuesday already past. Monday 2026-12-21 at 23:59:59 still
// belongs to the week of the 15th, and one second later the season text changes.
TEST(CampaignSeasonTest, AWeekRunsFromTuesdayMidnightToTheNext) {
  const struct {
    DateTime at;
    const char* season;
  } cases[] = {
      {Utc(2026, 12, 15), "2026-12-15-:-2026-12-22"},
      {Utc(2026, 12, 18, 12, 30), "2026-12-15-:-2026-12-22"},
      {Utc(2026, 12, 20, 23, 59, 59), "2026-12-15-:-2026-12-22"},  // Sunday
      {Utc(2026, 12, 21, 23, 59, 59), "2026-12-15-:-2026-12-22"},  // Monday, last second
      {Utc(2026, 12, 22), "2026-12-22-:-2026-12-29"},              // Tuesday begins the next
      {Utc(2026, 12, 30, 1), "2026-12-29-:-2027-01-05"},           // across the year
  };
  // The time state is checked at the same moments, week edges included, because the ranking has no
  // closed hours between two seasons.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    EXPECT_EQ(Board_Ranks::GetSeasonShortDate(c.at), c.season);
    EXPECT_EQ(Board_Ranks::GetTimeState(c.at), 1);
  }
}

// The targets sit on both sides of each bracket edge: 49 and 50, 79 and 80, 109 and 110, 149 and
// 150. Seed and price are checked together because they must change at the same stage; each step
// up costs 500 coins more.
TEST(CampaignBracketTest, SeedsAndJoinPricesFollowTheStageTarget) {
  const struct {
    int target;
    const char* seed;
    int price;
  } cases[] = {
      {0, "SeedD", 2000},   {49, "SeedD", 2000},  {50, "SeedC", 2500},  {79, "SeedC", 2500},  {80, "SeedB", 3000},
      {109, "SeedB", 3000}, {110, "SeedA", 3500}, {149, "SeedA", 3500}, {150, "SeedS", 4000}, {400, "SeedS", 4000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(Board_Ranks::GetSeed(c.target), c.seed);
    EXPECT_EQ(Board_Ranks::JoinPriceFor(c.target), c.price);
  }
}

// With addStar above 0 the points depend on stars and mode: four stars give 320, 350 and 400 in
// modes 0, 1 and 7, and three stars in mode 1 give 330 at two different stages and levels. Without
// added stars the points are a small sum whose fraction is dropped at the end, so 3 + 2.5 + 10 +
// 15 = 30.5 counts as 30. An addStar of -1 takes this same small path.
TEST(CampaignPointsTest, PointsOfAWonStage) {
  const struct {
    int addStar, point, stage, mode, level, points;
  } cases[] = {
      {6, 7, 12, 0, 2, 335}, {5, 1, 0, 1, 0, 380}, {9, 1, 0, 2, 0, 450},  {4, 4, 3, 0, 1, 320},
      {4, 4, 3, 1, 1, 350},  {4, 4, 3, 7, 1, 400}, {3, 3, 17, 1, 2, 330}, {3, 3, 0, 1, 0, 330},
      {1, 1, 0, 0, 0, 100},  {2, 2, 0, 2, 0, 250}, {0, 0, 4, 0, 1, 30},  // 3 + 2.5 + 10 + 15, truncated
      {0, 5, 9, 1, 3, 43},                                               // 5 + 5 + 25 + 8
      {0, 2, 0, 2, 0, 20},                                               // 8 + 0.5 + 12, truncated
      {0, 2, 4, 0, 0, 19},                                               // every fifth stage at level 0: + 8
      {-1, 0, 5, 1, 2, 28},                                              // 5 + 3 + 20
  };
  for (const auto& c : cases) {
    // The five inputs are put in the trace because rows have no name, and several rows expect the
    // same points.
    SCOPED_TRACE(testing::Message() << c.addStar << "," << c.point << "," << c.stage << "," << c.mode << ","
                                    << c.level);
    EXPECT_EQ(Board_Ranks::GetRankPoints(c.addStar, c.point, c.stage, c.mode, c.level), c.points);
  }
}

TEST(CampaignRewardTest, PlacesFallIntoClassesWithTheirLabelsAndCoins) {
  const struct {
    int place, classIndex;
  } places[] = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {10, 3}, {11, 4}, {15, 4}, {16, 5}, {20, 5}};
  // The table holds the first and last place of each class, where a wrong comparison would show:
  // place 3 is still class 1, place 4 is already class 2.
  for (const auto& p : places) EXPECT_EQ(Board_Ranks::GetClassOfPlace(p.place), p.classIndex) << p.place;

  const char* labels[] = {"1", "2~3", "4~6", "7~10", "11~15", "16~20", ""};
  // The loop runs one index past the six classes on purpose; class 6 must give an empty label and
  // not read beyond the table.
  for (int c = 0; c <= 6; ++c) EXPECT_EQ(Board_Ranks::GetStringNumberRank(c, false), labels[c]) << c;
  // Class 0 loses its text when it has an icon, since the icon stands for the first place.
  EXPECT_EQ(Board_Ranks::GetStringNumberRank(0, true), "");

  // A seed's row in the coin table is its position in allNameSeeds, so both arrays must keep the
  // same order. SeedB is row 2, and its class 3 amount is 140000.
  EXPECT_EQ(Board_Ranks::GetAllCoinRewards("SeedD")[0], 250000);
  EXPECT_EQ(Board_Ranks::GetAllCoinRewards("SeedB")[3], 140000);
  EXPECT_EQ(Board_Ranks::GetAllCoinRewards("SeedA")[5], 0);
  // An unknown seed falls back to the first row, which is also the one with the highest amounts.
  EXPECT_EQ(Board_Ranks::GetAllCoinRewards("nonsense"), Board_Ranks::GetAllCoinRewards("SeedS"));
}

// Compares the exact text, so reordering JsonFields or renaming a key fails here. A missing text
// must be written as null, while missing ships are written as -1.
TEST(CampaignRecordTest, RecordsAreWrittenInMemberOrderWithNulls) {
  EXPECT_EQ(JsonParse::ToJson(Rankings::RankStruct{}),
            R"({"userID":null,"userName":null,"avatar":0,"shipUsed1":-1,"shipUsed2":-1,"score":0})");
  // The constructor takes its numbers in another order than the JSON shows them: 335 is the score
  // and 3 the avatar, though the avatar comes first in the text.
  EXPECT_EQ(JsonParse::ToJson(Rankings::RankStruct("u1", "Ann", 335, 3, 10001, 10004)),
            R"({"userID":"u1","userName":"Ann","avatar":3,"shipUsed1":10001,"shipUsed2":10004,"score":335})");
  EXPECT_EQ(JsonParse::ToJson(CampaignRankStruct{}), R"({"season":null,"room":null,"seed":null,"reward":null})");
}

// Gives each case its own online world and turns the writers' callbacks into plain values, so a
// case can tell a refusal (0) from an answer that never came (-1).
class CampaignOnlineTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  // Runs a writer and answers its word (0 or 1), or -1 when none came.
  int Write(const std::function<void(Board_Ranks::WriteAnswer)>& writer) { return RunWrite(*this, writer); }
  std::string Stored(const std::string& path) { return StoredText(*this, path); }
};

TEST_F(CampaignOnlineTest, PathsUnderTheRootAndTheTestTwin) {
  EXPECT_EQ(Board_Ranks::IsOpenPath(), "rank-datas/rank-campaign-public/is-open");
  EXPECT_EQ(Board_Ranks::UserDatasPath("u1"), "rank-datas/rank-campaign-public/user-datas/u1");
  EXPECT_EQ(Board_Ranks::SeasonSeedPath("S", "SeedD"), "rank-datas/rank-campaign-public/all-seasons/S/SeedD");
  EXPECT_EQ(Board_Ranks::RoomPath("S", "SeedD", "room-000001"),
            "rank-datas/rank-campaign-public/all-seasons/S/SeedD/roomList/room-000001");
  EXPECT_EQ(Board_Ranks::UserListPath("S", "SeedD", "room-000001"),
            "rank-datas/rank-campaign-public/all-seasons/S/SeedD/roomList/room-000001/userList");
  EXPECT_EQ(Board_Ranks::EntryPath("S", "SeedD", "room-000001", "u1"),
            "rank-datas/rank-campaign-public/all-seasons/S/SeedD/roomList/room-000001/userList/u1");
  // The root is worked out on each call, so changing the company name in the middle of a case
  // already moves the next path to the test twin.
  world.app().companyName = "Test";
  EXPECT_EQ(Board_Ranks::IsOpenPath(), "rank-datas/rank-campaign-test/is-open");
}

// Follows one player through joining, claiming and resetting, then stores a room entry. The steps
// share the path of u1, so each expectation depends on the write before it.
TEST_F(CampaignOnlineTest, WritersStoreTheMembershipAndTheEntry) {
  const std::string season = "2026-12-15-:-2026-12-22";
  ASSERT_EQ(Write([&](auto a) { Board_Ranks::UploadUserDatas("u1", "SeedC", "room-000002", season, a); }), 1);
  // The database keeps no nulls.
  EXPECT_EQ(Stored(Board_Ranks::UserDatasPath("u1")),
            R"({"room":"room-000002","season":"2026-12-15-:-2026-12-22","seed":"SeedC"})");

  // The record goes in without a reward, so the "Done" found afterwards can come only from
  // SetUserClaimmed.
  CampaignRankStruct record{season, "room-000002", "SeedC", std::nullopt};
  ASSERT_EQ(Write([&](auto a) { Board_Ranks::SetUserClaimmed("u1", record, a); }), 1);
  EXPECT_NE(Stored(Board_Ranks::UserDatasPath("u1")).find(R"("reward":"Done")"), std::string::npos);

  ASSERT_EQ(Write([&](auto a) { Board_Ranks::ResetUserDatas("u1", a); }), 1);
  // A reset membership reads back as empty text, the same as a player who has no record.
  EXPECT_EQ(Stored(Board_Ranks::UserDatasPath("u1")), "");

  const Rankings::RankStruct entry("u1", "Ann", 30, 2, 10001, -1);
  ASSERT_EQ(Write([&](auto a) { Board_Ranks::UploadUserRankDatas(entry, "SeedC", "room-000002", season, a); }), 1);
  // Both sides are parsed before comparing because the stored text need not keep member order: the
  // membership above came back as room, season, seed.
  EXPECT_EQ(nlohmann::json::parse(Stored(Board_Ranks::EntryPath(season, "SeedC", "room-000002", "u1"))),
            nlohmann::json::parse(JsonParse::ToJson(entry)));
}

// Each writer must still answer, and with false, or a board waiting for the callback would wait
// forever. The default RankStruct has no userID at all, which counts as an empty id.
TEST_F(CampaignOnlineTest, AnEmptyIdAnswersFalseAndWritesNothing) {
  EXPECT_EQ(Write([](auto a) { Board_Ranks::UploadUserDatas("", "SeedD", "room-000001", "S", a); }), 0);
  EXPECT_EQ(Write([](auto a) { Board_Ranks::ResetUserDatas("", a); }), 0);
  EXPECT_EQ(Write([](auto a) { Board_Ranks::SetUserClaimmed("", {}, a); }), 0);
  EXPECT_EQ(Write([](auto a) { Board_Ranks::UploadUserRankDatas({}, "SeedD", "room-000001", "S", a); }), 0);
  // Reads the top of the tree and not one path, so a stray write anywhere under it would be
  // noticed.
  EXPECT_EQ(Stored("rank-datas"), "");
}

// Only the first row changes, from -1 to 0. The others each break one condition: rankings locked,
// already joined, opening already done (1), opening already due (0).
TEST_F(CampaignOnlineTest, TheAutomaticOpeningIsArmedOnlyForAnUnlockedPlayerWhoHasNotJoined) {
  const struct {
    int unlocked, joined, autoOpen, after;
  } cases[] = {{1, 0, -1, 0}, {0, 0, -1, -1}, {1, 1, -1, -1}, {1, 0, 1, 1}, {1, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlocked << c.joined << c.autoOpen);
    PlayerPreferences::SetInt("Unlock_Rankings", c.unlocked);
    Board_Ranks::SetRequestAccess(c.joined);
    Board_Ranks::SetAutoOpen(c.autoOpen);
    Board_Ranks::CheckAutoOpen();
    EXPECT_EQ(Board_Ranks::AutoOpen(), c.after);
  }
  // A deleted key must read as -1, not as 0, or a new player would look as if an opening were
  // already due.
  PlayerPreferences::DeleteKey("AUTO_OPEN_CAMPAIGN");
  EXPECT_EQ(Board_Ranks::AutoOpen(), -1);
}

}  // namespace
