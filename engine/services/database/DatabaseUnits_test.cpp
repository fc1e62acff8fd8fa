// Path, ordering and tree rules that the backends share.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/services/database/DatabaseError.h"
#include "engine/services/database/JsonTree.h"
#include "engine/services/database/NodeOrder.h"
#include "engine/services/database/Path.h"
#include "engine/services/database/PushKey.h"

namespace engine::database {
namespace {

// The root is the odd case: it has an empty storage key, while any other path here gets one
// leading slash in front of its normal text. In the last row the leading, doubled and trailing
// slashes all vanish, which leaves four names.
TEST(DatabasePath, EmptyNamesAreDropped) {
  struct Case {
    const char* text;
    const char* normal;
    const char* storage;
    const char* key;
  };
  const Case cases[] = {
      {"", "", "", ""},
      {"/", "", "", ""},
      {"Data-Users/u1", "Data-Users/u1", "/Data-Users/u1", "u1"},
      {"/GiftCode//CODE/listReceived/dev/", "GiftCode/CODE/listReceived/dev", "/GiftCode/CODE/listReceived/dev", "dev"},
  };
  for (const Case& c : cases) {
    const Path path(c.text);
    EXPECT_EQ(path.Text(), c.normal) << c.text;
    EXPECT_EQ(path.StorageKey(), c.storage) << c.text;
    EXPECT_EQ(path.Key(), c.key) << c.text;
  }
}

// Names a player may store: UTF-8 letters of any script, never a broken sequence nor a hidden
// or line-breaking character that would let look-alike keys stand side by side.
TEST(DatabasePath, PlainNamesAreWellFormedAndVisible) {
  // Many of these sit right beside a hidden range, so a range that grows by one would fail here:
  // U+2010 follows 0x200f, U+17B6 follows 0x17b5, U+1342F comes just before 0x13430. Dots are fine
  // inside a name; only "." and ".." as whole names are refused below.
  for (const char* plain : {"a.b..c", "caf\u00e9", "\u4e2d\u6587", "\U0001f600", "-_~", "\ufffd", "\U0001d172",
                            "\u2010", "\u17b6", "\u0606", "\U000110be", "\U0001bc9f", "\u088e", "\u08e3", "\U0001342f"})
    EXPECT_TRUE(Path(std::string("k/") + plain).HasPlainNames()) << plain;
  // The raw byte strings each break UTF-8 in their own way: \xff starts no sequence, \xc0\xaf is
  // an overlong slash, \xe2\x80 stops one byte short, \xed\xa0\x80 is a surrogate and
  // \xf4\x90\x80\x80 lies just past U+10FFFF.
  for (const char* hidden : {".",           "..",          "a\x01",       "a\x7f",         "a\u0085",
                             "a\u009f",     "a\u00ad",     "a\u2028",     "a\u2029",       "a\u202e",
                             "a\u2066",     "a\u200b",     "a\u200f",     "a\ufeff",       "a\U000e0041",
                             "a\xff",       "a\xc0\xaf",   "a\xe2\x80",   "a\xed\xa0\x80", "a\xf4\x90\x80\x80",
                             "a\u00a0",     "a\u034f",     "a\u115f",     "a\u1160",       "a\u2800",
                             "a\u3164",     "a\uffa0",     "a\ufe00",     "a\ufe0f",       "a\U000e0100",
                             "a\U000e01ef", "a\U0001d173", "a\U0001d17a", "a\ue000",       "a\uf8ff",
                             "a\U000f0000", "a\U0010fffd", "a\ufdd0",     "a\ufdef",       "a\ufffe",
                             "a\uffff",     "a\U0001fffe", "a\U0010ffff", "a\u2000",       "a\u200a",
                             "a\u202f",     "a\u205f",     "a\u3000",     "a\u1680",       "a\u180b",
                             "a\u17b5",     "a\u0600",     "a\u06dd",     "a\u070f",       "a\U000110bd",
                             "a\U0001bca3", "a\ufff0",     "a\U000e0080", "a\U000e01f0",   "a\u0891",
                             "a\u08e2",     "a\U000110cd", "a\U0001343f"})
    EXPECT_FALSE(Path(std::string("k/") + hidden).HasPlainNames()) << hidden;
}

TEST(DatabasePath, ContainmentIsByWholeNames) {
  const Path room("rank/rooms/room-1");
  EXPECT_TRUE(Path("rank").Contains(room));
  EXPECT_TRUE(Path().Contains(room));
  EXPECT_TRUE(room.Contains(room));
  // "rank/rooms/room" is a prefix of the text "rank/rooms/room-1" but not a parent of it, so
  // comparing plain text would wrongly pass.
  EXPECT_FALSE(Path("rank/rooms/room").Contains(room));
  EXPECT_FALSE(room.Contains(Path("rank")));
  // Overlap holds in either direction: room does not contain "rank", but "rank" contains room.
  EXPECT_TRUE(room.Overlaps(Path("rank")));
  EXPECT_FALSE(room.Overlaps(Path("rank/rooms/room-10")));
  EXPECT_EQ(Path("a").RelativeNames(Path("a/b/c")), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(room.Parent().Child("room-2/userList").Text(), "rank/rooms/room-2/userList");
}

TEST(DatabaseOrder, KeysSortIndexesFirst) {
  // Whole numbers within 32 signed bits come first, by value, so "9" precedes "10". Anything else
  // sorts as text after them: "-0", "00" and "01" are not in plain form, and 2147483648 is one
  // past the largest index.
  const std::vector<std::string> sorted = {"-2147483648", "-1", "0",          "9", "10", "2147483647", "-0",
                                           "00",          "01", "2147483648", "A", "a",  "b"};
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
    EXPECT_LT(CompareKeys(sorted[i], sorted[i + 1]), 0) << sorted[i] << " < " << sorted[i + 1];
    // Checking the swapped pair too catches a comparison that answers "less" both ways, which
    // would break any sort built on it.
    EXPECT_GT(CompareKeys(sorted[i + 1], sorted[i]), 0) << sorted[i + 1] << " > " << sorted[i];
  }
  EXPECT_EQ(CompareKeys("7", "7"), 0);
}

TEST(DatabaseOrder, ValuesSortByTypeThenValue) {
  // Types rank null, false, true, numbers, strings, with objects after them all; integers and
  // fractions share one numeric order.
  const std::vector<Json> sorted = {nullptr, false, true, -3, 0.5, 1, 2.25, "", "A", "a", "b"};
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
    EXPECT_LT(CompareValues(sorted[i], sorted[i + 1]), 0) << sorted[i] << " < " << sorted[i + 1];
  }
  EXPECT_EQ(CompareValues(1, 1.0), 0);
  // Two objects tie whatever they hold, so a caller that needs a strict order has to break the tie
  // by other means.
  EXPECT_EQ(CompareValues(Json::parse(R"({"a":1})"), Json::parse(R"({"b":0})")), 0);
  EXPECT_GT(CompareValues(Json::parse(R"({"a":1})"), "zzz"), 0);
}

TEST(DatabaseTree, FlattenAndBuildRoundTrip) {
  const Json tree = Json::parse(R"({"b":{"x":[true,"t"],"y":1.5},"a":-1,"c":{"d":{"e":"deep"}}})");
  const auto rows = Flatten(Path("root"), tree);
  // One row for each leaf: two under b/x, then b/y, a and c/d/e. Containers get no row of their
  // own.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].key, "/root/b/x/0");
  EXPECT_EQ(rows[0].value, "true");
  // The array comes back from the keys 0 and 1. The names come back with "a" first, though the
  // first row belonged to "b".
  EXPECT_EQ(BuildTree(Path("root"), rows).dump(), R"({"a":-1,"b":{"x":[true,"t"],"y":1.5},"c":{"d":{"e":"deep"}}})");
  EXPECT_TRUE(BuildTree(Path("root"), {}).is_null());
}

TEST(DatabaseTree, BadNamesAndDamagedRowsAreErrors) {
  // A slash inside a name would read back as two levels, and an empty name would be dropped from
  // the path, so neither could be rebuilt as it was.
  EXPECT_THROW(Flatten(Path(), Json::parse(R"({"a/b":1})")), DatabaseError);
  EXPECT_THROW(Flatten(Path(), Json::parse(R"({"":1})")), DatabaseError);
  EXPECT_THROW(BuildTree(Path(), {{"/a", "{not json"}}), DatabaseError);
  // "[1]" is valid JSON, yet a row may hold only a leaf.
  EXPECT_THROW(BuildTree(Path(), {{"/a", "[1]"}}), DatabaseError);
}

TEST(DatabaseTree, ALeafLeftUnderChildrenGivesWayToThem) {
  // The leaf "/a" is dropped even though its row comes after "/a/b", so the result does not hang
  // on a parent coming first. "/a-c" only shares leading text with "/a" and stays its sibling.
  EXPECT_EQ(BuildTree(Path(), {{"/a/b", "1"}, {"/a", "2"}, {"/a-c", "3"}}).dump(), R"({"a":{"b":1},"a-c":3})");
}

TEST(DatabasePushKey, KeysSortInTheOrderTheyWereMade) {
  std::int64_t now = 1700000000000;
  // The generator reads the clock through a reference to now, so changing now below steers it.
  PushKeyGenerator keys([&] { return now; });
  std::vector<std::string> made;
  for (int i = 0; i < 200; ++i) {
    // Moves the clock at 0, 50, 100 and 150, giving four milliseconds of 50 keys each; within one
    // of them time alone cannot order the keys.
    if (i % 50 == 0) ++now;  // several keys in each millisecond
    made.push_back(keys.Next());
  }
  now -= 10;  // a clock that steps back still gives fresh keys
  made.push_back(keys.Next());
  EXPECT_EQ(made.front().size(), 20u);
  // The last key is left out because it was made after the clock stepped back; it has to be
  // unique, not in order. Equal neighbours would pass this check, and the set below catches them.
  EXPECT_TRUE(std::is_sorted(made.begin(), made.end() - 1));
  EXPECT_EQ(std::set<std::string>(made.begin(), made.end()).size(), made.size());
}

}  // namespace
}  // namespace engine::database
