#pragma once
// The root component of the stage's ship: it wires the ship's components together, keeps
// the four shields and derives invincibility and contact damage from them, carries out the
// death, the victory, the animation states, the ship change, the invisibility zones with
// their healing, the revive and extra life, the EMP lock and the pick-up rewards, and
// passes the skill buttons on. Outside the ship it is reached through Sub_Player and the bus.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/ship/core/StateAnimationPlayer.h"
#include "game/ship/hazards/EMP.h"

class Player_Ability;
class Player_Health;
class Player_Ingame;
class Player_Physics;
class IPlayerTalent;
namespace engine {
class Collider2D;
}

class Player_Controller : public engine::Component {
 public:
  static constexpr int kPoolChangeEffect = 90001;
  static constexpr int kPoolEmpMine = EMP::kPoolId;
  static constexpr int kPoolExtraLifeEffect = 90066;
  static constexpr int kPoolExtraLifeText = 90031;
  static constexpr float kZoneHealInterval = 0.2f;
  static constexpr float kZoneHealShare = 0.01235f;
  static constexpr float kRebornAlpha = 0.3f;
  static constexpr float kReviveClearDamage = 1800;
  static constexpr float kEmpLock = 3, kEmpRespawn = 7;

  engine::Ref<engine::Transform> parentPlayers;
  engine::Ref<engine::Transform> parentDrones;
  engine::Ref<Player_Physics> playerPhysicsScript;
  engine::Ref<Player_Ingame> playerIngameScript;
  engine::Ref<Player_Ability> playerAbilityScript;
  engine::Ref<IPlayerTalent> playerTalentScript;
  bool isActiveShieldBySkill = false;
  bool isActiveShieldByDroid101 = false;
  bool isActiveShieldByDroid103 = false;
  bool isActiveShieldOnehit = false;
  float addPercentCoinByDevice = 0;
  engine::Ref<engine::Transform> player;
  std::vector<engine::Ref<engine::GameObject>> listZoneInvisible;
  bool isHealing = false;
  engine::Ref<engine::GameObject> fxChangePlayer;
  engine::Ref<engine::Transform> newPlayer;
  int currentPlayer = 0;
  engine::LayerMask bulletLayer = 0;
  engine::Ref<Player_Health> playerHealthScript;
  engine::Ref<engine::GameObject> boxPlayer;  // holder of the ship's hit boxes
  bool inReborning = false;

  void Startup();
  void UsePlayerSkill();
  void UseDroneSkill(int indexSlot);
  void UnlockSpecialCannon();
  void SetVictory();
  void SetStateAnimationPlayer(StateAnimationPlayer state, float timescale);
  void ChangePlayerTypes(std::function<void()> transformed);
  void SetInvisible(engine::GameObject* zone, bool invisible, bool heal);

  void OnShieldActive(bool active);
  void OnShieldDroidActive101(bool active);
  void OnShieldDroidActive103(bool active);
  void OnShieldOneHitActive(bool active);
  void OnDie();

  // ---- revive and extra life ----
  void Reborning(engine::GameObject* rebornPlayer);
  void RebornDone();
  void ClearEnemies();
  void OnExtralife();
  static bool noTouch();

  // ---- EMP lock ----
  void EMPAttack();
  void OnRespawnEMP();
  void RespawnEMP();

  // ---- pick-up rewards ----
  void OnCollectCoin1(engine::GameObject& item);
  void OnCollectCoin2(engine::GameObject& item);
  void OnCollectOverdrive(engine::GameObject& item);
  void OnLevelUp(engine::GameObject& item);
  void OnSuperPowerUp(engine::GameObject& item);
  void OnGainHp(engine::GameObject& item);
  void OnCallDroid(int index, engine::GameObject& item);
  void OnCollectDroneCards(engine::GameObject& item);
  void OnCollectStar(engine::GameObject& item);
  void OnCollectStarToWin(engine::GameObject& item);
  void OnCollectEventCoin1(engine::GameObject& item);
  void OnCollectDropAbility(engine::GameObject& item);
  void OnHitEnemy(float dmg);
  void OnHitBoss() {}
  // The coins one coin pick-up is worth (small or big) on stage `stageIndex` with `coinsSoFar`.
  static int CoinValue(bool big, int stageIndex, int techLabLevel, int coinsSoFar, float deviceBonus);

  void Start() override;

 private:
  void ApplySkillShields();
  void SetHitBoxes(bool enabled);
  void SetSkeletonAlpha(const engine::Transform* ship, float alpha);
  Player_Ingame& Ingame() const;
  engine::Vector3 ShipPosition() const;
  engine::Routine ChangeSequence(std::function<void()> transformed);
  engine::Routine ClearBulletsAround(engine::Ref<engine::Transform> fx);
  void ClearBullets(engine::GameObject& fx);
  engine::Routine HealInZone();
  engine::Routine ExtraLife();
  engine::Routine HealHp(float percent);
  void RevivedInPlace();
  void OnPlayerChanged(int shipId);
  void CollectCoin(bool big);
  void SpawnDroid(int id);

  engine::RoutineHandle changePlayerCoroutine;
  engine::RoutineHandle healCor;
};
