#pragma once
// HTTP dates as servers send them in the "date" header (IMF-fixdate):
// "Mon, 21 Dec 2026 05:10:00 GMT".
#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

// The moment in UTC, or nothing when the text is not exactly an IMF-fixdate of a real
// day (the day name must match the date).
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

}  // namespace engine
