/*
 * Runs the league's routines against a local database and checks both their answers and the nodes
 * they leave behind. A test seeds seasons, profiles and room entries, starts a routine on a fresh
 * component and runs frames until its callback has stored an answer. The first fixture fixes the
 * network time and can inject database faults. The second repeats the main path on the real clock,
 * with the league's writes judged by the game's rules while seeding goes through a separate
 * client.
 */
#include "game/arena/league/ArenaLeague.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/core/Component.h"
#include "engine/services/database/FaultInjector.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/ScriptedHttp_test.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/records/arena/ArenaConfig.h"
#include "game/records/arena/ArenaManager.h"

namespace {

using engine::database::Json;

// The network clock's time: Sun, 01 Mar 2026 12:00 UTC.
const DateTime kNow(639079632000000000, DateTimeKind::Utc);

// `answered` tells a real answer from the initial values, so tests assert it before they rely on
// the rest.
struct Status {
  bool answered = false;
  int result = 0;
  std::optional<ArenaUserProfile> profile;
  int count = 0;
};

class ArenaLeagueTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  ArenaLeagueTest() {
    auto scripted = std::make_unique<foundation::testing::ScriptedHttp>(world.mainThread());
    // The league takes its time from this reply, so it must name the same moment as `kNow`; the
    // seeded seasons are laid out around that.
    scripted->answer = foundation::testing::Answer(200, "Sun, 01 Mar 2026 12:00:00 GMT");
    world.services().Set<engine::HttpClient>(std::move(scripted));
    ArenaManager::ApplyConfig();
    // -1 means that no best is waiting for upload.
    GameDatas::SetLastArenaPoints(-1);
  }

  // A season of level `level` that ends `endInMinutes` from now.
  void PutSeason(int level, double endInMinutes, int seasonCount) {
    // The season lasts 1440 minutes, so 600 minutes left puts the start 840 minutes back, and -120
    // puts it 1560 minutes back, with the end two hours ago.
    const ArenaRankSetup setup =
        ArenaRankSetup::Starting(kNow.AddSeconds((endInMinutes - 1440) * 60.0), 1440, seasonCount, 0);
    Put(ArenaPaths::RankConfig(level), JsonParse::ToJson(setup));
  }
  void PutProfile(const ArenaUserProfile& profile) {
    Put(ArenaPaths::UserProfile(profile.id), JsonParse::ToJson(profile));
  }
  // Adds one entry to a room and opens the room when it is absent. `season` counts only at that
  // opening. A user must be added just once, since the count rises with each call while the list
  // would keep a single entry.
  void PutEntry(int level, int room, int season, const ArenaUserStruct& entry) {
    const std::string path = ArenaPaths::Room(level, room);
    Json node = Json::parse(Stored(path));
    if (!node.is_object()) node = NewArenaRoom(season);
    node["userList"][entry.userID] = ToDatabaseJson(entry);
    node["count"] = node["count"].get<int>() + 1;
    Put(path, node.dump());
  }
  Json StoredJson(const std::string& path) { return Json::parse(Stored(path)); }
  // The stored node against a JSON text, members in any order (the storage keeps key order).
  void ExpectStored(const std::string& path, const std::string& json) {
    EXPECT_EQ(nlohmann::json::parse(Stored(path)), nlohmann::json::parse(json)) << path;
  }

  template <class Start>
  void Run(Start start) {
    // Each routine gets a host object of its own, so routines started in one test do not share a
    // component.
    auto& host = world.CreateGameObject("arena").AddComponent<engine::Component>();
    host.StartRoutine(start());
  }
  Status Check(const std::string& uid) {
    // Shared with the callback, which may still come after this function has given up waiting; the
    // returned copy then has `answered` false.
    auto status = std::make_shared<Status>();
    Run([&] {
      return ArenaManager::CheckLogInRank(uid, "Pilot " + uid, [status](int result, auto profile, int count) {
        *status = {true, result, std::move(profile), count};
      });
    });
    RunUntil([status] { return status->answered; });
    return *status;
  }
};

