/*
 * Plays the boss explosion sounds, choosing one of four at random for a gun part.
 */
#include "game/enemies/looks/EnemySound.h"

#include "engine/core/Random.h"
#include "game/foundation/audio/AudioManager.h"

void EnemySound::PlaySoundGunDie() {
  static constexpr AllClipName kGunDie[] = {AllClipName::Sfx_Destroy15, AllClipName::Sfx_Destroy16,
                                            AllClipName::Sfx_Destroy17, AllClipName::Sfx_Destroy18};
  // The upper bound is exclusive and must match the array's length.
  Morvix::AudioManager::PlayOneShot(kGunDie[engine::Random::Global().Range(0, 4)], 1);
}

void EnemySound::PlaySoundBossDie() { Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy14, 1); }
