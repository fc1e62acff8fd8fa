// The drone-skill dispatch and the drone skills that fire from the ship or the screen's edges.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IHealth.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/AllyShot.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship/drones/DroneHits.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ship/skill_objects/EnemyFire.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/state/StageCamera.h"

namespace {

using K = DroneSkillKind;
using engine::Random;
using engine::Vector3;

constexpr int kAbilityHealOnSkill = 5;
constexpr float kTopEdge = 9.6f;
constexpr float kSoundInterval = 0.06f;
// Offsets from the ship's position, multiplied by its x scale before use.
constexpr std::array<engine::Vector2, 3> kBarrels = {{{-0.2f, 0.2f}, {0, 0.6f}, {0.2f, 0.2f}}};
constexpr int kSpreadPerTier = 3;
constexpr float kFanStartY = 0.5f, kFanLean = 80;
constexpr int kFragments = 8, kFragmentId = 3;  // fragment pool id = shell pool id + 3
// Fragment i leaves at -60 + 17 * i degrees, so the eight span -60 to 59, almost evenly about 0.
constexpr float kFragmentStep = 17, kFragmentFirst = -60, kFragmentSpeed = 10, kFragmentLife = 5;
constexpr float kShellLifeMin = 0.6f, kShellLifeMax = 1.125f;
constexpr int kPoolBurst = 91024;
constexpr float kBurstClear = 4, kExplosionReach = 2.5f;

float Now() { return static_cast<float>(engine::Time::time()); }
// The top edge is fixed and the camera size is half the view's height, so a larger camera moves
// only this edge: size 9.6 gives -9.6.
float BottomEdge() { return kTopEdge - 2 * StageCamSize(); }
// Halving a whole number puts x on a half-unit grid: a draw of -7 gives -3.5.
float RandomHalfUnits(int from, int to) { return static_cast<float>(Random::Global().Range(from, to)) * 0.5f; }

int AbilityCount(int ability) {
  // The counter is a callable that may be unset, in which case no ability counts.
  const auto& count = Player_Get_Datas::abilityCount();
  return count ? count(ability) : 0;
}

// The mask may also take in other things; RevokeEnemyBullet leaves all but enemy bullets alone.
void RevokeEnemyBullets(Vector3 at, float radius, engine::LayerMask mask) {
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({at.x, at.y}, radius, mask))
    RevokeEnemyBullet(collider->gameObject());
}

}  // namespace

void Player_Ability::AttackDroneSkill(int indexSlot) {
  if (Locked()) return;
  const int id = Drone_Saved_Datas::GetDroneUsed(indexSlot);
  // An empty slot or a drone without a row returns before EndSkill, so the skill already running
  // goes on.
  const std::optional<DroneSkill> skill = id >= 1 ? DroneSkillOf(id) : std::nullopt;
  if (!skill) return;
  // A drone not yet unlocked uses its stored trial rank, with 0 when none is stored.
  int rank = Drone_Saved_Datas::IsDroneUnlocked(id) ? Drone_Saved_Datas::GetDroneRank(id)
                                                    : PlayerPreferences::GetInt("TRIAL_RANK_" + std::to_string(id), 0);
  // Ranks 0 and 1 are lifted to 2, which is still tier 0.
  rank = std::max(rank, 2);
  // The old skill ends here and not just in StartSkill, because its end steps lower the shield
  // that the next line raises. StartSkill then finds no end steps left to run.
  EndSkill();
  RaiseSkillShield(true);
  // The heal grows with the number of times ability 5 is held and is zero without it.
  Heal(Player_Get_Datas::abi5GainHp * static_cast<float>(AbilityCount(kAbilityHealOnSkill)));
  // Copied out because the end steps run long after the local row is gone.
  const bool pauses = skill->pausesWeapon;
  const float duration = Drone_Get_Datas::GetDroneSkillAttackDuration(id);
  // Each routine takes the row by value, since it goes on after this method returns. Kinds not
  // named here fall to DroneStream.
  engine::Routine routine = skill->kind == K::HeldObject    ? HoldSkillObject(*skill, rank, duration)
                            : skill->kind == K::SideLasers  ? SideLasers(*skill, rank, duration)
                            : skill->kind == K::ShieldShots ? ShieldShots(*skill, rank, duration)
                            : skill->kind == K::BeamRow     ? BeamRow(*skill, rank, duration)
                                                            : DroneStream(*skill, rank, duration);
  // One set of end steps serves all drone skills. Only the weapon depends on the row, so that
  // SkillOff is not called on a weapon this skill did not pause.
  StartSkill(std::move(routine), [this, pauses] {
    if (pauses) PauseWeapon(false);
    ReturnHeldSkillObject();
    StopBeamRow();
    RaiseSkillShield(false);
  });
}

