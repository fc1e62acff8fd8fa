#pragma once
// The world's audio: the listener's pause and volume, the sources that are sounding, and the
// output they are heard through. Once a frame Step advances every sounding source by the
// frame's real time, the same in a window and headless, and hands the voices to the output.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;
class World;

class AudioSystem {
 public:
  // The world's audio, made on first use (silent until an output is set).
  static AudioSystem& Of(World& world);

  // While paused, sources stand still unless they ignore the listener's pause.
  bool listenerPause() const { return listenerPause_; }
  void SetListenerPause(bool paused) { listenerPause_ = paused; }
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
  void Step(float seconds);

  // Used by sources.
  std::uint64_t NextVoiceId() { return ++lastVoiceId_; }
  void Track(AudioSource& source);

 private:
  bool listenerPause_ = false;
  float listenerVolume_ = 1;
  std::unique_ptr<AudioOutput> output_;
  std::vector<Ref<AudioSource>> sounding_;  // in the order they started
  std::vector<AudioVoice> voices_;          // this frame's, reused
  std::uint64_t lastVoiceId_ = 0;
};

}  // namespace engine
