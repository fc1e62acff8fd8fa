/*
 * Runs four attacks from one step: lightning bolts on a held list of targets, timed slashes, a
 * damage pulse in super power, and a pair of main-cannon blades. A slash is queued by side when
 * its move starts, and a delayed routine takes it off the queue and fires the blade. Stopping,
 * resuming or changing the super state empties those queues, so slashes still waiting are dropped.
 * The moves share one animation track, and the super loop is restored there after a single move
 * ends.
 */
#include "game/ship_weapons/ships/Player_Attack_12.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/targets/EnemyTargets.h"
#include "game/combat/trajectories/Bullet_Wind.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/core/TargetSearch.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ui/effects/VibrateCamera.h"

namespace {

constexpr float kRankChangeMainCannonDelay = 0.25f;
constexpr float kBoltDepthOffset = 0.5f;
constexpr float kSlashStepPerLevel = 0.01f;
constexpr float kMainBladeSide = 1, kMainBladeTurn = 10;
constexpr int kShakeSteps = 4;
constexpr float kShakeLevel = 0.04f;
constexpr float kFieldHalfWidth = 5.4f, kFieldTop = 9.6f;

void Shake() { VibrateCamera::ActionVibrateStatic(kShakeSteps, kShakeLevel); }

// A missing target, a target without an Obj_Collider and one without an IAlive all count as dead,
// so callers may pass null.
bool Alive(const engine::Transform* target) {
  if (!target) return false;
  Obj_Collider* adapter = Obj_Collider::Of(&target->gameObject());
  IAlive* alive = adapter ? adapter->GetIAlive() : nullptr;
  return alive && alive->IsAlive();
}

float Planar(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude(); }

}  // namespace

float Player_Attack_12::GetMainCannonDamage() { return Player_Get_Datas::GetMainCannonDamage(ShipIndex()); }

void Player_Attack_12::Awake() {
  StandardWeapon::Awake();
  GetDeviceAddPowerPercent();
  timeRateMainCannon = MainCannonPeriod();
}

// Registering here and not in OnEnable keeps repeated enabling from adding further handlers.
void Player_Attack_12::Start() {
  if (playerAnimation)
    playerAnimation->state().OnComplete(*this,
                                        [this](const engine::anim::TrackEntry& entry) { OnMoveComplete(entry); });
}

void Player_Attack_12::OnEnable() {
  StandardWeapon::OnEnable();
  HideBolts();
}

void Player_Attack_12::OnDisable() {
  StandardWeapon::OnDisable();
  HideBolts();
}

void Player_Attack_12::SetPlayerRank(int _rank) {
  rank = _rank;
  // This replaces whatever wait was left, so after a rank change the main cannon is due in 0.25 s,
  // whether that is sooner or later than before.
  timeToShotMainCannon = Now() + kRankChangeMainCannonDelay;
  GetDeviceAddPowerPercent();
  timeRateMainCannon = MainCannonPeriod();
}

void Player_Attack_12::StartAttack(bool _isStart) {
  Player_Ingame* ingame = playerIngameScript();
  if (IsVictory || (ingame && ingame->IsBusy)) return;
  // A fresh start makes the main cannon due at once, while any other start waits a full period.
  // ResumeAttack leaves this timer alone, so a pause doesn't restart the wait.
  timeToShotMainCannon = _isStart ? 0 : Now() + timeRateMainCannon;
  if (ingame) ingame->isAttacking = true;
  stopAttack = false;
  ShowSuperState();
}

void Player_Attack_12::ResumeAttack() {
  if (IsVictory) return;
  stopAttack = false;
  if (Player_Ingame* ingame = playerIngameScript()) ingame->isAttacking = true;
  ShowSuperState();
}

void Player_Attack_12::StopAttack() {
  if (Player_Ingame* ingame = playerIngameScript()) ingame->isAttacking = false;
  // Slash routines may still be waiting at this point; with their queue empty they end without
  // firing.
  ClearQueues();
  stopAttack = true;
  if (supperEffect) supperEffect->Stop();
  ClearMoves();
  HideBolts();
}

void Player_Attack_12::SkillOn(bool _touchAbility) {
  if (_touchAbility) StandardWeapon::SkillOn(true);
}

