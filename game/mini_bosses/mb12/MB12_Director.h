#pragma once
// Mini-boss 12, a two-part brawler that follows no path. After its warning it plays "Appear"
// with its first part out and attacks nothing; that part's death brings "Transform", the second
// part and the attack cycle: three throws a side, three punches, the aim back to rest, twelve
// wall slides (neither side more than two ahead), 6 s. The clips' events release the bullets:
// punches and throws from a hand, a wall spawned standing under a side's anchor and later slid
// down the field. The second part's death freezes the body and runs the common end.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class MB12_Animations;

class MB12_Director : public MiniBossDirector {
 public:
  static constexpr int kSlides = 12;
  static constexpr float kPunchSpeed = 18, kThrowSpeed = 20, kWallSpeed = 4, kLifetime = 10;

  engine::Ref<Enemy_Movement> moveScript;
  engine::Ref<Enemy_LookAtPlayer> lookatPlayer;
  engine::Ref<MB12_Animations> animEvents;
  engine::Ref<engine::anim::Animator> animatorParent;
  bool isAnimationEnded = false;
  engine::LayerMask targetLayer = 0;
  std::array<engine::Ref<engine::Transform>, 2> punchPoints;  // left, right
  int idPunchBlt = 80200;
  float punchBltDmg = 350;
  std::array<engine::Ref<engine::Transform>, 2> throwPoints;
  int idThrowBlt = 80203;
  float throwBltDmg = 350;
  // A spawned wall waits as its anchor's first child.
  std::array<engine::Ref<engine::Transform>, 2> wallPoints;
  int idWallBltL = 80204;
  int idWallBltR = 80210;
  float wallBltDmg = 350;
  int turn = 0;                                               // parts destroyed
  std::vector<engine::Ref<engine::GameObject>> allHpParents;  // in phase order

  void OnAnimationEndedEvent() { isAnimationEnded = true; }
  void OnDie(engine::GameObject& part);
  void OnGunDie(engine::GameObject& part) override { OnDie(part); }
  void OnPunch(bool left);
  void OnThrow(bool left);
  void OnWallSpawn(bool left);
  void OnWallSlide(bool left);
  // The side of a slide from its draw `r` (0 to 10): true for the left. `counter` counts how
  // far the left is ahead and keeps either side from getting more than two ahead.
  static bool SlideLeft(float r, int& counter);

 protected:
  void WireBridge() override;
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine BossAttack();
  auto Play(std::string_view trigger) { return PlayClip(animatorParent.get(), trigger, isAnimationEnded); }

  bool warnedNoWall_ = false;
};
