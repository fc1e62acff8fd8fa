/*
 * Pins the JSON text and the reading rules a plain record gets through JsonParse, using one sample
 * struct that mixes numbers, an optional, an enum, a list and a table. One test compares the whole
 * written text, the other reads partial and mistyped texts back.
 */
#include "game/foundation/store/JsonParse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/services/json/OrderedTable.h"

namespace {

enum class Kind { First, Second, Third };

struct Record {
  int level = 4;
  float volume = 0.39f;
  float scale = 1;
  std::optional<std::string> name;
  // The enum travels as its number, so this default appears in the text as 2.
  Kind kind = Kind::Third;
  bool flag = true;
  std::vector<int> ids;
  engine::OrderedTable<int> table;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"level", &Record::level}, engine::JsonField{"volume", &Record::volume},
                      engine::JsonField{"scale", &Record::scale}, engine::JsonField{"name", &Record::name},
                      engine::JsonField{"kind", &Record::kind},   engine::JsonField{"flag", &Record::flag},
                      engine::JsonField{"ids", &Record::ids},     engine::JsonField{"table", &Record::table}};
  }
};

TEST(JsonParse, WritesMembersInDeclarationOrderCompactWithShortFloats) {
  Record record;
  record.ids = {3, 1};
  // "z" goes in before "a", so a table sorted by key would fail the comparison.
  record.table["z"] = 1;
  record.table["a"] = 2;
  EXPECT_EQ(JsonParse::ToJson(record),
            "{\"level\":4,\"volume\":0.39,\"scale\":1.0,\"name\":null,\"kind\":2,\"flag\":true,"
            "\"ids\":[3,1],\"table\":{\"z\":1,\"a\":2}}");
}

TEST(JsonParse, AbsentMembersKeepTheirInitialValuesAndUnknownOnesAreSkipped) {
  const engine::JsonResult<Record> read = JsonParse::FromJson<Record>("{\"scale\":2.5,\"other\":[1],\"name\":\"x\"}");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.value->level, 4);
  EXPECT_EQ(read.value->volume, 0.39f);
  EXPECT_EQ(read.value->scale, 2.5f);
  EXPECT_EQ(read.value->name, "x");
  // A member that is present with the wrong type fails the read, unlike an absent one.
  EXPECT_FALSE(JsonParse::FromJson<Record>("{\"level\":\"four\"}"));
}

}  // namespace
