#pragma once
// Ship 12's weapon, a blade fighter without a gun. About every half second it slashes at the
// nearest enemy on the screen, from the side the enemy is on, and a blade (88015) flies at it
// 0.2 s later, cutting through 3, 5 or any number of enemies by rank. Its lightning bolts each
// hold one enemy near the ship and strike it every frame, a quarter weaker from bolt to bolt.
// In super power an aura hits every enemy within 6 ten times a second. Its main cannon is a
// move that sends two blades up and out to both sides. The moves play on the ship's skeleton.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/IBullet.h"
#include "game/ship_weapons/core/StandardWeapon.h"

namespace engine {
class GameObject;
class ParticleSystem;
namespace anim {
class SkeletonAnimation;
struct TrackEntry;
}  // namespace anim
}  // namespace engine
class Lightning;

class Player_Attack_12 : public StandardWeapon {
 public:
  static constexpr int kBlade = 88015;
  static constexpr int kMovesTrack = 1;
  static constexpr float kBoltFalloff = 0.75f, kShieldShare = 0.2f;
  static constexpr float kBladeDelay = 0.2f, kBladeSpeed = 40, kBladeLifetime = 10;
  static constexpr float kMainBladeSpeed = 45, kMainBladeLifetime = 6, kMainBladeFactor = 5;

  engine::Ref<engine::anim::SkeletonAnimation> playerAnimation;  // template: the moves play on track 1
  engine::LayerMask layerOnlyEnemy = 0;                          // template
  std::vector<engine::Ref<Lightning>> allLightningScript;        // template: one bolt per enemy held
  std::vector<engine::Ref<engine::Transform>> listEnemies;       // entry i is bolt i's target
  engine::Ref<engine::ParticleSystem> supperEffect;              // template
  float checkRange = 5.6f;
  float timeToAttackNormal = 0, attackNormalRate = 0.5f;
  float timeToAttackPowerUp = 0, attackPowerUpRate = 0.1f;
  float superRange = 6;
  std::string attackLeft = "Attack_Left", attackRight = "Attack_Right";   // template
  std::string attackSpec = "Attack_Spec", attackSupper = "Attack_Super";  // template
  // Slashes waiting for their blade, by side: the angle counter-clockwise from +x, and the enemy.
  struct QueuedSlash {
    float angle;
    engine::Ref<engine::Transform> target;
  };
  std::deque<QueuedSlash> listLeft, listRight;
  float range = 20;
  int zoneNumber = 4;

  float GetWingCannonDamage() override { return ShapedWingDamage(); }
  float GetWingCannonMaxPowerDamage() override { return ShapedWingSuperDamage(); }
  float GetMainCannonDamage() override;
  void SetPlayerRank(int _rank) override;
  // It neither waits for a running skill nor yields to ship and drone skills.
  void StartAttack(bool _isStart) override;
  void StopAttack() override;
  void SkillOn(bool _touchAbility) override;
  void SkillOff(bool _touchAbility) override;
  void ResumeAttack() override;
  void LevelUp() override { StepLevel(); }
  void SuperPowerUp() override;
  void OnResetSuperPowerUp() override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The blades a slash blade cuts through at the current rank.
  int BladeCuts() const { return rank < 3 ? 3 : rank == 3 ? 5 : 99; }
  // The angle from `from` to `to`, counter-clockwise from +x, 0 to 360.
  static float AngleTo(engine::Vector3 from, engine::Vector3 to);
  // The sector of `to` around `from` among `sectors` equal ones from +x; -1 for none.
  static int GetZoneAttackIndex(engine::Vector3 from, engine::Vector3 to, int sectors);
  // Whether a point is on the screen: |x| <= 5.4 and y within the camera's height below 9.6.
  static bool IsEnemyInScene(engine::Vector3 at);
  // The slash target: the nearest live enemy on the screen within `range`, the last found on ties.
  engine::Transform* GetNearestTarget();

 protected:
  void FireStep() override;
  void MainCannonShoot() override;
  void SuperVolley() override {}
  void NormalVolley() override {}

 private:
  void FindAndAttackEnemies();
  engine::Transform* GetEnemy(engine::Vector3 center, float radius);
  bool TargetCanAttack(const engine::Transform* target) const;
  void StrikeBolts(engine::Vector3 ship);
  void AttackNormal();
  void AttackEnemy(engine::Transform* enemy);
  engine::Routine SyncAttack(bool left);
  void AttackSuper();
  void MainCannonAttack();
  void HideBolts(std::size_t from = 0);
  void PlayMove(const std::string& move, bool loop);
  void ClearMoves();
  void OnMoveComplete(const engine::anim::TrackEntry& entry);
  // The track, the super effect and the queues as the super power state wants them.
  void ShowSuperState();
  void ClearQueues();
  void Whoosh();
  engine::GameObject* FireBlade(engine::Vector3 at, float angle, bool mirrored, int cuts, float speed, float lifetime,
                                BulletCallback hit);
};
