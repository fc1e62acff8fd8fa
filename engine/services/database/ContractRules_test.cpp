// Contract: the game's rules document judges players alike on every backend: in-process for
// the embedded file, in the server for the shared one.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/database/ContractRulesFixture.h"

namespace engine::database::testing {
namespace {

TYPED_TEST_SUITE(DatabaseRulesContract, Storages, StorageNames);

TYPED_TEST(DatabaseRulesContract, EachCallerReadsAndWritesOnlyWhatTheRulesAllow) {
  const Access cases[] = {
      {"", "GameConfig", nullptr, true},
      {"alice", "GameConfig/BackupAvailable", "false", false},
      {"alice", "ban-accounts/banned", nullptr, true},
      {"alice", "ban-accounts/alice", R"({"LockBackupAndRestore":0})", false},
      {"alice", "ban-accounts/banned/LockBackupAndRestore", "1", true},  // rewritten unchanged
      {"", "GiftCode/ABCD2345", nullptr, true},
      {"alice", "GiftCode/ABCD2345/max", "99", false},
      // A redemption marks the caller's own account, once.
      {"alice", "GiftCode/ABCD2345/listReceived/alice", R"("alice")", true},
      {"alice", "GiftCode/ABCD2345/listReceived/alice", R"("bob")", false},
      {"alice", "GiftCode/ABCD2345/listReceived/bob", R"("bob")", false},
      {"alice", "GiftCode/ABCD2345/listReceived/1011", R"("1011")", true},  // the same mark again
      {"alice", "GiftCode/ABCD2345/listReceived/1011", "null", false},
      {"alice", "GiftCode/FULL2345/listReceived/alice", R"("alice")", false},
      {"alice", "GiftCode/NONE2345/listReceived/alice", R"("alice")", false},
      {"banned", "GiftCode/ABCD2345/listReceived/banned", R"("banned")", false},
      {"", "GiftCode/ABCD2345/listReceived/alice", R"("alice")", false},
      {"alice", "Data-Users/alice", nullptr, true},
      {"bob", "Data-Users/alice", nullptr, false},
      {"", "Data-Users/alice/profile", nullptr, false},
      {"bob", "Data-Users/alice/profile", nullptr, true},
      {"alice", "Data-Users", nullptr, false},
      {"alice", "Data-Users/alice", R"({"KeyInt":{"a":2},"VersionProfile":"v2","profile":{"name":"Al"}})", true},
      {"bob", "Data-Users/alice/KeyInt/a", "7", false},
      {"bob", "Data-Users/alice/profile/name", R"("Bob")", false},
      {"", "Data-Users/alice/KeyInt/a", "7", false},
      {"banned", "Data-Users/banned/KeyInt/a", "2", false},
      {"banned", "Data-Users/banned/profile/name", R"("B")", false},
      {"alice", "BackupDatas/alice", nullptr, true},
      {"bob", "BackupDatas/alice", nullptr, false},
      {"bob", "BackupDatas/alice", "null", false},
      {"alice", "BackupDatas/alice/Version", "4", false},
      {"alice", "BackupDatas/alice", "null", true},
      // An older save kept under the games-service id: only the account that proved that id.
      {"alice", "BackupDatas/g-alice", nullptr, true},
      {"bob", "BackupDatas/g-alice", nullptr, false},
      {"carol", "BackupDatas/g-alice", nullptr, false},
      {"", "BackupDatas/g-alice", nullptr, false},
      {"bob", "BackupDatas/g-alice", "null", false},
      {"alice", "BackupDatas/g-alice/Version", "4", false},
      {"alice", "BackupDatas/g-alice", "null", true},
      {"alice", "BackupDatas/s-alice", nullptr, false},  // no other provider's id counts
      {"alice", "report-accounts/bob", nullptr, true},
      {"", "report-accounts/bob", nullptr, false},
      // A report: the count + 1 with the reporter's own mark, once per reporter.
      {"alice", "report-accounts/bob", R"({"Count":4,"by":{"alice":true}})", true},
      {"alice", "report-accounts/bob/Count", "4", false},
      {"alice", "report-accounts/bob", R"({"Count":5,"by":{"alice":true}})", false},
      {"alice", "report-accounts/bob", R"({"Count":4,"by":{"carol":true}})", false},
      {"alice", "report-accounts/bob/by/alice", "true", false},
      {"bob", "report-accounts/alice", R"({"Count":1,"by":{"bob":true}})", true},  // a first report
      {"alice", "report-accounts/carol", R"({"Count":2,"by":{"alice":true}})", false},
      {"bob", "report-accounts/carol", R"({"Count":2,"by":{"alice":true,"bob":true}})", true},
      {"bob", "report-accounts/bob", R"({"Count":4,"by":{"bob":true}})", false},
      {"alice", "report-accounts/bob", "null", false},
      {"alice", "report-accounts/bob/Other", "1", false},
      {"alice", "somewhere/else", "1", false},
      {"alice", "somewhere/else", nullptr, false},
  };
  for (const Access& access : cases)
    this->Check(access.caller, access.path, access.value ? std::optional<std::string>(access.value) : std::nullopt,
                access.allowed);
}

TYPED_TEST(DatabaseRulesContract, MatchProgressAndRecordsGoOnlyUnderTheCallersIdWithWellFormedRecords) {
  const std::string users = "pvp-datas/data-tournament/rank-0/map-1/data-of-users";
  const std::string progress = R"({"pvpRank":2,"pvpLevel":1,"pvpPoints":40,"pvpStars":3,"countWin":7,"countLose":5,)"
                               R"("chainWin":2,"chainLose":0})";
  const auto record = [](const char* id, const char* datas) {
    return std::string(R"({"playerId":")") + id + R"(","datas":")" + datas + R"("})";
  };
  const struct {
    const char* caller;
    std::string path;
    std::optional<std::string> value;
    bool allowed;
  } cases[] = {
      {"alice", "pvp-datas/data-users/datas/alice", progress, true},
      {"alice", "pvp-test-datas/data-users/datas/alice", progress, true},
      {"bob", "pvp-datas/data-users/datas/alice/pvpRank", "9", false},
      {"alice", "pvp-datas/data-users/datas/alice/pvpRank", "-1", false},
      {"bob", "pvp-datas/data-users/datas/alice", std::nullopt, true},
      {"", "pvp-datas/data-users/datas/alice", std::nullopt, false},
      {"alice", "pvp-datas/data-users/cache/alice", std::nullopt, true},
      {"bob", "pvp-datas/data-users/cache/alice", std::nullopt, false},
      {"alice", users + "/alice", record("alice", "0:3,1800:3,4200:3,2900:2,5100:2,5600:0"), true},
      {"alice", users + "/alice", record("alice", "0:3"), true},
      {"alice", users + "/alice", record("bob", "0:3,100:3"), false},
      {"bob", users + "/alice", record("alice", "0:3,100:3"), false},
      {"alice", users + "/alice", record("alice", "0:3,100:0,200:3"), false},
      {"alice", users + "/alice", record("alice", "0:3,1e5:3"), false},
      {"alice", users + "/alice", record("alice", "0:3,100:3,"), false},
      {"alice", users + "/alice", record("alice", "<b>0:3</b>"), false},
      {"bob", users, std::nullopt, true},
      {"alice", users, R"({"bob":{"playerId":"bob","datas":"0:3"}})", false},
      {"alice", "pvp-datas/data-tournament/rank-0/map-1/data-of-machine/PVP_Machine_0_1_0",
       record("PVP_Machine_0_1_0", "0:3"), false},
      {"alice", "Data-Users/PVP_Machine_0_1_0/profile/pvpDatas", progress, false},
  };
  for (const auto& c : cases) this->Check(c.caller, c.path, c.value, c.allowed);
}

TYPED_TEST(DatabaseRulesContract, RankingRoomsTakeOnlyTheCallersOwnEntryWithItsSeatAndAFairScore) {
  const std::string root = "rank-datas/rank-campaign-public";
  const std::string week = root + "/all-seasons/W/SeedD";
  const std::string room1 = week + "/roomList/room-000001";
  const std::string survival = "rank-datas/rank-endless-public/all-seasons/W/roomList/room-000001";
  const Json seed = RankingSeed()["rank-campaign-public"]["all-seasons"]["W"]["SeedD"];
  // room-000001 with alice and `id` in it, counted as `count`.
  const auto joined = [&](const std::string& id, int count, int score = 30) {
    Json room = seed["roomList"]["room-000001"];
    room["userList"][id] = RankingEntry(id, score);
    room["count"] = count;
    return room.dump();
  };
  // The week with a room-000003 as given, the count raised to 3 or not.
  const auto opened = [&](const Json& room, int count) {
    Json node = seed;
    node["roomList"]["room-000003"] = room;
    node["count"] = count;
    return node.dump();
  };
  const Json empty = {{"count", 0}, {"userList", {{"null", "null"}}}};
  const PathAccess cases[] = {
      {"", root + "/is-open", std::nullopt, true},
      {"alice", root + "/is-open", "0", false},
      {"alice", root + "/user-datas/alice", std::nullopt, true},
      {"bob", root + "/user-datas/alice", std::nullopt, false},
      {"bob", root + "/user-datas/alice", R"({"season":"W"})", false},
      {"alice", root + "/user-datas/alice", "null", true},
      {"bob", room1, std::nullopt, true},
      {"", room1, std::nullopt, false},
      // Points: one's own, up by at most 450, never down, never past the cap.
      {"alice", room1 + "/userList/alice/score", "550", true},
      {"alice", room1 + "/userList/alice/score", "551", false},
      {"alice", room1 + "/userList/alice/score", "99", false},
      {"bob", room1 + "/userList/alice/score", "101", false},
      {"alice", survival + "/userList/alice/score", "9999999", true},
      {"alice", survival + "/userList/alice/score", "10000001", false},
      {"alice", room1 + "/userList/alice/userName", Json(std::string(101, 'a')).dump(), false},
      {"alice", room1 + "/userList/alice/userID", R"("bob")", false},
      {"alice", room1 + "/userList/alice", "null", false},
      // A seat: one's own new entry together with the count, in a room with space.
      {"bob", room1, joined("bob", 2), true},
      {"bob", room1 + "/userList/bob", RankingEntry("bob", 30).dump(), false},
      {"bob", room1 + "/count", "2", false},
      {"bob", room1, joined("carol", 2), false},
      {"bob", room1, joined("bob", 3), false},
      {"bob", room1, joined("bob", 2, 451), false},
      {"bob", week + "/roomList/room-000002",
       [&] {
         Json room = seed["roomList"]["room-000002"];
         room["userList"]["bob"] = RankingEntry("bob", 30);
         room["count"] = 21;
         return room.dump();
       }(),
       false},
      // A new room: created empty, the week's count raised with it.
      {"bob", week, opened(empty, 3), true},
      {"bob", week, opened({{"count", 1}, {"userList", {{"null", "null"}, {"bob", RankingEntry("bob", 30)}}}}, 3),
       false},
      {"bob", week + "/count", "3", false},
      {"bob", week + "/roomList/room-000001", "null", false},
  };
  for (const auto& c : cases) this->Check(c.caller, c.path, c.value, c.allowed);
}

TYPED_TEST(DatabaseRulesContract, ArenaWritesFollowTheLeagueRules) {
  using namespace std::chrono;
  const std::string root = kArena;
  const std::string rooms = root + "/rank-datas/rank-000/rooms";
  const std::string room1 = rooms + "/roomList/room-000001";
  const std::string room2 = rooms + "/roomList/room-000002";
  const std::string setup0 = root + "/rank-configs/rank-0";
  const auto now = system_clock::now();
  const Json seed = ArenaSeed(3);
  const auto profile = [](const char* id, int level, int status) {
    return Json{{"id", id},       {"creditPoints", 100}, {"arenaRank", level},
                {"roomIndex", 2}, {"season", 3},         {"status", status}}
        .dump();
  };
  const auto joined = [&](const std::string& id, int count, int score) {
    Json room = seed["rank-datas"]["rank-000"]["rooms"]["roomList"]["room-000002"];
    room["userList"][id] = RankingEntry(id, score);
    room["count"] = count;
    return room.dump();
  };
  const auto opened = [&](int season) {
    Json node = seed["rank-datas"]["rank-000"]["rooms"];
    node["roomList"]["room-000003"] = {{"count", 0}, {"season", season}, {"userList", {{"null", "null"}}}};
    node["count"] = 3;
    return node.dump();
  };
  const auto advanced = [&](system_clock::time_point start, int seasonCount) {
    return ArenaSetup(start, minutes(1440), seasonCount).dump();
  };
  const PathAccess cases[] = {
      {"", root + "/is-open", std::nullopt, true},
      {"alice", root + "/is-open", "0", false},
      // A profile: one's own, a level of 0 to 9, stored only unplaced or placed.
      {"alice", root + "/user-datas/userList/alice", profile("alice", 0, -1), true},
      {"bob", root + "/user-datas/userList/alice", profile("alice", 1, -1), false},
      {"bob", root + "/user-datas/userList/bob", profile("alice", 0, 0), false},
      {"alice", root + "/user-datas/userList/alice", profile("alice", 10, 0), false},
      {"alice", root + "/user-datas/userList/alice", profile("alice", 0, 2), false},
      {"bob", root + "/user-datas/userList/alice", std::nullopt, true},
      {"alice", root + "/user-datas", R"({"count":1})", false},
      // A room: one at a time, empty, of the current season.
      {"bob", rooms, opened(3), true},
      {"bob", rooms, opened(2), false},
      {"bob", room2 + "/season", "4", false},
      // Removals: a whole room of an ended season only, with no summary to keep by its one entry.
      {"alice", room1, "null", true},
      {"bob", room1, "null", false},
      {"bob", room2, "null", false},
      {"bob", room1 + "/userList/alice", "null", false},
      {"", room1, "null", false},
      // Summaries of ended seasons only, by the room's own entries.
      {"alice", root + "/summary-datas/season-2/rank-000/rooms/roomList/room-000001",
       R"({"listCount":1,"listRanks":{"alice":1}})", true},
      {"bob", root + "/summary-datas/season-2/rank-000/rooms/roomList/room-000001",
       R"({"listCount":1,"listRanks":{"alice":1}})", false},
      {"alice", root + "/summary-datas/season-3/rank-000/rooms/roomList/room-000002",
       R"({"listCount":1,"listRanks":{"alice":1}})", false},
      {"bob", root + "/summary-datas/season-5/rank-001/rooms/roomList/room-000001", R"({"listCount":1})", false},
      // A season advances once, by the server's clock, after its summary hour.
      {"bob", setup0, advanced(now, 4), true},
      {"bob", setup0, advanced(now, 5), false},
      {"bob", setup0, advanced(now - hours(1), 4), false},
      {"bob", setup0 + "/seasonCount", "4", false},
      {"bob", root + "/rank-configs/rank-1", advanced(now, 6), false},
      {"bob", root + "/rank-configs/rank-1",
       [&] {
         Json bumped = seed["rank-configs"]["rank-1"];  // a running season's count raised, its end kept
         bumped["seasonStart"] = PackedUtc(now);
         bumped["seasonCount"] = 6;
         return bumped.dump();
       }(),
       false},
      {"", setup0, advanced(now, 4), false},
  };
  for (const auto& c : cases) {
    this->Seed();
    this->Await(this->admin_->Ref(root).SetRawJson(seed.dump()));
    this->Check(c.caller, c.path, c.value, c.allowed);
  }
  // An entry, while the room's season runs: one's own, with the count, in a room with space, a
  // score below the cap.
  const PathAccess entries[] = {
      {"bob", room2, joined("bob", 5, 700), true},
      {"bob", room2, joined("carol", 5, 700), false},
      {"bob", room2, joined("bob", 5, 90000000), false},
      {"alice", room2 + "/userList/alice/score", "89999999", true},
      {"alice", room2 + "/userList/alice/score", "39", false},
  };
  for (const auto& c : entries) {
    this->Seed();
    this->Await(this->admin_->Ref(root).SetRawJson(ArenaSeedRunning(3).dump()));
    this->Check(c.caller, c.path, c.value, c.allowed);
  }
}

TYPED_TEST(DatabaseRulesContract, TwoPlayersRacingForAnArenaRoomsLastPlaceAndForTheSeasonResetGetOneEach) {
  this->Seed();
  this->Await(this->admin_->Ref(kArena).SetRawJson(ArenaSeedRunning(48).dump()));
  const std::string room = std::string(kArena) + "/rank-datas/rank-000/rooms/roomList/room-000002";
  const auto join = [](const std::string& uid) {
    return [uid](Json& value) {
      if (!value.is_object() || value["count"].get<int>() >= 50) return TransactionOutcome::Abort;
      value["userList"][uid] = RankingEntry(uid, 5);
      value["count"] = value["count"].get<int>() + 1;
      return TransactionOutcome::Commit;
    };
  };
  const auto bob = this->Player("bob").Ref(room).RunTransaction(join("bob"));
  const auto carol = this->Player("carol").Ref(room).RunTransaction(join("carol"));
  this->Await(bob);
  this->Await(carol);
  EXPECT_NE(bob.Result().committed, carol.Result().committed);
  EXPECT_EQ(this->AdminValue(room + "/count"), 50);

  // Both saw the season end; the one that comes second finds it advanced and leaves it.
  const std::string setup = std::string(kArena) + "/rank-configs/rank-0";
  this->Await(this->admin_->Ref(setup).SetRawJson(ArenaSeed(48)["rank-configs"]["rank-0"].dump()));
  const auto advance = [](bool guarded) {
    return [guarded](Json& value) {
      if (!value.is_object()) return TransactionOutcome::Abort;
      using namespace std::chrono;
      const auto now = system_clock::now();
      if (guarded && value["seasonCount"] != 3) return TransactionOutcome::Abort;  // advanced already
      const int count = value["seasonCount"].get<int>() + 1;
      value = ArenaSetup(now, minutes(1440), count);
      return TransactionOutcome::Commit;
    };
  };
  const auto first = this->Player("alice").Ref(setup).RunTransaction(advance(true));
  const auto second = this->Player("bob").Ref(setup).RunTransaction(advance(true));
  this->Await(first);
  this->Await(second);
  EXPECT_NE(first.Result().committed, second.Result().committed);
  EXPECT_EQ(this->AdminValue(setup + "/seasonCount"), 4);
  // A client that advances again without looking is refused by the server.
  const auto again = this->Player("carol").Ref(setup).RunTransaction(advance(false));
  this->Settle(again);
  EXPECT_TRUE(again.IsFaulted());
  EXPECT_EQ(this->AdminValue(setup + "/seasonCount"), 4);
}

TYPED_TEST(DatabaseRulesContract, MatchRoomsTakeMembersOnlyWhileOpenAndEachWritesOnlyItsOwnEntries) {
  const std::string solos = "pvp-datas/data-solos";
  const std::string open = solos + "/11111111", started = solos + "/22222222", full = solos + "/33333333";
  const std::string settled = solos + "/44444444";
  const std::string live = "Rank/PVP/Rooms", liveOpen = live + "/55555555", liveLeft = live + "/66666666";
  Json seed = {{"11111111", MatchRoom("11111111", "alice", {"alice"})},
               {"22222222", MatchRoom("22222222", "alice", {"alice", "bob"}, true)},
               {"33333333", MatchRoom("33333333", "alice", {"alice", "bob"})},
               {"44444444", MatchRoom("44444444", "alice", {"alice", "bob"}, true)}};
  seed["44444444"]["winner"] = "alice";
  Json liveSeed = {{"55555555", MatchRoom("55555555", "alice", {"alice"})},
                   {"66666666", MatchRoom("66666666", "gone", {})}};
  for (const char* room : {"55555555", "66666666"})
    for (const char* stake : {"coins", "gems", "medals"}) liveSeed[room][stake] = 0;
  const auto with = [](Json room, const std::string& id) {
    room.merge_patch(RoomMember(id));
    return room.dump();
  };
  const auto score = [](const char* id, const char* owner, int dataLength) {
    return Json{{"playerId", owner},    {"playerName", std::string("P") + id},
                {"scores", 4100},       {"life", 2},
                {"disconected", false}, {"dataLength", dataLength}}
        .dump();
  };
  Json joinedLive = Json::parse(with(liveSeed["55555555"], "bob"));
  joinedLive["start"] = false;
  Json takenOver = Json::parse(with(liveSeed["66666666"], "carol"));
  takenOver["master"] = "carol";
  const PathAccess cases[] = {
      {"bob", open, std::nullopt, true},
      {"", open, std::nullopt, false},
      {"bob", solos, std::nullopt, true},
      {"bob", solos, "{}", false},
      // Joining: one's own entries, while the room is neither started nor full.
      {"bob", open, with(seed["11111111"], "bob"), true},
      {"carol", started, with(seed["22222222"], "carol"), false},
      {"carol", full, with(seed["33333333"], "carol"), false},
      {"bob", open, with(seed["11111111"], "carol"), false},
      // Members write their own entries only, as members.
      {"bob", started + "/playerScores/bob", score("bob", "bob", 7), true},
      {"bob", started + "/playerScores/bob", score("bob", "alice", 7), false},
      {"bob", started + "/playerScores/alice", score("alice", "alice", 7), false},
      {"carol", open + "/playerScores/carol", score("carol", "carol", 7), false},
      {"bob", open + "/players/alice/isReady", "false", false},
      {"bob", started + "/playerChats/bob/message", R"("gg")", true},
      {"bob", started + "/playerChats/alice/message", R"("gg")", false},
      {"bob", started + "/playerChats/bob", "null", true},
      // The master starts the duel; the stakes are set while it opens the room, alone in it.
      {"alice", full + "/start", "true", true},
      {"bob", full + "/start", "true", false},
      {"alice", open + "/coins", "50000", true},
      {"alice", open + "/coins", "60000", false},
      {"alice", full + "/coins", "50000", false},
      {"alice", started + "/gems", "500", false},
      {"bob", open + "/coins", "500", false},
      {"alice", open + "/max", "3", false},
      {"alice", open, "null", false},
      {"carol", solos + "/77777777", MatchRoom("77777777", "carol", {"carol"}).dump(), true},
      {"carol", solos + "/77777777", MatchRoom("77777777", "alice", {"carol"}).dump(), false},
      {"carol", solos + "/77777777", MatchRoom("77777777", "carol", {"carol", "bob"}).dump(), false},
      {"carol", solos + "/77777777", MatchRoom("12345678", "carol", {"carol"}).dump(), false},
      {"carol", solos + "/7777", MatchRoom("7777", "carol", {"carol"}).dump(), false},
      {"carol", solos + "/77777777",
       [] {
         Json room = MatchRoom("77777777", "carol", {"carol"});
         room["coins"] = 60000;  // above the largest bet
         return room.dump();
       }(),
       false},
      {"carol", "pvp-test-datas/data-solos/77777777", MatchRoom("77777777", "carol", {"carol"}).dump(), true},
      // A member names the winner, once, and only a member.
      {"bob", started + "/winner", R"("bob")", true},
      {"bob", started + "/winner", R"("carol")", false},
      {"carol", started + "/winner", R"("carol")", false},
      {"bob", settled + "/winner", R"("bob")", false},
      {"bob", settled + "/winner", "null", false},
      // Live rooms: any member starts; the one member left in a room takes it over.
      {"bob", liveOpen, joinedLive.dump(), true},
      {"carol", liveLeft, takenOver.dump(), true},
      {"bob", liveOpen + "/master", R"("bob")", false},
      {"alice", liveOpen + "/start", "true", true},
      {"bob", liveOpen + "/start", "true", false},
      {"bob", live, "{}", false},
  };
  for (const auto& c : cases) {
    this->Seed();
    this->Await(this->admin_->Ref(solos).SetRawJson(seed.dump()));
    this->Await(this->admin_->Ref(live).SetRawJson(liveSeed.dump()));
    this->Check(c.caller, c.path, c.value, c.allowed);
  }
}

TYPED_TEST(DatabaseRulesContract, TwoRedemptionsRacingForTheLastMarkGiveOne) {
  this->Seed();
  const auto first = this->Player("alice").Ref("GiftCode/ABCD2345/listReceived/alice").SetRawJson(R"("alice")");
  const auto second = this->Player("bob").Ref("GiftCode/ABCD2345/listReceived/bob").SetRawJson(R"("bob")");
  this->Settle(first);
  this->Settle(second);
  EXPECT_NE(first.IsFaulted(), second.IsFaulted());
  EXPECT_EQ(this->AdminValue("GiftCode/ABCD2345/listReceived").size(), 2u);
}

TYPED_TEST(DatabaseRulesContract, TwoRacingReportsAddTwo) {
  this->Seed();
  const auto countUp = [](const std::string& uid) {
    return [uid](Json& record) {
      record["Count"] = record["Count"].is_number_integer() ? record["Count"].get<long long>() + 1 : 1;
      record["by"][uid] = true;
      return TransactionOutcome::Commit;
    };
  };
  const auto first = this->Player("alice").Ref("report-accounts/bob").RunTransaction(countUp("alice"));
  const auto second = this->Player("carol").Ref("report-accounts/bob").RunTransaction(countUp("carol"));
  this->Await(first);
  this->Await(second);
  EXPECT_EQ(this->AdminValue("report-accounts/bob/Count"), 5);
}

// A raw session of the player role, even one proven as alice, changes nothing the rules
// refuse: not the tables, not through the row functions, not by asking for immediate checks
// or a wider range than the key's own.
using RawPlayerSession = DatabaseRulesContract<PostgresStorage>;

TEST_F(RawPlayerSession, ChangesNothingTheRulesRefuse) {
  this->Seed();
  RawSession player(*this->storage_, this->callers_.at("alice"));
  const auto run = [&](const std::string& sql) { return player.Run(sql); };
  const std::vector<std::string> attempts{
      "INSERT INTO realtime_nodes VALUES ('/GameConfig/x', '1')",
      "DELETE FROM realtime_nodes",
      "DELETE FROM realtime_rules",
      "SELECT realtime_delete('/ban-accounts/banned', '/ban-accounts/banned/', '/ban-accounts/banned0')",
      "SELECT realtime_delete('/GameConfig', '', 'zzz')",
      "SELECT realtime_insert('/report-accounts/bob/Count', '9')",
      "SET CONSTRAINTS ALL IMMEDIATE; SELECT realtime_delete('/GiftCode/ABCD2345/max', '0', '0')",
  };
  for (const auto& attempt : attempts) {
    run("BEGIN ISOLATION LEVEL SERIALIZABLE");
    run(attempt);
    run("COMMIT");
    run("ROLLBACK");
  }
  // A wider range reads nothing beyond the key's own row (GameConfig has none: it is an object).
  EXPECT_EQ(run("SELECT * FROM realtime_select('/GameConfig', '', 'zzz')"), 0);
  EXPECT_EQ(run("SELECT * FROM realtime_select('/GameConfig', '/GameConfig/', '/GameConfig0')"), 1);
  EXPECT_EQ(run("SELECT * FROM realtime_select('/Data-Users/bob', '', 'zzz')"), -1);
  const Json seed = Json::parse(kSeed);
  for (const auto& [root, value] : seed.items()) EXPECT_EQ(this->AdminValue(root), Normalize(value)) << root;
}

}  // namespace
}  // namespace engine::database::testing
