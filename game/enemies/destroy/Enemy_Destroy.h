#pragma once
// Ends an enemy's life. A kill end (WhenDie, WhenHit) with a death listener calls, in order:
// the die callbacks, the death listeners, BusrtItems, the on-kill blast of ability 32,
// OnEnemyDie and OnPoolEnemy; every end then empties the die callbacks, posts OnPoolEnemy and
// returns the object to the pool. A life ends once: a second end of the same life (a rammed
// enemy caught by its own blast) does nothing.
//
//   destroy.Destroy(DestroyType::WhenDone);  // its run is over: only OnPoolEnemy
//   boss.destroyScript->OnDefeated();        // a director, after the death animation
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/enemies/hub/DestroyType.h"

class Enemy_Destroy : public engine::Component {
 public:
  static constexpr float kBlastRadius = 3;

  std::vector<std::function<void()>> onDestroyed;                // death listeners, for the object's lifetime
  std::vector<std::function<void(engine::GameObject&)>> onDead;  // die callbacks, for one life
  double timeLife = 0;                        // the game time this life started; at a kill, the seconds it lived
  engine::Ref<engine::Transform> pointBurst;  // template: a second point the drops burst from
  bool isNoPool = false;                      // template: destroyed instead of pooled in Arena and PVP
  float delayDestroy = 0;                     // template

  virtual void Destroy(DestroyType destroyType);
  virtual void OnDestroyByZeroHp();
  void OnDestroyWhenHitPlayer();
  void Pool();
  // The defeat of a boss or mini-boss; left in the scene when `pool` is false.
  void OnDefeated(bool pool = true);
  void OnBusrtItems();
  // Ends silently: death listeners, die callbacks, then back to the pool without events.
  void DestroyNoEvents();
  // The on-kill blast of ability 32 around the enemy.
  void Destroyed();
  void OnMoveCompleted() {}

  // Whether this life has ended already.
  bool Ended() const { return ended; }

  void OnEnable() override;

 protected:
  // Claims the end of this life; false when it has ended already.
  bool BeginEnd();
  void CallDieCallbacks();
  void CallDeathListeners();
  // Seconds lived, then OnEnemyDie and OnPoolEnemy.
  void ReportKill();
  // Switched off and, for a not-pooled object in Arena and PVP, destroyed later; else pooled
  // when `pool`.
  void Release(bool pool);

 private:
  bool ended = false;
};
