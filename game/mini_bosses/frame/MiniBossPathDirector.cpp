#include "game/mini_bosses/frame/MiniBossPathDirector.h"

#include "engine/core/GameObject.h"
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

engine::Routine MiniBossPathDirector::FrameWarning() {
  co_await Warn();
  if (lookatPlayer) lookatPlayer->SetEnabled(false);
  Boss_Appear::PlayBossMusic();
}

engine::Routine MiniBossPathDirector::PathEntry(float speed) {
  co_await Play("Appear");
  if (parentHealth) {
    parentHealth->SetActive(true);
    Register(*parentHealth);
  }
  const engine::Vector2 start = path.empty() ? engine::Vector2{} : path.GetPointAtDistance(0, EndOfPathInstruction::Loop);
  co_await MoveTo({start.x, start.y, GameLayer::layerEnemy}, speed);
  if (lookatPlayer) lookatPlayer->SetEnabled(true);
  if (moveScript) {
    moveScript->SetPathFollower(path);
    moveScript->StartMove();
  }
}

void MiniBossPathDirector::EndOnPartDeath(const std::vector<engine::Ref<engine::GameObject>>& guns,
                                          bool bossDeathSound) {
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  StopRoutine(attackCoroutine);
  for (const auto& gun : guns)
    if (gun) gun->SetActive(false);
  StopAllRoutines();
  StartRoutine(Die(lookatPlayer.get(), moveScript.get(), bossDeathSound));
}
