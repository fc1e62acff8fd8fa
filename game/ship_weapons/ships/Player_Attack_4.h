#pragma once
// Ship 4's weapon: no gun, a chain of lightning instead. Each physics step segment 0 runs from
// the ship's nose to the nearest enemy in range and each further segment from the last target
// to the nearest enemy not yet in the chain, within a radius a quarter smaller per hop; each
// target takes the wing damage a quarter smaller per hop. Only the first target is kept from
// one step to the next. With no enemy in range segment 0 arcs idly above the ship. The range
// grows with the level and is widest in super power. Its main cannon fires slow shells (by
// rank; the higher ranks' carry a Lightning_Ball). Ship and drone skills do not stop it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship_weapons/core/Barrel.h"
#include "game/ship_weapons/core/StandardWeapon.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class Lightning;

class Player_Attack_4 : public StandardWeapon {
 public:
  engine::LayerMask targetLayer = 0;  // template: searches, segment lines and shells
  float checkRange = 0;
  bool init = false;
  float radiusCheck = 5;
  float speedMainCannonBlt = 12;
  int idMainCannonBlt = 80003;
  float MAX_RANGER = 10;
  engine::Ref<engine::AudioSource> sfxFire;
  std::vector<engine::Ref<Lightning>> allLightningScript;    // template: the longest chain
  std::vector<engine::Ref<engine::GameObject>> listEnemies;  // entry i is struck by segment i
  float timeToResetTarget = 0;
  engine::Vector3 posFake;
  std::vector<Barrel> mainCannonBarrels{Barrel(0, 0.4f, 0, 0)};

  // The main-cannon shell of a rank: 80011 up to rank 2, 88005 at rank 3, 88006 above.
  static int ShellOfRank(int rank) { return rank <= 2 ? 80011 : rank == 3 ? 88005 : 88006; }

  float GetWingCannonDamage() override { return ShapedWingDamage(); }
  float GetWingCannonMaxPowerDamage() override { return ShapedWingSuperDamage(); }
  float GetMainCannonDamage() override;
  void SetPlayerRank(int _rank) override;
  // As the standard start, without the skill test and without ResumeAttack: the chain works
  // at the next step unless _isStart holds it 0.168 s; the loop sound waits for a segment.
  void StartAttack(bool _isStart) override;
  void StopAttack() override;
  void ResumeAttack() override;
  void LevelUp() override;
  void SuperPowerUp() override;
  void OnResetSuperPowerUp() override { ApplyRange(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The range rule: the widest range in super power, else the base range growing 30 % a level.
  void ApplyRange();
  // One step of the chain.
  void FindAndAttackEnemies();
  // The idle arc's end point, drawn anew every 0.5 s (and at once after a strike).
  engine::Vector3 fakeTargetPosition();

 protected:
  Step StepKind() const override { return Step::Physics; }
  bool YieldsToSkills() const override { return false; }
  void MainCannonShoot() override;
  // The main cannon, then the end of super power, then the chain: a chain step never strikes
  // with the range and damage of a super power that has just run out.
  void FireStep() override;
  void SuperVolley() override {}
  void NormalVolley() override {}

 private:
  void SetupDatas();
  void Chain();
  engine::Vector3 Nose() const;
  void DrawSegment(std::size_t i, engine::Vector3 from, engine::Vector3 to);
  void HideSegments(std::size_t first);
  void PlayLoop();
  void StopLoop();
};
