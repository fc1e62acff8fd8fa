/*
 * Tests the room functions on plain JSON first, then as racing transactions in an online test
 * world. OpenRoom builds a room holding only its master "a", and DuelUnderWay adds "b" and gives
 * both a score, so each test changes just the fields its case is about. The tables of Join and
 * Open cases also compare the node before and after, since a refused call must not leave a
 * half-made change.
 */
#include "game/pvp/rules/SoloRoom.h"

#include <gtest/gtest.h>

#include "engine/services/json/Json.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/records/match/PvpRecords.h"

namespace {

using engine::database::Json;
using engine::database::TransactionOutcome;

// A room made by "a", waiting for its second player.
Json OpenRoom(bool started = false) {
  PVP::Room room;
  room.roomId = "01234567";
  room.master = "a";
  room.coins = 2000;
  room.max = 2;
  room.start = started;
  room.players["a"] = PVP::Player("a", "Ann", 0, 0, 0, 1, 0, 0, 0);
  room.playerScores["a"] = PVP::PlayerScore("a", "Ann", 0);
  room.playerChats["a"] = PVP::PlayerChat("a", "Ann", std::nullopt);
  return Json::parse(engine::ToJson(room));
}

TEST(SoloRoom, AJoinAddsTheCallersEntriesOnlyToAnOpenRoom) {
  // Filled through Join itself, this node then serves as the full room of the table below.
  Json full = OpenRoom();
  ASSERT_EQ(SoloRoom::Join(full, "b", "Bo"), TransactionOutcome::Commit);
  EXPECT_EQ(full["players"]["b"]["playerName"], "Bo");
  // A joined member has 0 lives before it flies, which is why IsFinished does not go by lives
  // alone.
  EXPECT_EQ(full["playerScores"]["b"]["life"], 0);
  EXPECT_TRUE(full["playerChats"]["b"]["message"].is_null());
  EXPECT_EQ(full["players"]["b"]["isReady"], true);
  const struct {
    const char* name;
    Json room;
    const char* joiner;
    TransactionOutcome outcome;
  } cases[] = {
      {"full", full, "c", TransactionOutcome::Abort},
      {"started", OpenRoom(true), "b", TransactionOutcome::Abort},
      {"the master of a started room", OpenRoom(true), "a", TransactionOutcome::Abort},
      {"a member again", full, "b", TransactionOutcome::Commit},
      {"missing", Json(nullptr), "b", TransactionOutcome::Abort},
      {"not a room", Json{{"players", 3}}, "b", TransactionOutcome::Abort},
  };
  // Each case is copied, as Join edits the node it is given. The node must stay unchanged for the
  // member's commit as well as for the aborts.
  for (auto c : cases) {
    const Json before = c.room;
    EXPECT_EQ(SoloRoom::Join(c.room, c.joiner, "X"), c.outcome) << c.name;
    EXPECT_EQ(c.room, before) << c.name;
  }
}

TEST(SoloRoom, AMasterOpensAnEmptyNumberItsOwnRoomOrAnAbandonedOneButNoStartedRoom) {
  const SoloBets::Stakes stakes{5000, 10, 30};
  Json abandoned = OpenRoom();
  // The master is someone else, so only the absence of players lets "a" take this room over.
  abandoned["master"] = "z";
  abandoned.erase("players");
  // A leftover entry that reopening has to remove: with it gone and a's own added, playerChats
  // holds 1 entry, not 2.
  abandoned["playerChats"]["z"] = Json::object();
  const struct {
    const char* name;
    Json room;
    TransactionOutcome outcome;
  } cases[] = {
      {"an empty number", Json(nullptr), TransactionOutcome::Commit},
      {"the master's own room", OpenRoom(), TransactionOutcome::Commit},
      {"a room left without players", abandoned, TransactionOutcome::Commit},
      {"the master's started room", OpenRoom(true), TransactionOutcome::Abort},
      {"not a room", Json{{"players", 3}}, TransactionOutcome::Abort},
  };
  for (auto c : cases) {
    const Json before = c.room;
    ASSERT_EQ(SoloRoom::Open(c.room, "01234567", "a", "Ann", stakes), c.outcome) << c.name;
    if (c.outcome == TransactionOutcome::Abort) {
      EXPECT_EQ(c.room, before) << c.name;
      continue;
    }
    EXPECT_EQ(c.room["roomId"], "01234567") << c.name;
    EXPECT_EQ(c.room["master"], "a") << c.name;
    EXPECT_EQ(c.room["max"], 2) << c.name;
    EXPECT_EQ(c.room["start"], false) << c.name;
    EXPECT_EQ(c.room["coins"], 5000) << c.name;
    EXPECT_EQ(c.room["medals"], 30) << c.name;
    EXPECT_EQ(c.room["players"].size(), 1u) << c.name;
    EXPECT_EQ(c.room["players"]["a"]["isReady"], true) << c.name;
    EXPECT_EQ(c.room["playerChats"].size(), 1u) << c.name;
  }
  Json others = OpenRoom();
  EXPECT_EQ(SoloRoom::Open(others, "01234567", "b", "Bo", stakes), TransactionOutcome::Abort)
      << "another master's room";
}

TEST(SoloRoom, AMemberIsFinishedWithAllItsEntriesOrADeathEntry) {
  const struct {
    int dataLength, life;
    bool finished;
  } cases[] = {{18, 2, true}, {6, 0, true}, {10, 2, false}, {1, 0, false} /* joined, not flown yet */, {0, 0, false}};
  for (const auto& c : cases) {
    PVP::PlayerScore score("a", "Ann", 100);
    score.dataLength = c.dataLength;
    score.life = c.life;
    EXPECT_EQ(SoloRoom::IsFinished(score), c.finished) << c.dataLength << ":" << c.life;
  }
}

// a is destroyed at 45 s with the best score while b still flies.
Json DuelUnderWay() {
  Json room = OpenRoom();
  SoloRoom::Join(room, "b", "Bo");
  // update merges these fields into the entry already there and leaves its others alone.
  room["playerScores"]["a"].update({{"scores", 9000}, {"life", 0}, {"dataLength", 6}});
  room["playerScores"]["b"].update({{"scores", 4000}, {"life", 2}, {"dataLength", 10}});
  room["playerScores"]["b"]["playerId"] = "a";  // an entry names its player by its key only
  return room;
}

TEST(SoloRoom, TheDuelIsSettledOnceWhenEveryRecordIsFinished) {
  Json room = DuelUnderWay();
  SoloRoom::Settlement settled;
  // a is finished, having 0 lives after 6 entries, but b has 2 lives and 10 entries, so the duel
  // stays undecided.
  EXPECT_EQ(SoloRoom::Settle(room, false, settled), TransactionOutcome::Abort);
  EXPECT_TRUE(settled.waiting);
  EXPECT_FALSE(settled.winner);
  EXPECT_TRUE(room["winner"].is_null());

  // With all 18 entries b is finished too, and its 4000 wins over a's 9000 because a was
  // destroyed.
  room["playerScores"]["b"]["dataLength"] = 18;
  ASSERT_EQ(SoloRoom::Settle(room, false, settled), TransactionOutcome::Commit);
  EXPECT_EQ(settled.winner, "b");  // destroyed: behind the player still flying
  EXPECT_TRUE(settled.storing);
  EXPECT_EQ(room["winner"], "b");

  // Alive with 9000 points, a would now rank first, yet the stored winner must stand.
  room["playerScores"]["a"]["life"] = 3;
  EXPECT_EQ(SoloRoom::Settle(room, false, settled), TransactionOutcome::Abort);  // settled: read only
  EXPECT_EQ(settled.winner, "b");
  EXPECT_FALSE(settled.waiting || settled.storing);
}

TEST(SoloRoom, OnceTheMatchTimeIsOverARecordThatNeverFinishesCountsAsItStands) {
  Json room = DuelUnderWay();  // b left at 100 s
  SoloRoom::Settlement settled;
  // b still has only 10 entries; matchOver alone makes the call settle instead of wait.
  ASSERT_EQ(SoloRoom::Settle(room, true, settled), TransactionOutcome::Commit);
  EXPECT_EQ(settled.winner, "b");
  Json noScores = OpenRoom();
  noScores.erase("playerScores");
  // The same settled object is used again, so this also shows that the winner of the earlier call
  // is cleared.
  for (Json nobody : {Json(nullptr), noScores}) {
    EXPECT_EQ(SoloRoom::Settle(nobody, true, settled), TransactionOutcome::Abort);
    EXPECT_FALSE(settled.winner || settled.waiting);
  }
}

TEST(SoloRoom, RacingClientsJoinOneAtATimeAndSettleOneWinner) {
  OnlineTestWorld online;
  const std::string path = "pvp-datas/data-solos/01234567";
  online.Put(path, OpenRoom().dump());
  auto room = online.client->Ref(path);
  // One place is free, and which of the two gets it does not matter: the test asks only that
  // exactly one commits.
  auto joinB = room.RunTransaction([](Json& node) { return SoloRoom::Join(node, "b", "Bo"); });
  auto joinC = room.RunTransaction([](Json& node) { return SoloRoom::Join(node, "c", "Cy"); });
  online.RunUntil([&] { return joinB.IsCompleted() && joinC.IsCompleted(); });
  EXPECT_NE(joinB.Result().committed, joinC.Result().committed);
  const Json stored = Json::parse(online.Stored(path));
  EXPECT_EQ(stored["players"].size(), 2u);

  SoloRoom::Settlement first, second;
  // matchOver is true because neither member has flown, so without it both calls would only report
  // waiting.
  auto settleA = room.RunTransaction([&](Json& node) { return SoloRoom::Settle(node, true, first); });
  auto settleB = room.RunTransaction([&](Json& node) { return SoloRoom::Settle(node, true, second); });
  online.RunUntil([&] { return settleA.IsCompleted() && settleB.IsCompleted(); });
  EXPECT_NE(settleA.Result().committed, settleB.Result().committed);
  // Checked first, as two empty winners would also compare equal.
  ASSERT_TRUE(first.winner);
  EXPECT_EQ(first.winner, second.winner);
  EXPECT_EQ(Json::parse(online.Stored(path))["winner"], *first.winner);
}

}  // namespace
