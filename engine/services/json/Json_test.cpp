/*
 * Checks how records that list their members in JsonFields travel to JSON text and back through
 * ToJson and FromJson. Snapshot, with a nested Profile, holds the supported kinds of member, and
 * FilledSnapshot and kFilledText are the same data as a record and as text. The tests go from
 * exact output, through absent, unknown and null members, to error messages that name the place. A
 * seeded mutation run at the end looks for texts that break the reader or do not settle after one
 * write.
 */
#include "engine/services/json/Json.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

enum class LoadMode { Single = 0, Additive = 1, PopUp = 2 };

// A record nested in Snapshot. The initial avatarId is 7 and not 0, so a member that kept its
// initial value can be told from one that was merely zeroed.
struct Profile {
  std::string name;
  int avatarId = 7;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"name", &Profile::name}, JsonField{"avatarId", &Profile::avatarId}};
  }
  friend bool operator==(const Profile&, const Profile&) = default;
};

// Shaped like the game's snapshot records: tables, lists, an enumeration, nullable
// texts and an optional nested record.
struct Snapshot {
  OrderedTable<int> ResourceDatas;
  OrderedTable<float> KeyFloat;
  OrderedTable<std::optional<std::string>> KeyString;
  std::string Version = "1.0.0";
  std::vector<Profile> friends;
  // 64-bit integers, because a value such as 638412345678901234 would lose its low digits if it
  // passed through a floating-point number.
  std::vector<std::int64_t> stamps;
  LoadMode mode = LoadMode::Additive;
  bool premium = false;
  std::optional<Profile> profile;

  // The order of this tuple is the order of the members in the written text, so moving an entry
  // changes what the exact-text tests expect.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"ResourceDatas", &Snapshot::ResourceDatas},
                      JsonField{"KeyFloat", &Snapshot::KeyFloat},
                      JsonField{"KeyString", &Snapshot::KeyString},
                      JsonField{"Version", &Snapshot::Version},
                      JsonField{"friends", &Snapshot::friends},
                      JsonField{"stamps", &Snapshot::stamps},
                      JsonField{"mode", &Snapshot::mode},
                      JsonField{"premium", &Snapshot::premium},
                      JsonField{"profile", &Snapshot::profile}};
  }
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The record that kFilledText spells out; a change to one needs the same change in the other. The
// profile stays empty so that the text also shows an empty optional written as null.
Snapshot FilledSnapshot() {
  Snapshot snapshot;
  snapshot.ResourceDatas["Gems"] = 500;
  snapshot.ResourceDatas["GCoins"] = 68999;
  snapshot.ResourceDatas["Energy"] = -1;
  snapshot.KeyFloat["VolumeSound"] = 0.73f;
  snapshot.KeyFloat["VolumeMusic"] = 0.39f;
  snapshot.KeyFloat["SAVE_SPEED"] = -1.0f;
  // The key is present with no text, which is written as null. That differs from a key that was
  // never added, which does not appear at all.
  snapshot.KeyString["PRO_ExpiryDateTime"] = std::nullopt;
  snapshot.KeyString["PlayerName"] = "Ace \"7\"";
  snapshot.friends = {Profile{"Bo", 3}};
  snapshot.stamps = {638412345678901234};
  snapshot.mode = LoadMode::PopUp;
  snapshot.premium = true;
  return snapshot;
}

constexpr const char* kFilledText =
    R"({"ResourceDatas":{"Gems":500,"GCoins":68999,"Energy":-1},)"
    R"("KeyFloat":{"VolumeSound":0.73,"VolumeMusic":0.39,"SAVE_SPEED":-1.0},)"
    R"("KeyString":{"PRO_ExpiryDateTime":null,"PlayerName":"Ace \"7\""},"Version":"1.0.0",)"
    R"("friends":[{"name":"Bo","avatarId":3}],"stamps":[638412345678901234],"mode":2,"premium":true,"profile":null})";

