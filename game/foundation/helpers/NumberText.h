#pragma once
// Numbers as the boards show them: digits grouped by thousands with commas ("64,370", "0").
#include <cstdint>
#include <string>

namespace NumberText {
std::string Grouped(std::int64_t value);
}
