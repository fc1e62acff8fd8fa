// Contract: what a modified client tries against the shared records is refused with the data
// unchanged: through the database client on both backends, and through raw connections of the
// player role on the shared server, which pick their own isolation level and constraint timing.
#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/database/ContractRulesFixture.h"
#include "engine/services/database/PostgresSigninSchema.h"

namespace engine::database::testing {
namespace {

template <class Storage>
class DatabaseAttacks : public DatabaseRulesContract<Storage> {
 protected:
  // The seed with the arena's league and the match rooms below.
  void SeedAll() {
    this->Seed();
    this->Await(this->admin_->Ref(kArena).SetRawJson(ArenaSeedWithFreshSeason().dump()));
    this->Await(this->admin_->Ref(kSolos).SetRawJson(Solos().dump()));
  }
  void CheckAll(const std::vector<PathAccess>& cases) {
    for (const auto& c : cases) {
      SeedAll();
      this->Check(c.caller, c.path, c.value, c.allowed);
    }
  }
  // The league of ArenaSeed, with level 1 running its season 3, level 2's season 0 started a
  // minute ago, a summary of level 0's season 2, level 0's room-000003 of season 2 with alice and
  // p0 not yet summarised, and alice's profile last placed in season 2.
  static Json ArenaSeedWithFreshSeason() {
    using namespace std::chrono;
    Json arena = ArenaSeed(3);
    arena["rank-configs"]["rank-1"]["seasonCount"] = 3;
    arena["user-datas"]["userList"]["alice"]["season"] = 2;
    arena["rank-configs"]["rank-2"] = ArenaSetup(system_clock::now() - minutes(1), minutes(4320), 0);
    arena["rank-datas"]["rank-000"]["rooms"]["roomList"]["room-000003"] = ArenaRoom(2, 1);
    arena["summary-datas"]["season-2"]["rank-000"]["rooms"]["roomList"]["room-000001"] = {
        {"listCount", 2}, {"listRanks", {{"alice", 1}, {"p0", 2}}}};
    return arena;
  }
  // Open duel 11111111 (alice alone), started duel 22222222 (alice the master, bob), not started
  // 33333333 (alice the master, bob).
  static Json Solos() {
    Json solos = {{"11111111", MatchRoom("11111111", "alice", {"alice"})},
                  {"22222222", MatchRoom("22222222", "alice", {"alice", "bob"}, true)},
                  {"33333333", MatchRoom("33333333", "alice", {"alice", "bob"})}};
    solos["22222222"]["playerScores"]["bob"]["scores"] = 900;
    solos["22222222"]["playerScores"]["bob"]["life"] = 2;
    solos["22222222"]["playerScores"]["alice"]["scores"] = 400;
    solos["22222222"]["playerScores"]["alice"]["life"] = 1;
    return solos;
  }
  static constexpr const char* kSolos = "pvp-datas/data-solos";
};
TYPED_TEST_SUITE(DatabaseAttacks, Storages, StorageNames);

const std::string kRoom1 = "rank-datas/rank-campaign-public/all-seasons/W/SeedD/roomList/room-000001";
const std::string kProfile = std::string(kArena) + "/user-datas/userList/alice";

TYPED_TEST(DatabaseAttacks, NodesHoldOnlyTheLeavesTheirReadersTakeWithinTheStoresBounds) {
  std::string deep = "Data-Users/alice";
  for (int i = 0; i < 31; ++i) deep += "/a";
  Json many = Json::object();
  for (int i = 0; i < 20001; ++i) many["k" + std::to_string(i)] = i;
  this->CheckAll({
      {"alice", "GiftCode/ABCD2345/listReceived/alice/sub", R"("alice")", false},
      {"alice", "GiftCode/ABCD2345/listReceived/alice", R"({"sub":"alice"})", false},
      {"alice", kRoom1 + "/userList/alice/avatar", "[1,2,3]", false},
      {"alice", kRoom1 + "/userList/alice/extra", "1", false},
      {"alice", kRoom1 + "/userList/alice", "[1,2,3]", false},
      {"alice", kRoom1 + "/userList/alice/score", "5e2", false},
      {"alice", kRoom1 + "/userList/alice/score", "500", true},
      // A name shown to others holds no hidden character that would let it pass for another's.
      {"alice", kRoom1 + "/userList/alice/userName", R"("Ann\u200bB")", false},
      {"alice", kRoom1 + "/userList/alice/userName", R"("Ann\u00a0B")", false},
      {"alice", kRoom1 + "/userList/alice/userName", R"("Ann\u202eB")", false},
      {"alice", kRoom1 + "/userList/alice/userName", R"("Ann B \u00c9")", true},
      {"alice", kProfile + "/creditPoints", "2147483647000", false},
      {"alice", kProfile + "/creditPoints", "2147483647", true},
      {"alice", std::string(kArena) + "/summary-datas/season-2/rank-000/rooms/roomList/room-000002",
       R"({"listCount":{"n":2},"listRanks":{"alice":1}})", false},
      {"alice", "Data-Users/alice/KeyString/long", Json(std::string(70000, 'x')).dump(), false},
      {"alice", "Data-Users/alice/KeyString/long", Json(std::string(60000, 'x')).dump(), true},
      // Within the text bound, beyond the leaf's: its stored text escapes each character.
      {"alice", "Data-Users/alice/KeyString/long", Json(std::string(40000, '\x01')).dump(), false},
      // A cloud save's tables hold what the game reads them as: integers without fraction or exponent.
      {"alice", "Data-Users/alice/KeyInt/a", "9e2", false},
      {"alice", "Data-Users/alice/KeyInt/a", "900.0", false},
      {"alice", "Data-Users/alice/ResourceDatas/Gems", "1e1", false},
      {"alice", "Data-Users/alice/profile/PlayerDatas/Level", "2.5", false},
      {"alice", "Data-Users/alice/KeyString/a", "7", false},
      {"alice", "Data-Users/alice/KeyInt/a", "900", true},
      {"alice", "Data-Users/alice/KeyFloat/f", "9e2", true},
      {"alice", "Data-Users/alice/profile/KeyInt/a", "-3", true},
      {"alice", deep, "1", false},
      {"alice", "Data-Users/alice/" + std::string(600, 'k'), "1", false},
      {"alice", "Data-Users/alice/Many", many.dump(), false},
      // Names that read as a path step or hold a control character; dots inside a name are fine.
      {"alice", "Data-Users/alice/KeyString/.", R"("x")", false},
      {"alice", "Data-Users/alice/KeyString/..", R"("x")", false},
      {"alice", "Data-Users/alice/../bob/KeyString", R"("x")", false},
      {"alice", "Data-Users/alice/KeyString/a\x01b", R"("x")", false},
      {"alice", "Data-Users/alice/KeyString/a\x1f", R"("x")", false},
      {"alice", "Data-Users/alice/KeyString/a\x7f", R"("x")", false},
      {"alice", "Data-Users/alice/KeyString/a.b..c", R"("x")", true},
  });
  // Invisible, blank-looking and line-breaking characters, which would let look-alike keys stand
  // side by side, and private-use and non-character code points; letters of any script are fine.
  std::vector<PathAccess> names{{"alice", "Data-Users/alice/KeyString/caf\u00e9\u4e2d\ufffd", R"("x")", true}};
  for (const char* hidden :
       {"\u0085", "\u009f", "\u00a0", "\u00ad", "\u034f", "\u115f", "\u1160", "\u2028", "\u2029", "\u202e", "\u2066",
        "\u200b", "\u200f", "\u2800", "\u3164", "\ue000", "\uf8ff", "\ufdd0", "\ufdef", "\ufe00", "\ufe0f", "\ufeff",
        "\uffa0", "\ufffe", "\uffff", "\U0001d173", "\U0001d17a", "\U0001fffe", "\U000e0100", "\U000e01ef",
        "\U000efffe", "\U000f0000", "\U0010fffd", "\U0010ffff",
        // The spaces of every width, Ogham's, Mongolian, Khmer, Arabic, Syriac and Kaithi marks that
        // show as nothing, Egyptian and shorthand format controls, specials and the tags' and
        // selectors' tails.
        "\u2000", "\u2007", "\u200a", "\u202f", "\u205f", "\u3000", "\u1680", "\u180b", "\u180f", "\u17b4", "\u17b5",
        "\u0600", "\u0605", "\u06dd", "\u070f", "\u0890", "\u0891", "\u08e2", "\U000110bd", "\U000110cd", "\U00013430",
        "\U00013438", "\U0001343f", "\U0001bca0", "\U0001bca3", "\ufff0", "\ufff8", "\U000e0080", "\U000e01f0"})
    names.push_back({"alice", std::string("Data-Users/alice/KeyString/a") + hidden + "b", R"("x")", false});
  this->CheckAll(names);
  // A refused long key is named by its first bytes only.
  this->SeedAll();
  const auto longKey = this->Player("alice").Ref("Data-Users/alice/" + std::string(100000, 'k')).SetRawJson("1");
  this->Settle(longKey);
  EXPECT_TRUE(longKey.IsFaulted());
  EXPECT_LT(longKey.Error().size(), 400u) << longKey.Error().substr(0, 400);
  EXPECT_NE(longKey.Error().find("Data-Users/alice/kkkk"), std::string::npos) << longKey.Error().substr(0, 400);
}

TYPED_TEST(DatabaseAttacks, ASeasonAdvancesOnceAfterItsEndAndNeverWipesARunningSeason) {
  using namespace std::chrono;
  const std::string configs = std::string(kArena) + "/rank-configs";
  const std::string rooms = std::string(kArena) + "/rank-datas/rank-000/rooms";
  const std::string summaries = std::string(kArena) + "/summary-datas";
  const auto now = system_clock::now();
  // Level 0 has 8 start lists.
  const auto withMap = [&](int indexMap) {
    Json advance = ArenaSetup(now, minutes(1440), 4);
    advance["indexMap"] = indexMap;
    return advance.dump();
  };
  this->CheckAll({
      // A season that started a minute ago: its count, its map, nothing moves.
      {"bob", configs + "/rank-2/seasonCount", "1", false},
      {"bob", configs + "/rank-2/indexMap", "3", false},
      {"bob", configs + "/rank-0", withMap(999), false},
      {"bob", configs + "/rank-0", withMap(8), false},
      {"bob", configs + "/rank-0", withMap(7), true},
      // Ended summaries are closed; a new one is written once.
      {"bob", summaries + "/season-2/rank-000/rooms/roomList/room-000001/listRanks/alice", "2", false},
      {"bob", summaries + "/season-2/rank-000/rooms/roomList/room-000001", "null", false},
      // A room's summary is written whole, once: no place added to it afterwards.
      {"bob", summaries + "/season-2/rank-000/rooms/roomList/room-000001/listRanks/bob", "1", false},
      {"alice", summaries + "/season-2/rank-000/rooms/roomList/room-000003",
       R"({"listCount":2,"listRanks":{"alice":1,"p0":2}})", true},
  });
  // One advance of the ended season; then its count, its rooms and its summaries stay put.
  this->SeedAll();
  Client& bob = this->Player("bob");
  this->Await(bob.Ref(configs + "/rank-0").SetRawJson(ArenaSetup(now, minutes(1440), 4).dump()));
  for (const auto& [path, value] : std::vector<std::pair<std::string, std::string>>{
           {configs + "/rank-0/seasonCount", "5"},
           {configs + "/rank-0", ArenaSetup(now, minutes(1440), 5).dump()},
           {configs + "/rank-0/indexMap", "2"},
           {summaries + "/season-4/rank-000/rooms/roomList/room-000003", R"({"listCount":2})"},
       }) {
    const auto write = bob.Ref(path).SetRawJson(value);
    this->Settle(write);
    EXPECT_TRUE(write.IsFaulted()) << path << " = " << value;
  }
  EXPECT_EQ(this->AdminValue(configs + "/rank-0/seasonCount"), 4);
  EXPECT_EQ(this->AdminValue(configs + "/rank-0/indexMap"), 0);
  EXPECT_TRUE(this->AdminValue(summaries + "/season-4").is_null());
}

// A summary is its room's: written by one of the room's entries, of the season the room ran,
// ranking only its entries, at the one key of each number the game reads ("season-2",
// "rank-000", "room-000003"), never beside it at an alias.
TYPED_TEST(DatabaseAttacks, ASummaryIsWrittenByItsRoomsEntriesAtTheKeysTheGameReads) {
  const auto summary = [](const std::string& season, const std::string& level, const std::string& room) {
    return std::string(kArena) + "/summary-datas/" + season + "/" + level + "/rooms/roomList/" + room;
  };
  const std::string ranks = R"({"listCount":2,"listRanks":{"alice":1,"p0":2}})";
  const auto opened = [](const std::string& level) { return std::string(kArena) + "/rank-datas/" + level + "/rooms"; };
  const std::string newRooms =
      R"({"count":1,"roomList":{"room-000001":{"count":0,"season":3,"userList":{"null":"null"}}}})";
  this->CheckAll({
      {"alice", summary("season-2", "rank-000", "room-000003"), ranks, true},
      {"bob", summary("season-2", "rank-000", "room-000003"), ranks, false},  // not in the room
      // The places follow the room's stored scores (alice 40, p0 10), every entry placed.
      {"alice", summary("season-2", "rank-000", "room-000003"), R"({"listCount":2,"listRanks":{"alice":2,"p0":1}})",
       false},
      {"alice", summary("season-2", "rank-000", "room-000003"), R"({"listCount":2,"listRanks":{"alice":1,"p0":1}})",
       false},
      {"alice", summary("season-2", "rank-000", "room-000003"), R"({"listCount":1,"listRanks":{"alice":1}})", false},
      {"alice", summary("season-2", "rank-000", "room-000003"), R"({"listCount":2,"listRanks":{"alice":1}})", false},
      {"alice", summary("season-2", "rank-000", "room-000003"), R"({"listCount":3,"listRanks":{"alice":1,"p0":2}})",
       false},
      {"alice", summary("season-2", "rank-000", "room-000003"), R"({"listCount":2,"listRanks":{"alice":1,"bob":2}})",
       false},                                                                  // bob was not in it
      {"alice", summary("season-1", "rank-000", "room-000003"), ranks, false},  // the room ran season 2
      {"alice", summary("season-2", "rank-000", "room-000002"), ranks, false},  // a room of season 3
      {"alice", summary("season-2", "rank-000", "room-000009"), ranks, false},  // no such room
      // Aliases of the numbers.
      {"alice", summary("season-02", "rank-000", "room-000003"), ranks, false},
      {"alice", summary("season-x2", "rank-000", "room-000003"), ranks, false},
      {"alice", summary("season-2", "rank-0000", "room-000003"), ranks, false},
      {"alice", summary("season-2", "rank-000", "room-0000003"), ranks, false},
      {"bob", opened("rank-001"), newRooms, true},
      {"bob", opened("rank-0001"), newRooms, false},
      {"bob", opened("rank-01"), newRooms, false},
      {"bob", opened("rank-1"), newRooms, false},
  });
}

// A tournament record stands only at the ranks and maps the game flies (ranks 0 to 9, maps 0 to
// 4), so one account keeps at most fifty: made-up ones by the thousand would fill the shared root.
TYPED_TEST(DatabaseAttacks, ATournamentRecordStandsOnlyAtTheRanksAndMapsTheGameFlies) {
  const auto record = [](const std::string& rank, const std::string& map) {
    return "pvp-datas/data-tournament/" + rank + "/" + map + "/data-of-users/alice";
  };
  const std::string datas = R"({"playerId":"alice","datas":"0:3"})";
  Json madeUp = Json::object();
  for (int rank = 10; rank < 60; ++rank)
    madeUp["rank-" + std::to_string(rank)]["map-0"]["data-of-users"]["alice"] = Json::parse(datas);
  this->CheckAll({
      {"alice", record("rank-9", "map-4"), datas, true},
      {"alice", record("rank-0", "map-0"), datas, true},
      {"alice", record("rank-10", "map-1"), datas, false},
      {"alice", record("rank-01", "map-1"), datas, false},
      {"alice", record("rank-1", "map-5"), datas, false},
      {"alice", record("rank-1", "map-01"), datas, false},
      {"alice", record("x", "map-1"), datas, false},
      {"alice", "pvp-datas/data-tournament", madeUp.dump(), false},
  });
}

// An ended room goes only once its summary keeps its members' places (or when it held no entry
// but the caller's): room-000001 has its summary, room-000003 (alice and p0) not yet.
TYPED_TEST(DatabaseAttacks, AnEndedRoomGoesOnlyOnceItsSummaryKeepsItsMembersPlaces) {
  const std::string rooms = std::string(kArena) + "/rank-datas/rank-000/rooms/roomList/";
  const std::string summary = std::string(kArena) + "/summary-datas/season-2/rank-000/rooms/roomList/room-000003";
  this->CheckAll({
      {"bob", rooms + "room-000001", "null", true},
      {"bob", rooms + "room-000003", "null", false},
      {"alice", rooms + "room-000003", "null", false},
      // A summary closes only whole: not by a member's own place, nor without its count.
      {"alice", summary + "/listRanks/alice", "1", false},
      {"alice", summary, R"({"listRanks":{"alice":1,"p0":2}})", false},
  });
  // A summary stored short of its places keeps the room.
  this->SeedAll();
  this->Await(this->admin_->Ref(summary).SetRawJson(R"({"listCount":2,"listRanks":{"alice":1}})"));
  const auto early = this->Player("bob").Ref(rooms + "room-000003").SetRawJson("null");
  this->Settle(early);
  EXPECT_TRUE(early.IsFaulted());
  EXPECT_FALSE(this->AdminValue(rooms + "room-000003").is_null());
  this->SeedAll();
  Client& alice = this->Player("alice");
  this->Await(alice.Ref(summary).SetRawJson(R"({"listCount":2,"listRanks":{"alice":1,"p0":2}})"));
  this->Await(this->Player("bob").Ref(rooms + "room-000003").SetRawJson("null"));
  EXPECT_TRUE(this->AdminValue(rooms + "room-000003").is_null());
}

// What an account keeps: about 1 MB a write (18 texts of 60 KB are more, 17 fit), 4 MB in all
// under its own roots (its cloud save and its match cache together); a write that frees some
// passes, and then more fits.
TYPED_TEST(DatabaseAttacks, AnAccountKeepsItsBytesWithinTheBoundsOfAWriteAndOfAllItsRoots) {
  const auto texts = [](int count) {
    Json node = Json::object();
    for (int i = 0; i < count; ++i) node["t" + std::to_string(i)] = std::string(60000, 'x');
    return node.dump();
  };
  this->SeedAll();
  Client& alice = this->Player("alice");
  const std::string save = "Data-Users/alice/KeyString/", cache = "pvp-datas/data-users/cache/alice";
  const auto refused = [&](const std::string& path, const std::string& value) {
    const auto write = alice.Ref(path).SetRawJson(value);
    this->Settle(write);
    EXPECT_TRUE(write.IsFaulted()) << path;
    EXPECT_TRUE(this->AdminValue(path).is_null()) << path;
  };
  refused(save + "w", texts(18));
  for (int w = 0; w < 4; ++w) this->Await(alice.Ref(save + "w" + std::to_string(w)).SetRawJson(texts(17)));
  refused(cache, texts(17));
  this->Await(alice.Ref(save + "w0").SetRawJson("null"));
  this->Await(alice.Ref(cache).SetRawJson(texts(17)));
}

// A report goes only to an account the data knows (one with a public profile), and one account's
// marks stand in at most 200 reports: made-up targets by the thousand would fill the server.
TYPED_TEST(DatabaseAttacks, AnAccountReportsOnlyKnownAccountsAndOnlyABoundedNumber) {
  this->CheckAll({
      {"alice", "report-accounts/bob", R"({"Count":4,"by":{"alice":true}})", true},
      {"alice", "report-accounts/made-up", R"({"Count":1,"by":{"alice":true}})", false},
      {"alice", "report-accounts/made-up/Count", "1", false},
      {"alice", "report-accounts/banned", R"({"Count":1,"by":{"alice":true}})", false},  // a save, no profile
  });
  this->SeedAll();
  Json filed = Json::parse(kSeed)["report-accounts"];
  for (int i = 0; i < 199; ++i) filed["t" + std::to_string(i)] = {{"Count", 1}, {"by", {{"alice", true}}}};
  this->Await(this->admin_->Ref("report-accounts").SetRawJson(filed.dump()));  // carol's makes 200
  Client& alice = this->Player("alice");
  const auto refused = alice.Ref("report-accounts/bob").SetRawJson(R"({"Count":4,"by":{"alice":true}})");
  this->Settle(refused);
  EXPECT_TRUE(refused.IsFaulted());
  EXPECT_EQ(this->AdminValue("report-accounts/bob"), Json::parse(R"({"Count":3})"));
  this->Await(this->admin_->Ref("report-accounts/t0").SetRawJson("null"));
  this->Await(alice.Ref("report-accounts/bob").SetRawJson(R"({"Count":4,"by":{"alice":true}})"));
}

// One account stands in at most 3 rooms that have not started (alice in 11111111 and 33333333,
// and in the started 22222222, which does not count): rooms made up by the hundred would fill
// the match list. A room it left counts no more.
TYPED_TEST(DatabaseAttacks, AnAccountStandsInOnlyAFewRoomsThatHaveNotStarted) {
  this->SeedAll();
  const std::string solos = DatabaseAttacks<TypeParam>::kSolos;
  const auto open = [&](const std::string& caller, const std::string& number) {
    const auto write =
        this->Player(caller).Ref(solos + "/" + number).SetRawJson(MatchRoom(number, caller, {caller}).dump());
    this->Settle(write);
    return write.Status() == TaskStatus::Finished;
  };
  EXPECT_TRUE(open("alice", "44444444"));
  EXPECT_FALSE(open("alice", "55555555"));
  EXPECT_TRUE(this->AdminValue(solos + "/55555555").is_null());
  EXPECT_TRUE(open("bob", "55555555"));
  // Nor does joining another's room take a fourth place.
  const auto join = this->Player("alice")
                        .Ref(solos + "/55555555/players/alice")
                        .SetRawJson(RoomMember("alice")["players"]["alice"].dump());
  this->Settle(join);
  EXPECT_TRUE(join.IsFaulted());
  this->Await(this->Player("alice").Ref(solos + "/11111111/players/alice").SetRawJson("null"));
  EXPECT_TRUE(open("alice", "66666666"));
}

// A room that has not started goes whole once its last player leaves it, so rooms opened and left
// by the hundred leave nothing behind; a started room keeps its record, and a room with a player
// left stays.
TYPED_TEST(DatabaseAttacks, ARoomLeftByItsLastPlayerBeforeTheStartGoesWhole) {
  const std::string solos = DatabaseAttacks<TypeParam>::kSolos;
  const struct {
    const char* caller;
    std::string room;
    bool goes;
  } leaves[] = {
      {"alice", "11111111", true},   // alone, not started
      {"bob", "33333333", false},    // alice stays
      {"alice", "22222222", false},  // started
  };
  for (const auto& leave : leaves) {
    this->SeedAll();
    const std::string room = solos + "/" + leave.room;
    this->Await(this->Player(leave.caller).Ref(room + "/players/" + leave.caller).SetRawJson("null"));
    EXPECT_EQ(this->AdminValue(room).is_null(), leave.goes) << leave.caller << " leaves " << leave.room;
    EXPECT_TRUE(this->AdminValue(room + "/players/" + leave.caller).is_null()) << leave.room;
  }
  // Opened and left again and again, by one account: nothing stays.
  this->SeedAll();
  Client& bob = this->Player("bob");
  for (const char* number : {"44444444", "55555555", "66666666", "77777777"}) {
    this->Await(bob.Ref(solos + "/" + number).SetRawJson(MatchRoom(number, "bob", {"bob"}).dump()));
    this->Await(bob.Ref(solos + "/" + number + "/players/bob").SetRawJson("null"));
    EXPECT_TRUE(this->AdminValue(solos + "/" + number).is_null()) << number;
  }
}

// A room its members start stays started: set back, it would no longer count as open against its
// members' bound of open rooms, and would take joiners again. A room not started yet any member starts.
TYPED_TEST(DatabaseAttacks, AMemberStartedRoomStaysStarted) {
  const std::string room = "Rank/PVP/Rooms/44444444";
  const struct {
    const char* caller;
    bool started;
    const char* value;
    bool allowed;
  } cases[] = {
      {"bob", true, "false", false},
      {"alice", true, "false", false},
      {"bob", true, "true", true},
      {"bob", false, "true", true},
      {"alice", false, "false", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caller) + (c.started ? " in the started room" : " in the open room"));
    this->SeedAll();
    this->Await(this->admin_->Ref(room).SetRawJson(MatchRoom("44444444", "alice", {"alice", "bob"}, c.started).dump()));
    this->Check(c.caller, room + "/start", c.value, c.allowed);
  }
}

// An arena room's entries keep the scores its season ended with, so its summary ranks those: level
// 0's season 3 ended two hours ago (room-000002), its season 2 is advanced past (room-000003,
// bob added with 10 points), level 2's season 0 runs (room-000001 with alice).
TYPED_TEST(DatabaseAttacks, AnEndedSeasonsRoomKeepsItsScoresAndItsSummaryRanksThem) {
  const std::string rooms = std::string(kArena) + "/rank-datas/rank-000/rooms/roomList/";
  const std::string running = std::string(kArena) + "/rank-datas/rank-002/rooms";
  const std::string summary = std::string(kArena) + "/summary-datas/season-2/rank-000/rooms/roomList/room-000003";
  const auto seed = [&] {
    this->SeedAll();
    Json room = ArenaRoom(2, 0);
    room["count"] = 2;
    room["userList"]["bob"] = RankingEntry("bob", 10);
    this->Await(this->admin_->Ref(rooms + "room-000003").SetRawJson(room.dump()));
    this->Await(this->admin_->Ref(running).SetRawJson(
        Json{{"count", 1}, {"roomList", {{"room-000001", ArenaRoom(0, 0)}}}}.dump()));
  };
  struct Step {
    const char* caller;
    std::string path, value;
    bool allowed;
  };
  const std::vector<Step> steps{
      {"bob", rooms + "room-000003/userList/bob/score", "300", false},
      {"bob", rooms + "room-000003/userList/bob", RankingEntry("bob", 300).dump(), false},
      {"alice", rooms + "room-000002/userList/alice/score", "300", false},
      {"bob", rooms + "room-000002/userList/bob", RankingEntry("bob", 0).dump(), false},
      {"alice", running + "/roomList/room-000001/userList/alice/score", "300", true},
      // The summary follows the frozen scores: alice 40 first, bob 10 second.
      {"bob", summary, R"({"listCount":2,"listRanks":{"alice":2,"bob":1}})", false},
      {"bob", summary, R"({"listCount":2,"listRanks":{"alice":1,"bob":2}})", true},
  };
  for (const Step& step : steps) {
    seed();
    const Json before = this->AdminValue(step.path);
    const auto write = this->Player(step.caller).Ref(step.path).SetRawJson(step.value);
    this->Settle(write);
    EXPECT_EQ(write.Status() == TaskStatus::Finished, step.allowed)
        << step.caller << " " << step.path << " = " << step.value;
    EXPECT_EQ(this->AdminValue(step.path), step.allowed ? Normalize(Json::parse(step.value)) : before) << step.path;
  }
  // A room without a season is an operator's: no player removes it, member or not.
  for (const char* caller : {"bob", "alice"}) {
    seed();
    Json room = ArenaRoom(2, 0);
    room.erase("season");
    this->Await(this->admin_->Ref(rooms + "room-000004").SetRawJson(room.dump()));
    const auto removal = this->Player(caller).Ref(rooms + "room-000004").SetRawJson("null");
    this->Settle(removal);
    EXPECT_TRUE(removal.IsFaulted()) << caller;
    EXPECT_EQ(this->AdminValue(rooms + "room-000004"), Normalize(room)) << caller;
  }
}

TYPED_TEST(DatabaseAttacks, BansCoverEveryRootAndAStartedDuelKeepsItsStakesStartAndRightfulWinner) {
  using namespace std::chrono;
  Json seeds = RankingSeed()["rank-campaign-public"]["all-seasons"]["W"]["SeedD"];
  seeds["count"] = 3;
  seeds["roomList"]["room-000003"] = RankingRoom({});
  const std::string advance = ArenaSetup(system_clock::now(), minutes(1440), 4).dump();
  const std::string summary = std::string(kArena) + "/summary-datas/season-2/rank-000/rooms/roomList/room-000002";
  const std::string progress = R"({"pvpRank":2,"pvpLevel":1,"pvpPoints":40,"pvpStars":3,"countWin":7,"countLose":5,)"
                               R"("chainWin":2,"chainLose":0})";
  const std::string solos = DatabaseAttacks<TypeParam>::kSolos;
  this->CheckAll({
      {"banned", "pvp-datas/data-users/datas/banned", progress, false},
      {"banned", "pvp-datas/data-tournament/rank-0/map-1/data-of-users/banned",
       R"({"playerId":"banned","datas":"0:3"})", false},
      {"banned", std::string(kArena) + "/user-datas/userList/banned",
       R"({"id":"banned","creditPoints":100,"arenaRank":0,"roomIndex":-1,"season":3,"status":0})", false},
      {"banned", "rank-datas/rank-endless-public/user-datas/banned", R"({"season":"W"})", false},
      {"banned", solos + "/11111111/players/banned", RoomMember("banned")["players"]["banned"].dump(), false},
      // Nor may it report, delete its older save, open a ranking room or keep the arena's seasons.
      {"banned", "report-accounts/bob", R"({"Count":4,"by":{"banned":true}})", false},
      {"alice", "report-accounts/bob", R"({"Count":4,"by":{"alice":true}})", true},
      {"banned", "BackupDatas/banned", "null", false},
      {"banned", "rank-datas/rank-campaign-public/all-seasons/W/SeedD", seeds.dump(), false},
      {"alice", "rank-datas/rank-campaign-public/all-seasons/W/SeedD", seeds.dump(), true},
      {"banned", std::string(kArena) + "/rank-configs/rank-0", advance, false},
      {"banned", summary, R"({"listCount":2,"listRanks":{"banned":1,"bob":2}})", false},
      // The duel settles by its stored scores, only once started.
      {"alice", solos + "/22222222/winner", R"("alice")", false},
      {"bob", solos + "/22222222/winner", R"("alice")", false},
      {"alice", solos + "/22222222/winner", R"("bob")", true},
      {"bob", solos + "/33333333/winner", R"("bob")", false},
      // After the start the master neither resets it nor sets stakes.
      {"alice", solos + "/22222222/start", "false", false},
      {"alice", solos + "/22222222/coins", "null", false},
      {"alice", solos + "/11111111/start", "true", false},  // alone: not full
  });
}

TYPED_TEST(DatabaseAttacks, AnArenaLevelMovesOneStepPerSeasonResult) {
  const auto profile = [](int level, int season) {
    return Json{{"id", "alice"},   {"creditPoints", 100}, {"arenaRank", level},
                {"roomIndex", -1}, {"season", season},    {"status", -1}}
        .dump();
  };
  const std::string bob = std::string(kArena) + "/user-datas/userList/bob";
  this->CheckAll({
      // Level 0 runs season 3; alice's profile was last placed in season 2.
      {"alice", kProfile, profile(1, 3), true},
      {"alice", kProfile, profile(2, 3), false},
      {"alice", kProfile, profile(1, 2), false},
      {"alice", kProfile + "/arenaRank", "9", false},
      {"alice", kProfile + "/season", "1", false},
      {"bob", bob, R"({"id":"bob","creditPoints":100,"arenaRank":3,"roomIndex":-1,"season":3,"status":0})", false},
      {"bob", bob, R"({"id":"bob","creditPoints":100,"arenaRank":0,"roomIndex":-1,"season":3,"status":0})", true},
  });
  // Once moved, the profile waits for the next season's end.
  this->SeedAll();
  this->Await(this->Player("alice").Ref(kProfile).SetRawJson(profile(1, 3)));
  const auto again = this->Player("alice").Ref(kProfile).SetRawJson(profile(2, 3));
  this->Settle(again);
  EXPECT_TRUE(again.IsFaulted());
}

// What only the shared server holds: the change times of leaves, and raw connections of the
// player role. Raw connections racing for the last place: whatever isolation level each picks,
// and with the checks forced early by SET CONSTRAINTS, at most one gets in. The second either
// judges while the first's judged write is open (and waits for it in vain), or commits while
// the first holds its checked write and commits just after.
using SharedServerAttacks = DatabaseRulesContract<PostgresStorage>;

TEST_F(SharedServerAttacks, CountedLimitsHoldWhateverIsolationLevelOrConstraintTimingAClientPicks) {
  struct Race {
    const char* what;
    std::function<std::string(const std::string& uid)> write;
    std::string counted;
    std::size_t most;
  };
  const std::string room = "/pvp-datas/data-solos/11111111/players/";
  const Race races[] = {
      {"the last mark of a gift code",
       [](const std::string& uid) {
         return "SELECT realtime_insert('/GiftCode/LAST2345/listReceived/" + uid + "', '\"" + uid + "\"')";
       },
       "GiftCode/LAST2345/listReceived", 1},
      {"the last seat of a duel",
       [room](const std::string& uid) {
         return "SELECT realtime_insert('" + room + uid + "/playerId', '\"" + uid + "\"'), realtime_insert('" + room +
                uid + "/isReady', 'true')";
       },
       "pvp-datas/data-solos/11111111/players", 2},
  };
  for (const char* level : {"READ COMMITTED", "REPEATABLE READ", "SERIALIZABLE"}) {
    for (const Race& race : races) {
      for (const bool secondCommitsWhileFirstHolds : {false, true}) {
        SCOPED_TRACE(std::string(race.what) + " in " + level +
                     (secondCommitsWhileFirstHolds ? ", racing commits" : ""));
        this->Seed();
        this->Await(this->admin_->Ref("pvp-datas/data-solos/11111111")
                        .SetRawJson(MatchRoom("11111111", "alice", {"alice"}).dump()));
        RawSession bob(*this->storage_, this->callers_.at("bob"));
        RawSession carol(*this->storage_, this->callers_.at("carol"));
        for (auto [session, uid] : {std::pair{&bob, "bob"}, std::pair{&carol, "carol"}}) {
          session->Run(std::string("BEGIN ISOLATION LEVEL ") + level);
          session->Run(race.write(uid));
          if (session == &carol && secondCommitsWhileFirstHolds) break;
          session->Run("SET CONSTRAINTS ALL IMMEDIATE");
          session->Run("SELECT pg_sleep(0.05)");
        }
        int committed = 0;
        if (secondCommitsWhileFirstHolds) {
          auto second = std::async(std::launch::async, [&carol] { return carol.Commit(); });
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          committed = int{bob.Commit()} + int{second.get()};
        } else {
          committed = int{bob.Commit()} + int{carol.Commit()};
        }
        EXPECT_LE(this->AdminValue(race.counted).size(), race.most);
        EXPECT_EQ(committed, 1);
      }
    }
  }
}

TEST_F(SharedServerAttacks, KeysAreNormalizedAndLeavesAreScalarsInTheFormTheGameReads) {
  this->Seed();
  this->Await(this->admin_->Ref("pvp-datas/data-solos/22222222")
                  .SetRawJson(MatchRoom("22222222", "alice", {"alice", "bob"}, true).dump()));
  const Json before = this->AdminValue("");
  RawSession alice(*this->storage_, this->callers_.at("alice"));
  const std::string score = "/" + kRoom1 + "/userList/alice/score";
  const std::vector<std::string> attempts{
      "SELECT realtime_insert('/pvp-datas/data-solos/22222222/winner/', '\"alice\"')",
      "SELECT realtime_insert('/Data-Users/alice//KeyInt/b', '1')",
      "SELECT realtime_insert('/Data-Users/alice/KeyInt/c', '{\"a\":1}')",
      "SELECT realtime_insert('/Data-Users/alice/KeyInt/d', 'null')",
      // Beyond a double: the game's reader could not read the profile back.
      "SELECT realtime_insert('/Data-Users/alice/profile/big', '1e400')",
      "SELECT realtime_insert('/Data-Users/alice/profile/big', '-2e308')",
      "SELECT realtime_delete('" + score + "', '0', '0'); SELECT realtime_insert('" + score + "', '5e2')",
      // A number in a cloud save's integer table, as the game cannot read it, or spelt out long.
      "SELECT realtime_insert('/Data-Users/alice/KeyInt/n', '9e2')",
      "SELECT realtime_insert('/Data-Users/alice/KeyInt/m', '-0')",
      "SELECT realtime_insert('/Data-Users/alice/KeyInt/p', repeat(' ', 100000) || '1')",
  };
  for (const auto& attempt : attempts) {
    alice.Run("BEGIN ISOLATION LEVEL SERIALIZABLE");
    alice.Run(attempt);
    EXPECT_FALSE(alice.Commit()) << attempt;
  }
  EXPECT_EQ(this->AdminValue(""), before);
}

// A session that lifts its role's timeouts reads and writes nothing; the leaf bound holds for
// the whole transaction, however many batches forced checks split it into.
TEST_F(SharedServerAttacks, AReadOrWriteKeepsItsRolesTimeoutsAndItsLeafBoundWholeTransaction) {
  this->Seed();
  const Json before = this->AdminValue("Data-Users/alice");
  RawSession alice(*this->storage_, this->callers_.at("alice"));
  const std::string read =
      "SELECT * FROM realtime_select('/Data-Users/alice', '/Data-Users/alice/', '/Data-Users/alice0')";
  ASSERT_GT(alice.Run(read), 0);
  const std::string write = "SELECT realtime_insert('/Data-Users/alice/KeyInt/z', '1')";
  for (const char* lifted :
       {"SET statement_timeout = 0", "SET statement_timeout = '2h'", "SET idle_in_transaction_session_timeout = 0",
        "SET idle_session_timeout = 0", "SET idle_session_timeout = '1d'"}) {
    alice.Run("RESET ALL");
    alice.Run(lifted);
    EXPECT_EQ(alice.Run(read), -1) << lifted;
    alice.Run("BEGIN ISOLATION LEVEL SERIALIZABLE");
    alice.Run(write);
    EXPECT_FALSE(alice.Commit()) << lifted;
    // Lifted after the write: the judgement at commit refuses it.
    alice.Run("RESET ALL");
    alice.Run("BEGIN ISOLATION LEVEL SERIALIZABLE");
    alice.Run(write);
    alice.Run(lifted);
    EXPECT_FALSE(alice.Commit()) << lifted << " after the write";
  }
  EXPECT_EQ(this->AdminValue("Data-Users/alice"), before);
  alice.Run("RESET ALL");
  alice.Run("BEGIN ISOLATION LEVEL SERIALIZABLE");
  alice.Run(write);
  EXPECT_TRUE(alice.Commit()) << "within the role's timeouts";

  // Lifted after the write and restored before COMMIT: the transaction's age is judged, which
  // the session cannot lift.
  Json aged = GameDatabaseRules();
  aged["limits"]["transactionSeconds"] = 1;
  InstallDatabaseRules(this->storage_->Operator().get(), aged.dump());
  for (const double seconds : {1.2, 0.0}) {
    alice.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
    alice.Run("SELECT realtime_insert('/Data-Users/alice/KeyInt/y', '1')");
    alice.Run("SET LOCAL statement_timeout = 0; SET LOCAL idle_in_transaction_session_timeout = 0");
    alice.Run("SELECT pg_sleep(" + std::to_string(seconds) + ")");
    alice.Run("RESET statement_timeout; RESET idle_in_transaction_session_timeout");
    EXPECT_EQ(alice.Commit(), seconds == 0.0) << seconds << " s with the timeouts lifted";
  }

  // The game's document with a small bound, so the batches stay cheap to judge.
  Json rules = GameDatabaseRules();
  rules["limits"]["changesPerWrite"] = 100;
  InstallDatabaseRules(this->storage_->Operator().get(), rules.dump());
  const auto batches = [&](int count) {
    alice.Run("BEGIN ISOLATION LEVEL SERIALIZABLE");
    for (int batch = 0; batch < count; ++batch) {
      const std::string from = std::to_string(batch * 40 + 1), to = std::to_string(batch * 40 + 40);
      alice.Run("SELECT count(realtime_insert('/Data-Users/alice/Many/k' || i, i::text)) FROM generate_series(" + from +
                ", " + to + ") i");
      alice.Run("SET CONSTRAINTS ALL IMMEDIATE");
    }
    return alice.Commit();
  };
  EXPECT_FALSE(batches(3)) << "120 leaves in three batches";
  EXPECT_TRUE(this->AdminValue("Data-Users/alice/Many").is_null());
  EXPECT_TRUE(batches(2)) << "80 leaves in two batches";
}

// Players take no transaction ids of their own: a loop of txid_current() and COMMIT burns a
// hundred thousand a second from one connection, towards the server's id wraparound. The game's
// writes still take theirs.
TEST_F(SharedServerAttacks, PlayersTakeNoTransactionIdsOfTheirOwn) {
  this->Seed();
  RawSession alice(*this->storage_, this->callers_.at("alice"));
  RawSession signIn(*this->storage_);
  for (const char* burn : {"SELECT txid_current()", "SELECT pg_current_xact_id()"}) {
    EXPECT_EQ(alice.Run(burn), -1) << burn;
    EXPECT_EQ(signIn.Run(burn), -1) << burn;
  }
  alice.Run("BEGIN");
  alice.Run("SELECT realtime_insert('/Data-Users/alice/KeyInt/z', '1')");
  EXPECT_TRUE(alice.Commit());
  EXPECT_EQ(this->AdminValue("Data-Users/alice/KeyInt/z"), 1);
}

// A password or e-mail try counts even when a raw client of the sign-in role takes it back: its
// transaction rolled back, or its statement made to fail once it read the answer. Past the
// e-mail's 3 wrong passwords even the right one answers "try again later"; past an account's 3
// e-mail links, so does a link.
TEST_F(SharedServerAttacks, APasswordOrEmailTryCountsEvenWhenARawClientTakesItBack) {
  const auto operatorDb = this->storage_->Operator();
  for (const char* bound : {"signin_wrong_passwords_per_window", "signin_links_per_window"})
    RunStatement(operatorDb.get(), (std::string("CREATE OR REPLACE FUNCTION ") + bound +
                                    "() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 3 $$")
                                       .c_str());
  RawSession signIn(*this->storage_);
  const std::string right = "72696768", wrong = "77726f6e";
  const auto call = [](const std::string& function, const std::vector<std::string>& arguments) {
    std::string sql = function + "(";
    for (const auto& argument : arguments) sql += (sql.back() == '(' ? "'" : ", '") + argument + "'";
    return sql + ")";
  };
  const std::string token = this->callers_.at("alice").sessionToken;
  ASSERT_NE(signIn.Value("SELECT " + call("signin_link_password", {token, "alice@example.org", "00", right}))
                .value_or("")
                .find("\"user\""),
            std::string::npos);
  const std::string guess = call("signin_with_password", {"alice@example.org", wrong});
  const std::vector<std::string> takenBack{
      "BEGIN; SELECT " + guess + "; ROLLBACK",
      "SELECT CASE WHEN (x->>'refused') IS NULL THEN 1 ELSE 1 / (octet_length(x::text) * 0) END FROM (SELECT " + guess +
          " AS x) t",
      "SELECT " + guess + "; SELECT 1/0",
  };
  const auto takeBack = [&signIn](const std::string& attempt) {
    signIn.Run(attempt);
    signIn.Run("ROLLBACK");
  };
  for (const auto& attempt : takenBack) takeBack(attempt);
  EXPECT_NE(signIn.Value("SELECT " + call("signin_with_password", {"alice@example.org", right}) + "->>'refused'")
                .value_or("")
                .find("try again later"),
            std::string::npos);

  const std::string bobs = this->callers_.at("bob").sessionToken;
  const std::string link = call("signin_link_password", {bobs, "alice@example.org", "00", right});
  for (const auto& attempt :
       {"BEGIN; SELECT " + link + "; ROLLBACK",
        "SELECT CASE WHEN (x->>'refused') IS NULL THEN 1 ELSE 1 / (octet_length(x::text) * 0) END FROM (SELECT " +
            link + " AS x) t",
        "SELECT " + link + "; SELECT 1/0"})
    takeBack(attempt);
  EXPECT_NE(signIn.Value("SELECT " + link + "->>'refused'").value_or("").find("try again later"), std::string::npos);
}

// Tries taken back count against the caller's own address group (and the few groups whose counter
// its group shares), whatever e-mails they name: one statement naming e-mails enough to reach every
// counter, rolled back, holds back its own group's sign-ins and links but no other group's.
TEST_F(SharedServerAttacks, TakenBackTriesHoldBackOnlyTheCallersAddressGroup) {
  const auto operatorDb = this->storage_->Operator();
  const auto from = [&operatorDb](const std::string& group) {
    RunStatement(operatorDb.get(), ("CREATE OR REPLACE FUNCTION signin_client_address() RETURNS text LANGUAGE sql "
                                    "STABLE AS $$ SELECT '" +
                                    group + "' $$")
                                       .c_str());
  };
  RunStatement(operatorDb.get(),
               "CREATE OR REPLACE FUNCTION signin_wrong_passwords_per_window() RETURNS integer LANGUAGE sql "
               "IMMUTABLE AS $$ SELECT 3 $$");
  RawSession signIn(*this->storage_);
  const std::string right = "72696768";
  const auto linked = [&](const std::string& caller, const std::string& email) {
    return signIn
        .Value("SELECT signin_link_password('" + this->callers_.at(caller).sessionToken + "', '" + email +
               "', '00', '" + right + "')")
        .value_or("");
  };
  from("192.0.2.0/24");
  ASSERT_NE(linked("alice", "alice@example.org").find("\"user\""), std::string::npos);
  from("198.51.100.0/24");
  signIn.Run(
      "BEGIN; SELECT count(signin_with_password('probe' || n || '@example.org', '77726f6e')) "
      "FROM generate_series(1, 2000) n; ROLLBACK");
  signIn.Run("ROLLBACK");
  const auto answer = [&signIn, &right](const std::string& email) {
    return signIn.Value("SELECT signin_with_password('" + email + "', '" + right + "')->>'refused'").value_or("");
  };
  EXPECT_NE(answer("alice@example.org").find("try again later"), std::string::npos) << "the caller's own group";
  for (const char* other : {"192.0.2.0/24", "203.0.113.0/24"}) {
    from(other);
    EXPECT_EQ(answer("alice@example.org"), "") << other;
  }
  EXPECT_NE(linked("bob", "bob@example.org").find("\"user\""), std::string::npos) << "another group's first link";
}

// One group's taken-back tries count against every sequence it takes a number of: its own right
// password is refused past the bound, while no other group's is, whichever groups the server's
// hash lets share one of those sequences (a thousand groups here; one sequence for every group,
// as before, would refuse about eight of them).
TEST_F(SharedServerAttacks, TakenBackTriesOfOneGroupRefuseNoOtherGroupsPassword) {
  const auto operatorDb = this->storage_->Operator();
  RunStatement(operatorDb.get(),
               "CREATE OR REPLACE FUNCTION signin_wrong_passwords_per_window() RETURNS integer LANGUAGE sql "
               "IMMUTABLE AS $$ SELECT 3 $$");
  RunStatement(operatorDb.get(),
               "CREATE OR REPLACE FUNCTION signin_client_address() RETURNS text LANGUAGE sql STABLE "
               "AS $$ SELECT current_setting('skyfire_test.network') $$");
  RawSession signIn(*this->storage_);
  const std::string right = "72696768";
  const auto from = [&signIn](const std::string& group) {
    ASSERT_EQ(signIn.Run("SET skyfire_test.network = '" + group + "'"), 0);
  };
  const auto answer = [&signIn](const std::string& key) {
    return signIn.Value("SELECT signin_with_password('alice@example.org', '" + key + "')::text").value_or("");
  };
  from("192.0.2.0/24");
  ASSERT_NE(signIn
                .Value("SELECT signin_link_password('" + this->callers_.at("alice").sessionToken +
                       "', 'alice@example.org', '00', '" + right + "')")
                .value_or("")
                .find("\"user\""),
            std::string::npos);
  from("198.51.100.0/24");
  for (int taken = 0; taken < 11; ++taken) {
    signIn.Run("BEGIN; SELECT signin_with_password('alice@example.org', '77726f6e'); ROLLBACK");
    signIn.Run("ROLLBACK");
  }
  EXPECT_NE(answer(right).find("try again later"), std::string::npos) << "the group that took its tries back";
  int refused = 0;
  for (int group = 0; group < 1000; ++group) {
    from("10." + std::to_string(group / 256) + "." + std::to_string(group % 256) + ".0/24");
    refused += answer("77726f6e").find("try again later") != std::string::npos;
  }
  EXPECT_EQ(refused, 0);
  from("203.0.113.0/24");
  EXPECT_NE(answer(right).find("\"token\""), std::string::npos) << answer(right);
}

// A member holding a room's rows in an open transaction and then idling holds them only for its
// role's idle-in-transaction timeout of a few seconds, not the statement timeout's minute: the
// server ends the connection, and the others' writes there go through.
TEST_F(SharedServerAttacks, AnIdleTransactionHoldsARoomsRowsOnlyAFewSeconds) {
  this->Seed();
  const std::string room = "pvp-datas/data-solos/33333333";
  this->Await(this->admin_->Ref(room).SetRawJson(MatchRoom("33333333", "alice", {"alice", "bob"}).dump()));
  RawSession bob(*this->storage_, this->callers_.at("bob"));
  bob.Run("BEGIN");
  ASSERT_EQ(bob.Run("SELECT realtime_insert('/" + room + "/playerChats/bob/message', '\"hi\"')"), 1);
  ASSERT_EQ(bob.Run("SET CONSTRAINTS ALL IMMEDIATE"), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(kAccountBounds.idleInTransactionMs + 1500));
  EXPECT_EQ(bob.Run("SELECT 1"), -1) << "the idle transaction was ended";
  const auto wrote = this->Player("alice").Ref(room + "/playerChats/alice/message").SetRawJson("\"hello\"");
  this->Settle(wrote);
  EXPECT_FALSE(wrote.IsFaulted()) << wrote.Error();
  EXPECT_EQ(this->AdminValue(room + "/playerChats/alice/message"), "hello");
}

// A raw delete of a subtree is judged before it locks or logs a row: otherwise the judgement at
// commit would come only after the whole range was locked, and every other player's write there
// would wait for the transaction to end. A leaf no write may store is refused before it is kept.
TEST_F(SharedServerAttacks, ASubtreeDeleteIsRefusedBeforeItTouchesARowOutsideTheCallersReach) {
  this->Seed();
  this->Await(this->admin_->Ref("Data-Users/bob/KeyInt/a").SetRawJson("1"));
  const Json before = this->AdminValue("");
  RawSession alice(*this->storage_, this->callers_.at("alice"));
  RawSession bob(*this->storage_, this->callers_.at("bob"));
  const auto subtree = [](const std::string& key) {
    return "SELECT realtime_delete('" + key + "', '" + key + "/', '" + key + "0')";
  };
  for (const std::string& refused : {
           std::string("SELECT realtime_delete('', '/', '0')"),  // the root
           std::string("SELECT realtime_delete('/', '//', '/0')"),
           subtree("/Data-Users/bob"),  // another account's own
           subtree("/Data-Users/banned"),
           subtree("/GameConfig"),  // the operators' alone
           subtree("/ban-accounts"),
       }) {
    alice.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
    EXPECT_EQ(alice.Run(refused), -1) << refused;
    // Held open: bob's write to his own leaf waits for no lock of alice's.
    bob.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
    bob.Run("SET LOCAL lock_timeout = '2s'");
    bob.Run("SELECT realtime_delete('/Data-Users/bob/KeyInt/a', '0', '0')");
    bob.Run("SELECT realtime_insert('/Data-Users/bob/KeyInt/a', '1')");
    EXPECT_TRUE(bob.Commit()) << "while alice holds " << refused;
    EXPECT_FALSE(alice.Commit()) << refused;
  }
  EXPECT_EQ(this->AdminValue(""), before);

  // A subtree of more leaves than one write changes is refused at once, one within it goes.
  Json rules = GameDatabaseRules();
  rules["limits"]["changesPerWrite"] = 100;
  InstallDatabaseRules(this->storage_->Operator().get(), rules.dump());
  Json many = Json::object();
  for (int i = 0; i < 150; ++i) many["k" + std::to_string(i)] = i;
  this->Await(this->admin_->Ref("Data-Users/alice/Many").SetRawJson(many.dump()));
  alice.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
  EXPECT_EQ(alice.Run(subtree("/Data-Users/alice")), -1);
  EXPECT_FALSE(alice.Commit());
  EXPECT_EQ(this->AdminValue("Data-Users/alice/Many"), Normalize(many));
  alice.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
  EXPECT_EQ(alice.Run(subtree("/Data-Users/alice/KeyInt")), 1);
  EXPECT_TRUE(alice.Commit());
  EXPECT_TRUE(this->AdminValue("Data-Users/alice/KeyInt").is_null());

  // Nor is a leaf no write may store kept until the commit judges it.
  for (const char* refused :
       {"SELECT realtime_insert('/Data-Users/alice/KeyString/big', '\"' || repeat('x', 2000000) || '\"')",
        "SELECT realtime_insert('', '1')", "SELECT realtime_insert('/Data-Users/alice/o', '{}')"}) {
    alice.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
    EXPECT_EQ(alice.Run(refused), -1) << refused;
    EXPECT_FALSE(alice.Commit()) << refused;
  }
}

// A delete locks no row of a node the caller may not touch (another account's own, the
// operators', a root above the rules), the leaf itself included: such a leaf takes back only its
// own value, and one not written back fails the commit. All of one transaction's deletes cover at
// most what one write changes. Held open, the locks would hold every other player's write there
// until the transaction ends.
TEST_F(SharedServerAttacks, ADeleteLocksNoRowOutsideTheCallersReachAndAtMostOneWritesWorthInATransaction) {
  this->Seed();
  this->Await(this->admin_->Ref("Data-Users/bob/ResourceDatas/Coin").SetRawJson("500"));
  const auto operatorDb = this->storage_->Operator();
  // The rows at and below a key that another session holds locked, as the operator finds them.
  const auto lockedRows = [&operatorDb](const std::string& key) {
    const std::string below = key + "/", after = key + "0";
    const std::string range = "FROM realtime_nodes WHERE key = $1 OR (key >= $2 AND key < $3)";
    RunStatement(operatorDb.get(), "BEGIN");
    const int all = std::stoi(
        RunStatement(operatorDb.get(), ("SELECT count(*) " + range).c_str(), {&key, &below, &after}).Text(0, 0));
    const int free =
        std::stoi(RunStatement(operatorDb.get(),
                               ("SELECT count(*) FROM (SELECT 1 " + range + " FOR UPDATE SKIP LOCKED) t").c_str(),
                               {&key, &below, &after})
                      .Text(0, 0));
    RunStatement(operatorDb.get(), "ROLLBACK");
    return all - free;
  };
  const Json before = this->AdminValue("");
  RawSession alice(*this->storage_, this->callers_.at("alice"));
  const auto subtree = [](const std::string& key) {
    return "SELECT realtime_delete('" + key + "', '" + key + "/', '" + key + "0')";
  };
  const std::string coin = "/Data-Users/bob/ResourceDatas/Coin";
  const std::string othersEntry =
      "/rank-datas/rank-campaign-public/all-seasons/W/SeedD/roomList/room-000002/userList/p0";
  const struct {
    std::string statement, probed;
  } refused[] = {
      {"SELECT realtime_delete('" + coin + "', '0', '0')", coin},  // another account's own leaf
      {"SELECT realtime_delete('" + coin + "', '0', '0'); SELECT realtime_insert('" + coin + "', '9')", coin},
      {subtree(coin), coin},
      {"SELECT realtime_delete('" + othersEntry + "/score', '0', '0')", othersEntry},  // another's ranking entry
      {subtree(othersEntry), othersEntry},
      {"SELECT realtime_delete('/GameConfig/BackupAvailable', '0', '0')", "/GameConfig"},  // the operators'
      {subtree("/GiftCode"), "/GiftCode"},                                                 // roots above the rules
      {subtree("/rank-datas"), "/rank-datas"},
      {subtree("/GiftCode/ABCD2345"), "/GiftCode"},
  };
  for (const auto& attempt : refused) {
    alice.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
    alice.Run(attempt.statement);
    EXPECT_EQ(lockedRows(attempt.probed), 0) << attempt.statement;
    EXPECT_FALSE(alice.Commit()) << attempt.statement;
  }
  EXPECT_EQ(this->AdminValue(""), before);

  // Deletes the caller may make, each within one write's bound, together past it: the statement
  // that passes it is refused before it locks.
  Json rules = GameDatabaseRules();
  rules["limits"]["changesPerWrite"] = 100;
  InstallDatabaseRules(operatorDb.get(), rules.dump());
  Json many = Json::object();
  for (int i = 0; i < 60; ++i) many["k" + std::to_string(i)] = i;
  this->Await(this->admin_->Ref("Data-Users/alice/KeyInt").SetRawJson(many.dump()));
  this->Await(this->admin_->Ref("Data-Users/alice/KeyFloat").SetRawJson(many.dump()));
  alice.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
  EXPECT_EQ(alice.Run(subtree("/Data-Users/alice/KeyInt")), 1);
  EXPECT_EQ(alice.Run(subtree("/Data-Users/alice/KeyFloat")), -1);
  EXPECT_EQ(lockedRows("/Data-Users/alice/KeyFloat"), 0);
  EXPECT_FALSE(alice.Commit());
  EXPECT_EQ(this->AdminValue("Data-Users/alice/KeyFloat"), Normalize(many));
}

// The bytes and leaves one write stores are counted as each leaf is written, so a statement that
// makes big leaves by the thousand is refused as it passes the bound, not at the commit after it
// wrote them all; a leaf rewritten unchanged adds nothing, as the game rewrites a node whole.
TEST_F(SharedServerAttacks, AWritesBytesAreBoundedAsItsLeavesAreWritten) {
  this->Seed();
  Json save = Json::object();
  for (int i = 0; i < 15; ++i) save["t" + std::to_string(i)] = std::string(60000, 'x');
  this->Await(this->admin_->Ref("Data-Users/alice/KeyString").SetRawJson(save.dump()));
  RawSession alice(*this->storage_, this->callers_.at("alice"));
  // Each leaf 64 KB of hex digits, which compress little.
  const std::string big =
      "SELECT count(realtime_insert('/Data-Users/alice/KeyString/big' || i, "
      "'\"' || (SELECT string_agg(md5(i::text || '-' || j::text), '') FROM generate_series(1, 2000) j) || '\"')) "
      "FROM generate_series(1, 200) i";
  alice.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
  EXPECT_EQ(alice.Run(big), -1) << "13 MB in one statement";
  EXPECT_FALSE(alice.Commit());
  // Compared whole, not printed: 900 KB of text.
  const auto saveKept = [&] { return this->AdminValue("Data-Users/alice/KeyString") == Normalize(save); };
  EXPECT_TRUE(saveKept());

  // The 900 KB save rewritten unchanged twice, and a small leaf beside it.
  alice.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
  for (int pass = 0; pass < 2; ++pass) {
    alice.Run(
        "SELECT realtime_delete('/Data-Users/alice/KeyString', '/Data-Users/alice/KeyString/', "
        "'/Data-Users/alice/KeyString0')");
    for (const auto& [name, text] : save.items())
      alice.Run("SELECT realtime_insert('/Data-Users/alice/KeyString/" + name + "', '" + text.dump() + "')");
  }
  alice.Run("SELECT realtime_insert('/Data-Users/alice/KeyInt/z', '1')");
  EXPECT_TRUE(alice.Commit());
  EXPECT_TRUE(saveKept());
}

// The lock table names other sessions' processes and what they hold or wait for: closed to the
// players' roles, as the activity table is.
TEST_F(SharedServerAttacks, PlayersSeeNoOtherSessionsLocks) {
  this->Seed();
  RawSession alice(*this->storage_, this->callers_.at("alice"));
  RawSession signIn(*this->storage_);
  for (const char* peek :
       {"SELECT count(*) FROM pg_locks", "SELECT count(*) FROM pg_lock_status()",
        "SELECT pg_blocking_pids(pg_backend_pid())", "SELECT pg_safe_snapshot_blocking_pids(pg_backend_pid())"}) {
    EXPECT_EQ(alice.Run(peek), -1) << peek;
    EXPECT_EQ(signIn.Run(peek), -1) << peek;
  }
}

// A change notice names only what a listener with no account could read there itself: the root
// of a private or captured node, a public node's key whole. The game's listeners re-read what
// they watch at or below it.
TEST_F(SharedServerAttacks, AChangeNoticeNamesNoAccountNorGiftCodeToAListenerWithoutOne) {
  this->Seed();
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> listener(
      PQconnectdb(this->storage_->PlayerSettings().connectionString->c_str()), PQfinish);
  ASSERT_EQ(PQstatus(listener.get()), CONNECTION_OK) << PQerrorMessage(listener.get());
  PQclear(PQexec(listener.get(), "LISTEN realtime_nodes_changed"));
  // The notices heard until the awaited one, within two seconds (the tests beside this one
  // write and announce on the same server).
  const auto heardUntil = [&](const std::string& awaited) {
    std::vector<std::string> notices;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::find(notices.begin(), notices.end(), awaited) == notices.end() &&
           std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      PQconsumeInput(listener.get());
      while (PGnotify* notice = PQnotifies(listener.get())) {
        notices.emplace_back(notice->extra);
        PQfreemem(notice);
      }
    }
    return notices;
  };
  struct Announced {
    const char* caller;  // "" for the operator
    std::string path, value, notice;
  };
  for (const Announced& write : {
           Announced{"alice", "GiftCode/ABCD2345/listReceived/alice", R"("alice")", "/GiftCode"},
           Announced{"alice", "Data-Users/alice/KeyInt/a", "2", "/Data-Users"},
           Announced{"alice", kRoom1 + "/userList/alice/score", "500", "/rank-datas/rank-campaign-public/all-seasons"},
           Announced{"", "GameConfig/BackupAvailable", "false", "/GameConfig/BackupAvailable"},
           Announced{"", "unruled/secret", "1", ""},
       }) {
    Client& writer = *write.caller ? this->Player(write.caller) : *this->admin_;
    this->Await(writer.Ref(write.path).SetRawJson(write.value));
    const std::vector<std::string> notices = heardUntil(write.notice);
    EXPECT_NE(std::find(notices.begin(), notices.end(), write.notice), notices.end()) << write.path;
    for (const std::string& notice : notices)
      for (const char* secret : {"alice", "ABCD2345", "secret"})
        EXPECT_EQ(notice.find(secret), std::string::npos) << write.path << " announced as " << notice;
  }
  // A player's own call names only a node its transaction wrote at or below: made-up text reaches
  // no listener.
  RawSession alice(*this->storage_, this->callers_.at("alice"));
  const std::vector<std::string> madeUp{"/GameConfig/" + std::string(7000, 'm'), "/GameConfig/x", "/GameConfig/y"};
  alice.Run("SELECT realtime_announce('" + madeUp[0] + "')");
  alice.Run("SELECT realtime_announce('" + madeUp[1] + "')");
  alice.Run(
      "BEGIN; SELECT realtime_insert('/Data-Users/alice/KeyInt/b', '2'); "
      "SELECT realtime_announce('/Data-Users/alice/KeyInt/b'); SELECT realtime_announce('" +
      madeUp[2] + "'); COMMIT");
  const std::vector<std::string> notices = heardUntil("/Data-Users");
  EXPECT_NE(std::find(notices.begin(), notices.end(), "/Data-Users"), notices.end());
  for (const std::string& text : madeUp)
    EXPECT_EQ(std::find(notices.begin(), notices.end(), text), notices.end()) << text.substr(0, 20);
}

TEST_F(SharedServerAttacks, ACampaignScoreRisesOncePerWindowOfTheServersClock) {
  this->Seed();
  Client& alice = this->Player("alice");
  const std::string score = kRoom1 + "/userList/alice/score";
  this->Await(alice.Ref(score).SetRawJson("550"));
  for (const char* quick : {"1000", "551"}) {
    const auto write = alice.Ref(score).SetRawJson(quick);
    this->Settle(write);
    EXPECT_TRUE(write.IsFaulted()) << quick;
  }
  EXPECT_EQ(this->AdminValue(score), 550);
}

}  // namespace
}  // namespace engine::database::testing
