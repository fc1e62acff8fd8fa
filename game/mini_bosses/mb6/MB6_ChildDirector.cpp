/*
 * Moves one child through its dashes, either in the endless loop that Appear starts or one at a
 * time on the director's call. For single dashes StopAttackPlayer comes first: it records the
 * parent in parentDF, which ChildAttackPlayer later uses as the point to fly back to and re-attach
 * to. Each single dash detaches the child first and runs in moveCoroutine.
 */
#include "game/mini_bosses/mb6/MB6_ChildDirector.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/mini_bosses/frame/MiniBossMoves.h"
#include "game/stage/datas/GP_Datas.h"

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using mini_boss_moves::MoveObject;

// Falls back to the child's own position when it has no children.
engine::Vector3 MB6_ChildDirector::FirstChildPosition() const {
  return transform().childCount() > 0 ? transform().GetChild(0)->position() : transform().position();
}

Ref<Transform> MB6_ChildDirector::Moved() const {
  return moveParent ? Ref<Transform>(&moveParent->transform()) : Ref<Transform>();
}

engine::Vector3 MB6_ChildDirector::GetPlayerPosition() {
  const Transform* ship = GP_Datas::Instance().player.get();
  return ship ? ship->position() : Vector3::zero();
}

void MB6_ChildDirector::Appear(std::function<void()> appeared) {
  // Recorded before the loop starts, because AttackPlayer flies back to it after each dash.
  defaultPos = FirstChildPosition();
  onAppeared = std::move(appeared);
  if (onAppeared) onAppeared();
  if (move) StartRoutine(AttackPlayer());
}

engine::Routine MB6_ChildDirector::AttackPlayer() {
  for (;;) {
    if (lookatPlayer) lookatPlayer->StartTarget();
    co_await engine::WaitForSeconds{kAimSeconds};
    if (lookatPlayer) lookatPlayer->StopTarget();
    // The ship's position is read once, as the dash begins, so a ship that moves on isn't
    // followed.
    co_await StartRoutine(MoveObject(Moved(), GetPlayerPosition(), kOutSpeed, 0, nullptr, false));
    co_await StartRoutine(MoveObject(Moved(), defaultPos, kBackSpeed, 0, nullptr, false));
  }
}

void MB6_ChildDirector::ActiveLine(bool active) {
  if (!line) return;
  if (active) {
    // The points are copied at this moment; if they move later, the line keeps the old positions
    // until it is activated again.
    line->SetPositionCount(static_cast<int>(allPosLine.size()));
    for (std::size_t i = 0; i < allPosLine.size(); ++i)
      if (allPosLine[i]) line->SetPosition(static_cast<int>(i), allPosLine[i]->position());
  }
  line->gameObject().SetActive(active);
}

void MB6_ChildDirector::StartAttackPlayer(std::function<void()>) {
  defaultPos = FirstChildPosition();
  // A new order replaces a dash still under way, so two of them never steer the child together.
  StopRoutine(attackCoroutine);
  attackCoroutine = StartRoutine(ChildAttackPlayer());
}

engine::Routine MB6_ChildDirector::ChildAttackPlayer() {
  // Detached, so that the parent's own movement doesn't carry the child along during the dash.
  transform().SetParent(nullptr, true);
  StopRoutine(moveCoroutine);
  moveCoroutine = StartRoutine(MoveObject(Moved(), GetPlayerPosition(), kOutSpeed, 0, nullptr, false));
  co_await moveCoroutine;
  co_await engine::WaitForSeconds{kPauseSeconds};
  StopRoutine(moveCoroutine);
  // The target is the parent's transform, not a fixed position, because the parent may have moved
  // since the dash began.
  moveCoroutine = StartRoutine(MoveObject(Moved(), parentDF, kBackSpeed, 0, nullptr, false));
  co_await moveCoroutine;
  if (parentDF) transform().SetParent(parentDF.get(), true);
}

void MB6_ChildDirector::StopAttackPlayer(std::function<void()> callback) {
  // Must be read before the child is detached, or an empty parent would be recorded.
  parentDF = transform().parent();
  transform().SetParent(nullptr, true);
  moveCoroutine = StartRoutine(MoveObject(
      Moved(), parentDF, kOutSpeed, 0,
      [this, callback] {
        if (parentDF) transform().SetParent(parentDF.get(), true);
        if (callback) callback();
      },
      false));
}

void MB6_ChildDirector::OnDie() { StopAllRoutines(); }
