#pragma once
// How a rocket picks its line of flight, by its kind:
//   MoveInThenCheckPlayer:  after its run-in it aims at the ship for 2 s, then flies on;
//   AttackAfterEffect:      a marker shows where its line meets the screen's edge, 2 s, go;
//   AttackAfterCheck:       a marker at the top follows the ship's column for 2 s, then the
//                           rocket drops from above onto the marker's column;
//   AttackAfterEffectHasAngle: nothing here, it flies as it was placed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/enemies/hub/IRocket.h"

class Enemy_LookAtPlayer;
class Enemy_Movement;

class Enemy_Rocket : public engine::Component, public IRocket {
 public:
  static constexpr int kMarkerId = 90011;
  static constexpr float kWarnSeconds = 2;
  static constexpr float kEdgeX = 5.2f;     // where a marker of kind 1 sits on a slanted line
  static constexpr float kMarkerTop = 9;    // the kind 2 marker's height
  static constexpr float kDropHeight = 11;  // where a kind 2 rocket is put to drop

  engine::Ref<engine::Transform> target;
  TypeRocket typeRocket = TypeRocket::MoveInThenCheckPlayer;
  engine::Ref<Enemy_LookAtPlayer> lookatPlayerScript;
  engine::Ref<Enemy_Movement> movementScript;
  engine::Ref<engine::GameObject> fxCheck;
  engine::RoutineHandle checkPlayerCoroutine;

  // The spawner's kind, told before it places the rocket.
  void SetTypeRocket(TypeRocket type) override { typeRocket = type; }
  // The end of a run-in: a kind 0 rocket aims, then flies on.
  void OnRocketStopped();
  engine::Routine CheckPlayer(engine::Ref<engine::GameObject> fxWarning);
  // Where a kind 1 marker goes for a rocket at `at` heading `theta` degrees (0: down).
  static engine::Vector3 MarkerOfLine(engine::Vector3 at, float theta);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine RocketFindTarget();
  engine::Routine RocketNormal();
  engine::Routine RocketCheck();
  bool HasTarget() const { return static_cast<bool>(target); }
  void ReleaseMarker();
};
