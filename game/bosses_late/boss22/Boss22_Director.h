#pragma once
// Boss 22: the one-part late boss. Its hit boxes are off from before its warning; after
// "Appear" its part comes out and "Attack1" to "Attack4" play in turn for ever, their events
// switching the big gun (fans of 4), the main gun (4 bursts, then it stops by itself), the
// rain from the top (the circle-gun and rocket events both drive it) and the hand shot. Its
// part's death runs the frame's OnZeroHP. SetMove sends its ball bouncing off the walls,
// ringing out bullets at every wall; nothing in the fight calls it.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/bosses_late/frame/LateBossDirector.h"

class Boss22_AnimationEvents;

class Boss22_Director : public LateBossDirector {
 public:
  engine::Ref<Boss22_AnimationEvents> animEvents;
  int bltHand = 80195;
  float dmgHandBlt = 200;
  engine::Ref<engine::Transform> pointHand, pointBigGun;
  int bltBigGunBullet = 80021;
  float damageBigGunBullet = 200;  // the big gun's and the rain's
  int bltMainGunSmallBullet = 80182;
  float damageMainGunSmallBullet = 200;
  engine::Ref<engine::Transform> pointCircleGun;
  int bltCircleGunBullet = 80185;
  float damageCircleGunBullet = 150;  // the ball's rings
  engine::RoutineHandle bigGunCor, mainGunCor, cirleGunCor;
  float startSpeed = 20;
  engine::Ref<engine::Transform> ball;
  int maxReflexCount = 10;

  void BigGunShoot();
  void BigGunStop();
  void MainGunShoot();
  void MainGunStop();
  void GunCircleShoot();
  void GunCircleStop();
  void HandShoot();
  void SetMove(float angle, std::function<void()> callback);

 protected:
  void WireBridge() override;
  engine::Routine Phase(int phase) override;
  void OnPartDie(engine::GameObject& part) override { OnZeroHP(part); }
  bool HitBoxesOffDuringWarning() const override { return true; }

 private:
  engine::Routine IEAttack();
  engine::Routine IEBigGunAttack();
  engine::Routine IEMainGunAttack();
  engine::Routine IECircleGunAttack();
  engine::Routine MoveBullet(float angle, std::function<void()> callback);
  // One bullet of pool `id` per offset from `from` (z lowered by 1), at its facing plus the offset.
  void Volley(int id, const engine::Transform& from, std::initializer_list<float> offsets, float speed, float lifetime,
              const float& nominal);
};
