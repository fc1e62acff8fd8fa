#pragma once
// Boss 18: three phases on the late boss frame with no transformation clips: the next phase
// starts in the frame its part dies. Each phase plays its own list of clips over and over;
// around some clips the phase itself runs the rockets or the hand guns for the clip's length,
// or switches the body's hit-box adapters off. Clip events fire the rest: hand shots and fans,
// shoulder guns, bombs, the reflex bullet, the turret, the black hole and the target marks.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/bosses_late/frame/LateBossDirector.h"

class Boss18_AnimationEvents;

class Boss18_Director : public LateBossDirector {
 public:
  static constexpr int kBlackHoleBulletId = 80194, kFirstTargetEffect = 90056;

  // One entry of a phase's clip list: what the phase does around the clip.
  enum class Around { Nothing, Rockets, HandGuns, AdaptersOff, ResetBodyThenTarget };
  struct ClipEntry {
    const char* trigger;
    Around around = Around::Nothing;
    float rocketPause = 0;  // with Rockets, and with AdaptersOff when rockets fly too
  };
  static const std::vector<ClipEntry>& PhaseClips(int phase);

  engine::Ref<Boss18_AnimationEvents> animEvents;
  engine::RoutineHandle rocketAttack;
  engine::Ref<engine::Transform> rocketPoint;
  int idBulletRocket = 80188;
  float damageRocket = 600;
  int bltHandAttack1 = 80185;
  float damageBltHand1 = 600;
  int bltHandAttack2 = 80186;
  float damageBltHand2 = 1200;
  std::vector<engine::Ref<engine::Transform>> handParentPoints;   // left, right
  std::vector<engine::Ref<engine::Transform>> shoulderGunPoints;  // groups of muzzles
  int bltShoulderGun = 80189;
  float damageShoulderGun = 350;
  engine::Ref<engine::Transform> bodyRotate;
  int bltHandGun = 80190;
  std::vector<engine::Ref<engine::Transform>> handGunPoints;
  float damageHandGun = 450;
  int bltReflexId = 80191;
  float damageBulletReflex = 800;
  std::vector<engine::Ref<engine::Transform>> allBombPoints;
  int bltBombId = 80192;
  float damageBomb = 800;
  int bltTurretId = 80193;
  engine::Ref<engine::Transform> turretPoint;
  float damageTurret = 400;
  engine::RoutineHandle turretAttack, bhAttack;
  engine::Ref<engine::Transform> blackHoldPoint;
  float damageBulletTransform = 450;

  void Awake() override;

  void AttackHand(const engine::Transform& parentPoints, bool includeChilds);
  void Attack7StartEvent();
  void Attack7EndEvent();
  void Attack9StartEvent();
  void Attack9EndEvent();
  // Turret spread bullet i (-1, 0, 1) for a turret at `angle`: its angle and speed.
  static float TurretSpeed(float angle, int i);

 protected:
  void WireBridge() override;
  engine::Routine Phase(int phase) override;
  void OnPartDie(engine::GameObject& part) override;

 private:
  engine::Routine IEAttack(int phase);
  engine::Routine IEAttackRocket(float turnRate);
  engine::Routine IEHandGunAttack();
  engine::Routine IEShoulderGunAttack();
  engine::Routine IEAttackReflexBullet();
  engine::Routine IEAttackBomb();
  engine::Routine IEAttackTurret();
  engine::Routine IEBlackHoldAttack();
  engine::Routine IETargetPlayer();
  engine::Routine IEAutoTargetPlayer();
  void SetAdapters(bool enabled);
  void PlaceTargetEffect(std::vector<int>& offsets);
};
