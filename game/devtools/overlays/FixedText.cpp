#include "game/devtools/overlays/FixedText.h"

#include <cmath>
#include <cstdio>

namespace devtools {

std::string FixedText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // A hair over the half, so that 3.45 (stored as 3.4499999...) rounds as written.
  double rounded = std::round(value * scale * (1 + 1e-12)) / scale;
  if (rounded == 0) rounded = 0;  // no "-0.0"
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
  return text;
}

std::string GeneralText(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

}  // namespace devtools
