#include "app/PlaceholderScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace app {
namespace {

// Circles around the point it started at.
class Orbiter final : public engine::Component {
 public:
  Orbiter(float radius, float degreesPerSecond) : radius_(radius), speed_(degreesPerSecond) {}
  void Start() override { centre_ = transform().position(); }
  void Update() override {
    angle_ += speed_ * engine::Time::deltaTime();
    float rad = angle_ * engine::kDeg2Rad;
    transform().SetPosition(centre_ + engine::Vector3(std::cos(rad), std::sin(rad)) * radius_);
  }

 private:
  float radius_, speed_, angle_ = 0;
  engine::Vector3 centre_;
};

// Reports the run once a second, so a headless run shows the loop advancing.
class Heartbeat final : public engine::Component {
 public:
  void Start() override { StartRoutine(Beat()); }

 private:
  engine::Routine Beat() {
    for (int second = 1;; ++second) {
      co_await engine::WaitForSeconds{1};
      engine::Log::Info("placeholder scene: " + std::to_string(second) + " s, frame " +
                        std::to_string(engine::Time::frameCount()) + ", " +
                        std::to_string(world().ObjectCount()) + " objects");
    }
  }
};

}  // namespace

void DefinePlaceholderScene() {
  engine::SceneManager::Define(0, "Placeholder", [] {
    engine::GameObject::Create("Heartbeat").AddComponent<Heartbeat>();
    for (int i = 0; i < 8; ++i) {
      auto& ship = engine::GameObject::Create("Orbiter_" + std::to_string(i));
      ship.transform().SetPosition({-3.5f + i, -6.f + 1.5f * i});
      ship.AddComponent<Orbiter>(0.5f + 0.25f * i, 90.f + 20.f * i);
    }
  });
}

}  // namespace app
