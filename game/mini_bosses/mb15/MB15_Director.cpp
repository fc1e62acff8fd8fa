/*
 * Runs two endless loops side by side once the body is on its path: the body spray, which starts
 * the mixed guns on every second pause, and the hand-gun cycle, which alternates aimed fire with
 * lasers. The shorter bursts are routines of their own that the loops start without waiting for
 * them, so the loops' pauses must outlast the bursts to keep them apart. Laser hits arrive
 * separately, through a callback registered in Awake.
 */
#include "game/mini_bosses/mb15/MB15_Director.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/foundation/debug/Debug.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

using engine::Vector3;

void MB15_Director::Awake() {
  // The damage is scaled here once, so a later change to laserDamage has no effect on the beams.
  laserDamager = Damager(Enemy_Get_Datas::GetDamagePowered(laserDamage));
  // The callback holds a Ref and tests it, since a beam could report a hit after the director is
  // gone.
  ReportImpacts(laserGuns, [self = engine::Ref<MB15_Director>(this)](engine::Transform& target) {
    if (self) self->OnLaserImpact(target);
  });
}

void MB15_Director::OnLaserImpact(engine::Transform& target) {
  Morvix::Utility::Debug::Log("OnLaserImpact:" + target.gameObject().name());
  LaserHit(target, laserDamager);
}

engine::Routine MB15_Director::WarningBossAppear() {
  co_await FrameWarning(10);
  attackCoroutine = StartRoutine(BossAttack());
}

engine::Routine MB15_Director::BossAttack() {
  co_await PathEntry(kFastEntry);
  StartRoutine(IEAttack1());
  StartRoutine(IEControlHandGun());
}

engine::Routine MB15_Director::IEAttack1() {
  engine::Random& random = engine::Random::Global();
  // The first pause is 4 s, the second 12 s with the mixed guns, then the count starts again.
  // IEMixGun's last volley ends about 7 s in, well before the spray resumes.
  for (int counter = 0;;) {
    // The spray is bounded by time and not by a number of shots, so a lower frame rate gives fewer
    // bullets but the same length.
    for (const double end = engine::Time::time() + kSpraySeconds; engine::Time::time() < end;) {
      if (pointAttack1) {
        // Drawn in this order: x, y, angle, speed.
        const float x = random.Range(-0.3f, 0.3f), y = random.Range(-0.3f, 0.3f);
        const float angle = 180 + static_cast<float>(random.Range(-60, 60));
        const float speed = random.Range(2.8f, 6.f);
        const Vector3 p = pointAttack1->position();
        Shoot(bltAttack1, {p.x + x, p.y + y, 0}, angle, speed, kLifetime, targetLayer, damageBltAttack1);
      }
      co_await engine::WaitForSeconds{0.035f};
    }
    if (++counter > 1) {
      counter = 0;
      StartRoutine(IEMixGun());
      co_await engine::WaitForSeconds{12};
    } else {
      co_await engine::WaitForSeconds{4};
    }
  }
}

void MB15_Director::SetLasers(bool on) { SetActive(laserGuns, on); }

engine::Routine MB15_Director::IEControlHandGun() {
  co_await engine::WaitForSeconds{3};
  // Rounds one and two aim and fire for 5 s each; the third resets the count and plays the lasers
  // for 10 s in all, including the 1 s turn to rest and the 3 s after.
  for (int counter = 0;;) {
    if (++counter <= 2) {
      for (const auto& mount : allGunRotate)
        if (mount) mount->StartTarget();
      // The rapid stream and the heavy shots start together, and the mounts keep aiming while both
      // fire.
      StartRoutine(IEGunAutoAttack());
      StartRoutine(IEBigGunAttack());
      co_await engine::WaitForSeconds{5};
      continue;
    }
    counter = 0;
    for (const auto& mount : allGunRotate)
      if (mount) {
        mount->StopTarget();
        mount->LerpToDefault();
      }
    if (lookatPlayer) {
      lookatPlayer->StopTarget();
      lookatPlayer->LerpToDefault();
    }
    // Gives the mounts and the body time to turn back before the beams come on.
    co_await engine::WaitForSeconds{1};
    if (animatorParent) animatorParent->SetTrigger("Attack");
    SetLasers(true);
    co_await engine::WaitForSeconds{kLaserSeconds};
    SetLasers(false);
    // Only the body aims again here; the hand guns stay at rest until the next round calls
    // StartTarget on them.
    if (lookatPlayer) lookatPlayer->StartTarget();
    co_await engine::WaitForSeconds{3};
  }
}

void MB15_Director::FireRapid(const engine::Transform& muzzle) {
  const float angle = muzzle.eulerAngles().z + engine::Random::Global().Range(-2.f, 2.f);
  Shoot(bltGunAuto, muzzle.position(), angle, 8, kLifetime, targetLayer, damageBltGunAuto);
}

engine::Routine MB15_Director::IEGunAutoAttack() {
  for (const double end = engine::Time::time() + 0.8; engine::Time::time() < end;) {
    for (const auto& muzzle : handGunAuto)
      if (muzzle) FireRapid(*muzzle);
    co_await engine::WaitForSeconds{0.06f};
  }
}

engine::Routine MB15_Director::IEBigGunAttack() {
  // The wait follows every muzzle, even a missing one, so two muzzles give four slots of 0.2 s.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& muzzle : handBigGun) {
      if (muzzle)
        Shoot(bltBigGun, muzzle->position(), muzzle->eulerAngles().z, 22, kLifetime, targetLayer, damageBltBigGun);
      co_await engine::WaitForSeconds{0.2f};
    }
}

engine::Routine MB15_Director::IEMixGun() {
  co_await engine::WaitForSeconds{1};
  // The stream lasts 0.5 s and the volleys start 1 s after launch, so within one launch the
  // volleys follow the stream.
  for (int launch = 0; launch < 4; ++launch) {
    StartRoutine(IEMixGunAttack1());
    StartRoutine(IEMixGunAttack2());
    co_await engine::WaitForSeconds{1.5f};
  }
}

engine::Routine MB15_Director::IEMixGunAttack1() {
  for (const double end = engine::Time::time() + 0.5; engine::Time::time() < end;) {
    // The children are read afresh on each pass, and each one fires a bullet with FireRapid's
    // small random error.
    if (mixGunPoint1)
      for (int i = 0; i < mixGunPoint1->childCount(); ++i) FireRapid(*mixGunPoint1->GetChild(i));
    co_await engine::WaitForSeconds{0.04f};
  }
}

engine::Routine MB15_Director::IEMixGunAttack2() {
  co_await engine::WaitForSeconds{1};
  for (int volley = 0; volley < 6; ++volley) {
    // Group g fires bullet bltMixGun2[g], and the loop stops at the shorter list: with the two
    // default ids, a third group would stay silent.
    for (std::size_t g = 0; g < allMixGunPoint2.size() && g < bltMixGun2.size(); ++g)
      if (const engine::Transform* group = allMixGunPoint2[g].get())
        for (int i = 0; i < group->childCount(); ++i) {
          const engine::Transform& muzzle = *group->GetChild(i);
          Shoot(bltMixGun2[g], muzzle.position(), muzzle.eulerAngles().z, 8, kLifetime, targetLayer, damageBltMix2);
        }
    co_await engine::WaitForSeconds{0.1f};
  }
}
