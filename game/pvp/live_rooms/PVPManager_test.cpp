/*
 * Plays several accounts on one device against a test database: the stored user id is switched
 * before a create or join, while the service's current room and listeners stay shared between the
 * players. The tests compare the answers with the record actually stored. They cover a number in
 * use, malformed numbers, a full room and a room everyone has left.
 */
#include "game/pvp/live_rooms/PVPManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/JsonParse.h"
#include "game/online/access/OnlineTestWorld_test.h"

namespace {

using PVP::PVPManager;
using PVP::Room;

// The leading zero matters: the number must be handled as text to keep its 8 digits.
constexpr const char* kRoom = "04718263";

// Players take turns on one device: each call is made as the player named.
struct LiveRun : OnlineTestWorld {
  std::optional<Room> Call(const std::string& player, void (*op)(const std::string&, PVPManager::RoomAnswer)) {
    DataUser::SetUserID(player);
    DataUser::SetUserName("P" + player);
    bool answered = false;
    std::optional<Room> room;
    // Writes into locals of this call, so the loop below has to run until the answer is in.
    op(kRoom, [&](std::optional<Room> got) {
      room = std::move(got);
      answered = true;
    });
    RunUntil([&] { return answered; });
    EXPECT_TRUE(answered);
    return room;
  }
  // Separate from Call because creating also needs the room's size.
  std::optional<Room> Create(const std::string& player, int max) {
    DataUser::SetUserID(player);
    bool answered = false;
    std::optional<Room> room;
    PVPManager::CreateRoom(kRoom, max, [&](std::optional<Room> got) {
      room = std::move(got);
      answered = true;
    });
    RunUntil([&] { return answered; });
    return room;
  }
  std::optional<Room> Join(const std::string& player) { return Call(player, &PVPManager::JoinRoom); }
  // Reads the stored record, not the service's local copy. The room must exist, since the result
  // is used without a check.
  Room StoredRoom() { return *JsonParse::FromJson<Room>(Stored(std::string(PVPManager::pathRooms) + kRoom)).value; }
};

TEST(LiveRooms, ANumberInUseIsNeverCreatedAgainAndAMalformedOneReadsNothing) {
  LiveRun run;
  ASSERT_TRUE(run.Create("ann", 2));
  EXPECT_EQ(PVPManager::currentRoom()->master, "ann");
  EXPECT_FALSE(run.Create("bob", 4));
  // The refused attempt also clears the current room that ann's successful one had set.
  EXPECT_FALSE(PVPManager::currentRoom());
  const Room stored = run.StoredRoom();
  EXPECT_EQ(stored.master, "ann");
  EXPECT_EQ(stored.max, 2);
  // Seven digits, nine digits, a letter in the last place, and a path step of exactly 8
  // characters, which a check of the length alone would let through.
  for (const char* typed : {"0471826", "047182631", "0471826a", "../Rooms"}) {
    bool answered = false;
    PVPManager::GetRoom(typed, [&](std::optional<Room> room) {
      answered = true;
      EXPECT_FALSE(room) << typed;
    });
    // No loop is run before this, so the refusal must arrive before GetRoom returns.
    EXPECT_TRUE(answered) << typed;
  }
}

TEST(LiveRooms, AFullRoomTakesNoThirdPlayerStartedOrNotButItsMembersMayComeBack) {
  LiveRun run;
  ASSERT_TRUE(run.Create("ann", 2));
  ASSERT_TRUE(run.Join("bob"));
  EXPECT_FALSE(run.Join("cid")) << "full, not started";
  PVPManager::UpdateStartRoom(true);
  run.RunUntil([&] { return run.StoredRoom().start; });
  EXPECT_FALSE(run.Join("cid")) << "full and started";
  const std::optional<Room> back = run.Join("ann");
  ASSERT_TRUE(back);
  // Ann was still a member, so coming back adds no second entry.
  EXPECT_EQ(back->players.size(), 2u);
  const Room stored = run.StoredRoom();
  EXPECT_FALSE(stored.start) << "written back as not started";
  EXPECT_FALSE(stored.players.Contains("cid"));
}

TEST(LiveRooms, TheFirstToJoinARoomEveryoneLeftBecomesItsMasterAndHearsScores) {
  LiveRun run;
  ASSERT_TRUE(run.Create("ann", 2));
  bool left = false;
  PVPManager::LeaveRoom([&] { left = true; });
  // Waits for both: the callback follows the deletion of the player entry, and the score entry is
  // deleted by a separate call.
  run.RunUntil([&] { return left && run.StoredRoom().playerScores.empty(); });
  EXPECT_TRUE(run.StoredRoom().IsEmpty()) << "the room stays, empty";
  std::optional<PVPManager::Scores> heard;
  // Set before joining, so the score listener has its callback from the moment it is attached.
  PVPManager::onScoreChanged() = [&](std::optional<PVPManager::Scores> scores) { heard = std::move(scores); };
  const std::optional<Room> joined = run.Join("bob");
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->master, "bob");
  EXPECT_EQ(joined->players.size(), 1u);
  PVPManager::UpdateCurrentState(4200, false, {});
  // Waits for the exact score, because the table may be reported earlier with the 0 bob joined
  // with.
  run.RunUntil([&] { return heard && heard->Contains("bob") && heard->Find("bob")->scores == 4200; });
  ASSERT_TRUE(heard && heard->Contains("bob"));
  EXPECT_EQ(heard->Find("bob")->scores, 4200);
  EXPECT_EQ(heard->Find("bob")->life, 1);
}

}  // namespace
