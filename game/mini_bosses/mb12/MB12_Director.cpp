/*
 * Fights in two stages split by the death of the first part: until then the boss runs no attack
 * routine here, afterwards BossAttack plays clips in an endless round. The routine only chooses
 * clips and waits for their ended event; the bullets and walls come from the clips' own events,
 * which WireBridge leads to OnPunch, OnThrow, OnWallSpawn and OnWallSlide. A wall takes two
 * events, and between them it is kept as a child of its anchor.
 */
#include "game/mini_bosses/mb12/MB12_Director.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/mini_bosses/mb12/MB12_Animations.h"
#include "game/ui/effects/VibrateCamera.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Index into the point pairs: 0 for left, 1 for right.
std::size_t Side(bool left) { return left ? 0 : 1; }

}  // namespace

void MB12_Director::WireBridge() {
  if (!animEvents) return;
  // Each callback copies this Ref and tests it, so an event raised after the director is gone does
  // nothing.
  const engine::Ref<MB12_Director> self(this);
  animEvents->onAnimationEndedEvent = [self] {
    if (self) self->OnAnimationEndedEvent();
  };
  animEvents->onHandAttackEvent = [self](bool left) {
    if (self) self->OnPunch(left);
  };
  animEvents->onThrowAttackEvent = [self](bool left) {
    if (self) self->OnThrow(left);
  };
  animEvents->onSpawnWallAttackEvent = [self](bool left) {
    if (self) self->OnWallSpawn(left);
  };
  animEvents->onSlideWallAttackEvent = [self](bool left) {
    if (self) self->OnWallSlide(left);
  };
}

engine::Routine MB12_Director::WarningBossAppear() {
  turn = 0;  // a pooled mini-boss fights afresh each time it comes out
  co_await Warn();
  if (lookatPlayer) lookatPlayer->SetEnabled(false);
  Boss_Appear::PlayBossMusic();
  if (animatorParent) animatorParent->SetTrigger("Appear");
  if (!allHpParents.empty() && allHpParents[0]) {
    allHpParents[0]->SetActive(true);
    Register(*allHpParents[0]);
  }
}

// `turn` tells which part fell. At 0 the first part is hidden and the attacks start; at 1
// everything stops, the body freezes and the common end runs. It is raised last, so the test above
// sees the value from before this death.
void MB12_Director::OnDie(engine::GameObject&) {
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  if (turn == 0) {
    if (!allHpParents.empty() && allHpParents[0]) allHpParents[0]->SetActive(false);
    attackCoroutine = StartRoutine(BossAttack());
  } else {
    StopAllRoutines();
    if (animatorParent) animatorParent->SetEnabled(false);
    StartRoutine(Die(lookatPlayer.get(), moveScript.get()));
  }
  ++turn;
}

// Draws a side at even odds but leans against long runs. The counter goes up for left and down for
// right and stays within -2 to 2; at either limit the next side is forced, whatever the draw. From
// 0, three draws of 1 give left (1), left (2), then right with the counter at -1. No side comes
// more than four times in a row, as when lefts climb from -2 to 2.
bool MB12_Director::SlideLeft(float r, int& counter) {
  if (r < 5) {
    if (counter >= 2) {
      counter = -1;
      return false;
    }
    ++counter;
    return true;
  }
  if (counter <= -2) {
    counter = 1;
    return true;
  }
  --counter;
  return false;
}

engine::Routine MB12_Director::BossAttack() {
  co_await Play("Transform");
  // The second part comes out only after "Transform" has ended, so it cannot be hit during the
  // change.
  if (allHpParents.size() > 1 && allHpParents[1]) {
    allHpParents[1]->SetActive(true);
    Register(*allHpParents[1]);
  }
  if (lookatPlayer) {
    lookatPlayer->SetEnabled(true);
    lookatPlayer->StartTarget();
  }
  for (;;) {
    for (int i = 0; i < 3; ++i) {
      co_await Play("ThrowL");
      co_await Play("ThrowR");
    }
    for (int i = 0; i < 3; ++i) co_await Play("Punch");
    // Aiming stops and the body turns back to its default before the wall slides; it resumes after
    // the last pause of the round.
    if (lookatPlayer) {
      lookatPlayer->StopTarget();
      lookatPlayer->LerpToDefault();
    }
    co_await engine::WaitForSeconds{1};
    // Starts at 0 in each round, so earlier slides do not influence the new draws.
    int counter = 0;
    for (int i = 0; i < kSlides; ++i)
      co_await Play(SlideLeft(engine::Random::Global().Range(0.f, 10.f), counter) ? "SlideL" : "SlideR");
    co_await engine::WaitForSeconds{6};
    if (lookatPlayer) lookatPlayer->StartTarget();
  }
}

