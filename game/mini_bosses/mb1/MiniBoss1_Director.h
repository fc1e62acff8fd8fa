#pragma once
// Mini-boss 1 fights in two gun turns and never moves by itself. Turn 1: after its warning the
// body plays "Appear" and, 3 s after the boss music, the turn's gun parts become hittable
// while its lasers hurt the ship; every part but the last makes the body flinch
// ("Attack1.2"). Turn 2: the lasers go, the second set of parts becomes hittable and the body
// plays "Attack2", then an endless chain drawn clip by clip (NextAttack2). The last part of
// turn 2 ends it: the body freezes and explodes, vanishes 2.15 s later, and 1 s after that the
// defeat is reported and the drops burst.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/combat/core/Damager.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class MiniBoss1_Events;
namespace engine {
class Transform;
}

class MiniBoss1_Director : public MiniBossDirector {
 public:
  static constexpr float kTurn1Delay = 3, kVanishDelay = 2.15f, kDefeatDelay = 1;

  engine::Ref<MiniBoss1_Events> eventScript;
  engine::Ref<engine::anim::Animator> bossAnimator;
  // Each part's first child carries its hit box, off until its turn starts.
  std::vector<engine::Ref<engine::GameObject>> allGunCanHitTurn1, allGunCanHitTurn2;
  std::vector<engine::Ref<engine::GameObject>> laserGuns;  // each holds a Beam below it
  float laserDamage = 50;
  int countGunCanHit = 0;
  int countTurn = 0;  // turns finished
  bool attack2Ended = false;
  Damager laserDamager{0};

  // The clip that follows `current` in turn 2's chain, from a draw x in [0, 100].
  static std::string NextAttack2(const std::string& current, float x);

  void OnLaserImpact(engine::Transform& target);
  void OnGunDie(engine::GameObject& part) override;

  void Awake() override;

 protected:
  void WireBridge() override;
  engine::Routine WarningBossAppear() override;

 private:
  void BossAttackTurn1() { countGunCanHit = OpenParts(allGunCanHitTurn1, false); }
  engine::Routine BossAttackTurn1_2();
  engine::Routine BossAttackTurn2();
  engine::Routine Die();
};
