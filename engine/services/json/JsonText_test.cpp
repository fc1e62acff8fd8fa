/*
 * Pins down the text that WriteJsonText gives and the texts that ParseJsonText refuses. Floats are
 * checked from two sides: exact spelling for chosen values, and equal bits after a round trip for
 * random ones. The remaining cases cover member order, the replacements for what JSON cannot hold,
 * and the nesting limit.
 */
#include "engine/services/json/JsonText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace engine {
namespace {

TEST(JsonText, WritesFloatsInTheirShortest32BitFormWithADigitAfterThePoint) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.0f, "1.0"},
      {0.39f, "0.39"},
      {0.73f, "0.73"},
      {-1.0f, "-1.0"},
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {0.1f, "0.1"},
      {100.5f, "100.5"},
      {16777216.0f, "16777216.0"},
      {1e7f, "10000000.0"},
      {123456789.0f, "123456790.0"},
      {1e14f, "100000000000000.0"},
      {1e15f, "1.0e+15"},
      {-2.5e20f, "-2.5e+20"},
      {0.0001f, "0.0001"},
      {-0.00012345f, "-0.00012345"},
      {1e-5f, "1.0e-05"},
      {3.4028235e38f, "3.4028235e+38"},
      {1.4e-45f, "1.0e-45"},  // largest and smallest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WriteJsonText(JsonValue(c.value)), c.text);
  }
}

TEST(JsonText, FloatsRoundTripBitForBit) {
  std::mt19937 random(7);
  JsonValue floats = JsonValue::array();
  while (floats.size() < 100000) {
    // Random bit patterns, unlike evenly spread values, reach tiny denormals and huge exponents
    // alike. NaN and infinities are skipped because they are written as null, which does not read
    // back as a float.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) floats.push_back(value);
  }
  const auto read = ParseJsonText(WriteJsonText(floats));
  ASSERT_TRUE(read) << read.error;
  ASSERT_EQ(read.value->size(), floats.size());
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // Compared as bits because == would take -0.0 and 0.0 for the same value.
    ASSERT_EQ(std::bit_cast<std::uint32_t>((*read.value)[i].get<float>()),
              std::bit_cast<std::uint32_t>(floats[i].get<float>()))
        << WriteJsonText(floats[i]);
  }
}

TEST(JsonText, WritesCompactlyInMemberOrder) {
  const auto read = ParseJsonText(R"( { "z" : [ 1 , -2 , 2.50 , true , null ] , "a" : { "q\"\n" : "\u00e9" } } )");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(WriteJsonText(*read.value), "{\"z\":[1,-2,2.5,true,null],\"a\":{\"q\\\"\\n\":\"\u00e9\"}}");
}

TEST(JsonText, WritesNoBadUtf8AndNoNonFiniteNumbers) {
  JsonValue value = JsonValue::object();
  // The literal is split because "\xffb" would be read as one overlong hex escape.
  value["bad"] = std::string(
      "a\xff"
      "b");
  value["nan"] = std::nanf("");
  value["inf"] = INFINITY;
  EXPECT_EQ(WriteJsonText(value),
            "{\"bad\":\"a\xef\xbf\xbd"
            "b\",\"nan\":null,\"inf\":null}");
}

TEST(JsonText, ReportsMalformedText) {
  const std::string tooDeep(kMaxJsonDepth + 1, '[');
  const std::string deepInString = "[\"" + tooDeep + "\"]";
  // "[1e39]" is well-formed JSON, but lies beyond the largest 32-bit float, about 3.4e38, so it
  // must be an error and not an infinity.
  const char* const malformed[] = {
      "",         " ",          "{",
      "{\"a\":}", "{\"a\":1,}", "[1 2]",
      "{} {}",    "nul",        "{'a':1}",
      "[1e39]",   "\"\xff\"",   "{\"a\":\"unterminated}",
      "[01]",     "[.5]",       tooDeep.c_str(),
  };
  for (const char* text : malformed) {
    SCOPED_TRACE(std::string(text).substr(0, 40));
    const auto read = ParseJsonText(text);
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.error.empty());
  }
  // Brackets inside texts do not count as nesting.
  EXPECT_TRUE(ParseJsonText(deepInString));
  // The limit itself is allowed: 512 open brackets parse, 513 do not.
  EXPECT_TRUE(ParseJsonText(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']')));
}

}  // namespace
}  // namespace engine
