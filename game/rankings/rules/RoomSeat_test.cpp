/*
 * Runs the seating routine against a test database and checks both the seat it reports and the
 * rooms it leaves stored. A test may first fill the season's node with Put, then starts the
 * routine on a fresh component and runs the world until the seat arrives. The clock answers at
 * once with a fixed moment and the season text is a constant, so the tests work below the single
 * node kNode.
 */
#include "game/rankings/rules/RoomSeat.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/rankings/rules/RoomPlacement.h"

namespace {

using engine::database::Json;

class RoomSeatTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  // Must equal the path that the lambdas in StartSeat build from the season "week", otherwise the
  // tests would fill and read a different node from the one the routine uses.
  static constexpr const char* kNode = "ranks/all-seasons/week/SeedD";

  // Starts seating the entry in week "week" of seed D (a fixed clock); the seat lands in the answer.
  std::shared_ptr<std::optional<RoomSeat::Seat>> StartSeat(const Rankings::RankStruct& entry) {
    RoomSeat::Rooms rooms{[](DateTime) { return std::string("week"); },
                          [](const std::string& season) { return "ranks/all-seasons/" + season + "/SeedD"; }, 20};
    // The callback shares this slot, because the seat arrives in later frames, after StartSeat has
    // returned.
    auto seated = std::make_shared<std::optional<RoomSeat::Seat>>();
    auto& host = world.CreateGameObject("seat").AddComponent<engine::Component>();
    host.StartRoutine(RoomSeat::Run(
        rooms, entry, [](auto answer) { answer(DateTime{}); }, [seated](RoomSeat::Seat seat) { *seated = seat; }));
    return seated;
  }
  // Seats the entry and answers the room, empty when none came.
  std::string Seat(const Rankings::RankStruct& entry) {
    const auto seated = StartSeat(entry);
    RunUntil([seated] { return seated->has_value(); });
    return seated->has_value() ? (*seated)->room : "";
  }
  Json Stored(const std::string& path) {
    const auto read = client->Ref(path).Get();
    RunUntil([&] { return read.IsCompleted(); });
    return read.Result().Value();
  }
  // A room of `count` other players.
  static Json FullOf(int count) {
    // The keys o0, o1 and so on keep the members distinct although they share one userID. The
    // count is set to agree with the list, so FullOf(20) is a room at the limit of 20 used here.
    Json room = RoomPlacement::EmptyRoom();
    for (int i = 0; i < count; ++i) room["userList"]["o" + std::to_string(i)] = Json{{"userID", "o"}, {"score", 1}};
    room["count"] = count;
    return room;
  }
};

TEST_F(RoomSeatTest, AnEmptyNodeOpensTheFirstRoom) {
  EXPECT_EQ(Seat({"me", "Me", 30, 0, 10001, -1}), "room-000001");
  const Json node = Stored(kNode);
  EXPECT_EQ(node["count"], 1);
  EXPECT_EQ(node["roomList"]["room-000001"]["count"], 1);
  EXPECT_EQ(node["roomList"]["room-000001"]["userList"]["me"]["score"], 30);
}

TEST_F(RoomSeatTest, AFullRoomOpensTheNextAndAMemberKeepsTheHigherScore) {
  // The count of 1 points at room-000001, which already holds 20 of 20. The choice therefore opens
  // room-000002 and raises the node's count to 2.
  Put(kNode, Json{{"count", 1}, {"roomList", {{"room-000001", FullOf(20)}}}}.dump());
  EXPECT_EQ(Seat({"me", "Me", 30, 0, 10001, -1}), "room-000002");
  EXPECT_EQ(Stored(kNode)["count"], 2);

  // The same user comes back with 10 after 30. The room still counts one member and keeps 30, so a
  // repeated join neither takes a second place nor lowers a score.
  EXPECT_EQ(Seat({"me", "Me", 10, 0, 10001, -1}), "room-000002");
  const Json room = Stored(std::string(kNode) + "/roomList/room-000002");
  EXPECT_EQ(room["count"], 1);
  EXPECT_EQ(room["userList"]["me"]["score"], 30);
}

TEST_F(RoomSeatTest, AMissingNewestRoomIsTriedAgainUntilItAppears) {
  // The count names a room that is not there yet: no seat until the room appears.
  Put(kNode, Json{{"count", 2}, {"roomList", {{"room-000001", FullOf(20)}}}}.dump());
  // The routine stays alive across the frames below, so the same run that found no room must pick
  // up the one put there later.
  const auto seated = StartSeat({"me", "Me", 5, 0, -1, -1});
  engine.Frames(60);
  EXPECT_FALSE(seated->has_value());
  Put(std::string(kNode) + "/roomList/room-000002", FullOf(3).dump());
  RunUntil([seated] { return seated->has_value(); });
  ASSERT_TRUE(seated->has_value());
  EXPECT_EQ((*seated)->room, "room-000002");
  // Three other players plus the entry make 4: the join added to the room that appeared and did
  // not replace it.
  EXPECT_EQ(Stored(std::string(kNode) + "/roomList/room-000002")["count"], 4);
}

}  // namespace
