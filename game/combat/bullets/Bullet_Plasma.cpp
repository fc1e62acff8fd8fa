/*
 * Flies a shot on its own clock and speed: OnSetBullet copies rootBltSpd into spd, and Update
 * ramps and applies spd, so a later change of rootBltSpd does not reach this movement. Trigger
 * events pass through Touches to OnCollide, which leaves the bullet in flight.
 */
#include "game/combat/bullets/Bullet_Plasma.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/LayerTest.h"
#include "game/foundation/audio/AudioManager.h"

void Bullet_Plasma::SetDelay(float delay_, AllClipName sound) {
  playSFX = false;
  soundActive = sound;
  // The field delay times the start, delay_ only the showing: with delay 1 and delay_ 0.4, a call
  // at time 10 shows the bullet at about 10.4 and lets it move from 11.
  t = engine::Time::time() + delay;
  gameObject().SetActive(false);
  CancelInvoke(&Bullet_Plasma::Show);
  Invoke(&Bullet_Plasma::Show, delay_);
}

void Bullet_Plasma::Show() { gameObject().SetActive(true); }

void Bullet_Plasma::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  spd = rootBltSpd;
}

void Bullet_Plasma::Update() {
  if (engine::Time::time() < t) return;
  if (!playSFX) {
    playSFX = true;
    if (soundActive != AllClipName::None) Morvix::AudioManager::PlayOneShot(soundActive, 1);
  }
  if (!actived || stop) return;
  if (addSpeedPerFrame != 0) spd = engine::Mathf::Clamp(spd + addSpeedPerFrame, minSpeed, maxSpeed);
  transform().SetPosition(transform().position() + velocityVector * (spd * engine::Time::deltaTime()));
}

bool Bullet_Plasma::Touches(const engine::Collider2D& col) const {
  return IsInLayerMask(col.gameObject(), layerMask()) && !stop;
}

void Bullet_Plasma::OnTriggerEnter2D(engine::Collider2D& col) {
  // hasTriggerStay picks one of the two events, so a contact is not reported by both.
  if (Touches(col) && !hasTriggerStay) OnCollide(col);
}

void Bullet_Plasma::OnTriggerStay2D(engine::Collider2D& col) {
  if (hasTriggerStay && Touches(col)) OnCollide(col);
}

void Bullet_Plasma::OnCollide(engine::Collider2D& hit) {
  if (actived && onCollision) onCollision(&hit.gameObject(), transform().position());
}
