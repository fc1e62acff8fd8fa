#pragma once
// Reports which objects a flame's particles touched: collisionCallback once per collision
// event on the touched object and, with hasRadius, collisionCallback2 for every enemy hit box
// (with health) within 1 unit of each event's point. Flamethrowers, droids and plasma guns
// add their handlers.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ParticleCollisions.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// Handlers of a flame hit, each bound to the component that added it (skipped once it is gone).
class FlameHitEvent {
 public:
  using Handler = std::function<void(engine::GameObject&)>;
  void AddListener(engine::Component& owner, Handler handler) { handlers_.push_back({owner, std::move(handler)}); }
  int listenerCount() const { return static_cast<int>(handlers_.size()); }
  void Invoke(engine::GameObject& object) const;

 private:
  struct Entry {
    engine::Ref<engine::Component> owner;
    Handler handler;
  };
  std::vector<Entry> handlers_;
};

class FlameParticles : public engine::Component {
 public:
  static constexpr float kSplashRadius = 1;

  engine::Ref<engine::ParticleSystem> part;
  std::vector<engine::ParticleCollisionEvent> collisionEvents;
  FlameHitEvent collisionCallback;
  FlameHitEvent collisionCallback2;
  bool hasRadius = false;

  void Start() override;
  void OnParticleCollision(engine::GameObject& other) override;

 private:
  void ReportSplash(engine::Vector3 point);
};
