/*
 * Takes a boss that follows a path from its warning to the fall of its single part. The warning
 * ends by starting BossAttack as a separate routine whose handle is kept, and EnterPath is the
 * stretch such a routine awaits before its own attacks. The clip bridge and PlayClip meet in
 * isAnimationEnded, so "Appear" can only end the wait once WireBridge has run.
 */
#include "game/mini_bosses/frame/PathMiniBossDirector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/mini_bosses/frame/MiniBossAnimations.h"
#include "game/ui/effects/VibrateCamera.h"

// The callback holds a Ref and tests it, because the bridge may still raise the event after the
// director is gone.
void PathMiniBossDirector::WireBridge() {
  if (animEvents) animEvents->onAnimationEndedEvent = [self = engine::Ref<PathMiniBossDirector>(this)] {
      if (self) self->OnAnimationEndedEvent();
    };
}

engine::Routine PathMiniBossDirector::WarningBossAppear() {
  BeforeWarning();
  co_await Warn(150, 0.05f, 3, WarningDelay());
  if (lookatPlayer) lookatPlayer->SetEnabled(false);
  Boss_Appear::PlayBossMusic();
  attackCoroutine = StartRoutine(BossAttack());
}

engine::Routine PathMiniBossDirector::EnterPath(Approach approach) {
  co_await PlayClip(animatorParent.get(), "Appear", isAnimationEnded);
  if (parentHealth) {
    parentHealth->SetActive(true);
    Register(*parentHealth);
  }
  SetHitBoxes(allColliders, true);
  // An empty path has no point to sample, so the slide then goes to x 0, y 0.
  const engine::Vector2 start = path.empty() ? engine::Vector2{} : path.GetPointAtDistance(0, EndOfPathInstruction::Loop);
  co_await MoveTo({start.x, start.y, GameLayer::layerEnemy}, approach.speed, approach.within);
  // Aim and path following wait for the slide to end; earlier, StartMove would compete with MoveTo
  // for the position.
  if (lookatPlayer) lookatPlayer->SetEnabled(true);
  if (moveScript) {
    moveScript->SetPathFollower(path);
    moveScript->StartMove();
  }
}

void PathMiniBossDirector::OnGunDie(engine::GameObject&) { Fall({}); }

void PathMiniBossDirector::Fall(const std::vector<engine::Ref<engine::GameObject>>& guns) {
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  StopRoutine(attackCoroutine);
  SetActive(guns, false);
  // Die has to start after this call, or it would be stopped with the rest.
  StopAllRoutines();
  StartRoutine(Die(lookatPlayer.get(), moveScript.get()));
}

void PathMiniBossDirector::SetHitBoxes(const std::vector<engine::Ref<engine::Collider2D>>& boxes, bool enabled) {
  for (const auto& box : boxes)
    if (box) box->SetEnabled(enabled);
}

void PathMiniBossDirector::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (object) object->SetActive(active);
}
