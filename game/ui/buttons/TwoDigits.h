#pragma once
// A whole number written with at least two digits, as the clocks and counters show it
// ("07", "100", "-05").
#include <string>

std::string TwoDigits(int value);
