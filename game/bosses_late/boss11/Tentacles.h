#pragma once
// Boss 11's tentacles. Tentacle_Destroy1 rides on a phase-1 tentacle, an enemy whose death plays
// out: its "Die" clip ends with the Die event, and only then is the enemy ended (and its die
// callbacks run). Tentacle_Destroy2 rides on a phase-2 tentacle, which strikes once ("Attack")
// and goes back to the pool by its clip's Die event.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::anim {
class Animator;
}
class Enemy_DestroyDelayed;

class Tentacle_Destroy1 : public engine::Component {
 public:
  engine::Ref<Enemy_DestroyDelayed> delayDestroy;
  engine::Ref<engine::anim::Animator> animator;
  bool isDie = false;

  ~Tentacle_Destroy1() override;
  void OnEnable() override;
  void Start() override;
  void Die() { isDie = true; }
  bool IsDie() const { return isDie; }

 private:
  void OnDestroyed();
};

class Tentacle_Destroy2 : public engine::Component {
 public:
  engine::Ref<engine::anim::Animator> animator;
  engine::Ref<engine::GameObject> parent;  // what goes back to the pool

  ~Tentacle_Destroy2() override;
  void OnEnable() override;
  void Die();
};
