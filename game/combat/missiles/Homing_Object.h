#pragma once
// The frame every steering shot shares: armed flight with a lifetime, forward motion along
// its own up, a physics step that ends the flight (lifetime, bounds) or searches a target,
// the contact rule and the destruction effects drawn from a list. The kinds add how they
// pick a target, how their speed changes and what limits their turning.
#include <array>
#include <vector>

#include "game/combat/bullets/Bullet_Object.h"

namespace engine {
class Collider2D;
}

namespace Astrapod::Bullet {

class Homing_Object : public Bullet_Object {
 public:
  static constexpr int kSearchSlots = 10;

  bool actived = false;  // may still deliver a hit
  double startTime = 0;
  double lifeTime = 0;  // clock time of expiry
  bool stop = false;    // flight over; cleared when taken from the pool

  float lerpAngle = 15;  // base turn rate
  float radiusFree = 2;  // proximity radius
  bool isHoming = true;
  float spdLerp = 0;  // current turn rate (share per second)
  std::vector<int> allDestroyEffects{91001, 91002, 91003};
  double timeToCheck = 0;  // earliest time of the next search
  float checkRange = 10;   // search radius

  void OnEnable() override { stop = false; }
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& col) override;

 protected:
  // The search buffer and the candidates on the play field of the last search.
  std::array<engine::Collider2D*, kSearchSlots> listCols{};
  std::vector<engine::Collider2D*> listTargets;

  // The arming every kind does: launch time, armed, expiry time.
  void ArmFlight();
  void MoveForward(float speed);
  // Fills listTargets with the colliders in reach on the target layers that lie on the play
  // field, walking the query's slots from the last to the first.
  void FillTargets();
  // A uniformly drawn candidate of the last search, or nullptr.
  engine::Collider2D* RandomCandidate() const;
  // The target's position when the target is still there and active in the scene.
  const engine::Transform* LiveTarget() const;
  float DistanceTo(const engine::Transform& other) const;

  virtual bool IsOutOfBounds() const { return false; }
  virtual void SearchTarget() {}
  // Whether a trigger contact ends the flight (the target layers, unless stopped).
  virtual bool AcceptsContact(const engine::Collider2D& col) const;
  // Reports the hit once: onCollision with the touched object and the shot's position.
  void OnCollide(engine::GameObject& touched);
  // One of allDestroyEffects at `fxPosition`, only when that is on screen.
  virtual void DestroyedEffect(engine::GameObject* fxParent, engine::Vector3 fxPosition);
  void ShowRandomEffect(engine::Vector3 at) const;
  static bool IsOnScreen(engine::Vector3 at);

  // The end by expiry: onDestroy, the effect when on screen, back to the pool.
  void OnDestroyed();
  // The end by a hit: report, effect, back to the pool.
  void EndByHit(engine::GameObject& touched, engine::Vector3 at);
};

}  // namespace Astrapod::Bullet
