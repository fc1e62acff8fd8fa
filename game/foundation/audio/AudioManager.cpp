/*
 * Hands out pooled audio sources, sets their volumes from the stored settings and cross-fades two
 * music tracks. A one-shot takes a source from the front of the free list, and a routine puts it
 * back at the end once it has finished. Music keeps one source as the main track and, during a
 * fade, a second as the incoming one, which becomes the main when the fade ends. The volume
 * setters store the value first and then rewrite the sources, leaving music alone while a fade
 * runs.
 */
#include "game/foundation/audio/AudioManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/audio/AudioClipCatalogue.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace Morvix {
namespace {

using engine::AudioSource;

constexpr const char* kMuteKey = "MUTE_AUDIO";
constexpr const char* kVolumeSoundKey = "VolumeSound";
constexpr const char* kVolumeMusicKey = "VolumeMusic";
constexpr float kDefaultVolumeSound = 0.73f;
constexpr float kDefaultVolumeMusic = 0.3f;
// Counted in frames, not seconds: a fade up to 0.3 takes about 30 frames, half a second at 60
// frames per second.
constexpr float kFadeStepPerFrame = 0.01f;

// Every clip by name, loaded once per run from the audio catalogue.
struct ClipTable {
  bool loaded = false;
  // The transparent std::less<> lets find take a text view without building a std::string.
  std::map<std::string, engine::AudioClipPtr, std::less<>> dictClips;
};

ClipTable& Clips() { return foundation::RunState<ClipTable>(); }

void LoadClips() {
  ClipTable& table = Clips();
  // Both Awake and GetAudioClip call this, so whichever comes first fills the table and later
  // calls return here.
  if (table.loaded) return;
  table.loaded = true;
  // The catalogue keeps the first of two entries with one name.
  for (const engine::AudioClipPtr& clip : engine::AudioClipCatalogue::Of(engine::World::Current()).clips())
    table.dictClips.emplace(clip->name, clip);
}

}  // namespace

void AudioManager::Awake() {
  // The pause is global and could still be on from before this manager woke.
  engine::AudioListener::SetPause(false);
  // The holder must exist before the loop below, because AddSource puts its components on it.
  parent_ = &engine::GameObject::Create("Audio", &transform());
  listFreeAuSources_.clear();
  for (int i = 0; i < prewarm; ++i) listFreeAuSources_.emplace_back(&AddSource());
  LoadClips();
}

AudioSource& AudioManager::AddSource() {
  AudioSource& source = parent_->AddComponent<AudioSource>();
  source.playOnAwake = false;
  ++countSources_;
  listAudioSources_.emplace_back(&source);
  return source;
}

AudioSource* AudioManager::TakeSource() {
  // A new source goes straight to the caller and joins the free list only when it is released.
  if (listFreeAuSources_.empty()) return &AddSource();
  engine::Ref<AudioSource> source = listFreeAuSources_.front();
  listFreeAuSources_.pop_front();
  return source.get();
}

// Volume starts at the sound volume; the music code overwrites it with 0 before playing.
AudioSource* AudioManager::PrepareSource(AllClipName clip, bool loop) {
  AudioSource* source = TakeSource();
  if (!source) return nullptr;
  source->playOnAwake = false;
  source->clip = GetAudioClip(clip);
  source->loop = loop;
  source->volume = VolumeSound();
  return source;
}

void AudioManager::Release(AudioSource& source) {
  // Guards against a double release. A source listed twice would be handed to two users, and the
  // second would cut off the first.
  auto alreadyFree = std::find(listFreeAuSources_.begin(), listFreeAuSources_.end(), &source);
  if (alreadyFree != listFreeAuSources_.end()) return;
  source.Stop();
  source.clip = nullptr;
  source.ignoreListenerPause = false;
  listFreeAuSources_.emplace_back(&source);
}

