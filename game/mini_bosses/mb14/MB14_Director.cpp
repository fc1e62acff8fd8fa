/*
 * Hides the pods during the warning, then brings the body onto its path, releases each pod into
 * its own movement routine and, 1 s later, starts two endless attack loops. The first loop also
 * starts the fast shots, and its bullets report back through OnBullet1Destroyed, which turns each
 * reported end into a ring of slow bullets.
 */
#include "game/mini_bosses/mb14/MB14_Director.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/foundation/debug/Debug.h"

using engine::Vector3;

engine::Routine MB14_Director::WarningBossAppear() {
  for (const auto& child : allChilds)
    if (child) child->gameObject().SetActive(false);
  co_await FrameWarning();
  attackCoroutine = StartRoutine(BossAttack());
}

engine::Routine MB14_Director::BossAttack() {
  co_await PathEntry(kFastEntry);
  for (std::size_t i = 0; i < allChilds.size(); ++i) {
    if (!allChilds[i]) continue;
    allChilds[i]->gameObject().SetActive(true);
    // Pod, path and gun are matched by index. Shorter path or gun lists are allowed: a pod without
    // a path stays where it appeared, and one without a gun flies unarmed.
    StartRoutine(IEMoveChild(i < allChildPaths.size() ? &allChildPaths[i] : nullptr, allChilds[i],
                             i < allChildGunAttacks.size() ? allChildGunAttacks[i] : engine::Ref<Gun_Attack>{}));
  }
  co_await engine::WaitForSeconds{1};
  StartRoutine(IEAttack1());
  StartRoutine(IEAttack3());
}

engine::Routine MB14_Director::IEMoveChild(const SampledPath* path, engine::Ref<engine::Transform> child,
                                           engine::Ref<Gun_Attack> gun) {
  // Leaving here also skips the gun, which is enabled only once the pod has reached its path.
  if (!path || path->empty() || !child) co_return;
  const engine::Vector2 start = path->GetPointAtDistance(0, EndOfPathInstruction::Loop);
  co_await Slide(child, {start.x, start.y, GameLayer::layerEnemy}, kChildApproach, 0.05f);
  Morvix::Utility::Debug::Log("Follow Path");
  if (gun) gun->SetEnabled(true);
  // The path loops, so this ends only when the pod is destroyed or deactivated.
  for (float travelled = 0; child && child->gameObject().activeInHierarchy();) {
    travelled += kChildSpeed * engine::Time::deltaTime();
    const engine::Vector2 at = path->GetPointAtDistance(travelled, EndOfPathInstruction::Loop);
    child->SetPosition({at.x, at.y, GameLayer::layerEnemy});
    co_await engine::NextFrame{};
  }
}

engine::Routine MB14_Director::IEAttack1() {
  for (;;) {
    for (int pass = 0; pass < 3; ++pass)
      for (const auto& muzzle : pointAttack1) {
        // The short lifetime sets where the burst happens: at speed 16, 0.8 to 0.9 s carries the
        // bullet about 12.8 to 14.4 units.
        if (muzzle)
          Shoot(bltAttack1, muzzle->position(), muzzle->eulerAngles().z, 16, engine::Random::Global().Range(0.8f, 0.9f),
                targetLayer, damageBltExpl, CallbackTo<&MB14_Director::OnBullet1Destroyed>(this));
        co_await engine::WaitForSeconds{0.2f};
      }
    // Runs within the 6 s pause: it waits 2 s, then fires three shots 0.2 s apart.
    StartRoutine(IEAttack2());
    co_await engine::WaitForSeconds{6};
  }
}

void MB14_Director::OnBullet1Destroyed(engine::GameObject*, Vector3 at) {
  // One random offset turns the whole ring, which keeps its even spacing: an offset of 4 gives 4,
  // 64, 124, 184, 244 and 304 degrees.
  const float first = static_cast<float>(engine::Random::Global().Range(-10, 10));
  for (int i = 0; i < 6; ++i)
    Shoot(bltAttack1_2, at, first + 60.f * static_cast<float>(i), 2, engine::Random::Global().Range(2.f, 3.f),
          targetLayer, damageBltChild);
}

engine::Routine MB14_Director::IEAttack2() {
  co_await engine::WaitForSeconds{2};
  for (int shot = 0; shot < 3; ++shot) {
    if (pointAttack2)
      Shoot(bltAttack2, pointAttack2->position(), pointAttack2->eulerAngles().z, 21, 5, targetLayer, damageBltAttack2);
    co_await engine::WaitForSeconds{0.2f};
  }
}

engine::Routine MB14_Director::IEAttack3() {
  for (;;) {
    for (int volley = 0; volley < 5; ++volley) {
      // Even volleys cover 152.5 to 202.5 degrees and odd ones 147.5 to 197.5. The shift of 5 is
      // half the step between bullets, so each volley aims at the gaps of the one before.
      const float base = volley % 2 == 0 ? -27.5f : -32.5f;
      if (pointAttack3)
        for (int i = 0; i < 6; ++i) {
          const Vector3 p = pointAttack3->position();
          Shoot(bltAttack3, {p.x + 0.1f * static_cast<float>(i) - 0.3f, p.y, 0},
                base + 10.f * static_cast<float>(i) + 180, 6.8f, 5, targetLayer, damageBltAttack3);
        }
      co_await engine::WaitForSeconds{0.2f};
    }
    co_await engine::WaitForSeconds{3};
  }
}
