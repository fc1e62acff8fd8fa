#pragma once
// The stamp of the last local day start seen: the daily reset writes it, the clock-cheat check
// compares the device clock with it.
#include <string_view>

inline constexpr std::string_view kLogInDaysKey = "LogInDays";
