#include "game/pvp/rules/MatchRanking.h"

#include <gtest/gtest.h>

namespace {

PVP::Player Profile(const char* id) { return PVP::Player(id, std::string(id) + "'s name", 0, 0, 0, 1, 0, 0, 0); }

std::vector<std::string> Ids(const std::vector<PVP::PlayerScore>& entries) {
  std::vector<std::string> ids;
  for (const auto& e : entries) ids.push_back(e.playerId.value_or("?"));
  return ids;
}

TEST(MatchRanking, PutsTheDestroyedBehindTheFlyingLongerRecordsFirst) {
  const std::vector<PVP::PVPPlayDatas> opponents = {
      {"b", "0:3,900:3,1500:3,2000:3", false},  // ends early: disconnected from step 4
      {"c", "0:3,3000:3,9000:0", true},         // destroyed at the second sample
      {"d", "0:3,400:2,600:2,800:0", false},    // destroyed later, longer record
      {"e", "0:3,100:3,200:3,300:3,400:3,500:3", false},
  };
  const std::vector<PVP::Player> profiles = {Profile("b"), Profile("c"), Profile("d"), Profile("e")};
  // The local player is destroyed with the highest score: behind every player still flying,
  // and among the destroyed placed by its own record's length.
  std::vector<PVP::PlayerScore> entries =
      MatchRanking::Entries({"me", "Me", 99999, 0, "0:3,99999:0"}, opponents, profiles, 4);
  MatchRanking::Order(entries);
  EXPECT_EQ(Ids(entries), (std::vector<std::string>{"b", "e", "d", "c", "me"}));
  std::vector<PVP::PlayerScore> later =
      MatchRanking::Entries({"me", "Me", 10, 0, "0:3,5:3,6:3,7:3,10:0"}, opponents, profiles, 4);
  MatchRanking::Order(later);
  EXPECT_EQ(Ids(later), (std::vector<std::string>{"b", "e", "me", "d", "c"}));  // destroyed last of all
  EXPECT_TRUE(entries[0].disconected);
  EXPECT_EQ(entries[0].scores, 2000);
  EXPECT_EQ(entries[3].scores, 9000);
  EXPECT_EQ(MatchRanking::PlaceOf(entries, "me"), 4);
  EXPECT_EQ(MatchRanking::PlaceOf(entries, "nobody"), -1);
}

TEST(MatchRanking, HoldsTheLocalPlayerAloneWithoutOpponents) {
  std::vector<PVP::PlayerScore> entries = MatchRanking::Entries({"me", "Me", 1200, 2}, {}, {}, 7);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].scores, 1200);
  EXPECT_EQ(entries[0].life, 2);
  EXPECT_EQ(entries[0].dataLength, 0);
}

TEST(MatchRanking, NamesPlaces) {
  const char* expected[] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
  for (int place = 0; place < 6; ++place) EXPECT_EQ(MatchRanking::PlaceText(place), expected[place]);
}

}  // namespace
