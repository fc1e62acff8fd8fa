/*
 * Pins the stored form of the arena's data: key order and date text on writing, tolerance on
 * reading, the exact paths and the prize lookup. The record tests need no engine state, while the
 * path and prize tests run in a store fixture whose world supplies the build settings. Expected
 * texts are written out in full, so a renamed key, a reordered field or a changed padding shows up
 * as a failure.
 */
#include "game/arena/records/ArenaRecords.h"

#include <gtest/gtest.h>

#include "game/arena/records/ArenaPaths.h"
#include "game/arena/records/ArenaPrize.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/arena/ArenaManager.h"

namespace {

using engine::database::Json;

constexpr std::int64_t kTicks20260228T1700Z = 639078948000000000;

TEST(ArenaRecordsTest, RecordsWriteTheirKeysInOrder) {
  EXPECT_EQ(JsonParse::ToJson(ArenaUserStruct("u1", "Ann", 3, 10001, 10004, 512)),
            R"({"userID":"u1","userName":"Ann","avatar":3,"shipUsed1":10001,"shipUsed2":10004,"score":512})");
  EXPECT_EQ(JsonParse::ToJson(ArenaUserProfile("u1", 100, 2, 7, 4, 0)),
            R"({"id":"u1","creditPoints":100,"arenaRank":2,"roomIndex":7,"season":4,"status":0})");
  const DateTime start(kTicks20260228T1700Z, DateTimeKind::Utc);
  // The two dates differ by 864000000000 ticks, which is 1440 minutes of 60 seconds at 10000000
  // ticks each. The start text is the tick count above plus 4611686018427387904, 2 to the power of
  // 62.
  EXPECT_EQ(JsonParse::ToJson(ArenaRankSetup::Starting(start, 1440, 3, 2)),
            R"({"seasonStart":"5250764966427387904","seasonEnd":"5250765830427387904","seasonCount":3,"indexMap":2})");
  ArenaManager::SummaryStruct summary;
  summary.listCount = 2;
  // Added out of alphabetical order on purpose of the check: the output must keep the order of
  // insertion, not sort the ids.
  summary.listRanks["zed"] = 1;
  summary.listRanks["amy"] = 2;
  EXPECT_EQ(JsonParse::ToJson(summary), R"({"listCount":2,"listRanks":{"zed":1,"amy":2}})");
  EXPECT_EQ(NewArenaRoom(5).dump(), R"({"count":0,"season":5,"userList":{"null":"null"}})");
}

TEST(ArenaRecordsTest, ReadersTakeWhatIsPresentAndDropThePlaceholder) {
  // Each member tries one tolerance: a score given as text, an avatar written as 2.0, missing
  // fields, the placeholder key and a value that is no object. "b" stands before "a" to show that
  // the list is not sorted.
  const Json list = Json::parse(R"({"null":"null",
      "b":{"userID":"b","score":"40","shipUsed1":10002},
      "a":{"userName":"Al","avatar":2.0,"score":7},
      "odd":"not an entry"})");
  const std::vector<ArenaUserStruct> entries = ReadArenaEntries(list);
  // An assertion that ends the test, since the lines below index both entries.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].userID, "b");
  EXPECT_EQ(entries[0].score, 40);
  EXPECT_EQ(entries[0].shipUsed1, 10002);
  EXPECT_EQ(entries[0].shipUsed2, 0);
  EXPECT_EQ(entries[1].userName, "Al");
  EXPECT_EQ(entries[1].avatar, 2);
  EXPECT_TRUE(ReadArenaEntries(EmptyUserList()).empty());

