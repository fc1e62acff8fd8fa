#pragma once
// The escort ship 90039 of the first challenge and some branch stages: it flies in from
// below and wanders near the bottom of the screen; enemies that ram it take a share of its
// health, it heals 1 % a second by itself and 10 % a second inside a talent's invisibility
// zone (where nothing can hit it), and when its health runs out it explodes and the run is
// lost (ChallangeFailedEvent). Attackers and zones reach it through Sub_ShipProtect.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

class Ship_Physics;

namespace Astrapod {

class ShipProtect : public engine::Component {
 public:
  static constexpr int kPoolId = 90039;
  static constexpr int kPoolArrival = 90040;
  static constexpr int kPoolExplosion = 91005;
  static constexpr float kBaseHealth = 5000, kHealthPerLevel = 0.6f;
  static constexpr float kLowShare = 0.3f, kSelfHealShare = 0.01f, kZoneHealShare = 0.1f;
  static constexpr float kEntryY = -18, kPatrolY = -5.5f, kEntrySpeed = 3;

  engine::Ref<engine::SpriteRenderer> hpProgressBarRenderer;  // parent: the bar; its parent: the holder
  engine::Vector2 size{1, 0.12f};
  std::vector<engine::Ref<engine::SpriteRenderer>> hitableRenderers;
  engine::Ref<Ship_Physics> physicsScript;
  engine::Ref<engine::ParticleSystem> fxHeal;
  float hpCrt = 0, hpMax = 0;
  engine::Ref<engine::anim::Animator> animator;
  int stateAnim = 0;
  float hpLow = 0;
  bool isInvisible = false;
  std::vector<engine::Ref<engine::GameObject>> listZoneInvisible;
  engine::RoutineHandle healCor;
  bool isHealing = false;
  engine::RoutineHandle movingCoroutine;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

  void TakeDamage(float damage);
  void GainHealth(float amount);
  void SetInvisible(engine::GameObject* zone, bool invisible, bool heal);
  // The fill at `fraction` of its width; hidden when empty or full.
  void SetHpBar(float fraction);
  // The hit flash, off again after 0.05 s.
  void OnHit();
  void OffHitEffect();

 private:
  engine::Routine ShipMove();
  engine::Routine AutoHeal();
  engine::Routine IEHealInZoneInvisible();
  engine::Routine MoveTo(engine::Vector3 target, float speed);
  engine::Routine LerpTo(engine::Vector3 target, float speed);
  void SetWhite(float amount);
  void SetHitBoxes(bool enabled);
};

}  // namespace Astrapod
