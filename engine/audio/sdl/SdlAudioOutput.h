#pragma once
// Voices heard through SDL2_mixer, one mixer channel each: an effect plays its tone once
// (in a loop when the source loops), music plays its phrase in a loop; the voice list of
// each frame starts, pauses, changes the volume of and stops them. Without a sound device
// it stays silent, with a warning.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Update(std::span<const AudioVoice> voices) override;

 private:
  struct Tone {
    std::vector<std::int16_t> samples;  // in the device's channel layout
    Mix_Chunk* chunk = nullptr;
  };
  struct Playback {
    bool started = false;
    int channel = -1;  // -1: not started, no channel was free, or the channel went to a later voice
    bool paused = false;
    int volume = -1;
    std::uint64_t update = 0;  // the last Update that listed the voice
  };

  Mix_Chunk* ToneFor(const AudioClip& clip);
  void Start(const AudioVoice& voice, Playback& playback);
  void Follow(const AudioVoice& voice, Playback& playback);

  bool open_ = false;
  int sampleRate_ = 0;
  int deviceChannels_ = 0;
  std::map<std::string, Tone> tones_;                    // by clip name
  std::unordered_map<std::uint64_t, Playback> playing_;  // by voice id
  std::vector<std::uint64_t> channelVoice_;              // the voice each mixer channel was given last
  std::uint64_t updates_ = 0;
};

}  // namespace engine
