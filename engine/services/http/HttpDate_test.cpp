#include "engine/services/http/HttpDate.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(ParseHttpDate, ReadsImfFixdatesAsUtc) {
  struct Case {
    const char* text;
    sys_seconds expected;
  };
  const Case cases[] = {
      {"Thu, 01 Jan 1970 00:00:00 GMT", sys_seconds{}},
      {"Mon, 21 Dec 2026 05:10:00 GMT", sys_days{2026y / December / 21} + 5h + 10min},
      {"Thu, 29 Feb 2024 23:59:59 GMT", sys_days{2024y / February / 29} + 23h + 59min + 59s},
      {"Fri, 31 Dec 1999 23:59:59 GMT", sys_seconds{seconds{946684799}}},
      {"Tue, 19 Jan 2038 03:14:08 GMT", sys_seconds{seconds{2147483648}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHttpDate(c.text), c.expected) << c.text;
}

TEST(ParseHttpDate, RejectsEverythingElse) {
  const char* const cases[] = {
      "",
      "Mon, 21 Dec 2026 05:10:00",        // no zone
      "Mon, 21 Dec 2026 05:10:00 UTC",    // other zone name
      "Mon, 21 Dec 2026 05:10:00 +0000",  // numeric zone
      "Tue, 21 Dec 2026 05:10:00 GMT",    // day name does not match the date
      "Mon, 21 Dez 2026 05:10:00 GMT",    // unknown month
      "mon, 21 dec 2026 05:10:00 GMT",    // names are case-sensitive
      "Mon, 1 Dec 2026 05:10:00 GMT",     // one-digit day
      "Thu, 30 Feb 2024 05:10:00 GMT",    // no such day
      "Thu, 29 Feb 2023 05:10:00 GMT",    // not a leap year
      "Mon, 21 Dec 2026 24:00:00 GMT",    // hour out of range
      "Mon, 21 Dec 2026 05:60:00 GMT",    // minute out of range
      "Mon, 21 Dec 2026 05:10:60 GMT",    // leap second
      "Mon, 21 Dec 2026 05:10:00 GMT ",   // trailing text
      " Mon, 21 Dec 2026 05:10:00 GMT",   // leading text
      "Mon, 21-Dec-2026 05:10:00 GMT",    // wrong separators
      "Monday, 21-Dec-26 05:10:00 GMT",   // obsolete RFC 850 form
      "Mon Dec 21 05:10:00 2026",         // obsolete asctime form
      "Mon, 2x Dec 2026 05:10:00 GMT",    // not a number
  };
  for (const char* text : cases) EXPECT_EQ(ParseHttpDate(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace engine