TEST_F(ArenaLeagueTest, APlayerWithoutPointsIsAnsweredWithoutAnyWrite) {
  PutSeason(0, 600, 0);
  // Zero points means there is nothing to place: the check succeeds without a profile, and neither
  // a profile nor a room is created.
  GameDatas::SetArenaPoints(0);
  const Status status = Check("newbie");
  ASSERT_TRUE(status.answered);
  EXPECT_EQ(status.result, 1);
  EXPECT_FALSE(status.profile);
  EXPECT_EQ(Stored(ArenaPaths::UserProfile("newbie")), "null");
  EXPECT_EQ(Stored(ArenaPaths::Rooms(0)), "null");
}

TEST_F(ArenaLeagueTest, AFirstBestPlacesThePlayerInTheFirstRoomAndClearsThePendingBest) {
  PutSeason(0, 600, 4);
  GameDatas::SetArenaPoints(750);
  // Both values are needed: `ArenaPoints` is the player's best, and `LastArenaPoints` marks it as
  // pending for upload.
  GameDatas::SetLastArenaPoints(750);
  const Status status = Check("ace");
  ASSERT_TRUE(status.answered);
  EXPECT_EQ(status.result, 1);
  ASSERT_TRUE(status.profile);
  // Rooms are numbered from 1. The profile takes its season, 4, from the level's setup, and status
  // 0 stands for placed.
  ExpectStored(ArenaPaths::UserProfile("ace"),
               R"({"id":"ace","creditPoints":100,"arenaRank":0,"roomIndex":1,"season":4,"status":0})");
  const Json room = StoredJson(ArenaPaths::Room(0, 1));
  EXPECT_EQ(room["count"], 1);
  EXPECT_EQ(room["season"], 4);
  EXPECT_EQ(room["userList"]["ace"]["score"], 750);
  EXPECT_EQ(room["userList"]["ace"]["userName"], "Pilot ace");
  EXPECT_EQ(GameDatas::LastArenaPoints(), -1);

  // Placed, nothing pending: answered as it stands, the room left as it was.
  GameDatas::SetArenaPoints(900);
  const Status again = Check("ace");
  EXPECT_EQ(again.result, 1);
  ASSERT_TRUE(again.profile);
  EXPECT_EQ(again.profile->roomIndex, 1);
  EXPECT_EQ(StoredJson(ArenaPaths::Room(0, 1))["userList"]["ace"]["score"], 750);

  // A new best goes to the same room.
  GameDatas::SetLastArenaPoints(900);
  EXPECT_EQ(Check("ace").result, 1);
  EXPECT_EQ(StoredJson(ArenaPaths::Room(0, 1))["userList"]["ace"]["score"], 900);
  // The entry was replaced under the same key, so the room still counts one player.
  EXPECT_EQ(StoredJson(ArenaPaths::Room(0, 1))["count"], 1);
}

TEST_F(ArenaLeagueTest, AnUploadWithoutARoomWritesNothingAndKeepsThePendingBest) {
  PutSeason(0, 600, 0);
  GameDatas::SetArenaPoints(300);
  GameDatas::SetLastArenaPoints(300);
  // The fault sits on the level's rooms node, so the search cannot get a room, while the setup can
  // still be read.
  faults->Set(ArenaPaths::Rooms(0), {engine::database::FaultKind::Fail});
  const Status status = Check("unlucky");
  ASSERT_TRUE(status.answered);
  EXPECT_EQ(status.result, -1);
  EXPECT_EQ(Stored(ArenaPaths::UserProfile("unlucky")), "null");
  // The pending best must outlive the failure, or the score would be lost for the next upload.
  EXPECT_EQ(GameDatas::LastArenaPoints(), 300);
}

TEST_F(ArenaLeagueTest, AnAbsentLevelSetupIsAnsweredAtOnce) {
  // No season is stored, so the check must fail by itself and not wait for a setup that will not
  // come.
  GameDatas::SetArenaPoints(300);
  const Status status = Check("early");
  ASSERT_TRUE(status.answered);
  EXPECT_EQ(status.result, -1);
}

