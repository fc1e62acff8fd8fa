/*
 * Forwards each call made on the ship to one of two components: healing, damage and the alive
 * check go to heathScript, while movement, animation, skills and the ship change go to controller.
 * The two meet in TakeDamage, where the health component is given a callback that reports the
 * ship's death to the controller. Both references have to be set before play drives the ship
 * through here.
 */
#include "game/ship/controller/Sub_Player.h"

#include "game/ship/controller/Player_Controller.h"
#include "game/ship/health/Player_Health.h"

float Sub_Player::GetStartHealth() { return Player_Health::StartHealth(); }
float Sub_Player::GetCurrentHealth() { return Player_Health::CurrentHealth(); }
void Sub_Player::GainHealth(float amount) { heathScript->GainHealth(amount, false); }
void Sub_Player::GainHealth(float amount, float addOverTime, float addTime) {
  heathScript->GainHealth(amount, addOverTime, addTime);
}
// Without a health component the ship counts as dead.
bool Sub_Player::IsAlive() { return heathScript && heathScript->isAlive; }

void Sub_Player::TakeDamage(Damager& damager, bool ignoreInvincible) {
  // The callback holds its own reference instead of this, and checks it when it runs, in case the
  // controller is gone by then.
  engine::Ref<Player_Controller> ship = controller;
  heathScript->TakeDamage(damager, ignoreInvincible, [ship] {
    if (ship) ship->OnDie();
  });
}

void Sub_Player::SetVictory() { heathScript->IsVictory = true; }
void Sub_Player::SetMoveVictory() { controller->SetVictory(); }
void Sub_Player::SetStateAnimationPlayer(StateAnimationPlayer _animationState, float _timescale) {
  controller->SetStateAnimationPlayer(_animationState, _timescale);
}
void Sub_Player::ChangePlayerTypes(std::function<void()> _transformed) {
  controller->ChangePlayerTypes(std::move(_transformed));
}
void Sub_Player::Startup() { controller->Startup(); }
void Sub_Player::UsePlayerSkill() { controller->UsePlayerSkill(); }
void Sub_Player::UseDroneSkill(int _indexSlot) { controller->UseDroneSkill(_indexSlot); }
void Sub_Player::UnlockSpecialCannon() { controller->UnlockSpecialCannon(); }
void Sub_Player::SetInvisible(engine::GameObject* zone, bool invisible, bool heal) {
  controller->SetInvisible(zone, invisible, heal);
}
