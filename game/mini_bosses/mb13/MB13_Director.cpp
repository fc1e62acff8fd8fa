/*
 * Runs the fight as routines started from one another. The warning leads to the path entry, which
 * switches the guns on and starts two endless loops: the fan and wave cycle, which also launches
 * the spray, and the stream of self-flying boomerangs. Only the wave's boomerangs are listed in
 * listBoomerangObjects; they leave the list at the end of their path, or together when the part
 * dies. The self-flying ones return themselves to the pool.
 */
#include "game/mini_bosses/mb13/MB13_Director.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

using engine::Vector3;

engine::Routine MB13_Director::WarningBossAppear() {
  co_await FrameWarning(10);
  attackCoroutine = StartRoutine(BossAttack());
}

engine::Routine MB13_Director::BossAttack() {
  co_await PathEntry(kFastEntry);
  SetActive(allGunAttacks, true);
  StartRoutine(IEAttack1());
  StartRoutine(IEAttackBoomerangRandom());
}

// Even steps fire the fans and odd steps launch a wave, so the fight opens with fans. A wave waits
// 1 s, then 2 s per path, then 4 s: with three paths it lasts 11 s. A slot that launches nothing
// still takes its 2 s.
engine::Routine MB13_Director::IEAttack1() {
  for (int counter = 0;; ++counter) {
    if (counter % 2 == 1) {
      co_await engine::WaitForSeconds{1};
      for (std::size_t t = 0; t < allPathBoomerang.size(); ++t) {
        // The waves alternate between two launch points; a missing one launches nothing.
        engine::Transform* launch = t % 2 < pointAttack1Fast.size() ? pointAttack1Fast[t % 2].get() : nullptr;
        engine::GameObject* boomerang = launch ? PoolingManager::GetObject(kBoomerang) : nullptr;
        if (boomerang) {
          // Placed as the launch point's child, so it leaves at the launch point's own scale.
          boomerang->transform().SetParent(launch);
          boomerang->transform().SetLocalPosition({0, 0, 0});
          boomerang->transform().SetLocalScale({1, 1, 1});
          // Detached before the flight, so later movement of the boss does not drag the boomerang
          // along.
          boomerang->transform().SetParent(nullptr);
          boomerang->SetActive(true);
          const engine::Ref<engine::GameObject> flying(boomerang);
          // The pool can hand out an object that is still listed; a second entry would pool it
          // twice when the part dies.
          if (std::find(listBoomerangObjects.begin(), listBoomerangObjects.end(), flying) == listBoomerangObjects.end())
            listBoomerangObjects.push_back(flying);
          // The routine gets a pointer into allPathBoomerang, so that vector must not be resized
          // before the routine has copied its path.
          StartRoutine(IEMoveBoomerang(&allPathBoomerang[t], boomerang->transform()));
        }
        co_await engine::WaitForSeconds{2};
      }
      co_await engine::WaitForSeconds{4};
    } else {
      for (int pass = 0; pass < 3; ++pass)
        for (const auto& muzzle : pointAttack1) {
          if (muzzle)
            for (int i = 0; i < 6; ++i) {
              const Vector3 p = muzzle->position();
              // Six bullets spread over x offsets from -0.3 to 0.2 and over angles from 150 to 200
              // degrees in steps of 10.
              Shoot(bltAttack1, {p.x + 0.1f * static_cast<float>(i) - 0.3f, p.y, 0}, 150 + 10.f * static_cast<float>(i),
                    10, kLifetime, targetLayer, damageBltAttack);
            }
          co_await engine::WaitForSeconds{0.2f};
        }
    }
    // Not awaited: the spray runs alongside the 3 s pause and may overlap the next step if there
    // are many muzzles.
    StartRoutine(IEAttack2());
    co_await engine::WaitForSeconds{3};
  }
}

