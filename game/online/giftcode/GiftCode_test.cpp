/*
 * Drives the lookup and the marking of gift codes against records put into the online test world,
 * including input that must be refused.
 */
#include "game/online/giftcode/GiftCode.h"

#include <gtest/gtest.h>

#include "game/online/access/OnlineTestWorld_test.h"

namespace {

class GiftCodeTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  // The separate flag tells an answer of none from no answer at all, since the record is nullopt
  // in both.
  std::optional<GiftCodeStruct> Get(const std::string& typed) {
    bool answered = false;
    std::optional<GiftCodeStruct> record;
    GiftCode::Get(typed, [&](std::optional<GiftCodeStruct> got) { answered = true, record = std::move(got); });
    RunUntil([&] { return answered; });
    EXPECT_TRUE(answered) << typed;
    return record;
  }
};

TEST_F(GiftCodeTest, ReadsTheTypedCodeAndMarksTheDevice) {
  Put("GiftCode/ABCD2345", R"({"idCode":"ABCD2345","action":"Gems:100","max":2,"listReceived":{"1011":"1011"}})");
  const auto record = Get("  abcd2345 ");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->action, "Gems:100");
  EXPECT_EQ(record->max, 2);
  EXPECT_TRUE(record->listReceived.Contains("1011"));

  std::optional<bool> marked;
  GiftCode::InsertId("ABCD2345", "2012", [&](bool done) { marked = done; });
  RunUntil([&] { return marked.has_value(); });
  EXPECT_EQ(marked, true);
  EXPECT_TRUE(Get("ABCD2345")->listReceived.Contains("2012"));
}

TEST_F(GiftCodeTest, ACodeThatCannotBeOneOrIsNotStoredIsNone) {
  Put("GiftCode/ABCD2346", R"("not a record")");
  // "ABCD234" is one character short, "ABCD2340" holds a 0, "ZZZZZZZZ" has the right form but is
  // not stored, and "ABCD2346" holds a string.
  for (const char* typed : {"", "ABCD/../GameConfig", "ABCD234", "ABCD2340", "ZZZZZZZZ", "ABCD2346"})
    EXPECT_FALSE(Get(typed)) << typed;
  std::optional<bool> marked;
  GiftCode::InsertId("ABCD2345", "../x", [&](bool done) { marked = done; });
  // Nothing has to run first, because a refused account id is answered before InsertId returns.
  EXPECT_EQ(marked, false);
}

}  // namespace
