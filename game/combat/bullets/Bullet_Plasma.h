#pragma once
// A plasma shot: may show late (SetDelay), starts moving and sounds after its own delay,
// ramps its speed per frame, passes through everything and reports each target on entry
// (or every physics step while touching, with hasTriggerStay). Ends by lifetime or border.
#include "game/combat/bullets/Bullet_Linearly.h"
#include "game/foundation/audio/AllClipName.h"

class Bullet_Plasma : public Bullet_Linearly {
 public:
  float delay = 0;  // template: seconds from SetDelay before it moves and sounds
  bool hasTriggerStay = false;
  float addSpeedPerFrame = 0;
  float minSpeed = 0;
  float maxSpeed = 0;
  AllClipName soundActive = AllClipName::None;
  bool playSFX = false;  // the sound has been played
  float spd = 0;         // current speed
  double t = 0;          // before this clock time it neither moves nor sounds

  // Hides the bullet now (dropping a pending show) and shows it again after `delay` seconds.
  void SetDelay(float delay, AllClipName sound);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& col) override;
  void OnTriggerStay2D(engine::Collider2D& col) override;

 protected:
  void OnSetBullet() override;
  void OnCollide(engine::Collider2D& hit) override;

 private:
  void Show();
  bool Touches(const engine::Collider2D& col) const;
};
