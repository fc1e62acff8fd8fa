/*
 * Step moves each tracked source on, drops those that are gone or have ended, and collects the
 * voices of the rest for the output. Sources enter the list through Track when they start a sound.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem& AudioSystem::Of(World& world) {
  if (auto* audio = world.services().Find<AudioSystem>()) return *audio;
  return world.services().Set(std::make_unique<AudioSystem>());
}

void AudioSystem::SetListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSystem::Track(AudioSource& source) {
  // One entry per source however many sounds it has; a second would advance it twice a frame.
  if (source.tracked_) return;
  source.tracked_ = true;
  sounding_.emplace_back(&source);
}

void AudioSystem::Step(float seconds) {
  voices_.clear();
  std::size_t kept = 0;
  for (const Ref<AudioSource>& ref : sounding_) {
    AudioSource* source = ref.get();
    if (!source) continue;
    source->Advance(seconds, listenerPause_);
    if (!source->sounding()) {
      source->tracked_ = false;
      continue;
    }
    source->AppendVoices(voices_, listenerVolume_, listenerPause_);
    // Kept entries move forward in place, which preserves their order; kept never passes the entry
    // being read.
    sounding_[kept++] = ref;
  }
  sounding_.resize(kept);
  if (output_) output_->Update(voices_);
}

}  // namespace engine
