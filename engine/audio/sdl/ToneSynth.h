#pragma once
// Placeholder sounds made from a clip's name, so that every clip is heard and the same name
// always sounds the same: a short swept blip for an effect, a looping phrase for music.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Mono 16-bit samples at `sampleRate`. A music phrase is meant to be played in a loop.
std::vector<std::int16_t> SynthesizeTone(const AudioClip& clip, int sampleRate);

}  // namespace engine
