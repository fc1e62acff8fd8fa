/*
 * Runs the upload against a test database and checks both the result handed back and what is
 * stored afterwards. The fixture's Upload starts the routine on a component with a scripted clock
 * and steps the world until an answer comes. Member prepares an existing membership, with or
 * without an entry, and faults set on single paths make chosen reads or writes fail.
 */
#include "game/rankings/preload/RankUpload.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/UtcMoment_test.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using engine::database::FaultKind;
using engine::database::Json;

// The week that holds 18 December 2026, the day the scripted clock answers.
constexpr const char* kSeason = "2026-12-15-:-2026-12-22";

class RankUploadTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  // A stage target of 30 is below 50 and so falls into the last bracket, which gives new members
  // the seed the tests expect.
  RankUploadTest() {
    DataUser::SetUserName("Ann");
    DataUser::SetAvatarId(3);
    Stage_Datas::SetStageTarget(30);  // SeedD
  }
  // Runs the upload of `points` for u1 and answers its end, Loading when none came. `onSecondClock`
  // runs when the clock is asked a second time (the room placement asks it again).
  RankResuft Upload(int points, std::function<void()> onSecondClock = {}, bool clockAnswers = true) {
    auto result = std::make_shared<std::optional<RankResuft>>();
    auto asked = std::make_shared<int>(0);
    // The counter is shared because the upload passes the clock on to the placement, and all
    // copies must count together. The hook runs before the answer, so a fault it sets is in place
    // before the placement goes on.
    RoomSeat::Clock clock = [asked, onSecondClock, clockAnswers](auto answer) {
      if (++*asked == 2 && onSecondClock) onSecondClock();
      if (clockAnswers) answer(Utc(2026, 12, 18));
    };
    auto& host = world.CreateGameObject("upload").AddComponent<engine::Component>();
    host.StartRoutine(
        RankUpload::Run({"u1", points, {10001, 10004}}, clock, [result](RankResuft end) { *result = end; }));
    if (clockAnswers) {
      RunUntil([result] { return result->has_value(); });
    } else {
      // No answer can be awaited here, so a fixed 60 * 62 = 3720 frames are run. At 60 frames a
      // second that is 62 seconds, just past the deadline.
      engine.Frames(static_cast<int>(RankUpload::kClockSeconds * 62));
    }
    return result->value_or(RankResuft::Loading);
  }
  Json Stored(const std::string& path) {
    // Empty text is not valid JSON, so a missing node becomes a null value instead of a parse
    // error.
    const std::string text = StoredText(*this, path);
    return text.empty() ? Json() : Json::parse(text);
  }
  std::string Entry() const { return Board_Ranks::EntryPath(kSeason, "SeedD", "room-000004", "u1"); }
  // Null leaves the player a member of the room without an entry in it.
  void Member(const char* entry) {
    Put(Board_Ranks::UserDatasPath("u1"),
        R"({"season":"2026-12-15-:-2026-12-22","room":"room-000004","seed":"SeedD"})");
    if (entry) Put(Entry(), entry);
  }
};

TEST_F(RankUploadTest, ANewMemberIsSeatedWithThisRunsPoints) {
  EXPECT_EQ(Upload(335), RankResuft::Done);
  EXPECT_EQ(Stored(Board_Ranks::UserDatasPath("u1")),
            Json::parse(R"({"room":"room-000001","season":"2026-12-15-:-2026-12-22","seed":"SeedD"})"));
  const Json entry = Stored(Board_Ranks::EntryPath(kSeason, "SeedD", "room-000001", "u1"));
  EXPECT_EQ(entry["score"], 335);
  EXPECT_EQ(entry["userName"], "Ann");
  EXPECT_EQ(entry["shipUsed2"], 10004);
  EXPECT_EQ(PlayerPreferences::GetInt("IsUpdateRankPoint", 0), 1);
}

// The first case adds 30 to the stored 100, the second starts from nothing. Name and ship are
// checked as well, because the old entry's values must give way to the current ones.
TEST_F(RankUploadTest, AMembersEntryGetsThePointsAddedOrIsWrittenAnew) {
  const struct {
    const char* stored;  // nullptr: the room holds no entry of the player
    int scoreAfter;
  } cases[] = {
      {R"({"userID":"u1","userName":"Old","avatar":0,"shipUsed1":10002,"shipUsed2":-1,"score":100})", 130},
      {nullptr, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scoreAfter);
    Member(c.stored);
    EXPECT_EQ(Upload(30), RankResuft::Done);
    const Json entry = Stored(Entry());
    EXPECT_EQ(entry["score"], c.scoreAfter);
    EXPECT_EQ(entry["userName"], "Ann");
    EXPECT_EQ(entry["shipUsed1"], 10001);
    // Removed so that the second case really starts without an entry.
    client->Ref(Entry()).Remove();
  }
}

// The fault hits the entry read first and the membership read second. In both cases the stored 100
// must survive, neither replaced by 30 nor raised to 130.
TEST_F(RankUploadTest, AnUnreadableNodeOrAFailedWriteEndsInReloadAndKeepsTheScore) {
  Member(R"({"userID":"u1","score":100})");
  faults->Set(Entry(), {FaultKind::Fail});
  EXPECT_EQ(Upload(30), RankResuft::Reload);
  faults->Clear(Entry());
  EXPECT_EQ(Stored(Entry())["score"], 100);

  faults->Set(Board_Ranks::UserDatasPath("u1"), {FaultKind::Fail});
  EXPECT_EQ(Upload(30), RankResuft::Reload);
  faults->Clear(Board_Ranks::UserDatasPath("u1"));
  EXPECT_EQ(Stored(Entry())["score"], 100);
}

// The same path is read at the start and written at the end. Setting the fault at the second clock
// request lets the read pass and makes only the later write fail.
TEST_F(RankUploadTest, ANewMemberWhoseMembershipWriteFailsEndsInReload) {
  EXPECT_EQ(Upload(30, [this] { faults->Set(Board_Ranks::UserDatasPath("u1"), {FaultKind::Fail}); }),
            RankResuft::Reload);
  EXPECT_EQ(PlayerPreferences::GetInt("IsUpdateRankPoint", 0), 0);
}

// The clock is awaited before the first database call, so nothing may be stored under the
// rankings.
TEST_F(RankUploadTest, ANetworkClockThatNeverAnswersEndsInNetworkError) {
  EXPECT_EQ(Upload(30, {}, false), RankResuft::NetworkError);
  EXPECT_EQ(StoredText(*this, "rank-datas"), "");
}

}  // namespace