TEST_F(ArenaLeagueTest, AnEndedSeasonIsRankedSummarizedAndTheRoomDeleted) {
  PutSeason(2, -120, 6);  // ended two hours ago, its summary hour over too
  // The scores put "me" second of three: 900, 500, 100.
  for (const auto& [uid, score] : {std::pair{"a", 900}, std::pair{"me", 500}, std::pair{"c", 100}}) {
    PutEntry(2, 3, 6, ArenaUserStruct(uid, uid, 0, 10001, 10002, score));
  }
  // The profile must name the same level 2, room 3 and season 6 as the entries, since these lead
  // the check to the room.
  PutProfile(ArenaUserProfile("me", 100, 2, 3, 6, 0));
  GameDatas::SetArenaPoints(500);
  const Status status = Check("me");
  ASSERT_TRUE(status.answered);
  EXPECT_EQ(status.result, 1);
  ASSERT_TRUE(status.profile);
  // From 1 upward the status is the place reached, here 2.
  EXPECT_EQ(status.profile->status, 2);
  EXPECT_EQ(status.count, 3);
  // The summary is kept under season, level and room. It holds the old season, 6, although the
  // setup has moved on to 7.
  ExpectStored(ArenaPaths::Summary(6, 2, 3), R"({"listCount":3,"listRanks":{"a":1,"me":2,"c":3}})");
  // With the room gone, the summary is the only source of the places for the players who check
  // later.
  EXPECT_EQ(Stored(ArenaPaths::Room(2, 3)), "null");
  const Json setup = StoredJson(ArenaPaths::RankConfig(2));
  EXPECT_EQ(setup["seasonCount"], 7);
  EXPECT_EQ(setup["seasonStart"], ToDateText(kNow));

  // Another player of the room reads the place from the summary; the reset moves the level.
  PutProfile(ArenaUserProfile("a", 100, 2, 3, 6, 0));
  const Status other = Check("a");
  EXPECT_EQ(other.result, 1);
  ASSERT_TRUE(other.profile);
  EXPECT_EQ(other.profile->status, 1);
  EXPECT_EQ(other.count, 3);

  auto reset = std::make_shared<std::optional<std::pair<ArenaUserProfile, bool>>>();
  Run([&] {
    return ArenaManager::ResetUserStatus(*other.profile, other.count, [reset](ArenaUserProfile p, bool written) {
      *reset = std::pair{p, written};
    });
  });
  RunUntil([reset] { return reset->has_value(); });
  ASSERT_TRUE(reset->has_value());
  EXPECT_TRUE((*reset)->second);
  // After the reset the player has no room and is not placed (both -1), and the season is the one
  // now running, 7.
  ExpectStored(ArenaPaths::UserProfile("a"),
               R"({"id":"a","creditPoints":100,"arenaRank":2,"roomIndex":-1,"season":7,"status":-1})");
}

TEST_F(ArenaLeagueTest, APlayerMissingFromTheSummaryGetsNoPlace) {
  PutSeason(1, 600, 5);  // running again: the player's season 4 is over
  // The path names the player's old season 4, level 1 and room 2, while the setup is already at 5.
  // The list has only "x" and "y", so "me" cannot be given a place.
  Put(ArenaPaths::Summary(4, 1, 2), R"({"listCount":2,"listRanks":{"x":1,"y":2}})");
  PutProfile(ArenaUserProfile("me", 100, 1, 2, 4, 0));
  const Status status = Check("me");
  ASSERT_TRUE(status.answered);
  EXPECT_EQ(status.result, -1);
  // A failed check still hands back the profile, with the status at not placed.
  ASSERT_TRUE(status.profile);
  EXPECT_EQ(status.profile->status, -1);
}

