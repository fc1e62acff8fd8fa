#pragma once
// One child of mini-boss 6, an enemy of its own whose hub calls Appear. A laser-buff child shows
// a line through its points on the mini-boss's word; a free attacker (`move`) aims at the ship
// for 1 s, dashes at where it was at 18 and flies back at 26, for good; a parked child is sent
// on one dash at a time (StartAttackPlayer: out to the ship, 0.15 s, back onto the parent it was
// recorded on, following it, and re-attached there).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/enemies/controller/Enemy_Appear.h"

class Enemy_LookAtPlayer;
namespace engine {
class LineRenderer;
}

class MB6_ChildDirector : public Enemy_Appear {
 public:
  static constexpr float kAimSeconds = 1, kOutSpeed = 18, kBackSpeed = 26, kPauseSeconds = 0.15f;

  engine::Ref<engine::GameObject> moveParent;  // what the dashes move
  engine::Ref<Enemy_LookAtPlayer> lookatPlayer;
  bool move = false;                    // runs its own attack loop from Appear on
  engine::Vector3 defaultPos{0, 5, 0};  // where its own loop returns to
  std::function<void()> onAppeared;
  engine::RoutineHandle attackCoroutine;
  engine::Ref<engine::Transform> parentDF;  // the parent a dash returns to
  engine::RoutineHandle moveCoroutine;
  engine::Ref<engine::LineRenderer> line;  // the buff line, if it has one
  std::vector<engine::Ref<engine::Transform>> allPosLine;

  void Appear(std::function<void()> appeared) override;
  void ActiveLine(bool active);
  void StartAttackPlayer(std::function<void()> callback);
  void StopAttackPlayer(std::function<void()> callback);
  // Stops every routine of the child; for the template to call.
  void OnDie();
  static engine::Vector3 GetPlayerPosition();

 private:
  engine::Routine AttackPlayer();
  engine::Routine ChildAttackPlayer();
  engine::Vector3 FirstChildPosition() const;
  engine::Ref<engine::Transform> Moved() const;
};
