#pragma once
// A component that plays clips: its own clip (once or looping) and any number of one-shots
// laid over it. Playback follows the frame's real time, not the game's time scale.
// Disabling the component stops it; with playOnAwake it starts its clip when enabled.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed; below 0 counts as 0
  bool mute = false;
  bool playOnAwake = true;
  bool ignoreListenerPause = false;

  // Plays `clip` from the start (again, when it was playing). Nothing without a clip, or
  // while the component is disabled or its object inactive (as for PlayOneShot).
  void Play();
  // Plays `oneShot` once over whatever this source plays, at volume x `volumeScale`;
  // `clip` and `time()` are left alone.
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
  // Ends the clip and every one-shot.
  void Stop();
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }
  // The clip or a one-shot is sounding and the source is not paused. The listener's pause
  // holds sounds still without ending them, so they still count as playing.
  bool isPlaying() const { return sounding() && !paused_; }
  // Seconds into the clip; 0 when it is not playing.
  float time() const { return main_ ? static_cast<float>(main_->time) : 0.f; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Sound {
    std::uint64_t voice;
    AudioClipPtr clip;
    float volumeScale;
    double time;
  };

  bool sounding() const { return main_ || !oneShots_.empty(); }
  bool HeldStill(bool listenerPaused) const { return paused_ || (listenerPaused && !ignoreListenerPause); }
  void Advance(float seconds, bool listenerPaused);
  void AppendVoices(std::vector<AudioVoice>& voices, float listenerVolume, bool listenerPaused) const;

  std::optional<Sound> main_;
  std::vector<Sound> oneShots_;
  bool paused_ = false;
  bool tracked_ = false;  // in the audio system's list of sounding sources
};

}  // namespace engine