void Player_Attack_12::SkillOff(bool _touchAbility) {
  if (_touchAbility) StandardWeapon::SkillOff(true);
}

void Player_Attack_12::SuperPowerUp() {
  PlayMove(attackSupper, true);
  if (supperEffect) supperEffect->Play();
  ClearQueues();
  StandardWeapon::SuperPowerUp();
}

void Player_Attack_12::OnResetSuperPowerUp() {
  ClearMoves();
  if (supperEffect) supperEffect->Stop();
  ClearQueues();
}

void Player_Attack_12::ShowSuperState() {
  if (IsSuperPower()) {
    PlayMove(attackSupper, true);
    if (supperEffect) supperEffect->Play();
  } else {
    ClearMoves();
    if (supperEffect) supperEffect->Stop();
  }
  ClearQueues();
}

void Player_Attack_12::OnMoveComplete(const engine::anim::TrackEntry& entry) {
  // Completions of other animations are ignored. A slash or main-cannon move plays once over the
  // super loop on the same track, so the loop has to be started again when it ends.
  const bool ownMove = entry.animation == attackSpec || entry.animation == attackRight ||
                       entry.animation == attackLeft || entry.animation == attackSupper;
  Player_Ingame* ingame = playerIngameScript();
  if (ownMove && IsSuperPower() && ingame && ingame->IsAttacking()) PlayMove(attackSupper, true);
}

// The check that can end super power comes last, so the attacks of this step still run in the
// state the step began with.
void Player_Attack_12::FireStep() {
  FindAndAttackEnemies();
  AttackNormal();
  if (maincannonActived) MainCannonShoot();
  if (IsSuperPower()) CheckResetSuperPowerUp();
}

// ---- lightning bolts

bool Player_Attack_12::TargetCanAttack(const engine::Transform* target) const { return Alive(target); }

void Player_Attack_12::FindAndAttackEnemies() {
  const engine::Vector3 ship = transform().position();
  // Alive is tested first because a reference to a vanished target gives null; the distance is
  // then read from a target known to exist.
  std::erase_if(listEnemies, [&](const engine::Ref<engine::Transform>& target) {
    return !TargetCanAttack(target.get()) || Planar(target->position(), ship) > checkRange;
  });
  // At most one target joins per step, so three bolts need three steps to find three enemies.
  if (listEnemies.size() < allLightningScript.size())
    if (engine::Transform* more = GetEnemy(ship, checkRange)) listEnemies.emplace_back(more);
  if (listEnemies.empty()) {
    HideBolts();
    return;
  }
  StrikeBolts(ship);
}

engine::Transform* Player_Attack_12::GetEnemy(engine::Vector3 center, float radius) {
  std::vector<engine::Collider2D*> found =
      engine::Physics2D::OverlapCircleAll({center.x, center.y}, radius, layerOnlyEnemy);
  // Targets already held are removed before the search, so two bolts don't pick the same
  // transform.
  std::erase_if(found, [this](engine::Collider2D* collider) {
    return !collider || std::any_of(listEnemies.begin(), listEnemies.end(),
                                    [collider](const auto& held) { return held.get() == &collider->transform(); });
  });
  return TargetSearch::Nearest(found, center, Enemy_Data_Balance::listStaticEmemies, TargetSearch::Tie::FirstFound);
}

void Player_Attack_12::StrikeBolts(engine::Vector3 ship) {
  const engine::Vector3 from{ship.x, ship.y, ship.z - kBoltDepthOffset};
  // Bolt i strikes the target at place i, and the list keeps the order of joining. The
  // longest-held target takes the full bolt, since the falloff to the power 0 is 1; the third
  // takes the falloff squared. When a target drops out, those behind it move up.
  for (std::size_t i = 0; i < allLightningScript.size(); ++i) {
    Lightning* bolt = allLightningScript[i].get();
    if (i >= listEnemies.size()) {
      if (bolt) bolt->SetLightning();
      continue;
    }
    engine::Transform& target = *listEnemies[i];
    const engine::Vector3 at = target.position();
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::LinecastAll({ship.x, ship.y}, {at.x, at.y}, layerOnlyEnemy)) {
      // Reaching the target ends the walk, so a shield later in the hit list does not count as
      // cover.
      if (!hit.collider || &hit.collider->transform() == &target) break;
      if (hit.collider->gameObject().tag() != "Shield") continue;
      // A shield in the way takes a fifth of the bolt, and no bolt strikes past it this frame.
      if (bolt) bolt->SetLightning(from, {hit.point.x, hit.point.y, from.z});
      HitWithWingCannon(&hit.collider->gameObject(), Executable::None, kShieldShare);
      return;
    }
    HitWithWingCannon(&target.gameObject(), Executable::NonBosses, std::pow(kBoltFalloff, static_cast<float>(i)));
    if (bolt) bolt->SetLightning(from, {at.x, at.y, from.z});
  }
}

