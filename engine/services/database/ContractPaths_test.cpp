// Contract: paths, writes and reads behave the same on every backend.
#include <string>
#include <vector>

#include "engine/services/database/ContractFixture.h"

namespace engine::database::testing {
namespace {

// Writes a small tree through one client, reads it back and compares the result with exact JSON
// text or with the order of the child keys, once per storage type. The tests go through Read and
// ValueAt, which fail unless the request finishes, and use Settle where a fault is the expected
// outcome. Each test starts on an empty database, so even the root can be written and compared as
// a whole.
template <class Storage>
class DatabasePaths : public ContractTest<Storage> {};
TYPED_TEST_SUITE(DatabasePaths, Storages, StorageNames);

// Lists the child keys in the order the snapshot gives them, without sorting, so that comparisons
// also check the order.
std::vector<std::string> Keys(const Snapshot& snapshot) {
  std::vector<std::string> keys;
  for (const auto& child : snapshot.Children()) keys.push_back(child.Key());
  return keys;
}

TYPED_TEST(DatabasePaths, ReadsAWrittenTreeAtEveryDepth) {
  Client& db = this->NewClient();
  // The leading, doubled and trailing slashes must not matter: the read below finds the same node
  // by its plain path.
  this->Await(
      db.Ref("/rank-datas//rooms/room-000001/")
          .SetRawJson(R"({"count":2,"userList":{"u2":{"score":7,"userName":"Bo"},"u1":{"score":5,"userName":null}}})"));

  const Snapshot room = this->Read(db, "rank-datas/rooms/room-000001");
  EXPECT_TRUE(room.Exists());
  EXPECT_EQ(room.Key(), "room-000001");
  // Nulls are not kept; members come back in key order.
  EXPECT_EQ(room.RawJson(), R"({"count":2,"userList":{"u1":{"score":5},"u2":{"score":7,"userName":"Bo"}}})");
  EXPECT_EQ(Keys(room), (std::vector<std::string>{"count", "userList"}));
  EXPECT_EQ(room.Child("userList/u2/userName").Value(), "Bo");

  const Snapshot score = this->Read(db, "rank-datas/rooms/room-000001/userList/u2/score");
  EXPECT_EQ(score.Key(), "score");
  EXPECT_EQ(score.Value(), 7);
  EXPECT_EQ(this->ValueAt(db, "")["rank-datas"]["rooms"]["room-000001"]["count"], 2);
}

TYPED_TEST(DatabasePaths, AMissingNodeIsASnapshotWithoutValue) {
  Client& db = this->NewClient();
  // Read expects a finished task, so a missing node has to be an ordinary answer and not a fault.
  const Snapshot missing = this->Read(db, "ban-accounts/nobody");
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(missing.Key(), "nobody");
  EXPECT_EQ(missing.RawJson(), "null");
  EXPECT_TRUE(missing.Children().empty());
}

TYPED_TEST(DatabasePaths, ChildrenComeInKeyOrderWithIndexKeysFirst) {
  Client& db = this->NewClient();
  // Whole numbers come first and compare by value, so 9 precedes 10. With its leading zero, "02"
  // counts as text and follows them; text compares by character code, which puts "A" before "a".
  this->Await(db.Ref("keys").SetRawJson(R"({"b":1,"a":1,"10":1,"9":1,"-3":1,"02":1,"A":1})"));
  EXPECT_EQ(Keys(this->Read(db, "keys")), (std::vector<std::string>{"-3", "9", "10", "02", "A", "a", "b"}));
}

TYPED_TEST(DatabasePaths, ArraysAndEmptyNodesTakeTheDatabaseShape) {
  struct Case {
    const char* written;
    const char* read;
  };
  // A node reads back as an array only when more than half of the slots up to its highest index
  // are filled. Keys 0 and 2 fill 2 of 3 slots and give an array with a null; 0 and 5 fill 2 of 6
  // and stay an object; [1,null,null,4] fills exactly 2 of 4, which is not enough. Empty objects
  // and arrays vanish, and so does a parent left with nothing in it.
  const Case cases[] = {
      {R"(["x","y"])", R"(["x","y"])"},
      {R"({"0":"x","1":"y","2":"z"})", R"(["x","y","z"])"},
      {R"({"0":"x","2":"z"})", R"(["x",null,"z"])"},  // more than half of 0..2 present
      {R"({"0":"x","5":"z"})", R"({"0":"x","5":"z"})"},
      {R"({"list":[1,null,3],"empty":{},"none":[]})", R"({"list":[1,null,3]})"},
      {R"({"list":[1,null,null,4]})", R"({"list":{"0":1,"3":4}})"},
      {R"({"a":{"b":{}}})", "null"},
      {R"(0.39)", "0.39"},
      {R"("text")", R"("text")"},
  };
  Client& db = this->NewClient();
  // Every case overwrites the same node, so a leftover of the previous shape would show up in the
  // next comparison.
  for (const Case& c : cases) {
    this->Await(db.Ref("shape").SetRawJson(c.written));
    EXPECT_EQ(this->Read(db, "shape").RawJson(), c.read) << c.written;
  }
}

TYPED_TEST(DatabasePaths, PlainValuesRoundTrip) {
  Client& db = this->NewClient();
  const std::vector<std::pair<PlainValue, Json>> cases = {
      {true, true}, {false, false}, {std::int64_t{-42}, -42}, {2.5, 2.5}, {std::string("Test name"), "Test name"}};
  for (const auto& [written, read] : cases) {
    this->Await(db.Ref("GiftCode/CODE/listReceived/device-1/").SetValue(written));
    EXPECT_EQ(this->ValueAt(db, "GiftCode/CODE/listReceived/device-1"), read) << read.dump();
  }
}

TYPED_TEST(DatabasePaths, WritesReplaceLeavesAndSubtrees) {
  Client& db = this->NewClient();
  this->Await(db.Ref("a").SetValue(std::int64_t{5}));
  // Writing below a leaf turns it into an object: the 5 stored at "a" is gone and only {"b":1}
  // remains.
  this->Await(db.Ref("a/b").SetValue(std::int64_t{1}));
  EXPECT_EQ(this->Read(db, "a").RawJson(), R"({"b":1})");

  // The other direction: a plain value written over an object takes the whole subtree with it, so
  // "a/b" no longer exists.
  this->Await(db.Ref("a").SetValue(std::string("x")));
  EXPECT_EQ(this->Read(db, "a").RawJson(), R"("x")");
  EXPECT_FALSE(this->Read(db, "a/b").Exists());

  this->Await(db.Ref("").SetRawJson(R"({"root":true})"));
  EXPECT_EQ(this->Read(db, "").RawJson(), R"({"root":true})");
}

TYPED_TEST(DatabasePaths, RemovingANodeLeavesSiblingsWithSimilarNames) {
  Client& db = this->NewClient();
  // In character order "-" comes just before "/" and "0" just after it, so "a-b" and "a0" sit on
  // either side of the paths that start with "a/". A removal that matched by bare prefix or by too
  // wide a range would take them or "ab" along.
  this->Await(db.Ref("").SetRawJson(R"({"a":{"b":1},"a-b":2,"a0":3,"ab":4})"));
  this->Await(db.Ref("a").Remove());
  EXPECT_EQ(this->Read(db, "").RawJson(), R"({"a-b":2,"a0":3,"ab":4})");
}

TYPED_TEST(DatabasePaths, UpdateReplacesOnlyTheNamedChildren) {
  Client& db = this->NewClient();
  this->Await(db.Ref("room").SetRawJson(R"({"count":1,"keep":"me","gone":1,"deep":{"x":1,"y":2}})"));
  // A name with slashes reaches deeper: "deep/y" replaces y and leaves x alone. A null removes its
  // child, and "keep", not being named, stays as it was.
  this->Await(db.Ref("room").UpdateChildren(Json::parse(R"({"count":2,"deep/y":3,"gone":null,"new":{"z":1}})")));
  EXPECT_EQ(this->Read(db, "room").RawJson(), R"({"count":2,"deep":{"x":1,"y":3},"keep":"me","new":{"z":1}})");
}

TYPED_TEST(DatabasePaths, KeysAreDataNotQueryText) {
  Client& db = this->NewClient();
  // Quotes and statement text, the pattern characters % and _, letters outside ASCII and a space:
  // each must come back as the very same key.
  const std::vector<std::string> keys = {"it's", "x'); DROP TABLE nodes; --", "100%_", "Ünïcødé", "sp ace"};
  for (const auto& key : keys) this->Await(db.Ref("odd").Child(key).SetValue(key));
  const Snapshot odd = this->Read(db, "odd");
  ASSERT_EQ(odd.Children().size(), keys.size());
  for (const auto& key : keys) EXPECT_EQ(odd.Child(key).Value(), key);
}

TYPED_TEST(DatabasePaths, PushedKeysAreUniqueAndKeepTheirOrder) {
  Client& db = this->NewClient();
  std::vector<std::string> pushed;
  for (int i = 0; i < 20; ++i) {
    Reference entry = db.Ref("chat").Push();
    // The key is known before anything is written. The read below returns children in key order,
    // so it matches this list only if every new key sorts after the earlier ones; a repeated key
    // would make it shorter.
    pushed.push_back(entry.Key());
    this->Await(entry.SetValue(std::int64_t{i}));
  }
  EXPECT_EQ(Keys(this->Read(db, "chat")), pushed);
}

TYPED_TEST(DatabasePaths, BadInputFaultsAndChangesNothing) {
  Client& db = this->NewClient();
  this->Await(db.Ref("record").SetValue(std::int64_t{1}));
  // Three different faults: JSON cut off in the middle, a child name containing the path
  // separator, and an update that is not an object. Each is reported through its task, with an
  // error text.
  const Task<void> malformed = db.Ref("record").SetRawJson("{\"a\":");
  const Task<void> badName = db.Ref("record").SetRawJson(R"({"a/b":1})");
  const Task<void> notAnObject = db.Ref("record").UpdateChildren(Json(3));
  for (const auto* task : {&malformed, &badName, &notAnObject}) {
    EXPECT_TRUE(this->Settle(*task).IsFaulted());
    EXPECT_FALSE(task->Error().empty());
  }
  EXPECT_EQ(this->ValueAt(db, "record"), 1);
}

TYPED_TEST(DatabasePaths, DataOutlivesTheClient) {
  this->Await(this->NewClient().Ref("Data-Users/u1").SetRawJson(R"({"Version":3})"));
  // Destroys the client but keeps the storage, so the next client can only get the value from the
  // database and not from the first one's memory.
  this->clients_.clear();
  EXPECT_EQ(this->Read(this->NewClient(), "Data-Users/u1").RawJson(), R"({"Version":3})");
}

TYPED_TEST(DatabasePaths, TheDependencyCheckReportsAvailable) {
  Client& db = this->NewClient();
  EXPECT_EQ(this->Await(db.CheckDependencies()).Result(), DependencyStatus::Available);
}

TYPED_TEST(DatabasePaths, AUserClaimedWithoutAProvenSessionIsRefused) {
  Client& db = this->NewClient();
  // A uid alone and a uid with an unknown token are both refused, for writes as well as for reads.
  for (const Caller& claim : {Caller{"someone-else", ""}, Caller{"someone-else", "made-up-token"}}) {
    db.SetCaller(claim);
    EXPECT_TRUE(this->Settle(db.Ref("profile").SetRawJson("1")).IsFaulted()) << claim.sessionToken;
    EXPECT_TRUE(this->Settle(db.Ref("profile").Get()).IsFaulted()) << claim.sessionToken;
  }
  // Withdraws the claim. The same write on the same client now succeeds, which shows that the
  // claim caused the refusals and not the path or the value.
  db.SetCaller({});
  this->Await(db.Ref("profile").SetRawJson("1"));
  EXPECT_EQ(this->ValueAt(db, "profile"), 1);
}

}  // namespace
}  // namespace engine::database::testing
