#pragma once
// What the rest of the game sees of an enemy: the hit interfaces that bullets reach through
// the hit box's Obj_Collider, and the placing interfaces the spawners use, each forwarded to
// the enemy hub on the same object.
#include "engine/core/Object.h"
#include "game/combat/core/IBurn.h"
#include "game/combat/core/ICanAttack.h"
#include "game/combat/core/IStun.h"
#include "game/enemies/hub/IBringItem.h"
#include "game/enemies/hub/IMove.h"
#include "game/enemies/hub/IPathFollower.h"
#include "game/enemies/hub/IPathFromObjects.h"
#include "game/enemies/hub/ITransform.h"
#include "game/foundation/pool/Sub_Character.h"

class Enemy_Controller;

class Enemy_Sub : public Sub_Character,
                  public IPathFollower,
                  public IPathFromObjects,
                  public ITransform,
                  public IBurn,
                  public IMove,
                  public IBringItem,
                  public ICanAttack,
                  public IStun {
 public:
  float GetStartHealth() override;
  float GetCurrentHealth() override;
  void GainHealth(float amount) override;
  void GainHealth(float amount, float addOverTime, float addTime) override;
  bool IsAlive() override;
  void SetDieCallback(DieCallback callback) override;
  void TakeDamage(Damager& damager, bool ignoreInvincible) override;
  void Destroyed() override;

  void SetPathFollower(PathCreator& path) override;
  void SetWaypoints(const std::vector<engine::Vector2>& points) override;
  void SetPosition(float x, float y, float z) override;
  void SetAngle(float degrees) override;
  void SetPositionAndAngle(float x, float y, float z, float degrees) override;
  void Burn(Damager& damager, float burnDamage, float duration) override;
  void SetMoveLinearly(float x, float y, float z, float degrees) override;
  bool IsBringItems() const override;
  void SetIsBringItems(bool value) override;
  bool IsCanAttack() override;
  void SetIsCanAttack(bool value) override;
  void Stun(float duration) override;

 private:
  Enemy_Controller& controller() const;
  mutable engine::Ref<Enemy_Controller> controller_;
};
