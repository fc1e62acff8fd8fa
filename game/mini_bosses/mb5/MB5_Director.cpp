/*
 * Runs the whole fight from one looping routine, MainAttackThread, which WarningBossAppear starts
 * once the body is in place and spinning. The loop starts the show and hide routines without
 * awaiting them and keeps them in step by its own fixed waits, so a change to a ring or child
 * speed must be checked against those waits. The descent and the sweeps share moveAttackCoroutine
 * and report back through a flag. OnDie, set as the root's die handler after the entrance, stops
 * all of this at once.
 */
#include "game/mini_bosses/mb5/MB5_Director.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/boss_weapons/Boss_PlasmaBeam.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/looks/EnemySound.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IAlive.h"
#include "game/mini_bosses/frame/MiniBossMoves.h"
#include "game/ui/effects/Rotate.h"

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using mini_boss_moves::MoveObject;

namespace {

engine::Collider2D* ColliderOf(const Transform* child) {
  return child ? child->gameObject().GetComponentInChildren<engine::CircleCollider2D>(true) : nullptr;
}

Gun_Attack* GunOf(const Transform* child) {
  return child ? child->gameObject().GetComponentInChildren<Gun_Attack>(true) : nullptr;
}

// The loops below run over the point lists; a child, shield or hit-point list that is shorter
// gives nullptr here instead of being read past its end.
template <class T>
T* At(const std::vector<Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

engine::Routine MB5_Director::WarningBossAppear() {
  co_await Alarm();
  Boss_Appear::PlayBossMusic();
  if (moveParent) {
    Vector3 at = moveParent->position();
    // Only y changes. The loop ends because MoveTowards stops exactly on kWorkY; from y 13, for
    // example, the way down to 5 takes 1 s.
    while (at.y != kWorkY) {
      at.y = engine::Mathf::MoveTowards(at.y, kWorkY, kDescentSpeed * engine::Time::deltaTime());
      moveParent->SetPosition(at);
      co_await engine::NextFrame{};
    }
  }
  if (bodyRotate) {
    float rate = kSpinRate;
    while (bodyRotate->speedRotate != kSteadySpin) {
      bodyRotate->speedRotate =
          engine::Mathf::MoveTowards(bodyRotate->speedRotate, kSteadySpin, rate * engine::Time::deltaTime());
      // The rate drops by 5 a frame, not a second: from 600 it reaches the floor of 100 after 100
      // frames. The floor keeps it above zero, so the spin does arrive at kSteadySpin and the loop
      // ends.
      rate = std::max(kSpinRateFloor, rate - kSpinRateStep);
      co_await engine::NextFrame{};
    }
  }
  if (onAppeared) onAppeared();
  // Set after the entrance, so an earlier death doesn't reach OnDie through this handler.
  if (auto* alive = GetComponent<IAlive>())
    alive->SetDieCallback([self = Ref<MB5_Director>(this)](engine::GameObject&) {
      if (self) self->OnDie();
    });
  StartRoutine(MainAttackThread());
}

engine::Routine MB5_Director::MainAttackThread() {
  // Tested once per cycle: a director disabled midway still goes through the rest of the steps
  // before the loop ends.
  while (enabled()) {
    // Both rings grow at the same time. From scale 0 the inner one needs 0.25 s of waiting plus
    // 0.66 s, the outer one 0.99 s, so both are out before the 2 s wait is over.
    StartRoutine(ShowChildClass1());
    StartRoutine(ShowChildClass2());
    co_await engine::WaitForSeconds{2};
    StartRoutine(ShowChilds());
    co_await engine::WaitForSeconds{kChildrenOutSeconds};
    if (class0Gun1) class0Gun1->SetActive(false);
    StartRoutine(HideChilds());
    co_await engine::WaitForSeconds{1};
    // The rings shrink 1 s after the children start inward, which gives the children time to leave
    // them.
    StartRoutine(HideChildClass1());
    StartRoutine(HideChildClass2());
    co_await engine::WaitForSeconds{1};
    if (!moveParent) co_return;

    // Down to the middle, two sweeps there, and up again.
    auto swept = std::make_shared<bool>(false);
    const Vector3 middle{moveParent->position().x, 0, moveParent->position().z};
    // On arrival the callback puts the sweeps into the same handle in place of the descent, and
    // the sweeps set `swept` at their end, which releases the wait below. The flag is held through
    // a shared pointer because the callbacks may outlive this routine's frame.
    moveAttackCoroutine = StartRoutine(MoveObject(
        moveParent, middle, kDescentSpeed, 0,
        [this, swept] {
          StopRoutine(moveAttackCoroutine);
          moveAttackCoroutine = StartRoutine(MoveAttackLasers([swept] { *swept = true; }));
        },
        false));
    engine::WaitUntil sweptBoth{[swept] { return *swept; }};
    co_await sweptBoth;
    StopRoutine(moveAttackCoroutine);
    // x is read after the sweeps, so the body rises straight up from where the last one ended.
    const Vector3 top{moveParent->position().x, kWorkY, moveParent->position().z};
    co_await MoveObject(moveParent, top, kDescentSpeed, 0, nullptr, false);
  }
}

engine::Routine MB5_Director::ScaleRing(Ref<Transform> ring, float scale) {
  if (!ring) co_return;
  Vector3 size = ring->localScale();
  size.y = size.x;
  // Ends on the exact scale through MoveTowards. The ring is tested again each frame since it may
  // vanish during the wait.
  while (ring && size.x != scale) {
    size.x = size.y = engine::Mathf::MoveTowards(size.x, scale, kRingSpeed * engine::Time::deltaTime());
    ring->SetLocalScale(size);
    co_await engine::NextFrame{};
  }
}

engine::Routine MB5_Director::ShowChildClass1() {
  co_await engine::WaitForSeconds{0.25f};
  co_await ScaleRing(circle1, kInnerRing);
}

engine::Routine MB5_Director::ShowChildClass2() {
  co_await ScaleRing(circle2, kOuterRing);
  StartRoutine(ShowChilds());
  // The centre gun and the hit box come on about 2 s after the start when the ring grows from 0:
  // 0.99 s of growth and this second.
  co_await engine::WaitForSeconds{1};
  if (class0Gun1) class0Gun1->SetActive(true);
  if (mainCol) mainCol->SetEnabled(true);
}

engine::Routine MB5_Director::HideChildClass1() { co_await ScaleRing(circle1, 0); }

engine::Routine MB5_Director::HideChildClass2() { co_await ScaleRing(circle2, 0); }

// Starts the moves without waiting for them. Colliders, guns and shields come on in the arrival
// callbacks, so a child becomes active at its point and not on the way. The outer children pass no
// gun.
engine::Routine MB5_Director::ShowChilds() {
  for (std::size_t i = 0; i < class2Points.size(); ++i) {
    Ref<Transform> child(At(class2Childs, i)), shield(At(class2Shields, i));
    StartRoutine(MoveObject(
        child, class2Points[i], kChildSpeed, 0,
        [child, shield] {
          if (shield) shield->gameObject().SetActive(true);
          ActiveChild(ColliderOf(child.get()), nullptr, true);
        },
        true));
  }
  co_await engine::WaitForSeconds{1};
  // The inner children follow 1 s after the outer ones, with kChildGap staggering them: children
  // 0, 1 and 2 get 0, 0.5 and 1.
  for (std::size_t i = 0; i < class1Points.size(); ++i) {
    Ref<Transform> child(At(class1Childs, i));
    StartRoutine(MoveObject(
        child, class1Points[i], kChildSpeed, kChildGap * static_cast<float>(i),
        [child] { ActiveChild(ColliderOf(child.get()), GunOf(child.get()), true); }, true));
  }
}

engine::Routine MB5_Director::HideChilds() {
  for (std::size_t i = 0; i < class1Points.size(); ++i) {
    Ref<Transform> child(At(class1Childs, i));
    // Collider and gun go off before the move starts, so a child being drawn in neither shoots nor
    // takes hits through this collider.
    ActiveChild(ColliderOf(child.get()), GunOf(child.get()), false);
    if (engine::GameObject* hp = At(class1ChildsHp, i)) hp->SetActive(false);
    StartRoutine(MoveObject(child, centerPoint, kChildSpeed, 0, nullptr, true));
  }
  co_await engine::WaitForSeconds{0.25f};
  for (std::size_t i = 0; i < class2Points.size(); ++i) {
    Ref<Transform> child(At(class2Childs, i));
    if (Transform* shield = At(class2Shields, i)) shield->gameObject().SetActive(false);
    ActiveChild(ColliderOf(child.get()), nullptr, false);
    if (engine::GameObject* hp = At(class2ChildsHp, i)) hp->SetActive(false);
    StartRoutine(MoveObject(child, centerPoint, kChildSpeed, 0, nullptr, true));
  }
}

engine::Routine MB5_Director::MoveAttackLasers(std::function<void()> callback) {
  if (!moveParent) co_return;
  Vector3 target = moveParent->localPosition();
  bool left = false;
  // `left` starts false: the first pass goes to x 2.5 with spin -50, the second to x -2.5 with
  // spin 50.
  for (int swept = 0, turn = 0; swept < 2; ++swept, ++turn, left = !left) {
    co_await engine::WaitForSeconds{1};
    target.x = left ? -kSweepX : kSweepX;
    if (bodyRotate) bodyRotate->speedRotate = turn % 2 == 0 ? -kSweepSpin : kSweepSpin;
    ActivePlasmaBeams(true);
    // Awaited, so that the beams burn for exactly as long as the body moves.
    co_await MoveObject(moveParent, target, kSweepSpeed, 0, nullptr, false);
    ActivePlasmaBeams(false);
    co_await engine::WaitForSeconds{0.25f};
  }
  // Tells MainAttackThread that both sweeps are done; without this call its wait would go on.
  if (callback) callback();
}

void MB5_Director::ActiveChild(engine::Collider2D* col, Gun_Attack* atkScript, bool active) {
  if (col) col->SetEnabled(active);
  if (atkScript) atkScript->SetEnabled(active);
}

void MB5_Director::ActivePlasmaBeams(bool active) {
  for (const auto& beam : allPlasmaBeams) {
    if (!beam) continue;
    if (active) beam->StartAttack();
    else beam->StopAttack();
  }
}

void MB5_Director::OnDie() {
  // Stops the attack cycle before the switching off below, so no routine turns the gun or hit box
  // on again. BoomBoom has to be started after it.
  StopAllRoutines();
  if (parentChilds) parentChilds->SetActive(false);
  if (class0Gun1) class0Gun1->SetActive(false);
  if (mainCol) mainCol->SetEnabled(false);
  StartRoutine(BoomBoom());
}

engine::Routine MB5_Director::BoomBoom() {
  co_await engine::WaitForSeconds{kBoomSeconds};
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy12, 1);
  EnemySound::PlaySoundBossDie();
}
