/*
 * Connects the ship's physics, ability and health components through callbacks set in Start, and
 * turns what they report into shield flags, damage and death. Contact damage travels from the
 * physics component to OnHitEnemy, on to the health component, and comes back as OnDie. Three
 * shield flags together decide invincibility and contact damage. A ship change runs as a timed
 * routine that hands newPlayer over to player only at its end, and healing inside zones is a
 * second routine. Death stops both.
 */
#include "game/ship/controller/Player_Controller.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/LayerTest.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ship/controller/Player_Physics.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship/health/Player_Health.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

// Seconds from the start of "Show" to the weapon switch, then from there to "Idle": ChangeSequence
// takes 0.567 s in all before it calls back.
constexpr float kChangeFirstStep = 0.05f, kChangeSecondStep = 0.517f;
constexpr int kAbilityClearOnChange = 33;
constexpr engine::Vector3 kChangeEffectOffset{0, 0, -1};

const char* AnimationName(StateAnimationPlayer state) {
  switch (state) {
    case StateAnimationPlayer::Idle: return "Idle";
    case StateAnimationPlayer::Right: return "Right";
    case StateAnimationPlayer::Left: return "Left";
    case StateAnimationPlayer::Show: return "Show";
    case StateAnimationPlayer::Hide: return "Hide";
  }
  // Reached only by a value that is none of the enumerators, which then plays as idle.
  return "Idle";
}

engine::anim::SkeletonAnimation* SkeletonOf(const engine::Transform* ship) {
  return ship ? ship->gameObject().GetComponentInChildren<engine::anim::SkeletonAnimation>(true) : nullptr;
}

Player_Attack* WeaponOf(const engine::Transform* ship) {
  return ship ? ship->gameObject().GetComponent<Player_Attack>() : nullptr;
}

// Ships 10001 to 10010 and 10011 to 10024 have their own transformation sounds.
AllClipName TransformSound(int shipId) {
  // The offset within a run selects the clip: ship 10012 gives n = 12, so Sfx_Transform11 + 1.
  // This needs the clips of each run to be consecutive in the enum. An id outside both runs, such
  // as the 0 that ChangeSequence uses for a ship with no weapon, gives None.
  const int n = shipId - 10000;
  if (n >= 1 && n <= 10) return static_cast<AllClipName>(static_cast<int>(AllClipName::Sfx_Transform1) + n - 1);
  if (n >= 11 && n <= 24) return static_cast<AllClipName>(static_cast<int>(AllClipName::Sfx_Transform11) + n - 11);
  return AllClipName::None;
}

}  // namespace

Player_Ingame& Player_Controller::Ingame() const { return *playerIngameScript; }

engine::Vector3 Player_Controller::ShipPosition() const {
  // Without the in-game component the controller's own position stands in.
  if (playerIngameScript) return playerIngameScript->transform().position();
  return transform().position();
}

void Player_Controller::Start() {
  Player_Physics& physics = *playerPhysicsScript;
  // The returned callbacks hold a bare this, so the controller has to outlive the physics
  // component's use of them.
  auto bind = [this](void (Player_Controller::*handler)(engine::GameObject&)) {
    return [this, handler](engine::GameObject& item) { (this->*handler)(item); };
  };
  physics.onLevelUp = bind(&Player_Controller::OnLevelUp);
  physics.onSuperPow = bind(&Player_Controller::OnSuperPowerUp);
  physics.onCollectCoin1 = bind(&Player_Controller::OnCollectCoin1);
  physics.onCollectCoin2 = bind(&Player_Controller::OnCollectCoin2);
  physics.onCollectOverdrive = bind(&Player_Controller::OnCollectOverdrive);
  physics.onGainHp = bind(&Player_Controller::OnGainHp);
  physics.onCallDroid = [this](int index, engine::GameObject& item) { OnCallDroid(index, item); };
  physics.onCollectDroneCards = bind(&Player_Controller::OnCollectDroneCards);
  physics.onCollectEventCoin1 = bind(&Player_Controller::OnCollectEventCoin1);
  physics.onCollectStar = bind(&Player_Controller::OnCollectStar);
  physics.onCollectStarToWin = bind(&Player_Controller::OnCollectStarToWin);
  physics.onCollectDropAbility = bind(&Player_Controller::OnCollectDropAbility);
  physics.onHitEnemy = [this](float damage) { OnHitEnemy(damage); };
  physics.onHitBoss = [this] { OnHitBoss(); };

  // In FightBoss the static values survive from wave to wave and are reset only at wave 0; in the
  // other modes each Start resets them.
  if (GameMode::playMode() != PlayMode::FightBoss || GameMode::waveIndex() == 0) Player_Ingame::ResetStaticVariables();
  // Computed from the flags instead of simply switched on, because a shield may already be marked
  // active when Start runs.
  physics.activeHitEnemey = !isActiveShieldBySkill && !isActiveShieldByDroid101 && !isActiveShieldByDroid103;

  Player_Ability& ability = *playerAbilityScript;
  ability.shieldActived = [this](bool active) { OnShieldActive(active); };
  ability.shieldDroidActived101 = [this](bool active) { OnShieldDroidActive101(active); };
  ability.shieldDroidActived103 = [this](bool active) { OnShieldDroidActive103(active); };
  ability.shieldOneHitActived = [this](bool active) { OnShieldOneHitActive(active); };

  // The callback holds a Ref instead of the controller, so a call after the ability component is
  // gone does nothing.
  engine::Ref<Player_Ability> abilityRef = ability;
  playerHealthScript->destroyShieldOneHit = [abilityRef] {
    if (abilityRef) abilityRef->DestroyShieldOneHit();
  };
  playerHealthScript->onExtraLife = [this] { OnExtralife(); };

  EventDispatcherExtension::RegisterListener(*this, EventID::OnReborn, &Player_Controller::Reborning);
  EventDispatcherExtension::RegisterListener(*this, EventID::EMPAttack, &Player_Controller::EMPAttack);
  EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerUpdateLevel, Ingame().Level());
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerChanged, &Player_Controller::OnPlayerChanged);
}

