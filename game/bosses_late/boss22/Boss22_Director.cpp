/*
 * Turns Boss 22's clip events into bullets while an endless routine plays its four attack clips.
 * WireBridge binds the events to start and stop methods, and each looping gun keeps a handle to
 * its routine so that a start replaces the running one and a stop ends it. The routines shoot
 * through Volley, the inherited Fire or an EnemyShot filled in place. The ball's flight is a
 * separate routine, begun by SetMove.
 */
#include "game/bosses_late/boss22/Boss22_Director.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss22/Boss22_AnimationEvents.h"
#include "game/bosses_late/frame/WallBouncePath.h"
#include "game/combat/guns/EnemyShot.h"

using engine::Vector3;

namespace {

constexpr const char* kAttacks[] = {"Attack1", "Attack2", "Attack3", "Attack4"};
constexpr float kRainTop = 12, kFieldSide = 5.4f;
// The ring steps by 18 degrees, and 20 x 18 = 360 closes the circle. Changing this count means
// changing that step in MoveBullet too.
constexpr int kRingBullets = 20;

float ZAngle(const engine::Transform& t) { return t.eulerAngles().z; }

}  // namespace

// The callbacks capture this director, so they may run only while it exists. Without a bridge
// component nothing is bound and the clips play without shots.
void Boss22_Director::WireBridge() {
  if (!animEvents) return;
  Boss22_AnimationEvents& events = *animEvents;
  events.onAnimationEndedEvent = [this] { OnAnimationEndedEvent(); };
  events.eventBigGunStart = [this] { BigGunShoot(); };
  events.eventBigGunEnded = [this] { BigGunStop(); };
  events.eventMainGunStart = [this] { MainGunShoot(); };
  events.eventMainGunEnded = [this] { MainGunStop(); };
  events.eventGunCircleStart = [this] { GunCircleShoot(); };
  events.eventGunCircleEnded = [this] { GunCircleStop(); };
  // The rocket events share the rain's routine handle with the gun-circle events: either start
  // restarts the rain, and either end stops it, whichever event began it.
  events.eventRocketStart = [this] { GunCircleShoot(); };
  events.eventRocketEnded = [this] { GunCircleStop(); };
  events.eventHandAttack = [this] { HandShoot(); };
  // The laser events lead nowhere: this boss has no laser.
  events.eventLaserStart = [] {};
  events.eventLaserEnded = [] {};
}

engine::Routine Boss22_Director::Phase(int) { return IEAttack(); }

engine::Routine Boss22_Director::IEAttack() {
  co_await OpenFirstPhase();
  // The index runs 0, 1, 2, 3 and back to 0. The loop has no exit of its own, so the attacks end
  // when the routine is stopped from outside.
  for (int i = 0;; i = (i + 1) % 4) co_await PlayClip(kAttacks[i]);
}

// Stopping the old routine first keeps a repeated start event from leaving two guns firing at
// once. The main gun and the rain do the same.
void Boss22_Director::BigGunShoot() {
  StopRoutine(bigGunCor);
  bigGunCor = StartRoutine(IEBigGunAttack());
}
// The exchange clears the handle as it hands the old value over, so a second stop doesn't act on a
// routine that has already been ended.
void Boss22_Director::BigGunStop() { StopRoutine(std::exchange(bigGunCor, {})); }
void Boss22_Director::MainGunShoot() {
  StopRoutine(mainGunCor);
  mainGunCor = StartRoutine(IEMainGunAttack());
}
void Boss22_Director::MainGunStop() { StopRoutine(std::exchange(mainGunCor, {})); }
void Boss22_Director::GunCircleShoot() {
  StopRoutine(cirleGunCor);
  cirleGunCor = StartRoutine(IECircleGunAttack());
}
void Boss22_Director::GunCircleStop() { StopRoutine(std::exchange(cirleGunCor, {})); }

// The position is read once for the whole volley, and each offset is added to the muzzle's z
// angle. With a muzzle facing 180, offsets of -60 and 60 give bullets at 120 and 240.
void Boss22_Director::Volley(int id, const engine::Transform& from, std::initializer_list<float> offsets, float speed,
                             float lifetime, const float& nominal) {
  const Vector3 at = from.position();
  for (float offset : offsets) {
    EnemyShot shot{.id = id,
                   .position = {at.x, at.y, at.z - 1},
                   .angle = ZAngle(from) + offset,
                   .speed = speed,
                   .lifetime = lifetime,
                   .targetLayer = targetLayer};
    shot.onCollision = HitWith(nominal);
    shot.Fire();
  }
}