TEST(Json, WritesRecordsInDeclarationOrderCompactly) {
  EXPECT_EQ(ToJson(FilledSnapshot()), kFilledText);
  // A default record still writes each of its members, with empty tables as {}, empty lists as []
  // and the enumeration as its number, 1 for Additive.
  EXPECT_EQ(ToJson(Snapshot{}),
            R"({"ResourceDatas":{},"KeyFloat":{},"KeyString":{},"Version":"1.0.0","friends":[],"stamps":[],)"
            R"("mode":1,"premium":false,"profile":null})");
}

TEST(Json, ReadsBackWhatItWrote) {
  const auto read = FromJson<Snapshot>(kFilledText);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(*read.value, FilledSnapshot());
  Snapshot withProfile = FilledSnapshot();
  // The avatarId 0 differs from the initial 7, so a zero dropped on writing or ignored on reading
  // would make the comparison fail.
  withProfile.profile = Profile{"Zed", 0};
  EXPECT_EQ(FromJson<Snapshot>(ToJson(withProfile)).value, withProfile);
}

TEST(Json, AbsentMembersKeepInitialValuesAndUnknownOnesAreSkipped) {
  const auto empty = FromJson<Snapshot>("{}");
  ASSERT_TRUE(empty) << empty.error;
  EXPECT_EQ(*empty.value, Snapshot{});

  // The unknown members hold nested values, so skipping one has to skip its whole subtree. The
  // known members come in another order than JsonFields lists them.
  const auto read =
      FromJson<Snapshot>(R"({"extra":{"deep":[1,{"x":null}]},"premium":true,"profile":{"name":"Zed","level":9},)"
                         R"("ResourceDatas":{"z":1,"a":2},"Version":"2.0"})");
  ASSERT_TRUE(read) << read.error;
  Snapshot expected;
  expected.premium = true;
  expected.profile = Profile{"Zed", 7};  // the nested record keeps its own initial avatarId
  expected.ResourceDatas["z"] = 1;       // tables keep the order of the text
  expected.ResourceDatas["a"] = 2;
  expected.Version = "2.0";
  EXPECT_EQ(*read.value, expected);
  // Written back in declaration order whatever the order read.
  EXPECT_EQ(ToJson(*read.value).substr(0, 30), R"({"ResourceDatas":{"z":1,"a":2})");
}

TEST(Json, NumbersConvertOnlyWhereNothingIsLost) {
  // An integer may fill a float member, so 3 reads as 3.0f. The stamp is the lowest 64-bit
  // integer, whose digits without the sign would not fit the signed type.
  const auto read = FromJson<Snapshot>(R"({"KeyFloat":{"whole":3},"stamps":[-9223372036854775808]})");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(*read.value->KeyFloat.Find("whole"), 3.0f);
  EXPECT_EQ(read.value->stamps.front(), INT64_MIN);
}

