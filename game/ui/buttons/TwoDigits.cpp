#include "game/ui/buttons/TwoDigits.h"

#include <cstdlib>

std::string TwoDigits(int value) {
  // Widened first, because the magnitude of the lowest int does not fit in an int.
  const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
  return (value < 0 ? "-" : "") + std::string(digits.size() < 2 ? "0" : "") + digits;
}
