/*
 * Runs hopping and firing as one endless routine, started anew at each arming. Each round fixes a
 * target point from the current rotation, moves there with falling speed, waits briefly and lets
 * FirePair take two shots from the pool. The loop has no exit of its own.
 */
#include "game/combat/trajectories/Bullet_Jump.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/field/Aim.h"
#include "game/combat/trajectories/PlaneAngle.h"
#include "game/foundation/pool/PoolingManager.h"

void Bullet_Jump::OnSetBullet() {
  SingleHitBullet::OnSetBullet();
  // A pooled bullet can be armed again, and an earlier routine still running would move it a
  // second time each frame.
  StopAllRoutines();
  StartRoutine(MoveBullet());
}

engine::Routine Bullet_Jump::MoveBullet() {
  for (;;) {
    const float rotation = combat::ZAngle(transform().rotation());
    const engine::Vector3 hopTarget = transform().position() + combat::DirectionAt(rotation) * kHopLength;
    float speed = kHopSpeed;
    for (;;) {
      transform().SetPosition(
          engine::Vector3::MoveTowards(transform().position(), hopTarget, speed * engine::Time::deltaTime()));
      // The brake is taken per frame, not per second: at 60 frames a second a hop takes 27 frames.
      // The floor keeps the speed above zero so that the target is still reached.
      speed = std::max(speed - kBrakePerFrame, kLeastSpeed);
      // Exact comparison works because MoveTowards returns the target itself once it is within one
      // step.
      if (transform().position() == hopTarget) break;
      co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{kPairDelay};
    FirePair(combat::ZAngle(transform().rotation()));
  }
}

void Bullet_Jump::FirePair(float rotation) {
  const engine::Vector3 at = transform().position();
  for (float angle : {rotation + 45.f, rotation + 135.f}) {
    engine::GameObject* shot = PoolingManager::GetObject(kPairBulletId);
    // With no shot to be had from the pool, the rest of the pair is dropped too.
    if (!shot) return;
    shot->transform().SetPosition({at.x, at.y, GameLayer::layerBullet});
    shot->transform().SetEulerAngles({0, 0, angle});
    if (auto* bullet = shot->GetComponent<IBullet>())
      bullet->SetBullet(BulletForceType::Enemy, nullptr, layerMask(), kPairSpeed, kPairLifetime, angle, {}, {}, false);
    shot->SetActive(true);
  }
}
