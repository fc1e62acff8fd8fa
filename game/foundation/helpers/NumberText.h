#pragma once
// Numbers as the boards show them: digits grouped by thousands with commas ("64,370", "0"), and
// the boards' custom number formats, rounded half away from zero:
//
//   "###,###,##0", "###,###,###,##0"  grouped                      0 -> "0", 1000 -> "1,000"
//   "###,###,###", "###,###"          grouped, empty for 0         0 -> "", 1000 -> "1,000"
//   "0'K'", "0'M'", "0'B'"            whole number and the letter  12 -> "12K"
//   "00"                              at least two digits          7 -> "07"
#include <cstdint>
#include <string>
#include <string_view>

namespace NumberText {
std::string Grouped(std::int64_t value);
// One of the formats above; any other format is logged and gives Grouped.
std::string Format(double value, std::string_view format);
}  // namespace NumberText
