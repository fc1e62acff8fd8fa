#pragma once
// Boss 11: three phases on the late boss frame; it never moves.
//   1: up to three tentacles (90045) on free spawn points, one per 3.2 s at most; "Idle" 2 or 3
//      times, then "Attack1", "Attack2" or "Attack3".
//   2 (behind "Die"): tentacles (90046) strike where the ship is, every 4 s; "Idle" once or
//      twice, then "Attack1", "Attack2", "Attack3" or "Attack5".
//   3 (behind "Die" again): "Attack4.0", then in a drawn order the aimed shots of "Attack4.1"
//      (its mouth turned to the ship and back) and the head sweep of "Attack4.2", then
//      "Attack5" (aimed), "Attack6" and "Attack7" in a drawn order.
// The clips fire six patterns: the hand volleys, the hand-point volley, the single shot, the
// inward stream from below, the spray and the root-laser wall. The last part's death plays
// "DieEnd" and defeats the boss 3 s later.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/bosses_late/frame/LateBossDirector.h"

class Boss11_AnimationEvents;
class Enemy_LookAtPlayer;

class Boss11_Director : public LateBossDirector {
 public:
  static constexpr int kTentacleId = 90045, kStrikingTentacleId = 90046;
  static constexpr int kMaxTentacles = 3;
  static constexpr float kTentacleKill = 10000000;
  static constexpr float kLastDefeatDelay = 3;

  engine::Ref<Boss11_AnimationEvents> animEvents;
  engine::Ref<engine::Transform> barrel1Left, barrel1Right;
  std::vector<engine::Ref<engine::Transform>> allPointsTentacle;  // at least three
  std::vector<engine::Ref<engine::GameObject>> listTentacles;     // the living phase-1 tentacles
  engine::RoutineHandle spawnTentacle;
  engine::Ref<Enemy_LookAtPlayer> lookAtPlayer;
  engine::Ref<engine::Transform> head;
  engine::RoutineHandle rotateCoroutine;
  int bltIdAttack12 = 80134;
  float dmgBltIdAttack12 = 350;
  int bltIdAttack3 = 80135;
  float dmgBltIdAttack3 = 350;
  std::vector<engine::Ref<engine::Transform>> allHandPoints;
  std::vector<int> bltIdAttack4{80137, 80138};
  float dmgBltIdAttack4 = 350;
  engine::RoutineHandle attack4Coroutine;
  std::vector<int> bltIdAttack41{80139, 80140};
  float dmgBltIdAttack41 = 350;
  engine::RoutineHandle attack41Coroutine;
  std::vector<int> bltIdAttack78{80139, 80140};
  float dmgBltIdAttack78 = 350;
  engine::Ref<engine::Transform> pointRootLaser, pointEndLaser;
  engine::RoutineHandle attack78Coroutine;
  int bltIdAttack5 = 80135;
  float dmgBltIdAttack5 = 350;
  engine::Ref<engine::Transform> attack5Point;

  void Awake() override;

  void Attack12(const engine::Transform& barrel, float base);
  void OnCallAttack3Event();
  void OnCallAttack5Event();
  void StartAttack4();
  void StopAttack4();
  void StartAttack41();
  void StopAttack41();
  void StartAttack78();
  void StopAttack78();
  // Where bullet i of ten stands on the root-laser line.
  static engine::Vector3 RootLaserPoint(engine::Vector3 root, engine::Vector3 end, int i);

 protected:
  void WireBridge() override;
  engine::Routine Phase(int phase) override;
  void StopAttacks() override { StopAttack4(); }
  void OnPartDie(engine::GameObject& part) override;

 private:
  // One run of SpawnTentacle: the tentacles it keeps and the spawn points they stand on.
  struct TentacleRun {
    int count = 0;
    std::vector<engine::Ref<engine::GameObject>> listIndexPositions;
  };

  engine::Routine Attack1();
  engine::Routine Attack2();
  engine::Routine Attack3();
  engine::Routine PlayIdles(int times);
  // Plays the drawn attacks of `clips` until each has played once.
  engine::Routine PlayInDrawnOrder(std::vector<const char*> clips);
  engine::Routine PlayAimed(const char* clip, int times);
  engine::Routine SpawnTentacle();
  engine::Routine SpawnTentacle2();
  void OnTentacleDie(TentacleRun& run, engine::GameObject& tentacle);
  void KillTentacles();
  void PlaceTentacle(int id, engine::Vector3 at);
  engine::Routine CallAttack3();
  engine::Routine Attack4Loot();
  engine::Routine Attack41();
  engine::Routine Attack78();
  engine::Routine RotateHead();
  engine::Routine MoveObject(engine::Ref<engine::GameObject> moved, float speed);
  int DrawId(const std::vector<int>& ids) const;
  float MuzzleAngle(const engine::Transform& muzzle) const;
};
