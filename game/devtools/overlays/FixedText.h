#pragma once
// Numbers with a fixed count of decimals, rounded half away from zero ("0.0" gives 3.45 ->
// "3.5", "0." gives 59.5 -> "60"), and whole-valued figures without a decimal point.
#include <string>

namespace devtools {

std::string FixedText(double value, int decimals);
// As a general number: at most `digits` significant digits, no trailing zeros (96 -> "96",
// 131.616 -> "131.616"); 7 digits suit a float.
std::string GeneralText(double value, int digits = 15);

}  // namespace devtools
