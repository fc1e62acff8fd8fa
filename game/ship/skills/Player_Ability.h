#pragma once
// The ship's skills: the secret weapon (plasma beams fired for a few seconds while the ship
// is shielded), the dispatch of the wingman drones' skills, the shields the called droids
// 101 and 103 give for a while, and the one-hit shield of the start items. One skill
// routine runs at a time; starting another first ends the running one with its end steps
// (weapon resumed, skill flag cleared, its objects gone), so nothing it raised stays.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship/skill_objects/Drone_Childs.h"
#include "game/ship/skills/DroneSkills.h"

class Player_Ingame;

class Player_Ability : public engine::Component {
 public:
  using ShieldCallback = std::function<void(bool)>;
  static constexpr float kOneHitShieldClear = 30000;
  static constexpr float kDroid101ClearBase = 16000;

  engine::Ref<engine::Transform> parentPlayerSkills;
  engine::Ref<engine::Transform> parentDronesSkills;
  engine::Ref<engine::GameObject> shieldObject;
  engine::Ref<engine::GameObject> shieldDroidObject101;
  engine::Ref<engine::GameObject> shieldDroidObject103;
  engine::Ref<engine::GameObject> shieldOneHit;
  engine::Ref<engine::GameObject> playerAbilityObject;
  engine::Ref<Player_Ingame> playerIngameScript;
  engine::Ref<engine::GameObject>
      heldSkillObject;                    // drone 20002's shield, 20007's or 20012's object, while its skill runs
  engine::Ref<Drone_Childs> droneChilds;  // drone 20004's beam row, while its skill runs
  ShieldCallback shieldActived, shieldDroidActived101, shieldDroidActived103, shieldOneHitActived;
  bool demo = false;
  engine::LayerMask targetLayer = 0;
  engine::LayerMask layerEnemyAndBullet = 0;
  engine::LayerMask layerBullet = 0;
  std::vector<int> revokeEfxIds{91001, 91002, 91003};

  // The plasma-beam template of the secret weapon by the level of tech stat 4 (1 to 6).
  static int PlasmaBeamLevel(int techLevel);

  void AttackSkill();
  void AttackDroneSkill(int indexSlot);
  void ActiveShieldDroid101(float duration);
  void ActiveShieldDroid103(float duration);
  void OffShieldDroid101();
  void OffShieldDroid103();
  void CheckItemShield();
  void DestroyShieldOneHit();
  void OnPlasmaBeamImpact(engine::Transform& target);
  // The drone board's preview hook: no preview is shown.
  void DemoDroneSkill(int /*droneIndex*/, int /*rank*/) {}

  // Whether a skill routine runs now.
  bool SkillRunning() const { return static_cast<bool>(endSkill); }

  void Awake() override;

 private:
  // Ends the running skill with its end steps, then starts `routine`, whose end steps are
  // `end` (run when it finishes or when the next skill replaces it).
  void StartSkill(engine::Routine routine, std::function<void()> end);
  void EndSkill();
  void RaiseSkillShield(bool up);
  engine::Routine SecretWeapon(float duration);
  // The drone skills (DroneSkills.h): steps at the row's interval for the skill's length.
  engine::Routine DroneStream(DroneSkill skill, int rank, float duration);
  void DroneSkillStep(const DroneSkill& skill, int tier, float& timeToPlaySound);
  // The skills whose objects do the work: one held object, or the side lasers' pairs.
  engine::Routine HoldSkillObject(DroneSkill skill, int rank, float duration);
  engine::Routine SideLasers(DroneSkill skill, int rank, float duration);
  engine::Routine ShieldShots(DroneSkill skill, int rank, float duration);
  engine::Routine BeamRow(DroneSkill skill, int rank, float duration);
  // Hides drone 20004's row (it goes back to the pool a second later) and forgets it.
  void StopBeamRow();
  // Shows the skill object `poolId` and holds it until the skill's end steps.
  void HoldObject(int poolId, bool ridesWithShip);
  void ReturnHeldSkillObject();
  void ShellBurst(int fragmentId, engine::Vector3 at, bool crits, int drone);
  void Explode(int effectId, engine::Vector3 at, int drone);
  void PauseWeapon(bool paused);
  void Heal(float shareOfStartHealth);
  bool Locked() const;

  engine::RoutineHandle skillRoutine;
  std::function<void()> endSkill;
};
