#pragma once
// The pooled-object base of effects, with a one-shot callback for the moment the effect goes
// back to the pool. Effect templates call Pool and OnHide by name (clip events).
#include <functional>

#include "game/foundation/pool/Sub_Object.h"

namespace engine {
class GameObject;
}

namespace Astrapod::Effect {

class Sub_Effect : public Sub_Object {
 public:
  // Called once with the effect's object when it returns to the pool, then cleared.
  std::function<void(engine::GameObject&)> poolCallback;

  ~Sub_Effect() override;  // out of line, so the by-name registrations are linked in

  // Back to the object pool, then the callback.
  void Pool();
  // Deactivates the effect without returning it to the pool.
  void OnHide();
};

}  // namespace Astrapod::Effect