TEST_F(ArenaLeagueTest, TheOpenSwitchIsReadAsAboveZero) {
  struct Case {
    const char* stored;  // nullptr: absent
    bool read, open;
  };
  const Case cases[] = {{"1", true, true}, {"0", true, false}, {"-3", true, false}, {nullptr, false, false}};
  for (const Case& c : cases) {
    if (c.stored) {
      Put(ArenaPaths::IsOpen(), c.stored);
    } else {
      // Writing null leaves the node absent, which is needed because the case before has stored a
      // value.
      Put(ArenaPaths::IsOpen(), "null");
    }
    // Starts as open, so a false below shows that the routine itself has closed the switch,
    // including when the read fails.
    ArenaConfig::IsOpen() = true;
    auto answer = std::make_shared<std::optional<bool>>();
    Run([&] { return ArenaManager::LoadRemoteConfigs([answer](bool read) { *answer = read; }); });
    RunUntil([answer] { return answer->has_value(); });
    EXPECT_EQ(*answer, std::optional<bool>(c.read)) << (c.stored ? c.stored : "absent");
    EXPECT_EQ(ArenaConfig::IsOpen(), c.open) << (c.stored ? c.stored : "absent");
  }
}

TEST_F(ArenaLeagueTest, ANewPlayerWhoseEveryAdditionFailsGetsNoRoom) {
  PutSeason(0, 600, 0);
  // The fault covers only room 1 itself and not the level's rooms node: a room can be opened, but
  // adding an entry to it fails.
  faults->Set(ArenaPaths::Room(0, 1), {engine::database::FaultKind::Fail});
  auto room = std::make_shared<std::optional<int>>();
  Run([&] {
    return ArenaManager::SetUserRank(ArenaUserProfile("late", 100, 0, -1, 0, 0),
                                     ArenaUserStruct("late", "L", 0, 0, 0, 9), [room](int found) { *room = found; });
  });
  RunUntil([room] { return room->has_value(); });
  // The search has to end with -1 once its tries are used up instead of going on forever.
  EXPECT_EQ(*room, std::optional<int>(-1));
  // A count above 1 would mean that failed additions leave more and more empty rooms behind.
  EXPECT_EQ(StoredJson(ArenaPaths::Rooms(0))["count"], 1);  // the one room it opened, tried again and again
}

TEST_F(ArenaLeagueTest, TheSeedingWritesTenSeasonsAndPlacesTenPlayers) {
  auto written = std::make_shared<std::optional<bool>>();
  Run([&] { return ArenaManager::SetRankSetups([written](bool done) { *written = done; }); });
  RunUntil([written] { return written->has_value(); });
  EXPECT_EQ(*written, std::optional<bool>(true));
  for (int level = 0; level < 10; ++level) {
    const Json setup = StoredJson(ArenaPaths::RankConfig(level));
    EXPECT_EQ(setup["seasonStart"], ToDateText(kNow)) << level;
    // Season lengths are given in minutes per level, hence the factor 60 for `AddSeconds`.
    EXPECT_EQ(setup["seasonEnd"], ToDateText(kNow.AddSeconds(ArenaManager::SeasonTimes()[level] * 60.0))) << level;
    EXPECT_EQ(setup["seasonCount"], 0) << level;
  }
  auto placed = std::make_shared<std::optional<int>>();
  Run([&] { return ArenaManager::SetUserRandom([placed](int count) { *placed = count; }); });
  RunUntil([placed] { return placed->has_value(); });
  EXPECT_EQ(*placed, std::optional<int>(10));
  const Json room = StoredJson(ArenaPaths::Room(0, 1));
  // All ten players share the first room, so one room takes at least ten entries.
  EXPECT_EQ(room["count"], 10);
  EXPECT_TRUE(room["userList"].contains("user-009"));
  EXPECT_EQ(StoredJson(ArenaPaths::UserProfile("user-003"))["roomIndex"], 1);
}

