/*
 * Runs the two placement functions directly on JSON values, without a database, and checks
 * outcome, count and contents after each. The last case covers RoomList, which reads the lists
 * those functions build.
 */
#include "game/rankings/rules/RoomPlacement.h"

#include <gtest/gtest.h>

#include "game/rankings/rules/RoomList.h"

namespace {

using engine::database::Json;
using engine::database::TransactionOutcome;

// A room with `count` players "p1".."pN" of score 10 each.
Json RoomOf(int count) {
  // Starts from an empty room, so the placeholder is there too: RoomOf(19) has 20 keys in its user
  // list but a count of 19.
  Json room = RoomPlacement::EmptyRoom();
  for (int i = 1; i <= count; ++i) room["userList"]["p" + std::to_string(i)] = Json{{"userID", "p"}, {"score", 10}};
  room["count"] = count;
  return room;
}

// The limit is 20, so rooms of 19 and 20 players lie on both sides of it. Abort appears with two
// meanings: with a chosen room it says that nothing had to be written, and without one that the
// node names a room it does not hold.
TEST(RoomChoiceTest, TheNewestRoomWhileItHasSpaceElseTheNext) {
  const struct {
    const char* name;
    Json node;
    TransactionOutcome outcome;
    std::optional<std::string> chosen;
    int countAfter;
  } cases[] = {
      {"empty node", Json(), TransactionOutcome::Commit, "room-000001", 1},
      {"not a map", Json("junk"), TransactionOutcome::Commit, "room-000001", 1},
      {"space left", Json{{"count", 1}, {"roomList", {{"room-000001", RoomOf(19)}}}}, TransactionOutcome::Abort,
       "room-000001", 1},
      {"newest full", Json{{"count", 1}, {"roomList", {{"room-000001", RoomOf(20)}}}}, TransactionOutcome::Commit,
       "room-000002", 2},
      {"newest missing", Json{{"count", 2}, {"roomList", {{"room-000001", RoomOf(20)}}}}, TransactionOutcome::Abort,
       std::nullopt, 2},
      {"no room list", Json{{"count", 1}}, TransactionOutcome::Abort, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Works on a copy because ChooseRoom changes the node and the case table is const.
    Json node = c.node;
    // Begins with a wrong value, so the cases that choose nothing also prove that an old choice is
    // cleared.
    std::optional<std::string> chosen = "stale";
    EXPECT_EQ(RoomPlacement::ChooseRoom(node, 20, chosen), c.outcome);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(node["count"], c.countAfter);
    // A commit here means a room was just opened, and it must still be empty: choosing a room does
    // not seat the player.
    if (c.chosen && c.outcome == TransactionOutcome::Commit) {
      EXPECT_EQ(node["roomList"][*c.chosen], RoomPlacement::EmptyRoom());
    }
  }
}

// The new score of 50 lies between the stored 80 and 20, so one member keeps the old entry and the
// other gets the new one.
TEST(RoomJoinTest, ANewcomerTakesASeatAMemberKeepsTheBetterScore) {
  const Rankings::RankStruct entry("me", "Me", 50, 1, 10001, -1);
  // Adding "me" leaves the count at 20, which makes the room full by its count. The case then
  // shows that a member is let through before the space check and does not raise the count.
  Json withMe = RoomOf(20);
  withMe["userList"]["me"] = Json{{"userID", "me"}, {"score", 80}};
  Json lowerMe = RoomOf(3);
  lowerMe["userList"]["me"] = Json{{"userID", "me"}, {"score", 20}};
  const struct {
    const char* name;
    Json room;
    TransactionOutcome outcome;
    int countAfter;
    int myScoreAfter;  // -1: not in the room
  } cases[] = {
      {"newcomer with space", RoomOf(19), TransactionOutcome::Commit, 20, 50},
      {"newcomer in a full room", RoomOf(20), TransactionOutcome::Abort, 20, -1},
      {"member with a higher score, full room", withMe, TransactionOutcome::Commit, 20, 80},
      {"member with a lower score", lowerMe, TransactionOutcome::Commit, 3, 50},
      {"a new room", RoomPlacement::EmptyRoom(), TransactionOutcome::Commit, 1, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json room = c.room;
    EXPECT_EQ(RoomPlacement::JoinRoom(room, entry, 20), c.outcome);
    EXPECT_EQ(room["count"], c.countAfter);
    // A negative expected score marks the refused newcomer, for whom no entry may be left behind.
    if (c.myScoreAfter < 0) {
      EXPECT_FALSE(room["userList"].contains("me"));
    } else {
      EXPECT_EQ(room["userList"]["me"]["score"], c.myScoreAfter);
    }
    // Checked in every case, refused ones included: joining must leave the placeholder alone.
    EXPECT_EQ(room["userList"]["null"], "null");
  }
  // A null node is what a transaction may see before the room is loaded, and JoinRoom must not
  // build a room out of it.
  Json missing;
  EXPECT_EQ(RoomPlacement::JoinRoom(missing, entry, 20), TransactionOutcome::Abort);
  EXPECT_EQ(RoomPlacement::RoomName(123), "room-000123");
}

// "room" and the empty name have no dash, while "room-" and "room-x1" get as far as the number
// conversion and fail there; both ways must end as 0.
TEST(RoomPlacementTest, RoomNumberReadsTheNameBack) {
  const struct {
    const char* name;
    int number;
  } cases[] = {{"room-000012", 12}, {"room-000001", 1}, {"room", 0}, {"room-", 0}, {"room-x1", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(RoomPlacement::RoomNumber(c.name), c.number) << c.name;
}

// The list mixes the forms an entry can take: a score stored as text, a null name, missing keys
// and a value that is no map. The text "40" must sort as a number, ahead of 25 and 12.
TEST(RoomListTest, EntriesBestFirstWithoutThePlaceholder) {
  const Json answer = Json::parse(R"({
    "null": "null",
    "a": {"userID": "a", "userName": "Ann", "score": 12, "avatar": 2, "shipUsed1": 10001},
    "b": {"userID": "b", "score": "40", "shipUsed2": "10003"},
    "c": {"userID": "c", "userName": null, "score": 25},
    "junk": "not an entry"
  })");
  const auto entries = RoomList::Entries(answer);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].userID, "b");
  EXPECT_EQ(entries[0].score, 40);
  EXPECT_EQ(entries[0].shipUsed2, 10003);
  // Player b has no shipUsed1, and a missing ship reads as 0.
  EXPECT_EQ(entries[0].shipUsed1, 0);
  EXPECT_EQ(entries[1].userID, "c");
  EXPECT_FALSE(entries[1].userName.has_value());
  EXPECT_EQ(entries[2].userName, "Ann");
  EXPECT_EQ(entries[2].avatar, 2);
  // A room holding just the placeholder and an answer with no data at all must both give an empty
  // list.
  EXPECT_TRUE(RoomList::Entries(Json::parse(R"({"null": "null"})")).empty());
  EXPECT_TRUE(RoomList::Entries(Json()).empty());
}

}  // namespace
