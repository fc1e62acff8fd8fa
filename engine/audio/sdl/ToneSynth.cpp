/*
 * A hash of the clip's name picks pitch, direction and waveform, or the notes of a phrase, so the
 * name acts as the seed and nothing is random. SynthesizeTone chooses between the two generators
 * by the clip's music flag. Only effects use the clip's length; a phrase is always eight notes
 * long.
 */
#include "engine/audio/sdl/ToneSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

std::uint32_t HashName(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

// Twelve steps double the frequency: 220 Hz raised by 12 is 440 Hz.
double Semitones(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

// A blip of at most 0.4 s whose pitch slides up or down, sine or square by the name.
void Effect(std::vector<std::int16_t>& out, std::uint32_t h, double seconds, int rate) {
  // The lower bound also keeps the divisions by duration below away from zero.
  const double duration = std::clamp(seconds, 0.05, 0.4);
  const double from = Semitones(220.0, static_cast<int>(h % 24));
  const double to = from * ((h >> 5) & 1 ? 1.6 : 0.55);
  const bool square = (h >> 6) & 1;
  const auto count = static_cast<std::size_t>(duration * rate);
  double phase = 0;
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The phase is summed sample by sample, so the wave stays continuous while the frequency
    // slides.
    phase += kTwoPi * (from + (to - from) * t / duration) / rate;
    double wave = std::sin(phase);
    if (square) wave = wave >= 0 ? 0.6 : -0.6;
    // A 5 ms rise avoids a click at the start; the decay falls to exp(-5), under 1 %, by the end.
    const double envelope = std::min(1.0, t / 0.005) * std::exp(-5.0 * t / duration);
    out[i] = static_cast<std::int16_t>(wave * envelope * 0.3 * 32767);
  }
}

// Eight notes of a pentatonic scale, a quarter second each, picked by the name.
void MusicPhrase(std::vector<std::int16_t>& out, std::uint32_t h, int rate) {
  constexpr std::array<int, 5> kScale = {0, 2, 4, 7, 9};
  constexpr double kNote = 0.25;
  const double root = Semitones(110.0, static_cast<int>(h % 12));
  const auto perNote = static_cast<std::size_t>(kNote * rate);
  out.resize(perNote * 8);
  double phase = 0;
  for (int note = 0; note < 8; ++note) {
    const std::uint32_t pick = (h >> (note * 3)) ^ (h >> 17);
    // A pick of 13 gives scale entry 13 % 5 = 3, which is 7 semitones, and its bit 3 adds an
    // octave: 19 above the root.
    const double frequency = Semitones(root, kScale[pick % kScale.size()] + 12 * static_cast<int>((pick >> 3) & 1));
    for (std::size_t i = 0; i < perNote; ++i) {
      const double t = static_cast<double>(i) / rate;
      phase += kTwoPi * frequency / rate;
      const double triangle = 2.0 / 3.14159265358979 * std::asin(std::sin(phase));
      // Each note rises from silence in 10 ms and fades over its last 30 ms, so neighbouring notes
      // and the loop's seam join quietly.
      const double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (kNote - t) / 0.03);
      out[note * perNote + i] = static_cast<std::int16_t>(triangle * envelope * 0.18 * 32767);
    }
  }
}

}  // namespace

std::vector<std::int16_t> SynthesizeTone(const AudioClip& clip, int sampleRate) {
  std::vector<std::int16_t> samples;
  const std::uint32_t h = HashName(clip.name);
  if (clip.music) MusicPhrase(samples, h, sampleRate);
  else Effect(samples, h, clip.length, sampleRate);
  return samples;
}

}  // namespace engine
