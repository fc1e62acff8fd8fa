/*
 * Runs tables of cases through the league's rules and checks the returned outcome, the out values
 * and the node left behind. Room and Rooms build the nodes, and a copy is made for each case so
 * that the tables stay unchanged. Where a rule aborts, several tests also compare the node with
 * its input, which shows that nothing was altered on the way. Limits are tried from both sides,
 * such as 49 and 50 entries in a room for 50.
 */
#include "game/arena/rules/LeagueRules.h"

#include <gtest/gtest.h>

#include "game/arena/records/ArenaPaths.h"
#include "game/foundation/time/DateText.h"

namespace {

using engine::database::Json;
using engine::database::TransactionOutcome;
using LeagueRules::Allocation;

constexpr auto kCommit = TransactionOutcome::Commit;
constexpr auto kAbort = TransactionOutcome::Abort;

// Room(2, 4) holds the keys o0 and o1 beside the placeholder, with count 2 and season 4. The
// entries share one userID, since the rules look members up by key.
Json Room(int count, int season) {
  Json room = NewArenaRoom(season);
  for (int i = 0; i < count; ++i) room["userList"]["o" + std::to_string(i)] = Json{{"userID", "o"}, {"score", 1}};
  room["count"] = count;
  return room;
}

// The count and the list are given apart, so a case can name a newest room that the list lacks.
Json Rooms(int newest, Json list) { return Json{{"count", newest}, {"roomList", std::move(list)}}; }

TEST(LeagueRulesTest, AllocationTakesTheNewestRoomOrOpensTheNext) {
  struct Case {
    const char* what;
    Json rooms;
    TransactionOutcome outcome;
    Allocation allocation;
  };
  // The season asked for is 2 and a room takes 50, so 49 entries leave space, 50 do not, and a
  // room of season 1 is passed over even with 5 entries.
  const Case cases[] = {
      {"empty level", Json(), kCommit, {1, false}},
      {"newest has space", Rooms(3, {{"room-000003", Room(49, 2)}}), kAbort, {3, false}},
      {"newest full", Rooms(3, {{"room-000003", Room(50, 2)}}), kCommit, {4, false}},
      {"newest of an older season", Rooms(3, {{"room-000003", Room(5, 1)}}), kCommit, {4, false}},
      {"newest missing", Rooms(3, {{"room-000002", Room(5, 2)}}), kAbort, {3, true}},
  };
  for (const Case& c : cases) {
    Json rooms = c.rooms;
    // No case expects room -7, so a value left over from before the call would show up.
    Allocation allocation{-7, true};  // each run starts afresh
    EXPECT_EQ(LeagueRules::AllocateRoom(rooms, 2, 2, 50, allocation), c.outcome) << c.what;
    EXPECT_EQ(allocation.room, c.allocation.room) << c.what;
    EXPECT_EQ(allocation.lastRoomMissing, c.allocation.lastRoomMissing) << c.what;
    if (c.outcome == kCommit) {
      EXPECT_EQ(rooms["count"], c.allocation.room) << c.what;
      // The room just opened has to be empty; adding the player is left to AddEntry.
      EXPECT_EQ(rooms["roomList"][ArenaPaths::RoomName(c.allocation.room)], NewArenaRoom(2)) << c.what;
    } else {
      EXPECT_EQ(rooms, c.rooms) << c.what;
    }
  }
  Json empty;
  Allocation first;
  LeagueRules::AllocateRoom(empty, 0, 0, 50, first);
  // Pins the exact stored text, with the six-digit room name and the "null" placeholder in the
  // user list.
  EXPECT_EQ(empty.dump(),
            R"({"count":1,"roomList":{"room-000001":{"count":0,"season":0,"userList":{"null":"null"}}}})");
}

TEST(LeagueRulesTest, RecreatingTheLastRoom) {
  struct Case {
    const char* what;
    Json rooms;
    TransactionOutcome outcome;
    int room;
  };
  // Each case enters with room 3. The number stays 3 when that room is missing or joinable, moves
  // to 4 when it is full and becomes -1 without a node.
  const Case cases[] = {
      {"missing: opened under its own number", Rooms(3, Json::object()), kCommit, 3},
      {"there and joinable", Rooms(3, {{"room-000003", Room(1, 2)}}), kAbort, 3},
      {"there but full: the next", Rooms(3, {{"room-000003", Room(50, 2)}}), kCommit, 4},
      {"no node", Json(), kAbort, -1},
  };
  for (const Case& c : cases) {
    Json rooms = c.rooms;
    int room = 3;
    EXPECT_EQ(LeagueRules::RecreateLastRoom(rooms, 2, 2, 50, room), c.outcome) << c.what;
    EXPECT_EQ(room, c.room) << c.what;
    if (c.outcome == kCommit) {
      EXPECT_EQ(rooms["count"], c.room) << c.what;
    }
  }
}

TEST(LeagueRulesTest, AddingAnEntryToARoom) {
  // The newcomer brings 300 points, which the stored 500, the equal 300 and the broken entry below
  // are measured against.
  const ArenaUserStruct me("me", "Me", 1, 10001, 10002, 300);
  Json withMe = Room(2, 4);
  withMe["userList"]["me"] = ToDatabaseJson(ArenaUserStruct("me", "Me", 1, 10001, 10002, 500));
  Json withMeEqual = withMe;
  withMeEqual["userList"]["me"]["score"] = 300;
  Json withMeBroken = withMe;
  // A stored value that is no object has no score to protect, so the new entry replaces it.
  withMeBroken["userList"]["me"] = "junk";
  struct Case {
    const char* what;
    Json room;
    TransactionOutcome outcome;
    int count;        // the room's count afterwards
    int storedScore;  // the entry's score afterwards
  };
  // The -1 scores are not compared: an aborted case checks that the whole room is unchanged and
  // goes on to the next.
  const Case cases[] = {
      {"newcomer", Room(2, 4), kCommit, 3, 300},
      {"member with a higher stored score", withMe, kCommit, 2, 500},
      {"member with an equal score", withMeEqual, kCommit, 2, 300},
      {"member with a broken entry", withMeBroken, kCommit, 2, 300},
      {"newcomer to a full room", Room(50, 4), kAbort, 50, -1},
      {"room of another season", Room(2, 3), kAbort, 2, -1},
      {"no room", Json(), kAbort, 0, -1},
  };
  for (const Case& c : cases) {
    Json room = c.room;
    EXPECT_EQ(LeagueRules::AddEntry(room, me, 4, 50), c.outcome) << c.what;
    if (c.outcome == kAbort) {
      EXPECT_EQ(room, c.room) << c.what;
      continue;
    }
    EXPECT_EQ(room["count"], c.count) << c.what;
    EXPECT_EQ(room["userList"]["me"]["score"], c.storedScore) << c.what;
  }
}

TEST(LeagueRulesTest, TheSeasonAdvancesOnceAfterItsSummaryPeriod) {
  const DateTime end(639078948000000000, DateTimeKind::Utc);
  // The season starts 1440 minutes before `end`, so it finishes exactly there, with count 7 and
  // start list 1.
  const ArenaRankSetup stored = ArenaRankSetup::Starting(end.AddSeconds(-1440 * 60.0), 1440, 7, 1);
  const Json setup = ToDatabaseJson(stored);
  struct Case {
    const char* what;
    DateTime now;
    TransactionOutcome outcome;
  };
  // The summary period is 60 minutes: one second before it is over the advance aborts, and at the
  // full hour it commits.
  const Case cases[] = {
      {"within the summary period", end.AddSeconds(59 * 60.0 + 59), kAbort},
      {"at its end", end.AddSeconds(60 * 60.0), kCommit},
      {"long after", end.AddSeconds(3 * 86400.0), kCommit},
  };
  for (const Case& c : cases) {
    Json value = setup;
    EXPECT_EQ(LeagueRules::AdvanceSeason(value, c.now, 60, 2880, 3), c.outcome) << c.what;
    if (c.outcome == kAbort) {
      EXPECT_EQ(value, setup) << c.what;
      continue;
    }
    // The count goes from 7 to 8, and the new season runs 2880 minutes from the moment of the
    // advance, not from the old end.
    EXPECT_EQ(value["seasonCount"], 8) << c.what;
    EXPECT_EQ(value["indexMap"], 3) << c.what;
    EXPECT_EQ(value["seasonStart"], ToDateText(c.now)) << c.what;
    EXPECT_EQ(value["seasonEnd"], ToDateText(c.now.AddSeconds(2880 * 60.0))) << c.what;
    // A second client that saw the same end now finds the new season running.
    EXPECT_EQ(LeagueRules::AdvanceSeason(value, c.now, 60, 2880, 3), kAbort) << c.what;
  }
  Json text("not a setup");
  EXPECT_EQ(LeagueRules::AdvanceSeason(text, end, 60, 2880, 3), kAbort);
}

TEST(LeagueRulesTest, EqualScoresKeepTheOrderTheQuicksortLeaves) {
  std::vector<ArenaUserStruct> list{{"A", "", 0, 0, 0, 10}, {"B", "", 0, 0, 0, 10}, {"C", "", 0, 0, 0, 5}};
  LeagueRules::SortRankList(list);
  ASSERT_EQ(list.size(), 3u);
  // Before the reversal the order has to be C, B, A. A stable ascending sort would give C, A, B
  // and end as "BAC", so this case notices a change of sorting method.
  EXPECT_EQ(list[0].userID + list[1].userID + list[2].userID, "ABC");

  std::vector<ArenaUserStruct> mixed{
      {"a", "", 0, 0, 0, 3}, {"b", "", 0, 0, 0, 9}, {"c", "", 0, 0, 0, 1}, {"d", "", 0, 0, 0, 7}};
  LeagueRules::SortRankList(mixed);
  // The scores 3, 9, 1 and 7 end as 9, 7, 3, 1, which is b, d, a, c.
  EXPECT_EQ(mixed[0].userID + mixed[1].userID + mixed[2].userID + mixed[3].userID, "bdac");
}

TEST(LeagueRulesTest, TheScoresAPlayerEntersWith) {
  struct Case {
    int arenaPoints, lastArenaPoints;
    std::optional<int> unplaced;
    int placed;
  };
  // A last value of -1 switches the comparison off. 420 against a waiting 300 falls to 1, while
  // 420 against 420 stands. 90000000 is the first score replaced by 1, and 89999999 still passes.
  // Only the unplaced score is empty for 0 and -5; the placed one returns them as they are.
  const Case cases[] = {
      {0, -1, std::nullopt, 0},
      {-5, -1, std::nullopt, -5},
      {420, -1, 420, 420},
      {420, 420, 420, 420},
      {420, 300, 1, 1},
      {90000000, -1, 1, 1},
      {89999999, -1, 89999999, 89999999},
      {0, 12, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeagueRules::EntryScoreUnplaced(c.arenaPoints, c.lastArenaPoints), c.unplaced)
        << c.arenaPoints << "/" << c.lastArenaPoints;
    EXPECT_EQ(LeagueRules::EntryScorePlaced(c.arenaPoints, c.lastArenaPoints), c.placed)
        << c.arenaPoints << "/" << c.lastArenaPoints;
  }
}

TEST(LeagueRulesTest, WhereAPlaceMovesALevel) {
  // Level 0 rises up to place 20, levels 1 and 2 up to 15 and the rest up to 10; each level drops
  // from place 46.
  const std::vector<int> up{20, 15, 15, 10, 10, 10, 10, 10, 10, 10};
  const std::vector<int> drop(10, 45);
  struct Case {
    int level, place, count, after;
  };
  // Level 9 can't rise and level 0 can't drop. The last group has a minimum of 10 entries: 9 and 1
  // keep level 3, 10 lets it rise, and a count of 0 moves it both ways.
  const Case cases[] = {
      {0, 1, 50, 1},  {0, 20, 50, 1}, {0, 21, 50, 0}, {0, 46, 50, 0}, {0, 50, 50, 0}, {1, 15, 30, 2},
      {1, 16, 30, 1}, {4, 45, 50, 4}, {4, 46, 50, 3}, {9, 1, 50, 9},  {9, 10, 50, 9}, {9, 46, 50, 8},
      {3, 1, 9, 3},   {3, 1, 1, 3},   {3, 1, 10, 4},  {3, 1, 0, 4},   {3, 47, 0, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeagueRules::LevelAfter(c.level, c.place, c.count, 10, up, drop), c.after)
        << "level " << c.level << " place " << c.place << " of " << c.count;
  }
}

TEST(LeagueRulesTest, RepairSetsBackProfilesOfBrokenRooms) {
  using LeagueRules::Repair;
  struct Case {
    Json profile;
    TransactionOutcome outcome;
    Repair repair;
  };
  // The arguments are level, room and status, in that order.
  const auto profile = [](int level, int room, int status) {
    return ToDatabaseJson(ArenaUserProfile("u", 100, level, room, 2, status));
  };
  // Status 0 is tested against the broken rooms: on level 0, room 37 is reset and 38 kept. Status
  // -1 and 2 give NotPlaced even in a broken room, and -2 or a missing status gives Kept.
  const Case cases[] = {
      {profile(3, 7, 0), kCommit, Repair::Reset},    {profile(3, 7, -1), kAbort, Repair::NotPlaced},
      {profile(3, 7, 2), kAbort, Repair::NotPlaced}, {profile(0, 37, 0), kCommit, Repair::Reset},
      {profile(0, -1, 0), kCommit, Repair::Reset},   {profile(0, 38, 0), kAbort, Repair::Kept},
      {profile(1, 1, 0), kAbort, Repair::Kept},      {profile(2, 5, 0), kCommit, Repair::Reset},
      {profile(5, 1, 0), kAbort, Repair::Kept},      {Json{{"id", "u"}}, kAbort, Repair::Kept},
      {profile(3, 7, -2), kAbort, Repair::Kept},     {Json(), kAbort, Repair::NoProfile},
  };
  for (const Case& c : cases) {
    Json value = c.profile;
    Repair repair = Repair::NoProfile;
    // The cases run unforced, so the status alone decides whether the room is looked at.
    EXPECT_EQ(LeagueRules::RepairProfile(value, false, repair), c.outcome) << c.profile.dump();
    EXPECT_EQ(repair, c.repair) << c.profile.dump();
    if (c.outcome == kCommit) {
      EXPECT_EQ(value["status"], -1);
      EXPECT_EQ(value["roomIndex"], -1);
    }
  }
}

}  // namespace
