#pragma once
// Hit interface: whether the target still lives, and who to tell when it dies.
#include <functional>

namespace engine {
class GameObject;
}

class IAlive {
 public:
  using DieCallback = std::function<void(engine::GameObject& dying)>;

  virtual ~IAlive() = default;
  // Alive in the game's sense (health left), not the engine object's lifetime.
  virtual bool IsAlive() = 0;
  virtual void SetDieCallback(DieCallback callback) = 0;
};
