#pragma once
// The one way the game plays sound: one-shot effects by clip name, looping effects that a
// component keeps for itself, and background music with a cross-fade. Sources come from a
// pool on the holder object "Audio" under the manager; the mute flag and both volumes live
// in the device store, and a change of any of them reaches every source already sounding.
//
//   Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_CollectCoin, 1);
//   float seconds = Morvix::AudioManager::PlayMusic(AllClipName::Bgm_Game1);
//   engine::Ref<engine::AudioSource> laser = Morvix::AudioManager::GetAudioSource(AllClipName::Sfx_BossLaser1, true);
#include <deque>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/audio/AllClipName.h"
#include "game/foundation/debug/Singleton.h"

namespace Morvix {

class AudioManager : public Singleton<AudioManager> {
 public:
  // Sources made at set-up; the scene may set another count before the manager wakes.
  int prewarm = 32;

  // Plays the clip once at the sound volume times `volumeScale`, then frees its source.
  static void PlayOneShot(AllClipName clip, float volumeScale);
  // Cross-fades the music to the clip, looping (None fades the music out). The clip's length
  // in seconds; 0 for None or a clip without an asset.
  static float PlayMusic(AllClipName clip);
  // A free source, from the pool or newly made.
  static engine::AudioSource* GetAudioSource();
  // A free source set to the clip (none when it has no asset), the loop flag and the sound
  // volume, not playing. The caller plays, stops and keeps it.
  static engine::AudioSource* GetAudioSource(AllClipName clip, bool loop);
  // nullptr when no asset has that name.
  static engine::AudioClipPtr GetAudioClip(AllClipName clip);
  // Puts a source back at the end of the pool, stopped and without a clip; a source that is
  // already free stays where it is.
  static void FreeSource(engine::AudioSource* source);

  // "MUTE_AUDIO": while muted both volumes read 0 and the stored volumes stay.
  static bool Mute();
  static void SetMute(bool mute);
  // "VolumeSound", 0.73 by default.
  static float VolumeSound();
  static void SetVolumeSound(float volume);
  // "VolumeMusic", 0.3 by default.
  static float VolumeMusic();
  static void SetVolumeMusic(float volume);
  // The global audio pause; music goes on through it.
  static bool Pause();
  static void SetPause(bool paused);

  int countSources() const { return countSources_; }
  std::size_t freeSourceCount() const { return listFreeAuSources_.size(); }
  bool isSmoothing() const { return isSmoothing_; }
  engine::AudioSource* musicSourceMain() const { return musicSourceMain_.get(); }
  engine::AudioSource* musicSourceTemp() const { return musicSourceTemp_.get(); }

  void Awake() override;

 private:
  engine::AudioSource* TakeSource();
  engine::AudioSource& AddSource();
  engine::AudioSource* PrepareSource(AllClipName clip, bool loop);
  void Release(engine::AudioSource& source);
  engine::Routine FreeWhenDone(engine::Ref<engine::AudioSource> source);
  bool IsMusic(const engine::AudioSource& source) const;
  // Gives every effect source the sound volume, and the music the music volume unless a
  // fade is setting it.
  void ApplySoundVolume();
  void ApplyMusicVolume();

  float StartSmoothMusic(AllClipName clip);
  engine::Routine SmoothMusic();
  void SetFadeVolumes(float amount, float startVolume, float ceiling);
  void SmoothMusicDone();

  std::deque<engine::Ref<engine::AudioSource>> listFreeAuSources_;
  std::vector<engine::Ref<engine::AudioSource>> listAudioSources_;  // every source made here
  int countSources_ = 0;
  engine::Ref<engine::GameObject> parent_;
  engine::RoutineHandle smoothMusic_;
  bool isSmoothing_ = false;
  engine::Ref<engine::AudioSource> musicSourceMain_;
  engine::Ref<engine::AudioSource> musicSourceTemp_;
};

}  // namespace Morvix
