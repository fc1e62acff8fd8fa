/*
 * Pins the JSON form of the match records, the storage paths built for them and the rank read from
 * the loaded progress. The record tests compare whole strings, so a renamed, reordered or dropped
 * field fails them. The path and manager tests that need a world create a HeadlessEngine first:
 * the path root depends on its company name, and the progress is expected to start unloaded.
 */
#include "game/records/match/PvpRecords.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/json/Json.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"

namespace {

TEST(PvpRecords, WriteTheirMembersInStoredOrderWithUnsetTextsNull) {
  PVP::Room room;
  room.roomId = "01234567";
  room.master = "uidA";
  room.coins = 500;
  room.max = 2;
  // The only 1 is the fourth number passed, yet the expected text has it under shipIdL, the third
  // number written: the constructor's argument order is not the stored order.
  room.players["uidA"] = PVP::Player("uidA", "Ann", 0, 0, 0, 1, 0, 0, 0);
  // The unset text must appear as null under its key; the key is not left out.
  room.playerChats["uidA"] = PVP::PlayerChat("uidA", "Ann", std::nullopt);
  room.playerScores["uidA"] = PVP::PlayerScore("uidA", "Ann", 1200);

  const struct {
    std::string written;
    const char* golden;
  } cases[] = {
      {engine::ToJson(PVP::PlayerPvPDatas{2, 1, 40, 3, 7, 5, 2, 0}),
       R"({"pvpRank":2,"pvpLevel":1,"pvpPoints":40,"pvpStars":3,"countWin":7,"countLose":5,"chainWin":2,"chainLose":0})"},
      {engine::ToJson(PVP::PlayerPlayDatas("uidA", "0:3,120:3")), R"({"playerId":"uidA","datas":"0:3,120:3"})"},
      {engine::ToJson(PVP::PlayerPlayDatas()), R"({"playerId":null,"datas":null})"},
      {engine::ToJson(PVP::PlayerCache(1, 3, 2, std::nullopt, {"uidB", "PVP_Machine_0_1_2"})),
       R"({"pvpMode":1,"pvpRoom":3,"pvpMap":2,"lastTime":null,"listIdOpponents":["uidB","PVP_Machine_0_1_2"]})"},
      {engine::ToJson(room),
       R"({"roomId":"01234567","master":"uidA","coins":500,"gems":0,"medals":0,"max":2,"start":false,)"
       R"("players":{"uidA":{"playerId":"uidA","playerName":"Ann","rank":0,"level":0,"shipIdL":1,"shipIdR":0,)"
       R"("droneIdL":0,"droneIdR":0,"avatar":0,"isReady":false}},)"
       R"("playerChats":{"uidA":{"playerId":"uidA","playerName":"Ann","message":null,"idMessage":null}},)"
       R"("playerScores":{"uidA":{"playerId":"uidA","playerName":"Ann","scores":1200,"life":0,"disconected":false,)"
       R"("dataLength":0}},"winner":null})"},
  };
  // Exact text comparison, so key order and the absence of spaces count too.
  for (const auto& c : cases) EXPECT_EQ(c.written, c.golden);
}

TEST(PvpRecords, ReadKeepTheConstructorValuesOfMissingKeysAndRoundTrip) {
  // Two of the eight keys are given; the other six must come out as 0.
  const auto progress = engine::FromJson<PVP::PlayerPvPDatas>(R"({"pvpRank":4,"chainLose":2})");
  ASSERT_TRUE(progress);
  EXPECT_EQ(*progress.value, (PVP::PlayerPvPDatas{4, 0, 0, 0, 0, 0, 0, 2}));

  const auto member = engine::FromJson<PVP::Player>(R"({"playerId":"uidB","playerName":"Bo","isReady":true})");
  ASSERT_TRUE(member);
  // The key is missing above and the value is still 1, so reading must not zero the fields it
  // finds no key for.
  EXPECT_EQ(member.value->shipIdL, 1);
  EXPECT_TRUE(member.value->isReady);

  const char* stored =
      R"({"roomId":"87654321","master":"uidB","coins":0,"gems":20,"medals":0,"max":2,"start":true,"players":{},)"
      R"("playerChats":{},"playerScores":{},"winner":"uidB"})";
  const auto room = engine::FromJson<PVP::Room>(stored);
  ASSERT_TRUE(room);
  // Writing back must give the same text, which also covers empty maps and a set winner.
  EXPECT_EQ(engine::ToJson(*room.value), stored);
  // A room written before the winner field existed reads as unsettled.
  const auto older = engine::FromJson<PVP::Room>(R"({"roomId":"87654321","max":2})");
  ASSERT_TRUE(older);
  EXPECT_FALSE(older.value->winner.has_value());
}

TEST(PvpRecords, ARoomIsFullAtItsPlacesAndEmptyWithoutMembers) {
  PVP::Room room;
  room.max = 2;
  EXPECT_TRUE(room.IsEmpty());
  EXPECT_FALSE(room.IsFull());
  room.players["a"] = PVP::Player();
  // One member for two places is neither empty nor full.
  EXPECT_FALSE(room.IsEmpty());
  EXPECT_FALSE(room.IsFull());
  room.players["b"] = PVP::Player();
  EXPECT_TRUE(room.IsFull());
}

TEST(PvpPaths, LieUnderTheMatchRootOfTheBuild) {
  engine::testing::HeadlessEngine headless;
  // Functions rather than strings, since each path has to be built again after the loop below
  // changes the company name.
  const std::function<std::string()> paths[] = {
      [] { return PvpPaths::UserDatas("uidA"); },
      [] { return PvpPaths::UserCache("uidA"); },
      [] { return PvpPaths::TournamentUser(3, 4, "uidA"); },
      [] { return PvpPaths::TournamentMachine(3, 4, PvpPaths::BotId(3, 4, 2)); },
      [] { return PvpPaths::SoloStart("01234567"); },
      [] { return PvpPaths::SoloScore("01234567", "uidA"); },
      [] { return PvpPaths::SoloChats("01234567"); },
  };
  const char* expected[] = {
      "data-users/datas/uidA",
      "data-users/cache/uidA",
      "data-tournament/rank-3/map-4/data-of-users/uidA",
      "data-tournament/rank-3/map-4/data-of-machine/PVP_Machine_3_4_2",
      "data-solos/01234567/start",
      "data-solos/01234567/playerScores/uidA",
      "data-solos/01234567/playerChats",
  };
  for (const char* company : {"Skyfire", "Test"}) {
    headless.world.app().companyName = company;
    // The std::string makes == compare characters instead of pointers. Test selects the first
    // root, the other name the second.
    const std::string root = company == std::string("Test") ? "pvp-test-datas/" : "pvp-datas/";
    for (std::size_t i = 0; i < std::size(paths); ++i) EXPECT_EQ(paths[i](), root + expected[i]) << company;
  }
  // The company name is still Test here, and this path carries neither root.
  EXPECT_EQ(PvpPaths::BotPvpDatas("PVP_Machine_0_1_4"), "Data-Users/PVP_Machine_0_1_4/profile/pvpDatas");
}

TEST(PvpPaths, ARoomNumberIsExactlyEightAsciiDigits) {
  // "../12345" is eight characters long, so a length check alone would accept it. The full-width
  // digit makes eight characters but more than eight bytes.
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {{"01234567", true},  {"1234567", false},   {"123456789", false}, {"1234567a", false},
               {"../12345", false}, {"１2345678", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(PvpPaths::IsRoomNumber(c.text), c.accepted) << c.text;
}

TEST(PvpManager, TheRankReadsZeroUntilTheProgressIsLoaded) {
  engine::testing::HeadlessEngine headless;
  EXPECT_FALSE(PVP_Manager::pvpDatas().has_value());
  EXPECT_EQ(PVP_Manager::PvpRank(), 0);
  // pvpDatas() hands out the stored optional by reference, so PvpRank() reads this assignment.
  PVP_Manager::pvpDatas() = PVP::PlayerPvPDatas{.pvpRank = 6};
  EXPECT_EQ(PVP_Manager::PvpRank(), 6);
}

}  // namespace
