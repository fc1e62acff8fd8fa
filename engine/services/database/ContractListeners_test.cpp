// Contract: value and child listeners hear the current state first, then every change,
// whether this client or another one made it; a removed listener hears nothing more.
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/database/ContractFixture.h"
#include "engine/services/database/PostgresStatement.h"

namespace engine::database::testing {
namespace {

template <class Storage>
class DatabaseListeners : public ContractTest<Storage> {
 protected:
  // What the listeners heard, in order, as "kind key value" lines (main thread only).
  std::vector<std::string> heard_;
  SnapshotHandler Record(const std::string& kind) {
    return [this, kind](const Snapshot& snapshot) {
      heard_.push_back(kind + " " + snapshot.Key() + " " + snapshot.RawJson());
    };
  }
  bool Heard(std::size_t count) {
    return this->PumpUntil([&] { return heard_.size() >= count; });
  }
};
TYPED_TEST_SUITE(DatabaseListeners, Storages, StorageNames);

TYPED_TEST(DatabaseListeners, ValueListenerHearsTheStateThenEachChange) {
  Client& db = this->NewClient();
  const ListenerId id = db.Ref("rooms/r1/start").OnValue(this->Record("value"));
  ASSERT_TRUE(this->Heard(1));
  this->Await(db.Ref("rooms/r1/start").SetValue(true));
  ASSERT_TRUE(this->Heard(2));
  this->Await(db.Ref("rooms/r1").SetRawJson(R"({"start":false,"max":4})"));
  ASSERT_TRUE(this->Heard(3));
  this->Await(db.Ref("rooms/r1/max").SetValue(std::int64_t{5}));  // not below the listened node
  db.RemoveListener(id);
  this->Await(db.Ref("rooms/r1/start").SetValue(true));
  EXPECT_EQ(this->heard_, (std::vector<std::string>{"value start null", "value start true", "value start false"}));
}

TYPED_TEST(DatabaseListeners, ChildListenersFollowAQueryWindow) {
  Client& db = this->NewClient();
  this->Await(db.Ref("scores").SetRawJson(R"({"a":{"score":1},"b":{"score":2}})"));
  const Query top2 = db.Ref("scores").OrderByChild("score").LimitToLast(2);
  top2.OnChildAdded(this->Record("added"));
  top2.OnChildChanged(this->Record("changed"));
  top2.OnChildRemoved(this->Record("removed"));
  ASSERT_TRUE(this->Heard(2));

  this->Await(db.Ref("scores/c").SetRawJson(R"({"score":3})"));  // pushes a out of the window
  ASSERT_TRUE(this->Heard(4));
  this->Await(db.Ref("scores/b/score").SetValue(std::int64_t{5}));
  ASSERT_TRUE(this->Heard(5));
  this->Await(db.Ref("scores/c").Remove());  // a comes back
  ASSERT_TRUE(this->Heard(7));
  EXPECT_EQ(this->heard_,
            (std::vector<std::string>{R"(added a {"score":1})", R"(added b {"score":2})", R"(removed a {"score":1})",
                                      R"(added c {"score":3})", R"(changed b {"score":5})", R"(removed c {"score":3})",
                                      R"(added a {"score":1})"}));
}

TYPED_TEST(DatabaseListeners, HearsWritesOfOtherClients) {
  Client& db = this->NewClient();
  Client& other = this->NewClient();
  db.Ref("pvp/room/playerScores").OnChildChanged(this->Record("changed"));
  db.Ref("pvp/room/playerScores").OnChildAdded(this->Record("added"));
  this->Await(db.Ref("pvp/room/playerScores").Get());

  this->Await(other.Ref("pvp/room/playerScores/p2").SetRawJson(R"({"scores":10})"));
  ASSERT_TRUE(this->Heard(1));
  this->Await(other.Ref("pvp/room/playerScores/p2/scores").SetValue(std::int64_t{20}));
  ASSERT_TRUE(this->Heard(2));
  EXPECT_EQ(this->heard_, (std::vector<std::string>{R"(added p2 {"scores":10})", R"(changed p2 {"scores":20})"}));
}

TYPED_TEST(DatabaseListeners, EventsRunOnlyWhenTheMainThreadDrains) {
  Client& db = this->NewClient();
  db.Ref("x").OnValue(this->Record("value"));
  const Task<void> write = db.Ref("x").SetValue(std::int64_t{1});
  BlockUntilCompleted(write);
  EXPECT_TRUE(this->heard_.empty());
  this->mainThread_.Drain();
  EXPECT_EQ(this->heard_, (std::vector<std::string>{"value x null", "value x 1"}));
}

// Anyone on the shared server can send a change notice (PostgreSQL grants NOTIFY to every role):
// a forged one, naming a key or nothing, costs the listening client a re-read and tells its
// listeners nothing the server does not hold.
using ForgedNotices = ContractTest<PostgresStorage>;
TEST_F(ForgedNotices, AreOnlyHintsTheClientChecksByReading) {
  Client& db = this->NewClient();
  Client& other = this->NewClient();
  this->Await(other.Ref("rooms/r1").SetRawJson(R"({"start":false,"max":2})"));
  std::vector<std::string> heard;
  const std::vector<std::string> keys{"rooms/r1/start", "rooms/r1/max"};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    db.Ref(keys[i]).OnValue(
        [&heard](const Snapshot& snapshot) { heard.push_back(snapshot.Key() + " " + snapshot.RawJson()); });
    ASSERT_TRUE(this->PumpUntil([&] { return heard.size() > i; }));
  }
  const std::unique_ptr<pg_conn, void (*)(pg_conn*)> forger(
      ConnectToSharedServer(*this->storage_->Settings().connectionString), PQfinish);
  for (const char* payload : {"/rooms/r1/start", "/rooms/r1", ""})
    RunStatement(forger.get(), ("NOTIFY realtime_nodes_changed, '" + std::string(payload) + "'").c_str());
  // A real change after the forged ones: once it is heard, the forged ones have been read too.
  this->Await(other.Ref("rooms/r1/max").SetValue(std::int64_t{3}));
  ASSERT_TRUE(this->PumpUntil([&] { return heard.size() >= 3; }));
  const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  this->PumpUntil([&] { return std::chrono::steady_clock::now() > settled; });
  EXPECT_EQ(heard, (std::vector<std::string>{"start false", "max 2", "max 3"}));
}

}  // namespace
}  // namespace engine::database::testing
