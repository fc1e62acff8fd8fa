/*
 * Checks the season text around the turn of a week, the gems and labels by place, and the paths
 * and writes of the membership record. The first two are plain calculations, while the last runs
 * on an online test world, where each write is run to its answer before the stored node is read.
 */
#include "game/rankings/rules/SurvivalRanks.h"

#include <gtest/gtest.h>

#include "game/foundation/store/JsonParse.h"
#include "game/rankings/rules/UtcMoment_test.h"

namespace {

// The cases close in on the turn to the second: 01:59:59 on Tuesday still gives the old week and
// 02:00 the new one. Sunday the 14th is weekday 0, two days before the end on the 16th.
TEST(SurvivalSeasonTest, TheWeekTurnsAtTuesdayTwoAfterTheSummary) {
  const struct {
    DateTime at;
    const char* season;
  } cases[] = {
      {Utc(2024, 1, 8, 23, 59, 59), "01-02-2024-:-01-09-2024"},  // Monday
      {Utc(2024, 1, 9), "01-02-2024-:-01-09-2024"},              // Tuesday, summary begins
      {Utc(2024, 1, 9, 1, 59, 59), "01-02-2024-:-01-09-2024"},
      {Utc(2024, 1, 9, 2), "01-09-2024-:-01-16-2024"},
      {Utc(2024, 1, 14), "01-09-2024-:-01-16-2024"},  // Sunday
  };
  for (const auto& c : cases) EXPECT_EQ(SurvivalRanks::GetSeasonShortDate(c.at), c.season);
}

TEST(SurvivalRewardTest, GemsAndLabelsByPlace) {
  const struct {
    // Each class is tried at its first place, and the second and third also at their last, 5 and
    // 20. Place 202 lies beyond a full room and still earns the last class's 10 gems.
    int place, gems;
  } places[] = {{1, 1000}, {2, 800},  {5, 800}, {6, 600},  {20, 600},
                {21, 300}, {51, 100}, {81, 10}, {100, 10}, {202, 10}};
  for (const auto& p : places) EXPECT_EQ(SurvivalRanks::GemsOfPlace(p.place), p.gems) << p.place;
  // The seventh label belongs to index 6, one past the last class, and is empty, as is the label
  // for -1.
  const char* labels[] = {"1", "2~5", "6~20", "21~50", "51~80", "81~100", ""};
  for (int c = 0; c <= 6; ++c) EXPECT_EQ(SurvivalRanks::GetStringNumberRank(c), labels[c]) << c;
  EXPECT_EQ(SurvivalRanks::GetStringNumberRank(-1), "");
}

class SurvivalOnlineTest : public ::testing::Test, public OnlineTestWorld {};

TEST_F(SurvivalOnlineTest, RootsByVariantAndTheMembershipRecord) {
  EXPECT_EQ(SurvivalRanks::EntryPath(EndlessType::Normal, "S", "room-000001", "u1"),
            "rank-datas/rank-endless-public/all-seasons/S/roomList/room-000001/userList/u1");
  EXPECT_EQ(SurvivalRanks::UserDatasPath(EndlessType::Obstacle, "u1"), "rank-datas/rank-obstacle-public/user-datas/u1");
  // The company name switches both roots to their test twins, so the public paths are checked
  // before this line and the writes below go to the test root.
  world.app().companyName = "Test";
  EXPECT_EQ(SurvivalRanks::pathRoot(EndlessType::Normal), "rank-datas/rank-endless-test");
  EXPECT_EQ(SurvivalRanks::pathRoot(EndlessType::Obstacle), "rank-datas/rank-obstacle-test");

  EXPECT_EQ(JsonParse::ToJson(EndlessRankStruct{"01-09-2024-:-01-16-2024", "room-000003", std::nullopt}),
            R"({"season":"01-09-2024-:-01-16-2024","room":"room-000003","reward":null})");
  const auto write = [](auto answer) {
    SurvivalRanks::UploadUserDatas(EndlessType::Normal, "u1", "room-000003", "S", answer);
  };
  ASSERT_EQ(RunWrite(*this, write), 1);
  // The record's text has a null reward, but the stored node has no such key, and its keys come
  // back in alphabetical order.
  EXPECT_EQ(StoredText(*this, SurvivalRanks::UserDatasPath(EndlessType::Normal, "u1")),
            R"({"room":"room-000003","season":"S"})");
  ASSERT_EQ(RunWrite(*this, [](auto a) { SurvivalRanks::ResetUserDatas(EndlessType::Normal, "u1", a); }), 1);
  EXPECT_EQ(StoredText(*this, SurvivalRanks::UserDatasPath(EndlessType::Normal, "u1")), "");
  // With an empty id the path would end at the parent of the membership records, so the write must
  // answer false.
  EXPECT_EQ(RunWrite(*this, [](auto a) { SurvivalRanks::ResetUserDatas(EndlessType::Normal, "", a); }), 0);
}

}  // namespace