void Player_Controller::Startup() {
  // RebornDone runs this again when a revive uses the shield item, so it has to stand more than
  // one call per stage.
  playerHealthScript->HasShieldOneHit =
      Player_Ingame::HasOneHitShield((*GP_Datas::listUseItems())[GP_Datas::kItemShield]);
  playerAbilityScript->CheckItemShield();
}

void Player_Controller::UsePlayerSkill() {
  // A press while the ship is dead is dropped, not kept for after the revive.
  if (playerHealthScript->isAlive) playerAbilityScript->AttackSkill();
}

void Player_Controller::UseDroneSkill(int indexSlot) {
  if (playerHealthScript->isAlive) playerAbilityScript->AttackDroneSkill(indexSlot);
}

void Player_Controller::UnlockSpecialCannon() {
  // Covers the first two children at most, the same limit OnDie uses; a child without a weapon is
  // passed over.
  for (int child = 0; child < std::min(parentPlayers->childCount(), 2); ++child)
    if (Player_Attack* weapon = WeaponOf(parentPlayers->GetChild(child))) weapon->UnlockSpecialCannon();
}

void Player_Controller::SetVictory() {
  // Unlike UnlockSpecialCannon, this reaches every child, including ships not on show.
  for (engine::Transform* ship : parentPlayers->children())
    if (Player_Attack* weapon = WeaponOf(ship)) weapon->IsVictory = true;
}

// ---- shields ----

void Player_Controller::ApplySkillShields() {
  // One shield ending must not lift the protection of another. If the skill shield and droid 101's
  // shield are both up and droid 101's ends, shielded is still true, so the ship stays invincible.
  // The one-hit shield is left out on purpose of this sum, as it gives no invincibility here.
  const bool shielded = isActiveShieldBySkill || isActiveShieldByDroid101 || isActiveShieldByDroid103;
  playerHealthScript->Invincible = shielded;
  playerPhysicsScript->activeHitEnemey = !shielded;
}

void Player_Controller::OnShieldActive(bool active) {
  isActiveShieldBySkill = active;
  ApplySkillShields();
}

void Player_Controller::OnShieldDroidActive101(bool active) {
  isActiveShieldByDroid101 = active;
  ApplySkillShields();
}

void Player_Controller::OnShieldDroidActive103(bool active) {
  isActiveShieldByDroid103 = active;
  ApplySkillShields();
}

void Player_Controller::OnShieldOneHitActive(bool active) {
  isActiveShieldOnehit = active;
  // Invincible is left as it is; the one-hit shield does not switch contact damage off by itself.
  playerPhysicsScript->activeHitEnemey =
      !isActiveShieldBySkill && !isActiveShieldByDroid101 && !isActiveShieldByDroid103;
}

void Player_Controller::SetHitBoxes(bool enabled) {
  if (!boxPlayer) return;
  // The ship can have several colliders on the one holder, and they are switched together.
  for (engine::Collider2D* box : boxPlayer->GetComponents<engine::Collider2D>()) box->SetEnabled(enabled);
}

