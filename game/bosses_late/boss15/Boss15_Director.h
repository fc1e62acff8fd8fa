#pragma once
// Boss 15: three phases on the late boss frame, with a lantern and a grid of laser slots.
// Phase 1 fires rocket bursts around its first clip and hand fans and sword rings from clip
// events. Phase 2 sprays from the stomach and the lantern and fans root lasers; once sixteen
// of its clips have passed, "Attack11" drains the ship's power level into the lantern, one
// level each 0.2 s, and the lantern becomes a part that bursts the power back out (as many
// power-ups as the ship had levels when the boss came) when it is destroyed, or when phase 2
// ends. Phase 3 drops falling hand bullets that raise walls of lasers between free slots on
// the left and right edges of the field. A part's death stops everything the boss runs.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/bosses_late/frame/LateBossDirector.h"

class Boss15_AnimationEvents;
class MultiLaserPoint;

class Boss15_Director : public LateBossDirector {
 public:
  static constexpr int kDrainEffectId = 90060, kTravellingLaserId = 80215, kPowerUpId = 70004;
  static constexpr int kSlotRows = 6, kWallPairs = 3, kDrainAfterSteps = 16;
  static constexpr float kSlotX = 5.4f, kSlotZ = 5, kTopRowY = 2.5f, kBottomRowLift = 1.5f;
  static constexpr float kDrainStep = 0.2f, kDrainEffectSpeed = 10, kTravellingSpeed = 12;

  // One laser slot: even numbers stand on the left edge, odd ones on the right.
  struct LaserPoint {
    int index;
    int connectIndex = -1;  // a wall's left slot: its right partner
    engine::Vector3 position;
    engine::Ref<MultiLaserPoint> laser;
    bool isConnected = false;

    LaserPoint(int idx, engine::Vector3 pos) : index(idx), position(pos) {}
    bool Free() const { return !laser && !isConnected; }
  };

  engine::Ref<Boss15_AnimationEvents> animEvents;
  engine::RoutineHandle rocketAttack;
  engine::Ref<engine::Transform> rocketPoint;
  int idBulletRocket = 80188;
  float damageRocket = 600;
  int bltHandAttack1 = 80196;
  float damageBltHand = 500;
  std::vector<engine::Ref<engine::Transform>> handParentPoints;  // left, right
  int bltAttack2 = 80100;
  float damageStomachBullet = 350;
  engine::Ref<engine::Transform> stomachPoint;
  engine::RoutineHandle attackBullet2;
  std::vector<engine::Ref<engine::GameObject>> listSwords;  // placed, not launched yet
  int idBltSword = 80197;
  float damageSword = 600;
  int bltAttack6 = 80199;
  float damageLanternBullet = 450;
  engine::Ref<engine::Transform> lanternPoint;  // its children are the spray's muzzles
  engine::RoutineHandle lanternAttack;
  int countTurnReset = kDrainAfterSteps;  // -1 from the drain clip until the lantern falls
  int bltAttack9 = 80201;
  float damageRootLaser = 800;
  engine::RoutineHandle attackBullet10;
  bool isPowered = false;
  int lv = 0;  // the ship's level when the boss came: the power-ups the lantern gives back
  engine::Ref<engine::GameObject> lanternHp;
  int idFragment = 80079;
  float damageFragment = 900;
  int numberFragment = 10;
  float radius = 0.5f;
  std::vector<engine::Ref<engine::Transform>> pointHandGuns;  // left, right
  int bltHandBullet = 80202;
  float damageBulletArea = 1600;
  std::vector<float> listPosY;
  std::vector<LaserPoint> listPoints;
  std::vector<engine::Ref<engine::GameObject>> bltSpawnLaser;  // travelling effects in flight

  void Awake() override;

  void GetPower();
  void OnLanternDestroy(engine::GameObject* obj);

  // The attacks of the clip events.
  void Attack1LEvent();
  void Attack1REvent();
  void Attack1TwoEvent();
  void StartAttackBullet10();
  void StopAttackBullet10();
  void StartAttack2();
  void EndAttack2();
  void Attack3LEvent();
  void Attack3REvent();
  void Attack3TwoEvent();
  void StartAttack6();
  void EndAttack6();
  void Attack9Event();
  void Attack92Event();
  void OnThroughLantern();
  void Attack12Event();
  void Attack15Event();
  void Attack16Event();

  // The laser slots.
  void InitLaserSlots(float safeAreaBottom);
  engine::Routine IESpawnBulletWall(engine::Vector3 root);
  void OnLaserDisconnect(int index);

 protected:
  void WireBridge() override;
  engine::Routine Phase(int phase) override;
  void StopAttacks() override { StopAllRoutines(); }
  void OnPartDie(engine::GameObject& part) override;

 private:
  engine::Routine IEAttack1();
  engine::Routine IEAttack2();
  engine::Routine IEAttack3();
  // Plays `trigger` with a rocket burst every `turnRate` + 0.9 s until its clip ends.
  engine::Routine PlayWithRockets(const char* trigger, float turnRate);
  engine::Routine IEGetPower();

  engine::Routine IEAttackRocket(float turnRate);
  engine::Routine IEHandAttack1(engine::Ref<engine::Transform> muzzle, int number);
  engine::Routine IEAttackBullets2();
  engine::Routine IEHandAttack3(std::vector<engine::Vector3> listPos, std::vector<float> listAngle);
  engine::Routine IELanternAttack();
  engine::Routine IEAttackBullet9(bool rtol);
  engine::Routine IELanternDieAttack();
  // A sword ring at hand `hand`: nine swords at the hand plus the offsets (x mirrored on the
  // right hand, angles 360 less).
  void SwordRing(int hand);
  // One falling hand bullet from gun `from` at gun `to`; where it leaves the field, `walls`
  // laser walls rise.
  void FallingHandBullet(int from, int to, int walls);
  // `numberFragment` fragments around `pos`, the first at `offset` degrees.
  void FireFragmentRing(engine::Vector3 pos, float offset);

  engine::Routine IEDelayLaserAppear(engine::Vector3 root, engine::Ref<engine::GameObject> target,
                                     std::function<void(engine::GameObject&)> callback);
  // Takes a laser end from the pool onto slot `slot`, hidden, placed and unjoined.
  MultiLaserPoint* PlaceLaserEnd(LaserPoint& slot);
  void FreeSlot(LaserPoint& slot);
  void RevokeSwords();
  // Every laser end on a slot and every travelling effect back to the pool.
  void ClearLasers();
};
