/*
 * Runs the entrance as a routine with two waits: Appear freezes the skeleton and stores the
 * callback, and WarningBossAppear releases both after the warning. The callback lives in a field
 * between those moments, so a second Appear replaces it.
 */
#include "game/enemies/bosses/Boss_Appear.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ui/effects/VibrateCamera.h"

namespace {

constexpr AllClipName kBossMusics[] = {AllClipName::Bgm_Boss1, AllClipName::Bgm_Boss2, AllClipName::Bgm_Boss3,
                                       AllClipName::Bgm_Boss4, AllClipName::Bgm_Boss5};

}  // namespace

void Boss_Appear::Appear(std::function<void()> appeared) {
  SetSkeletonTimeScale(0);
  onAppeared = std::move(appeared);
  StartRoutine(WarningBossAppear());
}

void Boss_Appear::SetSkeletonTimeScale(float scale) {
  if (skelAnima) skelAnima->SetTimeScale(scale);
}

void Boss_Appear::RaiseWarning(int shakeSteps, float shakeLevel) {
  if (engine::GameObject* warning = PoolingManager::GetObject(kWarningId, {0, 3, 2})) warning->SetActive(true);
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Alarm2, 1);
  VibrateCamera::ActionVibrateStatic(shakeSteps, shakeLevel);
}

void Boss_Appear::PlayBossMusic() {
  // The upper bound follows the length of kBossMusics, so a piece added to the table needs it
  // raised too.
  Morvix::AudioManager::PlayMusic(kBossMusics[engine::Random::Global().Range(0, 5)]);
}

engine::Routine Boss_Appear::WarningBossAppear() {
  RaiseWarning();
  co_await engine::WaitForSeconds{kWarningSeconds};
  // Asked for before the second wait, so the old music has kSilenceSeconds to go before the boss's
  // own begins.
  Morvix::AudioManager::PlayMusic(AllClipName::None);
  co_await engine::WaitForSeconds{kSilenceSeconds};
  SetSkeletonTimeScale(1);
  if (onAppeared) onAppeared();
  PlayBossMusic();
}