void Player_Controller::SetSkeletonAlpha(const engine::Transform* ship, float alpha) {
  if (auto* skeleton = SkeletonOf(ship)) skeleton->skeleton().SetAlpha(alpha);
}

// ---- death ----

void Player_Controller::OnDie() {
  // Cleared so that RebornDone does not find a shield from before the death and keep its
  // protection up.
  isActiveShieldBySkill = isActiveShieldByDroid101 = isActiveShieldByDroid103 = isActiveShieldOnehit = false;
  playerPhysicsScript->activeHitEnemey = false;
  if (Player_Attack* weapon = Ingame().currentPlayer.get()) weapon->StopAttack();
  Ingame().OnDie();
  // Ends a ship change, zone healing or heal-back still under way, which would otherwise go on
  // acting on a dead ship. A change cut off here never calls its callback.
  StopAllRoutines();
  for (int child = 0; child < std::min(parentPlayers->childCount(), 2); ++child)
    parentPlayers->GetChild(child)->gameObject().SetActive(false);
  SetHitBoxes(false);
}

// ---- animation and ship change ----

void Player_Controller::SetStateAnimationPlayer(StateAnimationPlayer state, float timescale) {
  // Works on player, which stays the previous ship until ChangeSequence ends, so a state set
  // during a change to another ship does not cut off the new ship's "Show".
  engine::anim::SkeletonAnimation* skeleton = SkeletonOf(player.get());
  if (!skeleton) return;
  if (skeleton->timeScale() != timescale) skeleton->SetTimeScale(timescale);
  const char* name = AnimationName(state);
  // Set only when the name differs, so repeating a state does not restart its animation. Idle
  // alone loops.
  if (skeleton->state().CurrentName(0) != name)
    skeleton->state().SetAnimation(0, name, state == StateAnimationPlayer::Idle);
}

void Player_Controller::ChangePlayerTypes(std::function<void()> transformed) {
  // A new request replaces the running one, whose callback is then never called. The routine takes
  // its target from currentPlayer, so that index has to be set before this call.
  StopRoutine(changePlayerCoroutine);
  changePlayerCoroutine = StartRoutine(ChangeSequence(std::move(transformed)));
}

engine::Routine Player_Controller::ChangeSequence(std::function<void()> transformed) {
  // With no child at this index nothing changes: no event is posted and the callback is not
  // called.
  if (currentPlayer >= parentPlayers->childCount()) co_return;
  engine::Transform& shown = *parentPlayers->GetChild(currentPlayer);
  newPlayer = shown;
  shown.SetLocalPosition(engine::Vector3::zero());
  Player_Attack* weapon = WeaponOf(&shown);
  if (weapon) weapon->StopAttack();
  shown.gameObject().SetActive(true);
  // A change during a revive keeps the ship faint; RebornDone brings the alpha back to 1.
  SetSkeletonAlpha(&shown, inReborning ? kRebornAlpha : 1);
  if (auto* skeleton = SkeletonOf(&shown)) skeleton->state().SetAnimation(0, "Show", false);
  // One effect object is taken from the pool and then kept for later changes. If the pool gives
  // none, the change goes on without it and the next one asks again.
  if (!fxChangePlayer) {
    if (engine::GameObject* fx = PoolingManager::GetObject(kPoolChangeEffect)) {
      fx->transform().SetParent(parentPlayers.get(), false);
      // Set after the parent, since the offset is relative to it.
      fx->transform().SetLocalPosition(kChangeEffectOffset);
      fx->SetActive(true);
      fxChangePlayer = *fx;
    }
  } else if (!fxChangePlayer->activeSelf()) {
    fxChangePlayer->SetActive(true);
  }
  if (fxChangePlayer) ClearBullets(*fxChangePlayer);
  co_await engine::WaitForSeconds{kChangeFirstStep};

  // Looked up again through newPlayer, because the ship may have gone during the wait and the
  // earlier pointer would then dangle.
  weapon = newPlayer ? WeaponOf(newPlayer.get()) : nullptr;
  // Stored before the event is posted, so a listener that reads the current weapon gets the new
  // one.
  Ingame().currentPlayer = weapon ? engine::Ref<Player_Attack>(*weapon) : engine::Ref<Player_Attack>();
  const int shipId = weapon ? weapon->id : 0;
  if (AllClipName sound = TransformSound(shipId); sound != AllClipName::None)
    Morvix::AudioManager::PlayOneShot(sound, 1);
  playerHealthScript->OnChangeDataDevice(shipId);
  EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerChanged, shipId);
  // player still names the ship from before the change. When there was none, as on a first change,
  // the weapon is not started here.
  if (player && weapon) weapon->StartAttack(true);
  co_await engine::WaitForSeconds{kChangeSecondStep};

  if (auto* skeleton = SkeletonOf(newPlayer.get())) skeleton->state().SetAnimation(0, "Idle", true);
  player = newPlayer;
  if (transformed) transformed();
}