void Player_Ability::PauseWeapon(bool paused) {
  if (!playerIngameScript) return;
  // The flag is set even when the ship has no current weapon to switch.
  playerIngameScript->skillActived = paused;
  Player_Attack* weapon = playerIngameScript->currentPlayer.get();
  if (!weapon) return;
  if (paused) weapon->SkillOn(false);
  else weapon->SkillOff(false);
}

engine::Routine Player_Ability::DroneStream(DroneSkill skill, int rank, float duration) {
  const int tier = DroneSkillTier(rank);
  if (skill.pausesWeapon) PauseWeapon(true);
  const float interval = skill.interval[static_cast<std::size_t>(tier)];
  const float end = Now() + duration;
  // Only Rising uses this count. The remainder is dropped: one second at 0.055 s a step gives 18
  // steps.
  int steps = static_cast<int>(std::floor(duration / interval));
  float timeToPlaySound = 0;
  // Rising fires its full count even if the waits run late and the skill takes longer. The other
  // kinds stop by the clock, so late waits cost them steps instead.
  while (skill.kind == K::Rising ? steps-- > 0 : Now() < end) {
    DroneSkillStep(skill, tier, timeToPlaySound);
    co_await engine::WaitForSeconds{interval};
  }
  EndSkill();
}

void Player_Ability::DroneSkillStep(const DroneSkill& skill, int tier, float& timeToPlaySound) {
  const std::size_t t = static_cast<std::size_t>(tier);
  const int id = skill.ids[t], drone = skill.drone;
  const bool crits = skill.crits;
  const Vector3 p = transform().position();
  // The lean comes from the ship's first child, not from the ship itself, and is 0 when there is
  // no child.
  const float tilt = transform().childCount() > 0 ? transform().GetChild(0)->eulerAngles().z : 0;
  // The common shot; Shells changes its copy below. Its hit handler captures plain values only, so
  // it works for bullets still flying after the skill ends, and it reads the damage at the hit.
  AllyShot shot{
      .speed = skill.speed[t],
      .lifetime = skill.lifetime,
      .targetLayer = targetLayer,
      .onHit = [drone, crits](engine::GameObject* touched,
                              Vector3) { DroneHit(touched, Drone_Get_Datas::GetDroneSkillDamage(drone), crits); },
      .throughShield = true};
  switch (skill.kind) {
    case K::HeldObject:
    case K::SideLasers:
    case K::ShieldShots:
    case K::BeamRow: break;  // their own routines
    case K::ShipBarrels: {
      // Drone 20001's spread of 10 becomes bounds of 10, 13 and 16 degrees at tiers 0, 1 and 2.
      const int bound = skill.spread + kSpreadPerTier * tier;
      const float scale = transform().localScale().x;
      for (engine::Vector2 barrel : kBarrels) {
        const float r = static_cast<float>(Random::Global().Range(-bound, bound));
        LaunchAllyBullet(id, {p.x + barrel.x * scale, p.y + barrel.y * scale, GameLayer::layerBullet}, tilt + r, shot);
      }
      // At tier 2 the steps come every 0.04 s, faster than the sound interval, so some of them are
      // silent. The time is kept by DroneStream between steps and starts at 0, so the first step
      // sounds.
      if (Now() >= timeToPlaySound) {
        timeToPlaySound = Now() + kSoundInterval;
        Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Shot1, 1);
      }
      break;
    }
    case K::Fan:
      for (int i = 0; i < skill.perStep[t]; ++i) {
        const float a = static_cast<float>(Random::Global().Range(0, skill.spread));
        // Even bullets get a negative angle and odd ones a positive angle, so both sides are
        // served as soon as a step has two bullets.
        const float angle = i % 2 == 1 ? a : -a;
        // The start shifts against the sign of the angle: 40 degrees moves it 0.5 to the left, -40
        // moves it 0.5 to the right.
        LaunchAllyBullet(id, {p.x - angle / kFanLean, p.y + kFanStartY, GameLayer::layerBullet}, angle, shot);
      }
      break;
    case K::Rising:
      // Starts a unit below the edge, so the bullets enter the screen already moving.
      LaunchAllyBullet(id, {RandomHalfUnits(-16, 16), BottomEdge() - 1, GameLayer::layerBullet}, tilt, shot);
      break;
    case K::BottomRow:
      LaunchAllyBullet(id, {RandomHalfUnits(-10, 10), BottomEdge(), GameLayer::layerBullet}, 0, shot);
      break;
    case K::Shells: {
      // Shell pool 86006 therefore uses fragment pool 86009.
      const int fragments = id + kFragmentId;
      // At speed 16 a shell flies between 9.6 and 18 units before its time runs out, so the bursts
      // come at different heights.
      shot.lifetime = Random::Global().Range(kShellLifeMin, kShellLifeMax);
      // The shell may outlive this component: its hit still counts then, but the burst, which
      // needs the component's masks, is skipped.
      shot.onHit = [self = engine::Ref<Player_Ability>(*this), fragments, drone](engine::GameObject* touched,
                                                                                 Vector3 at) {
        DroneHit(touched, Drone_Get_Datas::GetDroneSkillDamage(drone), true);
        if (self) self->ShellBurst(fragments, at, true, drone);
      };
      // A shell that ends its flight bursts as well, here without a direct hit.
      shot.onEnd = [self = engine::Ref<Player_Ability>(*this), fragments, drone](engine::GameObject*, Vector3 at) {
        if (self) self->ShellBurst(fragments, at, true, drone);
      };
      LaunchAllyBullet(id, {RandomHalfUnits(-10, 10), BottomEdge(), GameLayer::layerBullet}, 0, shot);
      break;
    }
    case K::Explosions:
      // Each point is drawn on its own, so explosions of one step may overlap.
      for (int i = 0; i < skill.perStep[t]; ++i)
        Explode(id,
                {Random::Global().Range(-4.5f, 4.5f), Random::Global().Range(BottomEdge(), 9.f), GameLayer::layerEnemy},
                drone);
      break;
  }
}

