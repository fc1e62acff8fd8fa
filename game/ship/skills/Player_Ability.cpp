/*
 * Prepares the plasma beams, runs the secret weapon and switches the droid and one-hit shields.
 * Skills pass through StartSkill and EndSkill: the running skill's clean-up is kept in endSkill
 * and is taken out before it runs, so it runs once, whether the skill finishes or is replaced.
 * Drone skills share this pair and the skill shield. The droid shields stand apart and are ended
 * by timed calls. Most shields are shown by an object and reported by a callback, and either may
 * be unset.
 */
#include "game/ship/skills/Player_Ability.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/combat/beams/Beam.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/pool/IHealth.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship/hazards/Energy_Shockwave.h"
#include "game/ship_weapons/core/Player_Attack.h"

namespace {
constexpr int kSecretWeaponStat = 4;
constexpr int kDroid101 = 101, kDroid101ClearStat = 4;
// Taken off the ship's z alone, so the shockwave keeps the ship's x and y.
constexpr float kShockwaveNearer = 0.5f;
}  // namespace

// Each test relies on the ones before it: level 5 fails the first three and gives 4. The result
// stays within 1 to 6, whatever the level, because Awake builds a prefab name from it.
int Player_Ability::PlasmaBeamLevel(int techLevel) {
  if (techLevel <= 0) return 1;
  if (techLevel <= 2) return 2;
  if (techLevel == 3) return 3;
  if (techLevel <= 5) return 4;
  if (techLevel <= 7) return 5;
  return 6;
}

void Player_Ability::Awake() {
  if (!playerIngameScript)
    if (auto* state = gameObject().GetComponent<Player_Ingame>()) playerIngameScript = *state;
  const int level = Tech_Datas::GetTechStatLevel(kSecretWeaponStat);
  Morvix::Utility::Debug::Log("statLv:" + std::to_string(level));
  Morvix::Utility::Debug::Log("statPoint:" + std::to_string(Tech_Datas::GetTechStatPoints(kSecretWeaponStat)));
  const engine::Template* beams =
      engine::Resources::Load("Prefabs/PlayerSkills/PlasmaBeamLv" + std::to_string(PlasmaBeamLevel(level)));
  // Without a template or a parent there is no beam object; the secret weapon still runs its
  // shield and its timer.
  if (!beams || !parentPlayerSkills) return;
  engine::GameObject* object = world().resources().Instantiate(*beams, parentPlayerSkills.get());
  object->transform().SetLocalPosition(engine::Vector3::zero());
  object->SetActive(false);
  playerAbilityObject = *object;
  // The object has just been switched off, so the search has to include inactive children.
  for (Beam* beam : object->GetComponentsInChildren<Beam>(true)) {
    // A handler already on the beam is kept and called first, and the secret weapon's damage is
    // added after it.
    auto previous = beam->impactCallback;
    beam->impactCallback = [this, previous](engine::Transform& target) {
      if (previous) previous(target);
      OnPlasmaBeamImpact(target);
    };
  }
}

// A demo ship, or one without in-game state, counts as unlocked.
bool Player_Ability::Locked() const { return !demo && playerIngameScript && playerIngameScript->IsLockAll(); }

void Player_Ability::Heal(float shareOfStartHealth) {
  engine::Transform* parent = transform().parent();
  // With a parent, only the parent is asked for health; this object is asked only when it has
  // none. A share of 0.1 on 2000 start health asks for 200.
  IHealth* health = parent ? parent->gameObject().GetComponent<IHealth>() : gameObject().GetComponent<IHealth>();
  if (health) health->GainHealth(shareOfStartHealth * health->GetStartHealth());
}

void Player_Ability::RaiseSkillShield(bool up) {
  if (shieldObject) shieldObject->SetActive(up);
  if (shieldActived) shieldActived(up);
}

void Player_Ability::StartSkill(engine::Routine routine, std::function<void()> end) {
  // The old skill must end before endSkill is overwritten, or its end steps would be lost. The new
  // ones are stored before the routine starts, so they are in place however soon it ends.
  EndSkill();
  endSkill = std::move(end);
  skillRoutine = StartRoutine(std::move(routine));
}

// Called from outside to cut a skill short and by a skill routine as its last act, so a routine
// should have nothing left to do after it. With no skill running it does nothing more than reset
// the handle.
void Player_Ability::EndSkill() {
  StopRoutine(skillRoutine);
  skillRoutine = {};
  if (!endSkill) return;
  // Moved out and cleared before the call, so end steps that lead back here find nothing to repeat
  // and SkillRunning is already false.
  std::function<void()> end = std::move(endSkill);
  endSkill = nullptr;
  end();
}