// Holds a Ref, so a source destroyed during the wait reads as null, which ends the wait and skips
// the release.
engine::Routine AudioManager::FreeWhenDone(engine::Ref<AudioSource> source) {
  // Named, not a temporary in the co_await (see engine/core/Routine.h).
  engine::WaitWhile sounding{[source] { return source && (source->time() > 0 || source->isPlaying()); }};
  co_await sounding;
  if (source) Release(*source);
}

bool AudioManager::IsMusic(const AudioSource& source) const {
  return musicSourceMain_ == &source || musicSourceTemp_ == &source;
}

// Covers both music sources by exclusion: without IsMusic, a change of the sound volume would
// overwrite the music's level or its fade.
void AudioManager::ApplySoundVolume() {
  const float volume = VolumeSound();
  for (const engine::Ref<AudioSource>& source : listAudioSources_)
    if (source && !IsMusic(*source)) source->volume = volume;
}

// Does nothing during a fade, since SmoothMusic reads VolumeMusic again at its next step.
void AudioManager::ApplyMusicVolume() {
  if (!isSmoothing_ && musicSourceMain_) musicSourceMain_->volume = VolumeMusic();
}

// ---- static operations, on the one manager ----

void AudioManager::PlayOneShot(AllClipName clip, float volumeScale) {
  // Looked up before a source is taken, so a name without an asset costs the pool nothing.
  engine::AudioClipPtr audioClip = GetAudioClip(clip);
  AudioManager* manager = Instance();
  if (!audioClip || !manager) return;
  AudioSource* source = manager->PrepareSource(clip, false);
  if (!source) return;
  source->PlayOneShot(audioClip, volumeScale);
  // The volume scale belongs to the shot and the sound volume to the source, so a later volume
  // change still reaches it: 0.4 with a scale of 0.5 is heard at 0.2.
  manager->StartRoutine(manager->FreeWhenDone(source));
}

float AudioManager::PlayMusic(AllClipName clip) {
  AudioManager* manager = Instance();
  return manager ? manager->StartSmoothMusic(clip) : 0.f;
}

AudioSource* AudioManager::GetAudioSource() {
  AudioManager* manager = Instance();
  return manager ? manager->TakeSource() : nullptr;
}

AudioSource* AudioManager::GetAudioSource(AllClipName clip, bool loop) {
  AudioManager* manager = Instance();
  return manager ? manager->PrepareSource(clip, loop) : nullptr;
}

// Works without a manager, as it fills the table itself.
engine::AudioClipPtr AudioManager::GetAudioClip(AllClipName clip) {
  LoadClips();
  const auto& clips = Clips().dictClips;
  auto found = clips.find(ToString(clip));
  return found == clips.end() ? nullptr : found->second;
}

void AudioManager::FreeSource(AudioSource* source) {
  AudioManager* manager = Instance();
  if (manager && source) manager->Release(*source);
}

bool AudioManager::Mute() { return PlayerPreferences::GetInt(kMuteKey, 0) == 1; }

// Muting during a fade makes the ceiling 0, so the next step ends the fade in silence; unmuting
// then gives the main track its stored volume.
void AudioManager::SetMute(bool mute) {
  PlayerPreferences::SetInt(kMuteKey, mute ? 1 : 0);
  if (AudioManager* manager = Instance()) {
    manager->ApplySoundVolume();
    manager->ApplyMusicVolume();
  }
}

float AudioManager::VolumeSound() {
  return Mute() ? 0.f : PlayerPreferences::GetFloat(kVolumeSoundKey, kDefaultVolumeSound);
}

void AudioManager::SetVolumeSound(float volume) {
  PlayerPreferences::SetFloat(kVolumeSoundKey, volume);
  if (AudioManager* manager = Instance()) manager->ApplySoundVolume();
}

float AudioManager::VolumeMusic() {
  return Mute() ? 0.f : PlayerPreferences::GetFloat(kVolumeMusicKey, kDefaultVolumeMusic);
}

