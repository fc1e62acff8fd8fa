#pragma once
// Boss 12 (and Boss 13, the same fight with four other timings): three phases on the late
// boss frame.
//   1: two random attack clips (Boss 13: one) between "Idle1" clips;
//   2 (behind "Mix2"): four rockets whose landings raise four children, which attack in
//      alternating pairs and swap stations between bouts, while "Attack4" repeats;
//   3 (behind "Mix3"): "Attack6".."Attack9" in a new random order each cycle beside four more
//      children, then "Attack10" and the clone act: the body vanishes, twelve clones fly
//      wall-bounced paths and part 3 heals while they are out.
// The clips fire the banana fans, the beam marker that trails the ship and bursts on the fire
// event, the circle attack turned to the ship, an aimed shot and the triple stream.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/bosses_late/frame/LateBossDirector.h"

class Boss12_AnimationEvents;

class Boss12_Director : public LateBossDirector {
 public:
  static constexpr int kRocketId = 80148, kChildNearId = 90047, kChildFarId = 90048, kCloneId = 90049;
  static constexpr int kLastChildEvenId = 90050, kLastChildOddId = 90051, kChildBlastId = 91003;
  static constexpr int kClones = 12;

  // Where Boss 12 and Boss 13 differ.
  struct Timings {
    int attacksBetweenIdles;                     // phase 1
    int idlesAfterRockets;                       // phase 2, once
    std::array<int, 3> idlesAfterAttack4;        // phase 2, in turn
    float lastChildrenWait, lastChildrenAttack;  // phase 3's children
    float childrenBoutWait;                      // phase 2's children
  };
  static constexpr Timings kBoss12{2, 1, {1, 1, 2}, 0.25f, 1.5f, 0.25f};
  static constexpr Timings kBoss13{1, 3, {2, 2, 2}, 1, 3.25f, 2};
  Timings timings = kBoss12;

  engine::Ref<Boss12_AnimationEvents> animEvents;
  engine::Ref<engine::Transform> pointChildStartLeft, pointChildStartRight;
  std::vector<engine::Ref<engine::Transform>> pointChilds;  // four
  std::vector<engine::Ref<engine::GameObject>> allLastChilds;
  engine::RoutineHandle controlLastChilds;
  engine::Ref<engine::GameObject> body;
  int idFxFadeIn = 91006, idFxFadeOut = 91006;
  engine::RoutineHandle attack10Coroutine;
  float hpHealPer1SecDivided10 = 6000;
  double timeToHeal = 0;
  int bltIdAttack12 = 80134;
  float dmgBltIdAttack12 = 350;
  std::vector<engine::Ref<engine::Transform>> allBananaPoints;  // two parents of muzzles
  int idShootObject = 80146;
  std::vector<engine::Ref<engine::Transform>> handPoints;  // two
  float dmgShoot = 1000;
  engine::Ref<engine::GameObject> shootObj;
  int bltIdAttack4 = 80147;
  engine::Ref<engine::Transform> pointCircleAttack;
  std::vector<engine::Ref<engine::Transform>> pointRockets, pointTargets;  // four each
  std::array<engine::Ref<engine::GameObject>, 4> allChilds;
  int countChilds = 0;
  engine::RoutineHandle controlChild;
  std::array<engine::RoutineHandle, 4> listMoveCoroutine;
  int bltIdAttack6 = 0;
  float dmgBltIdAttack6 = 400;
  engine::Ref<engine::Transform> pointAttack6;
  std::vector<int> bltIdAttack9{80036, 80034, 80035};
  float dmgBltIdAttack9 = 800;
  engine::RoutineHandle attack9Coroutine;

  void Awake() override;

  // The angle from +x of the way from `from` to the ship, negative when the ship is lower.
  static float AimAngle(engine::Vector3 from, engine::Vector3 ship);
  engine::Vector3 GetPlayerPosition() const;
  void Attack12(const engine::Transform& parent);
  void Attack4();
  void Attack6();
  void StartBeamMarker(int hand);
  void Attack12Shoot();
  void OnRocketCollided(engine::GameObject* reached);
  void CallLastChilds();
  void StopLastChilds();
  bool IsBossHealHp();

 protected:
  void WireBridge() override;
  engine::Routine Phase(int phase) override;
  void OnPartDie(engine::GameObject& part) override;

 private:
  engine::Routine Attack1();
  engine::Routine Attack2();
  engine::Routine Attack3();
  engine::Routine PlayTimes(const char* clip, int times);
  engine::Routine Attack9();
  engine::Routine Attack10(std::function<void()> callback);
  engine::Routine CallChilds();
  engine::Routine ControlChilds();
  engine::Routine MoveTo(engine::Ref<engine::Transform> moved, engine::Vector3 target, std::function<void()> callback,
                         float speed);
  void FireRockets();
  void PlaceEffect(int id, engine::Vector3 at);
  void AimedShot(int id, float angleOffset, float speed, const float& nominal);
};

// Boss 13: Boss 12's fight under its own name, with its own timings.
class Boss13_Director : public Boss12_Director {
 public:
  Boss13_Director() { timings = kBoss13; }
};