void Player_Ability::AttackSkill() {
  // A locked ship returns before the heal, so a refused press gives nothing.
  if (Locked()) return;
  Heal(Player_Get_Datas::GainHpPercentWhenUseOverDrive());
  // These end steps undo what SecretWeapon sets up; whatever is added to one must be added to the
  // other.
  StartSkill(SecretWeapon(Player_Get_Datas::GetSecretWeaponDuration()), [this] {
    if (playerAbilityObject) playerAbilityObject->SetActive(false);
    if (playerIngameScript) {
      playerIngameScript->skillActived = false;
      if (Player_Attack* weapon = playerIngameScript->currentPlayer.get()) weapon->SkillOff(false);
    }
    RaiseSkillShield(false);
  });
}

engine::Routine Player_Ability::SecretWeapon(float duration) {
  RaiseSkillShield(true);
  if (playerIngameScript) {
    playerIngameScript->skillActived = true;
    if (Player_Attack* weapon = playerIngameScript->currentPlayer.get()) weapon->SkillOn(false);
  }
  if (playerAbilityObject) playerAbilityObject->SetActive(true);
  co_await engine::WaitForSeconds{duration};
  EndSkill();
}

void Player_Ability::OnPlasmaBeamImpact(engine::Transform& target) {
  // The damage is read at each impact, not once at the start of the skill.
  Damager hit(Player_Get_Datas::GetSecretWeaponDamage());
  Obj_Collider::Damage(&target.gameObject(), hit);
}

void Player_Ability::ActiveShieldDroid101(float duration) {
  Morvix::Utility::Debug::Log("ActiveShieldDroid101");
  // Drops the pending switch-off so that a renewed shield gets its full time: a 5 s shield renewed
  // after 3 s ends at 8 s, not at 5.
  CancelInvoke(&Player_Ability::OffShieldDroid101);
  if (shieldDroidActived101) shieldDroidActived101(true);
  if (shieldDroidObject101) shieldDroidObject101->SetActive(true);
  Invoke(&Player_Ability::OffShieldDroid101, duration);
}

void Player_Ability::OffShieldDroid101() {
  Morvix::Utility::Debug::Log("OffShieldDroid101");
  if (shieldDroidActived101) shieldDroidActived101(false);
  if (shieldDroidObject101) shieldDroidObject101->SetActive(false);
  // The closing shockwave needs at least one point in the stat; its amount is a percentage on top
  // of the base, so 25 gives 1.25 * 16000 = 20000.
  if (Board_Items::GetStatPoints(kDroid101, kDroid101ClearStat) < 1) return;
  const float value = Board_Items::GetStatAmount(kDroid101, kDroid101ClearStat);
  Energy_Shockwave::Spawn((value / 100 + 1) * kDroid101ClearBase,
                          transform().position() - engine::Vector3{0, 0, kShockwaveNearer});
}

void Player_Ability::ActiveShieldDroid103(float duration) {
  Morvix::Utility::Debug::Log("ActiveShieldDroid103");
  // Renewing restarts the timer, as for droid 101, but this shield ends without a shockwave.
  CancelInvoke(&Player_Ability::OffShieldDroid103);
  if (shieldDroidActived103) shieldDroidActived103(true);
  if (shieldDroidObject103) shieldDroidObject103->SetActive(true);
  Invoke(&Player_Ability::OffShieldDroid103, duration);
}

void Player_Ability::OffShieldDroid103() {
  Morvix::Utility::Debug::Log("OffShieldDroid103");
  if (shieldDroidActived103) shieldDroidActived103(false);
  if (shieldDroidObject103) shieldDroidObject103->SetActive(false);
}

void Player_Ability::CheckItemShield() {
  const bool held = playerIngameScript && playerIngameScript->HasOneHitShield();
  if (shieldOneHit) shieldOneHit->SetActive(held);
  // Only a held shield is reported here; the report that it is gone comes from
  // DestroyShieldOneHit.
  if (held && shieldOneHitActived) shieldOneHitActived(true);
}

void Player_Ability::DestroyShieldOneHit() {
  // The shield is broken and reported only while held, whereas the hiding and the shockwave below
  // happen on every call.
  if (playerIngameScript && playerIngameScript->HasOneHitShield()) {
    Player_Ingame::BreakShieldOneHit();
    if (shieldOneHitActived) shieldOneHitActived(false);
  }
  if (shieldOneHit) shieldOneHit->SetActive(false);
  Energy_Shockwave::Spawn(kOneHitShieldClear, transform().position() - engine::Vector3{0, 0, kShockwaveNearer});
}
