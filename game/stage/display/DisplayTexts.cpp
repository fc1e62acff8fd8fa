/*
 * Turns the display's numbers and names into label strings, some with colour and size tags. The
 * functions keep no state, and WaveTitle takes its count from Fraction.
 */
#include "game/stage/display/DisplayTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Math.h"

namespace Astrapod::Gameplay::DisplayTexts {

std::string Health(float _crtHp, float fullHp) {
  const float share = engine::Mathf::Clamp01(_crtHp / fullHp);
  const std::string rounded = std::to_string(engine::Mathf::RoundToInt(_crtHp));
  if (share > kLowHealthShare) return rounded;
  // Negative health lands here too, since its share clamps to 0.
  if (_crtHp <= 0) return "";
  // 0.4 would round to "0" while the ship still lives, so anything below 1 reads "1".
  return "<color=red>" + (_crtHp < 1 ? std::string("1") : rounded) + "</color>";
}

std::string Overdrive(int countOverdrive, int realCountOverdrive) {
  std::string text = std::to_string(realCountOverdrive);
  if (countOverdrive > realCountOverdrive) text += "+" + std::to_string(countOverdrive - realCountOverdrive);
  return text;
}

std::string Points(int points) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06d", points);
  std::string text = digits;
  // Counted from the right: 1234567 becomes "1234 567". The padding guarantees at least six
  // characters.
  text.insert(text.size() - 3, " ");
  return text;
}

// Halves round away from zero, so 0.5 gives "1".
std::string Countdown(float secondsLeft) { return std::to_string(std::lround(std::max(0.f, secondsLeft))); }

std::string Fraction(int n, int of) { return std::to_string(n) + "/" + std::to_string(of); }

std::string WaveTitle(const std::string& bossName, const std::string& wave, int waveNumber, int waves) {
  return "<color=#D9334B>" + bossName + "</color>\n<size=7>" + wave + " " + Fraction(waveNumber, waves) + "</size>";
}

}  // namespace Astrapod::Gameplay::DisplayTexts
