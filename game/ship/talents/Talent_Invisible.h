#pragma once
// The invisibility zones of talents 3 (94004, Talent_Invisible) and 6 (94007,
// Talent_Invisible1, which also heals): for 4.5 s, every 0.1 s, the zone measures which of
// its registered objects (the ship root first, then the escort) are inside its radius; the
// talent reads the verdicts each frame. An object that is inactive keeps its last verdict.
// At its end the zone calls `poolCallback` and goes back to the pool; a zone with nobody
// registered goes back at once, silently.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Astrapod {

class Talent_Invisible : public engine::Component {
 public:
  static constexpr int kPoolId = 94004;
  static constexpr float kRadiusPerSize = 8, kCheckInterval = 0.1f;

  std::function<void(Talent_Invisible& zone)> poolCallback;
  std::vector<engine::Ref<engine::Transform>> listObjects;
  std::vector<bool> listTouching;
  float timeToDie = 0;
  float lifeTime = 4.5f;
  float radius = 5;

  void OnEnable() override;

 protected:
  // The zone's size from the catalogue (its radius is 8 times the size).
  virtual float ReadSize() const;

 private:
  engine::Routine Zone();
  void Measure();
};

// Talent 6's zone: the second invisibility talent's size; the talent makes it heal.
class Talent_Invisible1 : public Talent_Invisible {
 public:
  static constexpr int kPoolId = 94007;

 protected:
  float ReadSize() const override;
};

}  // namespace Astrapod
