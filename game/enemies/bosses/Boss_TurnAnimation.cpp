/*
 * Steps the fight by the names of finished animations: Start subscribes to the skeleton's
 * completions and BossWork picks what follows from the name. ClearGuns, called from the gun side,
 * only starts a transition; the end of that clip calls nextTurn. Everything plays on track 0, so a
 * new animation takes the place of the current one.
 */
#include "game/enemies/bosses/Boss_TurnAnimation.h"

#include "engine/anim/SkeletonAnimation.h"
#include "game/foundation/audio/AudioManager.h"

void Boss_TurnAnimation::Start() {
  if (!skeAnim) return;
  // Subscribed before the entrance plays, because its completion is what starts the first turn.
  skeAnim->state().OnComplete(*this, [this](const engine::anim::TrackEntry& entry) { BossWork(entry.animation); });
  PlayOnce(stateAppear);
}

void Boss_TurnAnimation::PlayOnce(const std::string& animation) {
  if (skeAnim) skeAnim->state().SetAnimation(0, animation, false);
}

void Boss_TurnAnimation::PlayLoop(const std::string& animation) {
  if (skeAnim) skeAnim->state().SetAnimation(0, animation, true);
}

void Boss_TurnAnimation::ClearSlot(const char* slot) { SetSlot(slot, ""); }

void Boss_TurnAnimation::SetSlot(const char* slot, const char* attachment) {
  if (skeAnim) skeAnim->skeleton().SetAttachment(slot, attachment);
}

void Boss_TurnAnimation::BeginEnding() {
  Morvix::AudioManager::PlayMusic(AllClipName::None);
  if (burstEvent) burstEvent();
}

void Boss_TurnAnimation::ClearGuns(int turn) {
  OnTurnCleared();
  if (turn == 0 && TwoTurns()) RunAway();
  else if (turn == 0) PlayOnce(statePreAttack2);
  else if (turn == 1) PlayOnce(statePreAttack3);
  else Die();
}

void Boss_TurnAnimation::BossWork(const std::string& animation) {
  const auto bringOut = [this](const std::string& attack) {
    if (nextTurn) nextTurn();
    PlayLoop(attack);
  };
  // A name that matches no branch is ignored, which lets an attack loop without moving the fight
  // on.
  if (animation == stateAppear) bringOut(stateAttack1);
  else if (animation == statePreAttack2) bringOut(stateAttack2);
  else if (animation == statePreAttack3) bringOut(stateAttack3);
  else if (animation == stateRunAway || animation == stateDie) BossDefeat();
}

void Boss_TurnAnimation::BossDefeat() {
  if (defeatEvent) defeatEvent();
}
