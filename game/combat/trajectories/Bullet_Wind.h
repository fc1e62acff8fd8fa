#pragma once
// Flies up its up axis at the shot's start speed through up to targetMaxCount distinct hit-box
// objects (shields included), reporting each once and fading with every one; it ends at the
// last. It shows no hit effect.
#include <vector>

#include "engine/core/Object.h"
#include "game/combat/trajectories/SingleHitBullet.h"

namespace engine {
class SpriteRenderer;
}

class Bullet_Wind : public SingleHitBullet {
 public:
  static constexpr float kLeastAlpha = 0.1f;

  int targetMaxCount = 3;
  int targetCount = 0;
  engine::Ref<engine::SpriteRenderer> bltRenderer;  // template
  std::vector<engine::Ref<engine::GameObject>> listEnemies;

  Bullet_Wind() : SingleHitBullet({-6, 6, -25, 10}, 3, AtBorder::End) {}

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& col) override;
  // The renderer's alpha shows the hits left (never below 0.1).
  void UpdateBulletState();

 protected:
  void OnSetBullet() override;
  void OnCollide(engine::Collider2D& hit) override;  // keeps the hit callback

 private:
  bool Reported(const engine::GameObject& object) const;
};