// The league's own writes under the game's rules, by the player "ace", on the real clock (the
// rules judge a season advance by the server's time).
class ArenaLeagueRulesTest : public ArenaLeagueTest {
 protected:
  ArenaLeagueRulesTest() {
    // The reply carries the machine's current time in the HTTP date format, in GMT, so that the
    // league's clock agrees with the time the rules go by.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    char date[64];
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", std::gmtime(&seconds));
    // The base fixture has already registered a `ScriptedHttp` as the HTTP client, which makes the
    // cast valid; only its reply changes.
    static_cast<foundation::testing::ScriptedHttp*>(world.services().Find<engine::HttpClient>())->answer =
        foundation::testing::Answer(200, date);
    // Built from the same whole seconds as the reply, so the seeded seasons and the network time
    // do not differ by a fraction.
    realNow = DateTime(DateTime::kUnixEpochTicks + static_cast<std::int64_t>(seconds) * DateTime::kTicksPerSecond,
                       DateTimeKind::Utc);

    // The operator's writes go on through a client of its own; the game's through one that judges.
    namespace database = engine::database;
    // Both clients open the same data directory, so what one writes the other can read. This one
    // is not judged and can seed setups and other players' entries.
    admin = std::make_unique<database::Client>(database::OpenBackend({.dataDirectory = engine.data.path()}),
                                               world.mainThread());
    // Takes the place of the registered client, which the league's routines use.
    auto& judged = world.services().Set(std::make_unique<database::Client>(
        database::OpenBackend(JudgedByTheGameRules(engine.data.path())), world.mainThread()));
    // The rules see the writes as coming from "ace", so the tests on this fixture check that
    // player's own data.
    judged.SetCaller({"ace", "session-ace"});
    // `Put` and `Stored` now go through the operator's client, so seeding and reading back are not
    // judged.
    client = admin.get();
  }
  // The counterpart of `PutSeason` on the real clock; a season laid around `kNow` would not fit
  // the server's time.
  void PutRealSeason(int level, double endInMinutes, int seasonCount) {
    const ArenaRankSetup setup =
        ArenaRankSetup::Starting(realNow.AddSeconds((endInMinutes - 1440) * 60.0), 1440, seasonCount, 0);
    Put(ArenaPaths::RankConfig(level), JsonParse::ToJson(setup));
  }

  DateTime realNow;
  std::unique_ptr<engine::database::Client> admin;
};

TEST_F(ArenaLeagueRulesTest, ThePlayersOwnWritesPassTheRules) {
  // A first best opens level 0's first room.
  PutRealSeason(0, 600, 2);
  GameDatas::SetArenaPoints(640);
  GameDatas::SetLastArenaPoints(640);
  const Status placed = Check("ace");
  ASSERT_TRUE(placed.answered);
  EXPECT_EQ(placed.result, 1);
  EXPECT_EQ(StoredJson(ArenaPaths::Room(0, 1))["userList"]["ace"]["score"], 640);
  EXPECT_EQ(StoredJson(ArenaPaths::UserProfile("ace"))["roomIndex"], 1);

  // Level 2's season ended: advanced, the room summarized and deleted, the level moved.
  PutRealSeason(2, -120, 6);
  // "ace" comes second behind "x", which gives the status 2 and the summary count 2 expected
  // below.
  for (const auto& [uid, score] : {std::pair{"x", 900}, std::pair{"ace", 500}}) {
    PutEntry(2, 3, 6, ArenaUserStruct(uid, uid, 0, 10001, 10002, score));
  }
  PutProfile(ArenaUserProfile("ace", 100, 2, 3, 6, 0));
  // With nothing pending, the second check only settles the ended season and uploads no score.
  GameDatas::SetLastArenaPoints(-1);
  const Status ranked = Check("ace");
  ASSERT_TRUE(ranked.answered);
  EXPECT_EQ(ranked.result, 1);
  ASSERT_TRUE(ranked.profile);
  EXPECT_EQ(ranked.profile->status, 2);
  EXPECT_EQ(StoredJson(ArenaPaths::RankConfig(2))["seasonCount"], 7);
  EXPECT_EQ(StoredJson(ArenaPaths::Summary(6, 2, 3))["listCount"], 2);
  EXPECT_EQ(Stored(ArenaPaths::Room(2, 3)), "null");

  auto reset = std::make_shared<std::optional<bool>>();
  Run([&] {
    return ArenaManager::ResetUserStatus(*ranked.profile, ranked.count,
                                         [reset](ArenaUserProfile, bool written) { *reset = written; });
  });
  RunUntil([reset] { return reset->has_value(); });
  // The reset writes the profile once and does not retry, so true means that the rules accepted
  // that write.
  EXPECT_EQ(*reset, std::optional<bool>(true));
  EXPECT_EQ(StoredJson(ArenaPaths::UserProfile("ace"))["status"], -1);
}

}  // namespace