void Player_Attack_12::HideBolts(std::size_t from) {
  for (std::size_t i = from; i < allLightningScript.size(); ++i)
    if (Lightning* bolt = allLightningScript[i].get()) bolt->SetLightning();
}

// ---- slashes and aura

void Player_Attack_12::AttackNormal() {
  // The pulse has its own timer and must come before the slash check, whose early return would
  // otherwise skip it.
  AttackSuper();
  const float now = Now();
  if (now < timeToAttackNormal) return;
  // Each level takes 0.01 s off the wait, so level 10 slashes 0.1 s sooner than level 0.
  timeToAttackNormal = now + attackNormalRate - kSlashStepPerLevel * static_cast<float>(Level());
  AttackEnemy(GetNearestTarget());
}

bool Player_Attack_12::IsEnemyInScene(engine::Vector3 at) {
  const engine::Camera* camera = engine::Camera::main();
  const float halfHeight = camera ? camera->orthographicSize() : kFieldTop;
  // The visible area hangs from a fixed top edge, so the camera size moves just the bottom: a half
  // height of 9.6 puts it at -9.6, one of 11 at 9.6 - 22 = -12.4.
  return std::abs(at.x) <= kFieldHalfWidth && at.y <= kFieldTop && at.y >= kFieldTop - 2 * halfHeight;
}

engine::Transform* Player_Attack_12::GetNearestTarget() {
  const engine::Vector3 ship = transform().position();
  std::vector<engine::Collider2D*> found = engine::Physics2D::OverlapCircleAll({ship.x, ship.y}, range, layerOnlyEnemy);
  std::erase_if(found, [](engine::Collider2D* collider) {
    return !collider || !collider->gameObject().activeInHierarchy() ||
           !IsEnemyInScene(collider->transform().position());
  });
  return TargetSearch::Nearest(found, ship, Enemy_Data_Balance::listStaticEmemies, TargetSearch::Tie::LastFound);
}

float Player_Attack_12::AngleTo(engine::Vector3 from, engine::Vector3 to) {
  const engine::Vector2 d{to.x - from.x, to.y - from.y};
  // Vector2::Angle gives 0 to 180 without a sign, so targets below are mirrored: down-left gives
  // 135, then 360 - 135 = 225.
  const float t = d.magnitude() < 1e-15f ? 0 : engine::Vector2::Angle({1, 0}, d);
  return to.y < from.y ? 360 - t : t;
}

int Player_Attack_12::GetZoneAttackIndex(engine::Vector3 from, engine::Vector3 to, int sectors) {
  if (sectors < 1) return -1;
  const float t = AngleTo(from, to);
  // The width is a whole number, so a count that does not divide 360 leaves a gap at the end: 7
  // sectors of 51 degrees stop at 357, and angles from there on return -1.
  const int width = 360 / sectors;
  for (int i = 0; i < sectors; ++i)
    if (static_cast<float>(width * i) <= t && t < static_cast<float>(width * (i + 1))) return i;
  return -1;
}

void Player_Attack_12::AttackEnemy(engine::Transform* enemy) {
  if (!enemy) return;
  const engine::Vector3 ship = transform().position();
  const int zone = GetZoneAttackIndex(ship, enemy->position(), zoneNumber);
  // With four sectors, 0 and 3 are the quarters right of the ship, above and below it. Any other
  // result, -1 included, uses the left blade.
  const bool right = zone == 0 || zone == 3;
  PlayMove(right ? attackRight : attackLeft, false);
  (right ? listRight : listLeft).push_back({AngleTo(ship, enemy->position()), enemy});
  StartRoutine(SyncAttack(!right));
}