// Sends out the fragments, shows the burst effect and clears enemy bullets within 4 units. The
// fragments aim at layerEnemyAndBullet, a wider mask by name than the shell's own targetLayer, and
// take their crit rule from the caller.
void Player_Ability::ShellBurst(int fragmentId, Vector3 at, bool crits, int drone) {
  const AllyShot fragment{
      .speed = kFragmentSpeed,
      .lifetime = kFragmentLife,
      .targetLayer = layerEnemyAndBullet,
      .onHit = [drone, crits](engine::GameObject* touched,
                              Vector3) { DroneHit(touched, Drone_Get_Datas::GetDroneSkillDamage(drone), crits); },
      .throughShield = true};
  for (int i = 0; i < kFragments; ++i)
    LaunchAllyBullet(fragmentId, at, static_cast<float>(i) * kFragmentStep + kFragmentFirst, fragment);
  // The effect is optional: when the pool gives none, the bullets are still cleared.
  if (engine::GameObject* burst = PoolingManager::GetObject(kPoolBurst, at)) burst->SetActive(true);
  RevokeEnemyBullets(at, kBurstClear, layerBullet);
}

// Hits everything within 2.5 units at once and then clears enemy bullets in the same circle. The
// hits may be critical regardless of the row, since the flag is fixed to true here, and they do
// not depend on the pool giving an effect.
void Player_Ability::Explode(int effectId, Vector3 at, int drone) {
  if (engine::GameObject* effect = PoolingManager::GetObject(effectId, at)) effect->SetActive(true);
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll({at.x, at.y}, kExplosionReach, layerEnemyAndBullet))
    DroneHit(&collider->gameObject(), Drone_Get_Datas::GetDroneSkillDamage(drone), true);
  RevokeEnemyBullets(at, kExplosionReach, layerBullet);
}