  const std::optional<ArenaUserProfile> profile = ReadArenaProfile(Json::parse(R"({"id":"u9","arenaRank":4})"));
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->arenaRank, 4);
  EXPECT_EQ(profile->roomIndex, 0);  // a missing key reads as 0
  EXPECT_EQ(profile->status, 0);
  // A default Json is null, which stands for a record that does not exist; a bare text is refused
  // in the same way.
  EXPECT_FALSE(ReadArenaProfile(Json()));
  EXPECT_FALSE(ReadArenaRankSetup(Json("text")));

  const std::optional<ArenaRankSetup> setup = ReadArenaRankSetup(
      Json::parse(R"({"seasonStart":"1","seasonEnd":"5250765830427387904","seasonCount":3,"indexMap":1})"));
  ASSERT_TRUE(setup && setup->SeasonEndTime());
  // Reading back the end text written in the first test must give the start plus one day, so
  // writer and parser are checked against each other. The start "1" is only carried as text and
  // never parsed here.
  EXPECT_EQ(setup->SeasonEndTime()->utcTicks(), kTicks20260228T1700Z + 1440 * 60 * DateTime::kTicksPerSecond);
  EXPECT_EQ(setup->SeasonEndTime()->kind(), DateTimeKind::Utc);
}

class ArenaPathsTest : public foundation::testing::StoreTest {};

TEST_F(ArenaPathsTest, PathsUnderTheRootOfEachBuild) {
  EXPECT_EQ(ArenaManager::pathRoot(), "arena---datas");
  EXPECT_EQ(ArenaPaths::RankConfig(3), "arena---datas/rank-configs/rank-3");
  EXPECT_EQ(ArenaPaths::Room(3, 12), "arena---datas/rank-datas/rank-003/rooms/roomList/room-000012");
  EXPECT_EQ(ArenaPaths::Rooms(9), "arena---datas/rank-datas/rank-009/rooms");
  EXPECT_EQ(ArenaPaths::UserProfile("u1"), "arena---datas/user-datas/userList/u1");
  EXPECT_EQ(ArenaPaths::Summary(14, 2, 3), "arena---datas/summary-datas/season-14/rank-002/rooms/roomList/room-000003");
  EXPECT_EQ(ArenaPaths::IsOpen(), "arena---datas/is-open");
  // An explicit root replaces the default one completely, whatever the build setting is.
  EXPECT_EQ(ArenaPaths::UserDatas(ArenaPaths::kToolsRoot), "arena-datas-test/user-datas");
  // Changing the company name in mid-test shows that the root is worked out at each call and not
  // kept from the first.
  world().app().companyName = "Test";
  EXPECT_EQ(ArenaManager::pathRoot(), "arena-test-datas");
  EXPECT_EQ(ArenaPaths::RankConfigs(), "arena-test-datas/rank-configs");
}

TEST_F(ArenaPathsTest, PrizesByLevelAndPlace) {
  struct Case {
    int level;
    int place;
    ArenaPrize prize;
  };
  // Each row is level, place, then medals and gems. Places 3 and 4 of level 4 share a band, 46 and
  // 50 are the two ends of the last band, and 51, 0 and -1 lie outside every band and so give
  // nothing.
  const Case cases[] = {
      {0, 1, {680, 250}},  {0, 2, {460, 180}},  {4, 3, {700, 240}}, {4, 4, {700, 240}}, {2, 10, {290, 110}},
      {5, 11, {350, 120}}, {7, 45, {530, 160}}, {9, 46, {440, 80}}, {9, 50, {440, 80}}, {9, 1, {5000, 1000}},
      {3, 51, {0, 0}},     {3, 0, {0, 0}},      {8, -1, {0, 0}},
  };
  for (const Case& c : cases) {
    const ArenaPrize prize = ArenaPrizeOf(ArenaManager::rewards()[static_cast<std::size_t>(c.level)], c.place);
    EXPECT_EQ(prize, c.prize) << "level " << c.level << " place " << c.place;
  }
  // Cleaning leaves "1-3[Gems:5,Medal:9"; place 2 lies between 1 and 3, so the result is 9 medals
  // and 5 gems.
  EXPECT_EQ(ArenaPrizeOf("\"#1-3[Gems:5,Medal:9]\"", 2), (ArenaPrize{9, 5}));  // quotes dropped, any order
}

}  // namespace
