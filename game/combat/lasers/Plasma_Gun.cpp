/*
 * Drives a flame gun: starting it plays the particles and a looping sound and subscribes to the
 * particle collisions, each of which passes the one prebuilt record to the touched object.
 * Stopping ends the flame and the sound.
 */
#include "game/combat/lasers/Plasma_Gun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/debug/Debug.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void Plasma_Gun::Awake() { damager = Damager(Enemy_Get_Datas::GetDamagePowered(damage)); }

void Plasma_Gun::StartAttack() {
  if (gameObject().activeInHierarchy()) {
    if (flameParticle) flameParticle->Play(true);
    // The source is looked up once and kept for later starts; if none is returned, the gun fires
    // without sound.
    if (!sfxFire) sfxFire = Morvix::AudioManager::GetAudioSource(AllClipName::Sfx_BossLaser1, true);
    if (sfxFire) sfxFire->Play();
  }
  if (flameParticles)
    flameParticles->collisionCallback.AddListener(*this, [this](engine::GameObject& touched) { OnFlameHit(touched); });
}

void Plasma_Gun::StopAttack() {
  // A deactivated object's particles stop with it, but the sound source is not on this object.
  if (gameObject().activeInHierarchy() && flameParticle) flameParticle->Stop(true);
  if (sfxFire) sfxFire->Stop();
}

void Plasma_Gun::OnFlameHit(engine::GameObject& touched) {
  Morvix::Utility::Debug::Log(touched.name());
  Obj_Collider::Damage(&touched, damager, false);
}
