#pragma once
// Where sound goes: the SDL mixer in a window; nothing in a headless run, which keeps the
// same playback state without one.
#include <cstdint>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound being heard: a source's clip or one of its one-shots.
struct AudioVoice {
  std::uint64_t id = 0;  // new for every play
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;  // 0..1, with mute, volume scale and the listener volume applied
  bool paused = false;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Once a frame, every voice that is playing or paused; a voice that is no longer in the
  // list has ended or was stopped.
  virtual void Update(std::span<const AudioVoice> voices) = 0;
};

}  // namespace engine