engine::Routine Boss22_Director::IEBigGunAttack() {
  if (!pointBigGun) co_return;
  for (;;) {
    // One call per bullet, rather than one call with four offsets, gives each bullet of the fan
    // its own random speed.
    for (float offset : {-60.f, -20.f, 20.f, 60.f})
      Volley(bltBigGunBullet, *pointBigGun, {offset}, static_cast<float>(engine::Random::Global().Range(4, 6)), 5,
             damageBigGunBullet);
    co_await engine::WaitForSeconds{0.1f};
  }
}

// Fires from pointCircleGun, at 0, 0.45, 0.9 and 1.35 s, and then ends without a stop event. An
// earlier MainGunStop cuts the remaining bursts.
engine::Routine Boss22_Director::IEMainGunAttack() {
  if (!pointCircleGun) co_return;
  for (int volley = 0; volley < 4; ++volley) {
    Volley(bltMainGunSmallBullet, *pointCircleGun, {-24, -8, 8, 24}, 8, 15, damageMainGunSmallBullet);
    co_await engine::WaitForSeconds{0.45f};
  }
}

engine::Routine Boss22_Director::IECircleGunAttack() {
  for (;;) {
    // Three waits of 0.06 s plus the pause of 0.15 s make a round of about 0.33 s. The drops use
    // the circle gun's bullet but the big gun's damage, so tuning damageBigGunBullet changes both
    // attacks.
    for (int i = 0; i < 3; ++i) {
      const float x = engine::Random::Global().Range(-kFieldSide, kFieldSide);
      Fire(bltCircleGunBullet, {x, kRainTop, 0}, -180, 18, 5, damageBigGunBullet);
      co_await engine::WaitForSeconds{0.06f};
    }
    co_await engine::WaitForSeconds{0.15f};
  }
}

// A single shot, so there is no routine to stop. It keeps the muzzle's exact position, without the
// z shift of Volley, and takes over its full rotation as well as its z angle.
void Boss22_Director::HandShoot() {
  if (!pointHand) return;
  EnemyShot shot{.id = bltHand,
                 .position = pointHand->position(),
                 .angle = ZAngle(*pointHand),
                 .speed = 18,
                 .lifetime = 5,
                 .targetLayer = targetLayer};
  shot.rotation = pointHand->rotation();
  shot.onCollision = HitWith(dmgHandBlt);
  shot.Fire();
}

void Boss22_Director::SetMove(float angle, std::function<void()> callback) {
  StartRoutine(MoveBullet(angle, std::move(callback)));
}

// The callback is taken by value so that the coroutine holds its own copy across frames. With no
// ball the routine ends at once and the callback isn't called.
engine::Routine Boss22_Director::MoveBullet(float angle, std::function<void()> callback) {
  if (!ball) co_return;
  // The path is laid from the director's own position, not the ball's. Its first point is that
  // start, so the loop begins at index 1.
  const std::vector<Vector3> path = WallBouncePath(transform().position(), angle, maxReflexCount);
  for (std::size_t i = 1; i < path.size(); ++i) {
    // The ball is checked again after every frame's wait because it may be destroyed in between.
    // At speed 20 and 60 frames a second, a step is about 0.33 units.
    while (ball && !Arrived(ball->position(), path[i])) {
      ball->SetPosition(Vector3::MoveTowards(ball->position(), path[i], startSpeed * engine::Time::deltaTime()));
      co_await engine::NextFrame{};
    }
    if (!ball) co_return;
    // Points before the last one each give a ring; the last one sends the ball home instead. A
    // path of four points rings at indices 1 and 2. Without pointCircleGun the ball flies on with
    // no rings.
    if (i + 1 < path.size()) {
      if (!pointCircleGun) continue;
      for (int k = 0; k < kRingBullets; ++k) {
        EnemyShot ring{.id = bltCircleGunBullet,
                       .position = pointCircleGun->position(),
                       .angle = 18.f * static_cast<float>(k),
                       .speed = 20,
                       .lifetime = 10,
                       .targetLayer = targetLayer,
                       .target = pointCircleGun};
        ring.onCollision = HitWith(damageCircleGunBullet);
        ring.Fire();
      }
      continue;
    }
    // The way home is measured in local coordinates, so the ball returns to its place on its
    // parent even if the parent has moved meanwhile.
    while (ball && !Arrived(ball->localPosition(), Vector3::zero())) {
      ball->SetLocalPosition(
          Vector3::MoveTowards(ball->localPosition(), Vector3::zero(), startSpeed * engine::Time::deltaTime()));
      co_await engine::NextFrame{};
    }
    if (callback) callback();
  }
}