engine::Routine Player_Attack_12::SyncAttack(bool left) {
  co_await engine::WaitForSeconds{kBladeDelay};
  std::deque<QueuedSlash>& queue = left ? listLeft : listRight;
  if (queue.empty()) co_return;
  // Each queued slash starts one routine and each routine takes one entry, oldest first. The entry
  // is copied because pop_front destroys it.
  QueuedSlash slash = queue.front();
  queue.pop_front();
  const engine::Vector3 ship = transform().position();
  // A target still alive is aimed at afresh, since it and the ship may have moved during the
  // delay. Otherwise the blade flies at the angle stored when the slash was queued.
  if (Alive(slash.target.get())) slash.angle = AngleTo(ship, slash.target->position());
  FireBlade(ship, slash.angle - 90, !left, BladeCuts(), kBladeSpeed, kBladeLifetime,
            [this](engine::GameObject* hit, engine::Vector3) {
              HitWithWingDamage(hit, GetWingCannonDamage());
              Shake();
            });
}

void Player_Attack_12::AttackSuper() {
  const float now = Now();
  if (!IsSuperPower() || now < timeToAttackPowerUp) return;
  // The timer is not reset when super power begins, so the first pulse comes on the first step
  // unless the last one was less than attackPowerUpRate ago.
  timeToAttackPowerUp = now + attackPowerUpRate;
  const engine::Vector3 ship = transform().position();
  for (engine::Collider2D* found : engine::Physics2D::OverlapCircleAll({ship.x, ship.y}, superRange, layerOnlyEnemy)) {
    if (!found || !combat::IsLiveEnemyTarget(*found, Enemy_Data_Balance::listStaticEmemies)) continue;
    HitWithWingDamage(&found->gameObject(), GetWingCannonMaxPowerDamage());
    Shake();
  }
}

// ---- main cannon

void Player_Attack_12::MainCannonShoot() {
  if (MainCannonShotDue()) MainCannonAttack();
}

void Player_Attack_12::MainCannonAttack() {
  PlayMove(attackSpec, false);
  const engine::Vector3 ship = transform().position();
  // The right blade starts 1 to the right and turns by -10 degrees, the left one mirrors it with
  // +10, so the two spread apart. Each has its own hit callback, so an enemy met by both can be
  // hit twice.
  for (float side : {1.f, -1.f}) {
    const engine::Vector3 at{ship.x + side * kMainBladeSide, ship.y, ship.z};
    FireBlade(at, -side * kMainBladeTurn, side < 0, 99, kMainBladeSpeed, kMainBladeLifetime,
              [this](engine::GameObject* hit, engine::Vector3) { HitWithMainCannon(hit, kMainBladeFactor); });
  }
}

engine::GameObject* Player_Attack_12::FireBlade(engine::Vector3 at, float angle, bool mirrored, int cuts, float speed,
                                                float lifetime, BulletCallback hit) {
  // The caller's depth is discarded; the demo copy stays near its ship's depth.
  at.z = demo ? transform().position().z + 0.1f : GameLayer::layerBullet;
  engine::GameObject* blade =
      ShipShot::Fire({kBlade, at, angle, speed, lifetime, layerOnlyEnemy, {}, true}, std::move(hit));
  if (!blade) return nullptr;
  // The scale is written for both sides, so a blade object that arrives flipped is turned back.
  blade->transform().SetLocalScale({mirrored ? -1.f : 1.f, 1, 1});
  if (auto* wind = blade->GetComponent<Bullet_Wind>()) wind->targetMaxCount = cuts;
  Whoosh();
  return blade;
}

void Player_Attack_12::Whoosh() {
  if (!demo) Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Whoosh1, 1);
}

// ---- moves and queues

void Player_Attack_12::PlayMove(const std::string& move, bool loop) {
  if (playerAnimation && playerAnimation->skeletonData())
    playerAnimation->state().SetAnimation(kMovesTrack, move, loop);
}

void Player_Attack_12::ClearMoves() {
  // A mix time of 0 drops the move at once instead of fading it out.
  if (playerAnimation) playerAnimation->state().SetEmptyAnimation(kMovesTrack, 0);
}

void Player_Attack_12::ClearQueues() {
  listLeft.clear();
  listRight.clear();
}
