/*
 * Adds the stages shared by mini-bosses that move along a path. FrameWarning switches the hit
 * boxes off and runs the warning, PathEntry plays the entrance, makes the boss hittable and starts
 * it on its path, and EndOnPartDeath cuts the fight short and runs the death. Unset scene
 * references are skipped.
 */
#include "game/mini_bosses/frame/MiniBossPathDirector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/mini_bosses/frame/MiniBossBridge.h"
#include "game/ui/effects/VibrateCamera.h"

void MiniBossPathDirector::WireBridge() {
  if (!animEvents) return;
  animEvents->onAnimationEndedEvent = [this] { OnAnimationEndedEvent(); };
  animEvents->onAttackStartEvent = [this] { OnAttackStartEvent(); };
}

engine::Routine MiniBossPathDirector::FrameWarning(float lateSeconds) {
  // Off for the whole warning; PathEntry switches them on again after the "Appear" clip.
  SetHitBoxes(allColliders, false);
  co_await Warn(150, 0.05f, 3, lateSeconds);
  if (lookatPlayer) lookatPlayer->SetEnabled(false);
  Boss_Appear::PlayBossMusic();
}

engine::Routine MiniBossPathDirector::PathEntry(Entry entry) {
  co_await Play("Appear");
  if (parentHealth) {
    parentHealth->SetActive(true);
    Register(*parentHealth);
  }
  SetHitBoxes(allColliders, true);
  // The slide goes to the path's first point, so following begins there without a jump; an empty
  // path gives (0, 0).
  const engine::Vector2 start =
      path.empty() ? engine::Vector2{} : path.GetPointAtDistance(0, EndOfPathInstruction::Loop);
  co_await MoveTo({start.x, start.y, GameLayer::layerEnemy}, entry.speed, entry.within);
  if (lookatPlayer) lookatPlayer->SetEnabled(true);
  if (moveScript) {
    // The follower gets its path before the movement starts.
    moveScript->SetPathFollower(path);
    moveScript->StartMove();
  }
}

void MiniBossPathDirector::EndOnPartDeath(const std::vector<engine::Ref<engine::GameObject>>& guns,
                                          bool bossDeathSound) {
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  StopRoutine(attackCoroutine);
  SetActive(guns, false);
  // Must come before Die is started, since it would stop that routine too. It ends whatever else
  // this director still has running, such as a slide or a clip wait.
  StopAllRoutines();
  StartRoutine(Die(lookatPlayer.get(), moveScript.get(), bossDeathSound));
}

void MiniBossPathDirector::SetHitBoxes(const std::vector<engine::Ref<engine::Collider2D>>& boxes, bool enabled) {
  for (const auto& box : boxes)
    if (box) box->SetEnabled(enabled);
}

void MiniBossPathDirector::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (object) object->SetActive(active);
}
