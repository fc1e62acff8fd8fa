#pragma once
// A staged scene: a mothership holds the ship (its child, with a lock picture and a help
// text) and attacks with flame throwers and guns. When its core dies all of its guns die with
// it, the ship is let go and fights on its own with its demonstration weapon (the DemoPlayer8
// on `player`, switched on), a shield and a text show, and the mothership plays
// "Free". The end of its move animation (EndMove, a clip event) lets the ship go as well.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class FlameParticles;
namespace engine::anim {
class Animator;
}

class Mothership : public engine::Component {
 public:
  engine::Ref<engine::anim::Animator> animator;
  engine::Ref<engine::GameObject> hpParent;  // the core
  std::vector<engine::Ref<engine::GameObject>> allGuns;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::GameObject> shield, objText, objTextHelp, objLock;
  std::vector<engine::Ref<FlameParticles>> flameParticles;
  float fireDamage = 30;

  ~Mothership() override;
  void EndMove();
  void OnGunDie(engine::GameObject& core);

  void OnEnable() override;

 private:
  void Release();
  void OnFlameHit(engine::GameObject& hit);
};
