/*
 * Fires four weapons, each an endless routine with its own handle, which BossAttack starts and
 * stops in pairs by the clock. No weapon ends by itself, so each start needs its matching stop.
 * All but the fragment burst shoot through FireFrom, which takes place and direction from a
 * muzzle.
 */
#include "game/mini_bosses/mb11/MB11_Director.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/guns/AutoDropBullets.h"
#include "game/combat/guns/EnemyShot.h"

engine::Routine MB11_Director::WarningBossAppear() {
  co_await FrameWarning();
  attackCoroutine = StartRoutine(BossAttack());
}

engine::Routine MB11_Director::BossAttack() {
  // This is the class's own kEntrySpeed of 2.5, which hides the base's 2; calling PathEntry
  // without an argument would use the slower one. `within` stays 0, so the slide ends exactly on
  // the start.
  co_await PathEntry({.speed = kEntrySpeed});
  // One round lasts 15 + 2.5 + 10 + 1.5 = 29 seconds.
  for (;;) {
    Restart(attackCoroutine0, CallAttack0());
    Restart(attackCoroutine2, CallAttack2());
    co_await engine::WaitForSeconds{kGunsSeconds};
    StopRoutine(attackCoroutine0);
    StopRoutine(attackCoroutine2);
    if (animatorParent) animatorParent->SetTrigger("Transform1");
    co_await engine::WaitForSeconds{kTransform1Seconds};
    Restart(attackCoroutine3, CallAttack3());
    Restart(attackCoroutine1, CallAttack1());
    co_await engine::WaitForSeconds{kShellsSeconds};
    StopRoutine(attackCoroutine3);
    StopRoutine(attackCoroutine1);
    if (animatorParent) animatorParent->SetTrigger("Transform2");
    co_await engine::WaitForSeconds{kTransform2Seconds};
  }
}

// Stops the routine under the handle before overwriting it; otherwise the old loop would fire on
// with no handle left to stop it.
void MB11_Director::Restart(engine::RoutineHandle& handle, engine::Routine routine) {
  StopRoutine(handle);
  handle = StartRoutine(std::move(routine));
}

// Only x and y come from the muzzle, as z is the bullet layer's depth. The result can be null, so
// a caller that uses the bullet has to test it.
engine::GameObject* MB11_Director::FireFrom(const engine::Transform& muzzle, int id, float speed, float lifetime,
                                            BulletCallback onCollision, BulletCallback onDestroy) {
  const engine::Vector3 at = muzzle.position();
  return EnemyShot{.id = id,
                   .position = {at.x, at.y, GameLayer::layerBullet},
                   .angle = muzzle.eulerAngles().z,
                   .speed = speed,
                   .lifetime = lifetime,
                   .targetLayer = targetLayer,
                   .onCollision = std::move(onCollision),
                   .onDestroy = std::move(onDestroy),
                   .rotation = muzzle.rotation()}
      .Fire();
}

// Fires the guns one after another, all muzzles of a gun at once. With four guns a sweep takes 4 x
// 0.05 + 0.05 = 0.25 s, so four sweeps and the pause come to about 1.5 s.
engine::Routine MB11_Director::CallAttack0() {
  for (;;) {
    for (int sweep = 0; sweep < 4; ++sweep) {
      for (std::size_t k = 0; k < allAutoGunPoints.size(); ++k) {
        if (k < gunAnims.size() && gunAnims[k]) gunAnims[k]->SetTrigger("Action");
        if (const engine::Transform* gun = allAutoGunPoints[k].get())
          for (int i = 0; i < gun->childCount(); ++i)
            FireFrom(*gun->GetChild(i), bltIdAutoGun, 24, 5, HitWith(bltAutoGunDmg));
        co_await engine::WaitForSeconds{0.05f};
      }
      co_await engine::WaitForSeconds{0.05f};
    }
    co_await engine::WaitForSeconds{0.5f};
  }
}

// Drops a bomb per wing at once and then every 6 s, so a 15 s phase sees three rounds, at about 0,
// 6 and 12 s.
engine::Routine MB11_Director::CallAttack2() {
  for (;;) {
    for (const auto& wing : allWingPoints) {
      if (!wing) continue;
      // The bomb itself deals nothing; the shells it drops burst into fragments of this damage.
      if (engine::GameObject* bomb = FireFrom(*wing, idBltAttackBomb, 10, 10, {}))
        if (auto* drops = bomb->GetComponent<AutoDropBullets>()) drops->damage = static_cast<float>(attackBombDmg);
    }
    co_await engine::WaitForSeconds{6};
  }
}

engine::Routine MB11_Director::CallAttack3() {
  for (;;) {
    for (int volley = 0; volley < 2; ++volley) {
      for (const auto& hand : allHandPoints)
        if (hand)
          FireFrom(*hand, bltAttackFragments, 6, engine::Random::Global().Range(1.f, 1.5f), {},
                   CallbackTo<&MB11_Director::OnBulletNormalDestroyed>(this));
      co_await engine::WaitForSeconds{0.2f};
    }
    co_await engine::WaitForSeconds{1};
  }
}

// The whole ring is turned by a random first angle, so gaps differ from burst to burst. The step
// is 360 / 8 = 45 degrees: a first angle of 20 gives 20, 65, 110 and on to 335.
void MB11_Director::OnBulletNormalDestroyed(engine::GameObject*, engine::Vector3 at) {
  if (!AutoDropBullets::IsOnScreen(at)) return;
  const int first = engine::Random::Global().Range(0, 50);
  EnemyShot{.id = idBltFragment,
            .position = at,
            .speed = 3,
            .lifetime = 10,
            .targetLayer = targetLayer,
            .onCollision = HitWith(bltFragmentDmg)}
      .FireFan(kFragments, static_cast<float>(first), 360.f / kFragments);
}

engine::Routine MB11_Director::CallAttack1() {
  for (;;) {
    for (int salvo = 0; salvo < 8; ++salvo) {
      for (const auto& rocket : allRocketPoints) {
        if (rocket) FireFrom(*rocket, idBltAttackRocket, 10, 10, HitWith(static_cast<float>(bltAttackRocketDmg)));
        // The wait also runs for a null rocket point, which keeps the rhythm of the others
        // unchanged.
        co_await engine::WaitForSeconds{0.1f};
      }
      co_await engine::WaitForSeconds{0.1f};
    }
    co_await engine::WaitForSeconds{3};
  }
}
