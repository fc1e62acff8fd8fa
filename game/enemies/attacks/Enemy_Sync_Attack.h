#pragma once
// Ties a synchronised gun (gun type Sync) to its enemy's animation. Enemy_Sync_Attack lets each
// round fire at once and plays "Shoot" at every magazine; Enemy_Sync_Attack2 waits for the
// clip: a round start plays "Attack", the clip's Shoot event releases the gun and its
// followers, every bullet plays "Shoot".
//
//   clip events:  Ready -> trigger "Shoot";  Shoot -> release;  EndShoot -> stopShootEvent
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Gun_Attack;
namespace engine::anim {
class Animator;
}

class Enemy_Sync_Attack : public engine::Component {
 public:
  engine::Ref<Gun_Attack> attackScript;      // the gun on the same object when left empty
  engine::Ref<engine::anim::Animator> anim;  // always the one on the same object
  std::function<void()> startShootEvent, stopShootEvent;

  ~Enemy_Sync_Attack() override;
  void Ready();
  virtual void Shoot();
  void EndShoot();

  void Start() override;

 protected:
  // Finds the gun and the animator.
  void FindParts();
  void SetTrigger(const char* trigger);
};

class Enemy_Sync_Attack2 : public Enemy_Sync_Attack {
 public:
  std::vector<engine::Ref<Gun_Attack>> attackFollowerScripts;

  ~Enemy_Sync_Attack2() override;
  void Shoot() override;

  void Start() override;
};
