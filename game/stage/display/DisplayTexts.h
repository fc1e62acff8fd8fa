#pragma once
// The texts the heads-up display writes, worked out apart from the display so that each rule
// can be checked on its own.
#include <string>

namespace Astrapod::Gameplay::DisplayTexts {

// Health shares at or below this are low: red number and the glow.
inline constexpr float kLowHealthShare = 0.3f;

// The health number: rounded (halves to even); at a low share in red, 1 for a last fraction
// of health and nothing at 0.
std::string Health(float _crtHp, float fullHp);
// The overdrive charges: the stock, and "+n" for picked-up charges beyond it.
std::string Overdrive(int countOverdrive, int realCountOverdrive);
// Six digits with leading zeros and a space after the third: 1234 -> "001 234".
std::string Points(int points);
// Whole seconds left of a cooldown, rounded, never below 0.
std::string Countdown(float secondsLeft);
// "{n}/{of}".
std::string Fraction(int n, int of);
// The boss fight's title: the boss's name in red over "<wave> <n>/<total>".
std::string WaveTitle(const std::string& bossName, const std::string& wave, int waveNumber, int waves);

}  // namespace Astrapod::Gameplay::DisplayTexts