void MB12_Director::OnPunch(bool left) {
  const engine::Transform* point = punchPoints[Side(left)].get();
  if (!point) return;
  const Vector3 at = point->position();
  EnemyShot shot{.id = idPunchBlt,
                 .position = {at.x, at.y, GameLayer::layerBullet},
                 .angle = point->eulerAngles().z,
                 .speed = kPunchSpeed,
                 .lifetime = kLifetime,
                 .targetLayer = targetLayer,
                 .onCollision = HitWith(punchBltDmg),
                 .rotation = point->rotation()};
  // The right hand's bullet is mirrored in x. The scale is written for both sides, so a reused
  // bullet does not keep the other side's.
  if (engine::GameObject* bullet = shot.Fire()) bullet->transform().SetLocalScale({left ? 1.f : -1.f, 1, 1});
}

// Throws against the point's own direction: flight angle and rotation both get 180 degrees added,
// so a point at 30 sends the bullet at 210. The y scale of -1 flips the picture upright to match
// the half turn, and x is mirrored by side.
void MB12_Director::OnThrow(bool left) {
  const engine::Transform* point = throwPoints[Side(left)].get();
  if (!point) return;
  const Vector3 at = point->position(), turned = point->eulerAngles();
  Morvix::Utility::Debug::Log(turned.z);
  EnemyShot shot{.id = idThrowBlt,
                 .position = {at.x, at.y, GameLayer::layerBullet},
                 .angle = turned.z + 180,
                 .speed = kThrowSpeed,
                 .lifetime = kLifetime,
                 .targetLayer = targetLayer,
                 .onCollision = HitWith(throwBltDmg),
                 .rotation = Quaternion::Euler({turned.x, turned.y, turned.z + 180})};
  if (engine::GameObject* bullet = shot.Fire()) bullet->transform().SetLocalScale({left ? -1.f : 1.f, -1, 1});
}

void MB12_Director::OnWallSpawn(bool left) {
  engine::Transform* anchor = wallPoints[Side(left)].get();
  if (!anchor) return;
  engine::GameObject* wall = PoolingManager::GetObject(left ? idWallBltL : idWallBltR);
  if (!wall) return;
  auto* bullet = wall->GetComponent<IBullet>();
  if (!bullet) return;
  // Hanging the wall on its anchor makes it move with the body until the slide, and is also how
  // OnWallSlide finds it. The local position and scale are reset because a pooled wall may carry
  // those of its last use.
  wall->transform().SetParent(anchor);
  wall->transform().SetLocalPosition({0, 0, 0});
  wall->transform().SetLocalScale({1, 1, 1});
  bullet->SetStaticBullet();
  wall->SetActive(true);
}

void MB12_Director::OnWallSlide(bool left) {
  const engine::Transform* anchor = wallPoints[Side(left)].get();
  if (!anchor) return;
  if (anchor->childCount() == 0) {
    // The clips spawn a wall before they slide it; without one nothing slides.
    if (!warnedNoWall_) Morvix::Utility::Debug::LogWarning(gameObject().name() + ": a wall slide with no wall waiting");
    warnedNoWall_ = true;
    return;
  }
  engine::Transform& wall = *anchor->GetChild(0);
  auto* bullet = wall.gameObject().GetComponent<IBullet>();
  const Vector3 at = anchor->position(), turned = anchor->eulerAngles();
  // Detached first, so that the scale below is no longer multiplied by the anchor's and the wall
  // stops following the body. The anchor also loses this child, which leaves its place free for
  // the next spawn.
  wall.SetParent(nullptr);
  wall.SetPosition({at.x, at.y, GameLayer::layerBullet});
  wall.SetLocalScale({-1, 1, 1});
  // The z turn and the flight angle are both a fixed 180, so walls from either side travel the
  // same way, however the body is turned.
  wall.SetRotation(Quaternion::Euler({turned.x, turned.y, 180}));
  wall.gameObject().SetActive(true);
  if (bullet)
    bullet->SetBullet(BulletForceType::Enemy, {}, targetLayer, kWallSpeed, kLifetime, 180, HitWith(wallBltDmg), {},
                      false);
}