engine::Routine MB13_Director::IEAttack2() {
  engine::Random& random = engine::Random::Global();
  for (int pass = 0; pass < 5; ++pass) {
    for (const auto& muzzle : pointAttack2) {
      if (muzzle)
        for (int i = 0; i < 6; ++i) {
          const Vector3 p = muzzle->position();
          // The six sectors are centred on 96, 124, 152, 180, 208 and 236 degrees. An offset of up
          // to 14 either way is half the 28 degree step, so neighbouring sectors meet without
          // overlapping much.
          const float angle = 96 + 28.f * static_cast<float>(i) + static_cast<float>(random.Range(-14, 14));
          const float speed = static_cast<float>(random.Range(3, 6));
          Shoot(bltAttack2, {p.x + 0.1f * static_cast<float>(i) - 0.3f, p.y, 0}, angle, speed, kLifetime, targetLayer,
                damageBltAttack2);
        }
      co_await engine::WaitForSeconds{0.03f};
    }
    co_await engine::WaitForSeconds{0.05f};
  }
}

// Unlists the boomerang before pooling it, so that OnGunDie cannot return an object that has
// already gone back and may be in use again.
void MB13_Director::Forget(engine::GameObject* boomerang) {
  std::erase(listBoomerangObjects, engine::Ref<engine::GameObject>(boomerang));
  PoolingManager::PoolObject(boomerang);
}

engine::Routine MB13_Director::IEMoveBoomerang(const SampledPath* path, engine::Ref<engine::Transform> boomerang) {
  if (!boomerang) co_return;
  if (!path || path->empty()) {
    Forget(&boomerang->gameObject());
    co_return;
  }
  // The end callback refers to a local of this routine, so it is set on a private copy and not on
  // the director's path, which later waves use again.
  SampledPath flight = *path;
  bool ended = false;
  flight.SetEndCallback([&ended] { ended = true; });
  const engine::Vector2 start = flight.GetPointAtDistance(0, EndOfPathInstruction::Loop);
  // The boomerang first flies from the launch point to the start of the path; distance is counted
  // only from there.
  co_await Slide(boomerang, {start.x, start.y, GameLayer::layerEnemy}, kBoomerangSpeed, 0.05f);
  // The reference is tested again after every frame, because the object can disappear while the
  // routine is suspended.
  for (float travelled = 0; boomerang && !ended;) {
    travelled += kBoomerangSpeed * engine::Time::deltaTime();
    const engine::Vector2 at = flight.GetPointAtDistance(travelled, EndOfPathInstruction::Stop);
    boomerang->SetPosition({at.x, at.y, GameLayer::layerEnemy});
    co_await engine::NextFrame{};
  }
  if (boomerang) Forget(&boomerang->gameObject());
}

engine::Routine MB13_Director::IEAttackBoomerangRandom() {
  engine::Random& random = engine::Random::Global();
  co_await engine::WaitForSeconds{12};
  const auto bring = [](int id) {
    const engine::Transform* ship = GP_Datas::Instance().player.get();
    engine::GameObject* boomerang = PoolingManager::GetObject(id);
    if (!boomerang || !ship) return;
    const Vector3 s = ship->position();
    // The falling one takes the ship's x and starts at the top; the running one starts at x 0 at
    // the ship's height. The position must be set before activation, when the running one records
    // where to return.
    boomerang->transform().SetPosition(id == kFallingBoomerang ? Vector3{s.x, kFallFromY, 5} : Vector3{0, s.y, 5});
    boomerang->SetActive(true);
  };
  for (;;) {
    const bool falling = random.Range(0, 10) < 5;
    bring(falling ? kFallingBoomerang : kRunningBoomerang);
    // A second draw of 2 or less brings the other kind as well, never two of the same.
    if (random.Range(0, 10) <= 2) bring(falling ? kRunningBoomerang : kFallingBoomerang);
    co_await engine::WaitForSeconds{static_cast<float>(random.Range(4, 6))};
  }
}

void MB13_Director::OnGunDie(engine::GameObject&) {
  // The list is emptied into a local first, so the loop walks a list that nothing else can change.
  const std::vector<engine::Ref<engine::GameObject>> flying = std::move(listBoomerangObjects);
  listBoomerangObjects.clear();
  for (const auto& boomerang : flying) PoolingManager::PoolObject(boomerang.get());
  EndOnPartDeath(allGunAttacks);
}
