// A solo duel between two devices, on each store the game can run on, with the rules document
// judging every request: the seat goes to one of two players joining at once, one winner is
// stored, only the winner is paid, a stake above the balance is never taken, and the rules
// refuse what the game's own calls would never write.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/database/ContractFixture.h"
#include "engine/services/database/ContractPlayers.h"
#include "engine/services/json/Json.h"
#include "game/foundation/store/GameDatas.h"
#include "game/pvp/rules/SoloBets.h"
#include "game/pvp/rules/SoloRoom.h"
#include "game/records/match/PvpRecords.h"

namespace {

using engine::database::Client;
using engine::database::Json;
using engine::database::TransactionOutcome;
using namespace engine::database::testing;

constexpr const char* kRoom = "pvp-datas/data-solos/01234567";

template <class Storage>
class SoloDuel : public ContractTest<Storage> {
 protected:
  Client& Player(const std::string& uid) {
    auto& client = players_[uid];
    if (!client) {
      client = std::make_unique<Client>(engine::database::OpenBackend(Players<Storage>::Settings(*this->storage_)),
                                        this->mainThread_);
      client->SetCaller(Players<Storage>::SignIn(*this->storage_, uid));
    }
    return *client;
  }
  auto Transact(const std::string& uid, engine::database::TransactionHandler change) {
    return Player(uid).Ref(kRoom).RunTransaction(std::move(change));
  }
  // Whether the rules let the player write the value there.
  bool Writes(const std::string& uid, const std::string& below, const std::string& json) {
    return !this->Settle(Player(uid).Ref(std::string(kRoom) + below).SetRawJson(json)).IsFaulted();
  }
  Json Stored() { return this->ValueAt(Player("alice"), kRoom); }
  void TearDown() override {
    players_.clear();
    ContractTest<Storage>::TearDown();
  }

  engine::testing::HeadlessEngine device;  // the wallet of the device under test
  std::map<std::string, std::unique_ptr<Client>> players_;
};
TYPED_TEST_SUITE(SoloDuel, Storages, StorageNames);

Json Finished(const std::string& id, int scores, int life) {
  PVP::PlayerScore score(id, id, scores);
  score.life = life;
  score.dataLength = 18;
  return Json::parse(engine::ToJson(score));
}

TYPED_TEST(SoloDuel, OneOfTwoJoinersTakesTheSeatOneWinnerIsStoredAndOnlyTheWinnerIsPaid) {
  // alice opens the room, then reopens it with other stakes while still alone in it.
  const auto open = [](SoloBets::Stakes stakes) {
    return [stakes](Json& node) { return SoloRoom::Open(node, "01234567", "alice", "alice", stakes); };
  };
  ASSERT_TRUE(this->Await(this->Transact("alice", open({500, 0, 0}))).Result().committed);
  ASSERT_TRUE(this->Await(this->Transact("alice", open({2000, 10, 0}))).Result().committed);

  // bob and carol join at the same moment: one seat.
  const auto bob = this->Transact("bob", [](Json& node) { return SoloRoom::Join(node, "bob", "bob"); });
  const auto carol = this->Transact("carol", [](Json& node) { return SoloRoom::Join(node, "carol", "carol"); });
  this->Await(bob);
  this->Await(carol);
  ASSERT_NE(bob.Result().committed, carol.Result().committed);
  const std::string rival = bob.Result().committed ? "bob" : "carol";
  const std::string outsider = rival == "bob" ? "carol" : "bob";
  EXPECT_EQ(this->Stored()["players"].size(), 2u);

  // The one left out cannot write itself in; nobody writes another's entries or the stakes.
  const std::string outsiderEntry =
      Json::parse(engine::ToJson(PVP::Player(outsider, outsider, 0, 0, 0, 1, 0, 0, 0))).dump();
  EXPECT_FALSE(this->Writes(outsider, "/players/" + outsider, outsiderEntry));
  EXPECT_FALSE(this->Writes(outsider, "/playerScores/" + outsider, Finished(outsider, 9999, 3).dump()));
  EXPECT_FALSE(this->Writes(rival, "/playerScores/alice", Finished("alice", 0, 0).dump()));
  EXPECT_FALSE(this->Writes("alice", "/coins", "50"));  // a rival is in: the stakes hold
  this->Settle(this->Transact("alice", open({50000, 500, 1000})));
  EXPECT_EQ(this->Stored()["coins"], 2000);
  EXPECT_FALSE(this->Writes(rival, "/start", "true"));

  // A stake above the balance is never taken; one the balance covers is.
  const SoloBets::Stakes stakes = SoloBets::OfRoom(engine::FromJson<PVP::Room>(this->Stored().dump()).value.value());
  GameDatas::SetCoins(1500);
  GameDatas::SetGems(50);
  GameDatas::SetPvPMedal(0);
  EXPECT_FALSE(SoloBets::Take(stakes));
  EXPECT_EQ(GameDatas::Coins(), 1500);
  GameDatas::SetCoins(2500);
  ASSERT_TRUE(SoloBets::Take(stakes));
  EXPECT_EQ(GameDatas::Coins(), 500);
  EXPECT_EQ(GameDatas::Gems(), 40);

  ASSERT_TRUE(this->Await(this->Transact("alice", &SoloRoom::MarkStarted)).Result().committed);
  ASSERT_TRUE(this->Writes("alice", "/playerScores/alice", Finished("alice", 3000, 2).dump()));
  ASSERT_TRUE(this->Writes(rival, "/playerScores/" + rival, Finished(rival, 8000, 1).dump()));

  // Both reach their results at once: one stores the winner, the other reads it.
  SoloRoom::Settlement byAlice, byRival;
  const auto settleA = this->Transact("alice", [&](Json& node) { return SoloRoom::Settle(node, false, byAlice); });
  const auto settleR = this->Transact(rival, [&](Json& node) { return SoloRoom::Settle(node, false, byRival); });
  this->Await(settleA);
  this->Await(settleR);
  EXPECT_NE(settleA.Result().committed, settleR.Result().committed);
  EXPECT_EQ(byAlice.winner, rival);
  EXPECT_EQ(byRival.winner, rival);
  EXPECT_EQ(this->Stored()["winner"], rival);
  EXPECT_FALSE(this->Writes("alice", "/winner", R"("alice")"));

  // Each device pays itself only when the stored winner is its own id: the rival's device here.
  int payouts = 0;
  for (const auto* settled : {&byAlice, &byRival}) {
    const std::string self = settled == &byAlice ? "alice" : rival;
    if (settled->winner == self) {
      SoloBets::PayWinner(stakes);
      ++payouts;
    }
  }
  EXPECT_EQ(payouts, 1);
  EXPECT_EQ(GameDatas::Coins(), 4500);
  EXPECT_EQ(GameDatas::Gems(), 60);
}

}  // namespace