void Player_Controller::ClearBullets(engine::GameObject& fx) {
  if (GP_Datas::GetNumberAbility(kAbilityClearOnChange) <= 0) return;
  // Runs on the effect's own component, so stopping this controller's routines at death does not
  // stop the clearing.
  if (auto* runner = fx.GetComponent<Sub_Object>()) runner->StartRoutine(ClearBulletsAround(fx.transform()));
}

engine::Routine Player_Controller::ClearBulletsAround(engine::Ref<engine::Transform> fx) {
  // Copied before the loop, so later frames do not read the controller.
  const engine::LayerMask layers = bulletLayer;
  while (fx && fx->childCount() > 0) {
    const engine::Vector3 centre = fx->position();
    // The effect's first child marks the rim. The radius is measured anew each frame, so the
    // cleared circle follows the effect as it grows or moves; depth is ignored. With the centre at
    // (0, 0) and the child at (3, 4) it is 5.
    const engine::Vector3 edge = fx->GetChild(0)->position();
    const float radius = engine::Vector2::Distance({centre.x, centre.y}, {edge.x, edge.y});
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll({centre.x, centre.y}, radius, layers)) {
      if (!IsInLayerMask(hit->gameObject(), layers)) continue;
      if (auto* bullet = hit->gameObject().GetComponent<IBullet>();
          bullet && bullet->GetBulletForce() == BulletForceType::Enemy)
        bullet->Revoke();
    }
    co_await engine::NextFrame{};
  }
}

// ---- invisibility zones ----

void Player_Controller::SetInvisible(engine::GameObject* zone, bool invisible, bool heal) {
  // A zone back in the pool holds the ship no more: the talent's later reports name no zone.
  std::erase_if(listZoneInvisible,
                [](const engine::Ref<engine::GameObject>& z) { return !z || !z->activeInHierarchy(); });
  // Searched after the clean-up above, since erasing would invalidate the iterator.
  const auto present = std::find_if(listZoneInvisible.begin(), listZoneInvisible.end(),
                                    [zone](const engine::Ref<engine::GameObject>& z) { return z.get() == zone; });
  if (invisible) {
    // A zone that reports twice is held once, so a single leave releases it. A null zone hides the
    // ship without being recorded.
    if (zone && present == listZoneInvisible.end()) listZoneInvisible.emplace_back(*zone);
    if (!isHealing && heal) {
      isHealing = true;
      StopRoutine(healCor);
      healCor = StartRoutine(HealInZone());
    }
  } else if (present != listZoneInvisible.end()) {
    listZoneInvisible.erase(present);
  }
  // During a revive only the zone list and the start of healing are handled; the hit boxes stay
  // off until RebornDone switches them on.
  if (inReborning) return;
  // Leaving one zone keeps the ship hidden while it is still inside another.
  const bool hidden = invisible || !listZoneInvisible.empty();
  playerHealthScript->invisible = hidden;
  playerPhysicsScript->invisible = hidden;
  SetHitBoxes(!hidden);
  if (!hidden && isHealing) {
    isHealing = false;
    StopRoutine(healCor);
  }
}

engine::Routine Player_Controller::HealInZone() {
  // Has no end of its own: it runs until SetInvisible stops it or OnDie stops all routines. With a
  // start health of 1000 each 0.2 s tick gives 12.35, about 62 a second. The wait comes first, so
  // a shorter stay heals nothing.
  while (true) {
    co_await engine::WaitForSeconds{kZoneHealInterval};
    playerHealthScript->GainHealth(Player_Health::StartHealth() * kZoneHealShare, true);
  }
}

void Player_Controller::OnHitEnemy(float dmg) {
  Damager hit(dmg);
  // The death callback holds a Ref, so it does nothing if the controller is gone by the time it is
  // called.
  engine::Ref<Player_Controller> self = *this;
  playerHealthScript->TakeDamage(hit, false, [self] {
    if (self) self->OnDie();
  });
}
