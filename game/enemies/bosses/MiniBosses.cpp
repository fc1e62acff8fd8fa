/*
 * Counts gun deaths in a shared base and leaves the step between turns to each mini-boss. The base
 * closes a turn in a fixed order: ClearGuns with the old number, count and turn updated, then
 * TurnOver. Mini-boss 1 goes on only when a clip event reaches NextTurn through eventNextTurn,
 * while mini-boss 2 calls NextTurn straight from TurnOver.
 */
#include "game/enemies/bosses/MiniBosses.h"

#include "engine/anim/Animator.h"
#include "engine/core/MethodRegistry.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IAlive.h"
#include "game/ui/effects/VibrateCamera.h"

namespace {

using engine::MethodRegistry;

// Registers the two handlers under the names by which clip events call them.
const bool kCallable =
    (MethodRegistry::Register<MiniBoss1_Animation>("OnTranslateAttackDone",
                                                   &MiniBoss1_Animation::OnTranslateAttackDone),
     MethodRegistry::Register<MiniBoss1_Animation>("OnStateDieDone", &MiniBoss1_Animation::OnStateDieDone), true);

}  // namespace

MiniBoss1_Animation::~MiniBoss1_Animation() { (void)kCallable; }

void MiniBoss1_Animation::OnTranslateAttackDone() {
  if (eventNextTurn) eventNextTurn();
}

void MiniBoss1_Animation::OnStateDieDone() {
  if (eventDie) eventDie();
}

void MiniBoss1_Animation::SetTrigger(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void MiniBoss2_Animation::CallAttack2() {
  if (animAttack2List.empty()) return;
  // The index is a public field and the list can be changed, so a value outside the list starts
  // again at the first trigger.
  if (indexAttack2Anim < 0 || indexAttack2Anim >= static_cast<int>(animAttack2List.size())) indexAttack2Anim = 0;
  SetTrigger(animAttack2List[indexAttack2Anim]);
  // With two triggers the index runs 0, 1, 0; with the default single one it stays 0.
  indexAttack2Anim = (indexAttack2Anim + 1) % static_cast<int>(animAttack2List.size());
}

void MiniBoss_TurnAttack::Activate(const std::vector<engine::Ref<engine::GameObject>>& guns) {
  for (const auto& gun : guns)
    if (gun) gun->SetActive(true);
}

void MiniBoss_TurnAttack::Start() {
  const engine::Ref<MiniBoss_TurnAttack> self(this);
  // Guns of both turns are hooked here, so activating the second turn later needs no further
  // setup.
  for (const auto* list : {&listTurn1, &listTurn2})
    for (const auto& gun : *list)
      if (IAlive* alive = gun ? gun->GetComponent<IAlive>() : nullptr)
        alive->SetDieCallback([self](engine::GameObject& dying) {
          if (self) self->OnTurnDefeat(dying);
        });
  if (MiniBoss1_Animation* animation = Animation())
    animation->eventNextTurn = [self] {
      if (self) self->NextTurn();
    };
  count = 0;
  maxCount = static_cast<int>(listTurn1.size());
}

void MiniBoss_TurnAttack::OnTurnDefeat(engine::GameObject&) {
  OnGunDown();
  if (++count != maxCount) return;
  // Must come before the increment, since the overrides choose between transition and death by the
  // number of the cleared turn.
  ClearGuns(turn);
  count = 0;
  ++turn;
  TurnOver();
}

void MiniBoss1_Attack::Start() {
  // The base hooks the guns and eventNextTurn; only the death report is added here.
  MiniBoss_TurnAttack::Start();
  if (animationScript)
    animationScript->eventDie = [self = engine::Ref<MiniBoss1_Attack>(this)] {
      if (self && self->dieEvent) self->dieEvent();
    };
}

void MiniBoss1_Attack::ClearGuns(int clearedTurn) {
  if (animationScript) animationScript->SetTrigger(clearedTurn == 0 ? "Attack2" : "Die");
}

void MiniBoss1_Attack::NextTurn() {
  // Turn is 1 only between the clearing of the first list and that of the second, so a clip event
  // at another time brings out nothing.
  if (turn != 1) return;
  maxCount = static_cast<int>(listTurn2.size());
  Activate(listTurn2);
}

void MiniBoss2_Attack::OnGunDown() {
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
}

void MiniBoss2_Attack::ClearGuns(int clearedTurn) {
  if (!animationScript) return;
  // After the first turn this only fires the trigger; the guns follow at once through TurnOver,
  // without waiting for the clip.
  if (clearedTurn == 0) animationScript->CallAttack2();
  else if (animationScript->eventDie) animationScript->eventDie();
}

void MiniBoss2_Attack::NextTurn() {
  // TurnOver runs after the increment, so it arrives here with 1 or 2; turn 0 is reached through
  // eventNextTurn.
  if (turn == 2) {
    Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy12, 1);
    if (dieEvent) dieEvent();
  } else if (turn == 1) {
    maxCount = static_cast<int>(listTurn2.size());
    Activate(listTurn2);
  } else if (turn == 0) {
    Activate(listTurn1);
  }
}