// The place is a path: members are joined with dots, list items carry their index, table entries
// carry their quoted key, and the root has no path at all. The two Gems cases lie one past each
// end of a 32-bit int. The stamp 1e30 fits a float and so parses, but is then refused because it
// is not an integer.
TEST(Json, ValuesThatDoNotFitTheRecordAreErrorsNamingThePlace) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"Version":5})", "Version: expected a text, found number"},
      {R"({"ResourceDatas":{"Gems":"many"}})", R"(ResourceDatas["Gems"]: expected an integer, found string)"},
      {R"({"ResourceDatas":{"Gems":2147483648}})", R"(ResourceDatas["Gems"]: integer 2147483648 out of range)"},
      {R"({"ResourceDatas":{"Gems":-2147483649}})", R"(ResourceDatas["Gems"]: integer -2147483649 out of range)"},
      {R"({"ResourceDatas":{"Gems":1.5}})", R"(ResourceDatas["Gems"]: expected an integer, found number)"},
      {R"({"friends":[{"name":"a"},{"name":false}]})", "friends[1].name: expected a text, found boolean"},
      {R"({"friends":{}})", "friends: expected an array, found object"},
      {R"({"KeyFloat":[]})", "KeyFloat: expected an object, found array"},
      {R"({"KeyFloat":{"v":"0.5"}})", R"(KeyFloat["v"]: expected a number, found string)"},
      {R"({"mode":true})", "mode: expected an integer, found boolean"},
      {R"({"premium":1})", "premium: expected a boolean, found number"},
      {R"({"profile":{"name":null}})", "profile.name: expected a text, found null"},
      {R"({"stamps":[1e30]})", "stamps[0]: expected an integer, found number"},
      {"[]", "expected an object, found array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = FromJson<Snapshot>(c.text);
    EXPECT_FALSE(read.value.has_value());
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(Json, NullEmptiesAnOptionalThatHadAValue) {
  struct WithDefaultProfile {
    std::optional<Profile> profile = Profile{"Default", 1};
    static constexpr auto JsonFields() { return std::tuple{JsonField{"profile", &WithDefaultProfile::profile}}; }
  };
  // Null clears the initial value, while an object is read over it: with only avatarId given, the
  // result keeps the name "Default" and takes 4 as its avatarId.
  EXPECT_EQ(FromJson<WithDefaultProfile>(R"({"profile":null})").value->profile, std::nullopt);
  EXPECT_EQ(FromJson<WithDefaultProfile>(R"({"profile":{"avatarId":4}})").value->profile, (Profile{"Default", 4}));
}

TEST(Json, UntypedValuesPassThrough) {
  // Already compact and with 0.5 in its shortest form, so the written text can be compared with
  // the input directly.
  const char* text = R"({"a":1,"b":[true,"x",null],"c":{"d":0.5}})";
  const auto read = FromJson<OrderedTable<JsonValue>>(text);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(ToJson(*read.value), text);
}

// A seeded mutator over valid texts: every mutant must read as a value or an error,
// and a mutant that reads must write and read back to the same text.
TEST(Json, MalformedTextNeverCrashesTheReader) {
  const std::string corpus[] = {kFilledText, ToJson(Snapshot{}), R"({"profile":{"name":"Zed"},"friends":[{}]})"};
  // Besides JSON's own characters this has control bytes, the two halves of a UTF-8 pair and a
  // byte that is never valid in UTF-8, so that edits also break the encoding.
  const std::string alphabet = "{}[]\":,.-+eE0123456789 \\/nultrfasx\x01\x7f\xc3\xa9\xff";
  std::mt19937 random(1234);
  // Gives an index from 0 to bound - 1. A bound of 0 is answered apart, because bound - 1 would
  // wrap around to the largest size_t.
  const auto pick = [&](std::size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  };
  int readOk = 0;
  for (int iteration = 0; iteration < 20000; ++iteration) {
    std::string text = corpus[pick(std::size(corpus))];
    for (std::size_t edits = 1 + pick(4); edits > 0; --edits) {
      // May equal the text's length, one past the last character. Insert, erase and resize accept
      // that position; only the replacement below has to check for it.
      const std::size_t at = pick(text.size() + 1);
      switch (pick(5)) {
        case 0:
          if (at < text.size()) text[at] = alphabet[pick(alphabet.size())];
          break;
        case 1: text.insert(at, 1, alphabet[pick(alphabet.size())]); break;
        case 2: text.erase(at, pick(8)); break;
        case 3: text.insert(at, text.substr(pick(text.size() + 1), pick(16))); break;
        // Cuts the text off at the chosen position, as an incomplete file would be.
        default: text.resize(at);
      }
    }
    SCOPED_TRACE(text);
    const auto read = FromJson<Snapshot>(text);
    // Exactly one of the two must hold: a value without an error, or an error without a value.
    ASSERT_NE(read.value.has_value(), !read.error.empty());
    if (!read) continue;
    ++readOk;
    const std::string written = ToJson(*read.value);
    const auto reread = FromJson<Snapshot>(written);
    ASSERT_TRUE(reread) << reread.error;
    // Compares the two written texts and not the mutant, which may have other spacing, member
    // order or unknown members that the first write drops.
    ASSERT_EQ(ToJson(*reread.value), written);
  }
  EXPECT_GT(readOk, 100);  // the mutants reach past the parser into the record reader
  // Nesting far past kMaxJsonDepth must come back as an error, both at the root and below a known
  // member, and not exhaust the stack.
  EXPECT_FALSE(FromJson<Snapshot>(std::string(200000, '[')));
  EXPECT_FALSE(FromJson<Snapshot>("{\"friends\":" + std::string(100000, '[')));
}

}  // namespace
}  // namespace engine