void AudioManager::SetVolumeMusic(float volume) {
  PlayerPreferences::SetFloat(kVolumeMusicKey, volume);
  // During a fade the new value takes effect through the fade, which reads it every frame.
  if (AudioManager* manager = Instance()) manager->ApplyMusicVolume();
}

bool AudioManager::Pause() { return engine::AudioListener::pause(); }

void AudioManager::SetPause(bool paused) { engine::AudioListener::SetPause(paused); }

// ---- music cross-fade ----

float AudioManager::StartSmoothMusic(AllClipName clip) {
  // Finishes the running fade at once: the outgoing track stops and the half-risen one becomes the
  // main track at the volume it has reached. This also leaves musicSourceTemp_ null, which the
  // None case below relies on.
  if (isSmoothing_) SmoothMusicDone();
  engine::AudioClipPtr audioClip;
  if (clip != AllClipName::None) {
    AudioSource* incoming = PrepareSource(clip, true);
    audioClip = incoming ? incoming->clip : nullptr;
    if (!audioClip) Morvix::Utility::Debug::LogWarning("No audio clip for music " + std::string(ToString(clip)));
    // A music clip without an asset still gets a source here, so the old track fades out into
    // silence and the length is 0.
    if (incoming) {
      incoming->ignoreListenerPause = true;
      incoming->volume = 0;
      incoming->Play();
    }
    musicSourceTemp_ = incoming;
  }
  // The old routine has to stop before the new one starts, or it would go on moving the volumes
  // and end the new fade early.
  if (smoothMusic_) StopRoutine(smoothMusic_);
  const float length = audioClip ? audioClip->length : 0.f;
  // The first fade step runs inside this call, so at a music volume of 0 the fade is already over
  // when it returns.
  smoothMusic_ = StartRoutine(SmoothMusic());
  return length;
}

// One step per frame: the incoming track rises by 0.01 and the outgoing one falls by as
// much until the incoming one reaches the music volume.
engine::Routine AudioManager::SmoothMusic() {
  isSmoothing_ = true;
  float amount = 0;
  // Read once, so the outgoing track falls in a straight line from its actual level, for example
  // from 0.1 after an interrupted fade.
  const float startVolume = musicSourceMain_ ? musicSourceMain_->volume : 0.f;
  for (;;) {
    // A source is never louder than 1, so a stored volume above it ends the fade there.
    const float ceiling = std::clamp(VolumeMusic(), 0.f, 1.f);
    // When the amount has reached the ceiling, one last pass sets the final volumes without
    // another step. Sums of 0.01 are not exact, and the clamp to the ceiling makes the incoming
    // track land on exactly 0.3.
    const bool rising = amount < ceiling;
    if (rising) amount += kFadeStepPerFrame;
    SetFadeVolumes(amount, startVolume, ceiling);
    if (!rising) break;
    co_await engine::NextFrame{};
  }
  SmoothMusicDone();
}

// With a start volume of 0.3 and an amount of 0.1, the incoming track gets 0.1 and the outgoing
// one 0.2. The ceiling also caps the outgoing track, so lowering the music volume quietens both.
void AudioManager::SetFadeVolumes(float amount, float startVolume, float ceiling) {
  if (musicSourceTemp_) musicSourceTemp_->volume = std::clamp(amount, 0.f, ceiling);
  if (musicSourceMain_ && musicSourceMain_->isPlaying())
    musicSourceMain_->volume = std::clamp(startVolume - amount, 0.f, ceiling);
}

// Also ends a fade to None: the incoming source is null, so the main one becomes null and no music
// is left.
void AudioManager::SmoothMusicDone() {
  if (AudioSource* outgoing = musicSourceMain_.get()) Release(*outgoing);
  musicSourceMain_ = musicSourceTemp_;
  musicSourceTemp_ = nullptr;
  isSmoothing_ = false;
}

}  // namespace Morvix
