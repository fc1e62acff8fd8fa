/*
 * Answers the enemy's death with a sound and a pooled explosion. The sound comes first and does
 * not depend on the effect, so an empty effect list or a pool that returns nothing does not
 * silence it.
 */
#include "game/enemies/looks/Enemy_EfxDestroyed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/enemies/looks/DeathListener.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IPooling.h"
#include "game/foundation/pool/PoolingManager.h"

void Enemy_EfxDestroyed::Awake() { HookDeathListener(*this, &Enemy_EfxDestroyed::CallDestroyEffect); }

void Enemy_EfxDestroyed::CallDestroyEffect() {
  PlaySound();
  if (allDestroyEffects.empty()) return;
  engine::Vector3 at = transform().position();
  at.z -= 0.5f;
  engine::GameObject* effect = PoolingManager::GetObject(PickEffect(), at);
  if (!effect) return;
  // Parented before it is switched on, so the effect already sits under the map when it starts.
  if (pinEfxToParent) effect->transform().SetParent(transform().parent());
  effect->SetActive(true);
}

void Enemy_EfxDestroyed::PlaySound() const {
  engine::Random& random = engine::Random::Global();
  const IPooling* pooled = GetComponent<IPooling>();
  // Pool ids below 31000 ignore soundDestroy and the volume settings: 30999 takes a small sound,
  // 31000 one from its own list.
  if (pooled && pooled->GetID() < 31000) {
    static constexpr AllClipName kSmall[] = {AllClipName::Sfx_Die1, AllClipName::Sfx_Die2, AllClipName::Sfx_Die3};
    Morvix::AudioManager::PlayOneShot(kSmall[random.Range(0, 3)], 0.3f);
    return;
  }
  if (soundDestroy.empty()) return;
  const AllClipName clip = soundDestroy[random.Range(0, static_cast<int>(soundDestroy.size()))];
  if (clip == AllClipName::None) return;
  Morvix::AudioManager::PlayOneShot(clip, useRandomeVolume ? random.Range(rdnVolumeSfx.x, rdnVolumeSfx.y) : volumeSfx);
}

// Needs a non-empty list, which CallDestroyEffect checks first. Any count other than two is drawn
// with equal chances.
int Enemy_EfxDestroyed::PickEffect() const {
  engine::Random& random = engine::Random::Global();
  if (allDestroyEffects.size() != 2)
    return allDestroyEffects[random.Range(0, static_cast<int>(allDestroyEffects.size()))];
  // Two effects: the first with weight 30, the second with weight 70.
  return random.Range(0.f, 100.f) < 30 ? allDestroyEffects[0] : allDestroyEffects[1];
}
