/*
 * Playing a clip makes a sound with a fresh voice id and enters the source in the audio system's
 * list. From then on the system's Step calls Advance and then AppendVoices until nothing sounds.
 * Stop only empties the sounds, so the source leaves that list at the next Step.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

// Keeps a clip that is a whole number of frames long from running one frame over.
constexpr double kEndTolerance = 1e-6;

// Moves a sound on; false when a sound that does not loop has reached its end.
bool Move(double& time, double seconds, double length, bool loops) {
  time += seconds;
  if (time + kEndTolerance < length) return true;
  if (!loops) return false;
  // Whole rounds are taken off: a time of 0.75 in a 0.5 s loop becomes 0.75 - 0.5 * 1 = 0.25. The
  // max catches a time just short of a full round, which the tolerance counts as complete and
  // would otherwise turn negative.
  if (length > 0) time = std::max(0.0, time - length * std::floor((time + kEndTolerance) / length));
  else time = 0;
  return true;
}

}  // namespace

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  main_ = Sound{AudioSystem::Of(world()).NextVoiceId(), clip, 1.f, 0.0};
  paused_ = false;
  AudioSystem::Of(world()).Track(*this);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  AudioSystem& audio = AudioSystem::Of(world());
  oneShots_.push_back(Sound{audio.NextVoiceId(), std::move(oneShot), volumeScale, 0.0});
  audio.Track(*this);
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float seconds, bool listenerPaused) {
  if (HeldStill(listenerPaused)) return;
  const double played = static_cast<double>(seconds) * std::max(pitch, 0.f);
  if (main_ && !Move(main_->time, played, main_->clip->length, loop)) main_.reset();
  std::erase_if(oneShots_, [&](Sound& s) { return !Move(s.time, played, s.clip->length, false); });
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& voices, float listenerVolume, bool listenerPaused) const {
  const float base = mute ? 0.f : std::clamp(volume, 0.f, 1.f) * listenerVolume;
  const bool still = HeldStill(listenerPaused);
  auto add = [&](const Sound& s, bool loops) {
    // Clamped again after scaling, so a scale above 1 can lift a quiet source but not pass full
    // volume.
    voices.push_back({s.voice, s.clip.get(), loops, std::clamp(base * s.volumeScale, 0.f, 1.f), still});
  };
  if (main_) add(*main_, loop);
  for (const Sound& s : oneShots_) add(s, false);
}

}  // namespace engine
