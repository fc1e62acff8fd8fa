#include "game/ship_weapons/core/Player_Attack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"

int Player_Attack::maxLv() { return Player_Get_Datas::GetMaxPowerUpPoints(); }

Player_Ingame* Player_Attack::ingame() const { return gameObject().GetComponentInParent<Player_Ingame>(true); }

void Player_Attack::LevelUp() {
  if (Player_Ingame* state = ingame()) state->SetLevel(std::min(state->Level() + 1, maxLv()));
}

void Player_Attack::SuperPowerUp() {
  Player_Ingame* state = ingame();
  if (!state) return;
  const float now = static_cast<float>(engine::Time::time());
  if (state->IsPowerUp())
    state->timeToResetSuperPowerUp += state->timeSuperPowerUp();
  else
    state->timeToResetSuperPowerUp = now + state->timeSuperPowerUp();
  state->SetPowerUp(true);
  EventDispatcherExtension::PostEvent(*this, EventID::OnSupperUpStart);
}

void Player_Attack::Update() {
  Player_Ingame* state = ingame();
  if (!state || !state->IsPowerUp() || state->currentPlayer.get() != this) return;
  if (engine::Time::time() < state->timeToResetSuperPowerUp) return;
  state->SetPowerUp(false);
  EventDispatcherExtension::PostEvent(*this, EventID::OnSupperUpEnded);
}

void Player_Attack::StartAttack(bool _isStart) {
  Player_Ingame* state = ingame();
  if (IsVictory || !state || state->IsBusy || state->skillActived) return;
  StopRoutine(firing);
  firing = StartRoutine(Firing(!_isStart));
  state->SetAttacking(true);
}

void Player_Attack::StopAttack() {
  StopRoutine(firing);
  firing = {};
  if (Player_Ingame* state = ingame()) state->SetAttacking(false);
}

void Player_Attack::SkillOn(bool touchAbility) {
  StopAttack();
  if (touchAbility)
    if (Player_Ingame* state = ingame()) state->IsBusy = true;
}

void Player_Attack::SkillOff(bool touchAbility) {
  if (touchAbility)
    if (Player_Ingame* state = ingame()) state->IsBusy = false;
  StartAttack(false);
}

engine::Routine Player_Attack::Firing(bool waitFirst) {
  if (waitFirst) co_await engine::WaitForSeconds{FireInterval()};
  while (true) {
    const Player_Ingame* state = ingame();
    if (state && state->IsAttacking() && !IsVictory) Fire();
    co_await engine::WaitForSeconds{FireInterval()};
  }
}

bool Player_Attack::IsInvisible() const { return rank >= kInvisibleRank && engine::Time::time() < invisibleUntil; }

void Player_Attack::SetInvisible() {
  const double now = engine::Time::time();
  if (rank < kInvisibleRank || now < nextInvisible) return;
  invisibleUntil = now + kInvisibleSeconds;
  nextInvisible = now + Player_Get_Datas::TimeCanActiveInvincible;
  if (Player_Ingame* state = ingame()) state->ActiveInvisibleShield();
  Invoke(&Player_Attack::EndInvisible, kInvisibleSeconds);
}

void Player_Attack::EndInvisible() {
  if (Player_Ingame* state = ingame()) state->DeactiveInvisibleShield();
}
