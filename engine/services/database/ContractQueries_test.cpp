// Contract: ordered and limited queries, ties broken by key, on every backend.
#include <functional>
#include <string>
#include <vector>

#include "engine/services/database/ContractFixture.h"

namespace engine::database::testing {
namespace {

// Stores one JSON node, runs a table of queries on it and compares the keys of each answer, in
// order, with the expected list. The tests differ in their data and table, while ExpectAnswers
// does the writing, asking and checking; the last test awaits its queries itself to look at the
// answer's JSON. Since order is part of every expectation, changing a key or value in the data can
// shift several cases at once.
template <class Storage>
class DatabaseQueries : public ContractTest<Storage> {
 protected:
  // The query is a function of the reference, so that a table can be written before the client and
  // its node exist.
  struct Case {
    const char* name;
    std::function<Query(const Reference&)> query;
    std::vector<std::string> keys;  // in answer order
  };

  // Writes the node once and then asks every case of it, so the cases must not change the data.
  // The checks do not stop the test, and the case name in the message tells which one failed. An
  // answer without children must report that it does not exist, even though the node itself does,
  // and its key stays that of the queried node.
  void ExpectAnswers(const char* node, const char* json, const std::vector<Case>& cases) {
    Client& db = this->NewClient();
    this->Await(db.Ref(node).SetRawJson(json));
    for (const Case& c : cases) {
      const Snapshot answer = this->Await(c.query(db.Ref(node)).Get()).Result();
      std::vector<std::string> keys;
      for (const auto& child : answer.Children()) keys.push_back(child.Key());
      EXPECT_EQ(keys, c.keys) << c.name;
      EXPECT_EQ(answer.Exists(), !c.keys.empty()) << c.name;
      EXPECT_EQ(answer.Key(), Path(node).Key()) << c.name;
    }
  }
};
TYPED_TEST_SUITE(DatabaseQueries, Storages, StorageNames);

// A room as the rankings keep it: a placeholder entry and scores with ties.
constexpr const char* kRoom =
    R"({"null":"null","a":{"score":5},"b":{"score":7},"c":{"score":7},"d":{"score":3},"e":{"score":7},"f":{"score":9}})";

TYPED_TEST(DatabaseQueries, ByChildWithTiesBrokenByKey) {
  const auto byScore = [](const Reference& ref) { return ref.OrderByChild("score"); };
  // By score the order is "null" (a plain string, so it has no score), d 3, a 5, then b, c and e
  // tied at 7, and f 9. A key given with a bound cuts inside the tie: starting at 7, c drops b,
  // and ending at 7, c drops e. LimitToLast keeps the end of the range but still answers in
  // ascending order, and a limit above the number of children returns them all.
  this->ExpectAnswers(
      "userList", kRoom,
      {
          {"whole order", byScore, {"null", "d", "a", "b", "c", "e", "f"}},
          {"last 3", [&](const Reference& r) { return byScore(r).LimitToLast(3); }, {"c", "e", "f"}},
          {"last 20 of 7",
           [&](const Reference& r) { return byScore(r).LimitToLast(20); },
           {"null", "d", "a", "b", "c", "e", "f"}},
          {"first 2", [&](const Reference& r) { return byScore(r).LimitToFirst(2); }, {"null", "d"}},
          {"start at 7", [&](const Reference& r) { return byScore(r).StartAt(7); }, {"b", "c", "e", "f"}},
          {"start at 7, c", [&](const Reference& r) { return byScore(r).StartAt(7, "c"); }, {"c", "e", "f"}},
          {"start at 7, c, first 2",
           [&](const Reference& r) { return byScore(r).StartAt(7, "c").LimitToFirst(2); },
           {"c", "e"}},
          {"end at 7", [&](const Reference& r) { return byScore(r).EndAt(7); }, {"null", "d", "a", "b", "c", "e"}},
          {"end at 7, c", [&](const Reference& r) { return byScore(r).EndAt(7, "c"); }, {"null", "d", "a", "b", "c"}},
          {"end at 7, c, last 2",
           [&](const Reference& r) { return byScore(r).EndAt(7, "c").LimitToLast(2); },
           {"b", "c"}},
          {"equal to 7", [&](const Reference& r) { return byScore(r).EqualTo(7); }, {"b", "c", "e"}},
          {"equal to 7, c", [&](const Reference& r) { return byScore(r).EqualTo(7, "c"); }, {"c"}},
          {"between 4 and 8", [&](const Reference& r) { return byScore(r).StartAt(4).EndAt(8); }, {"a", "b", "c", "e"}},
          {"start at 9.5", [&](const Reference& r) { return byScore(r).StartAt(9.5); }, {}},
          {"by key", [](const Reference& r) { return r.OrderByKey(); }, {"a", "b", "c", "d", "e", "f", "null"}},
          {"by key from c, first 2",
           [](const Reference& r) { return r.OrderByKey().StartAt("c").LimitToFirst(2); },
           {"c", "d"}},
          {"by key up to b", [](const Reference& r) { return r.OrderByKey().EndAt("b"); }, {"a", "b"}},
      });
}

TYPED_TEST(DatabaseQueries, ValuesOfEveryTypeInDatabaseOrder) {
  // null (missing) < false < true < numbers < strings < objects
  constexpr const char* kMixed =
      R"({"t1":false,"t2":true,"t3":3,"t4":-1.5,"t5":"b","t6":"a","t7":{"x":1},"t8":{"y":2},"t9":3,"t0":"10"})";
  // The type decides before the value does: t0 holds the string "10" and therefore follows the
  // number 3, and t3 and t9, both 3, fall back to key order. Ordered by child "x", only t7 has a
  // value; the other nine tie as missing and come first, by key.
  this->ExpectAnswers(
      "mixed", kMixed,
      {
          {"by value",
           [](const Reference& r) { return r.OrderByValue(); },
           {"t1", "t2", "t4", "t3", "t9", "t0", "t6", "t5", "t7", "t8"}},
          {"by value from true",
           [](const Reference& r) { return r.OrderByValue().StartAt(true); },
           {"t2", "t4", "t3", "t9", "t0", "t6", "t5", "t7", "t8"}},
          {"by value, strings",
           [](const Reference& r) { return r.OrderByValue().StartAt("").EndAt("z"); },
           {"t0", "t6", "t5"}},
          {"by missing child",
           [](const Reference& r) { return r.OrderByChild("x"); },
           {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t8", "t9", "t7"}},
          {"by value, last 2", [](const Reference& r) { return r.OrderByValue().LimitToLast(2); }, {"t7", "t8"}},
      });
}

TYPED_TEST(DatabaseQueries, ByNestedChildAndIndexKeys) {
  constexpr const char* kNested =
      R"({"10":{"stats":{"score":1}},"9":{"stats":{"score":1}},"-2":{"stats":{"score":2}},"x":{"stats":{"score":0}}})";
  // Keys 9 and 10 share the score 1, and the tie is broken by number, so 9 comes first although
  // "10" is smaller as text. The child path "stats/score" reaches two levels down.
  this->ExpectAnswers(
      "nested", kNested,
      {
          {"by nested child", [](const Reference& r) { return r.OrderByChild("stats/score"); }, {"x", "9", "10", "-2"}},
          {"by key", [](const Reference& r) { return r.OrderByKey(); }, {"-2", "9", "10", "x"}},
      });
}

TYPED_TEST(DatabaseQueries, AnswerKeepsTheQueryOrderInItsValue) {
  Client& db = this->NewClient();
  this->Await(db.Ref("userList").SetRawJson(kRoom));
  const Snapshot top = this->Await(db.Ref("userList").OrderByChild("score").LimitToLast(2).Get()).Result();
  // Three entries tie at 7, and e has the last key among them, so it takes the place next to f.
  EXPECT_EQ(top.RawJson(), R"({"e":{"score":7},"f":{"score":9}})");
  // Querying a node that was never written finishes normally with an empty answer, so callers need
  // no special case for a missing list.
  const Snapshot none = this->Await(db.Ref("no-such-list").OrderByChild("score").LimitToLast(2).Get()).Result();
  EXPECT_FALSE(none.Exists());
}

}  // namespace
}  // namespace engine::database::testing
