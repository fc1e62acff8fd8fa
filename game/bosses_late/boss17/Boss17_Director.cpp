/*
 * Runs the boss as a set of routines that share countTurn, the index of the part now being fought.
 * Appear wires the clip events and starts the ride down the map, which ends by starting the first
 * phase. Each phase then runs a bee wave schedule, with the body's clips or hunts beside it in the
 * later two, while the clips' own events fire the body's shots. None of the phase loops ends by
 * itself: OnPartDie stops every routine, destroys the phase's bees and opens the next phase or the
 * defeat.
 */
#include "game/bosses_late/boss17/Boss17_Director.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss17/Boss17_AnimationEvents.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/stage_content/map/MapController.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kMapSlowRate = 0.1f, kMapSlowest = 0.4f, kMapRunRate = 0.2f;
constexpr float kHandSpeed = 6, kLifetime = 5, kFragmentSpeed = 8, kFragmentLifetime = 6;
constexpr float kPreRocketSpeed = 3, kPreRocketLifetime = 6, kRocketGap = 0.1f, kRocketsDelay = 1.5f;
constexpr int kLaunchPasses = 6, kFallingRockets = 12;
// A full dash covers kDash = 20 units at kDashSpeed = 20, so it lasts about one second; the glide
// back uses the same speed.
constexpr float kRocketTop = 12, kDash = 20, kDashSpeed = 20, kDashReach = 0.1f, kReturnTurn = 80;
constexpr Vector3 kReentry{0, 12, 0};

engine::Random& Draw() { return engine::Random::Global(); }
float ZAngle(const engine::Transform& t) { return t.eulerAngles().z; }

// Gives null until the map also has its parentMaps, so whoever has waited for a non-null result
// can use parentMaps straight away.
MapController* Map() {
  MapController* map = MapController::instance().get();
  return map && map->parentMaps ? map : nullptr;
}
void SetMapSpeed(float factor) {
  if (MapController* map = MapController::instance().get()) map->multipleSpeed = factor;
}

}  // namespace

void Boss17_Director::Awake() {
  // Only the die event is filled this early; the others wait for WireBridge, which Appear calls.
  if (animEvents) animEvents->die = [this] { Defeat(); };
}

void Boss17_Director::Appear(std::function<void()> appeared) {
  onAppeared = std::move(appeared);
  WireBridge();
  StartRoutine(IEAppearOnMap());
}

void Boss17_Director::WireBridge() {
  if (!animEvents) return;
  Boss17_AnimationEvents& events = *animEvents;
  events.onAnimationEndedEvent = [this] {
    Morvix::Utility::Debug::Log("OnAnimationEndedEvent");
    OnAnimationEndedEvent();
  };
  events.onSpawnChilds = [this] { OnSpawnChilds(); };
  // An index past the list or an empty point fires nothing, so a boss set up with one hand still
  // plays the two-handed clip.
  auto hand = [this](std::size_t i) {
    if (i < handPoints.size() && handPoints[i]) AttackHand(*handPoints[i]);
  };
  events.onCallAttack1Event = [hand] { hand(0); };
  events.onCallAttack2Event = [hand] { hand(1); };
  events.onCallAttack3Event = [hand] {
    hand(0);
    hand(1);
  };
  events.onCallAttackBigBulletEvent = [this] { AttackBigBullet(); };
}

// Any phase other than 0 and 1 gets the third attack.
engine::Routine Boss17_Director::Phase(int phase) {
  switch (phase) {
    case 0: return IEAttack1();
    case 1: return IEAttack2();
    default: return IEAttack3();
  }
}

// ---- the arrival and the map ----

engine::Routine Boss17_Director::IEAppearOnMap() {
  transform().SetPosition(kStartPosition);
  if (beehave) {
    // The hive, the soldier bee and the formations leave their parents before they are placed, so
    // the boss's own ride and dashes don't carry them along.
    beehave->SetParent(nullptr);
    beehave->SetPosition(kHivePosition);
  }
  if (soldierBeeAnim) {
    soldierBeeAnim->transform().SetParent(nullptr);
    soldierBeeAnim->transform().SetPosition({0, 0, 5});
  }
  if (invader && invader->transform().parent()) {
    engine::Transform& formations = *invader->transform().parent();
    formations.SetParent(nullptr);
    formations.SetPosition({0, 0, 5});
  }
  SetHitBoxes(false);
  // The map may come up after the boss. Nothing below can run without its parentMaps, which does
  // the moving: the loop further down only watches the height.
  co_await engine::WaitUntil{[] { return Map() != nullptr; }};
  transform().SetParent(Map()->parentMaps.get());
  if (beehave) beehave->SetParent(Map()->parentMaps.get());
  bool warning = false;
  float mspd = 1;
  while (transform().position().y > kStopY) {
    const float y = transform().position().y;
    if (y <= kWarningY && !warning) {
      warning = true;
      // Started beside the ride, not awaited, because its waits would otherwise hold up the
      // slowing and the stop. The warning flag keeps it to one run, though y stays below 11 from
      // then on.
      StartRoutine(WarningBossAppear());
    }
    // The factor loses 0.1 a second below height 7.5 and is no longer lowered once it reaches 0.4,
    // so the ride can't stall before 6.5, where the loop ends.
    if (mspd > kMapSlowest && y < kSlowY) {
      mspd -= kMapSlowRate * engine::Time::deltaTime();
      SetMapSpeed(mspd);
    }
    co_await engine::NextFrame{};
  }
  SetMapSpeed(0);
  // The boss leaves the stopped map but the hive stays on it, so that IELeaveMap can later carry
  // the hive off while the boss keeps its place.
  transform().SetParent(nullptr);
  if (onAppeared) onAppeared();
  attackCoroutine = StartRoutine(IEAttack1());
}

engine::Routine Boss17_Director::WarningBossAppear() {
  co_await engine::WaitForEndOfFrame{};
  Boss_Appear::RaiseWarning();
  co_await engine::WaitForSeconds{Boss_Appear::kWarningSeconds};
  Morvix::AudioManager::PlayMusic(AllClipName::None);
  co_await engine::WaitForSeconds{Boss_Appear::kSilenceSeconds};
  Boss_Appear::PlayBossMusic();
}

// Speeds the map up from rest by 0.2 a second, which reaches 1.5 after 7.5 s; the assignment after
// the loop removes the last frame's overshoot. The hive is let go only below -15, when the scroll
// has taken it away.
engine::Routine Boss17_Director::IELeaveMap() {
  float mspd = 0;
  do {
    mspd += kMapRunRate * engine::Time::deltaTime();
    SetMapSpeed(mspd);
    co_await engine::NextFrame{};
  } while (mspd < kLeaveSpeed);
  SetMapSpeed(kLeaveSpeed);
  co_await engine::WaitUntil{[this] { return !beehave || beehave->position().y < kHiveGoneY; }};
  if (beehave) beehave->SetParent(nullptr);
}

// ---- phases ----

engine::Routine Boss17_Director::IEAttack1() {
  SetHitBoxes(true);
  ActivatePart(0);
  if (beeParent) beeParent->gameObject().SetActive(true);
  // Started once here and not again by the later phases; the soldier bee keeps coming until
  // OnPartDie cancels the call at the last part.
  InvokeRepeating(&Boss17_Director::CallSoldierBee, 0, kSoldierEvery);
  // The schedule loops for ever, so this await returns only by being stopped with the phase.
  co_await WaveSchedule(0);
}

engine::Routine Boss17_Director::IEAttack2() {
  co_await OpenPhaseAfter("Transform1", 1);
  // Started, not awaited: the schedule has no end, and the clip loop below would never be reached.
  StartRoutine(WaveSchedule(1));
  static constexpr const char* kClips[] = {"Attack1", "Mix2", "Attack2", "Mix2", "Attack3", "Mix2"};
  for (int i = 0;; i = (i + 1) % 6) co_await PlayClip(kClips[i]);
}

engine::Routine Boss17_Director::IEAttack3() {
  co_await OpenPhaseAfter("Transform2", 2);
  StartRoutine(WaveSchedule(2));
  for (;;) {
    co_await PlayClip("Idle3");
    co_await PlayClip("Idle3");
    // The flag lives in this routine's frame and the callback holds a reference to it, which is
    // sound because the routine waits below until the callback has run. It is set before the
    // start, since without a parentMove the hunt may call back at once.
    bool hunt = true;
    StartRoutine(IEHuntPlayer([&hunt] { hunt = false; }));
    co_await engine::WaitUntil{[&hunt] { return !hunt; }};
  }
}

engine::Routine Boss17_Director::OpenPhaseAfter(const char* transform, int part) {
  // The boxes stay off for the whole clip, so the next part can't be hurt while the body changes.
  // The callers await this before they start their waves.
  SetHitBoxes(false);
  co_await PlayClip(transform);
  SetHitBoxes(true);
  ActivatePart(part);
}

void Boss17_Director::SetAdapters(bool enabled) {
  for (const auto& box : allObjColliders)
    if (box) box->SetEnabled(enabled);
}

// Dashes three times: aim until the Hunt clip reports its end, fly along the aimed line, then come
// back in from above. The callback is the caller's only sign that the hunt is over, so each way
// out must call it.
engine::Routine Boss17_Director::IEHuntPlayer(std::function<void()> callback) {
  if (!parentMove) {  // nothing to dash with: the phase goes straight on
    if (callback) callback();
    co_return;
  }
  engine::Transform& mover = *parentMove;
  for (int dash = 0; dash < 3; ++dash) {
    if (animatorParent) animatorParent->SetTrigger("Hunt");
    if (lookAtPlayer) lookAtPlayer->StartTarget();
    // Cleared before the wait, or an end left over from an earlier clip would let the dash go
    // without aiming.
    isAnimationEnded = false;
    co_await engine::WaitUntil{[this] { return isAnimationEnded; }};
    if (lookAtPlayer) lookAtPlayer->StopTarget();
    // From the first dash to the end of the hunt the ordinary colliders are off and boxHit stands
    // in for them; both are put back only after the loop.
    SetAdapters(false);
    if (boxHit) boxHit->SetActive(true);
    // The target is fixed once, from the angle held when aiming stopped, so the dash runs straight
    // and doesn't bend after the ship. With the mover at z angle 0 the direction passed is -90.
    const Vector3 targetPos = mover.position() + MyPhysics2D::GetMultipleVector3(ZAngle(mover) - 90, kDash);
    auto far = [&] {
      const Vector3 at = mover.position();
      // Depth is left out of the distance, so only the flight in the plane decides when the dash
      // is over.
      return Vector2::Distance({at.x, at.y}, {targetPos.x, targetPos.y}) > kDashReach;
    };
    while (far()) {
      mover.SetPosition(Vector3::MoveTowards(mover.position(), targetPos, kDashSpeed * engine::Time::deltaTime()));
      co_await engine::NextFrame{};
    }
    if (lookAtPlayer) lookAtPlayer->LerpToDefault(true, kReturnTurn, {});
    // The mover jumps to 12 above its parent and glides down to local zero in about 0.6 s.
    // MoveTowards lands exactly on its target, so the comparison with zero does end the loop.
    mover.SetLocalPosition(kReentry);
    while (mover.localPosition() != Vector3::zero()) {
      mover.SetLocalPosition(
          Vector3::MoveTowards(mover.localPosition(), Vector3::zero(), kDashSpeed * engine::Time::deltaTime()));
      co_await engine::NextFrame{};
    }
  }
  if (boxHit) boxHit->SetActive(false);
  co_await PlayClip("CancelHunt");
  SetAdapters(true);
  if (callback) callback();
}

// With three parts last is 2: deaths 0 and 1 open the next phase, death 2 starts the defeat.
// countTurn still names the fallen part throughout and moves on only in the last line.
void Boss17_Director::OnPartDie(engine::GameObject&) {
  PartFell();
  // Stopped before the clean-up, so the old wave schedule can't take its bees' deaths for a
  // finished wave and send another. The new routines must start after this, or they would be
  // stopped too.
  StopAllRoutines();
  const int last = static_cast<int>(allHpParents.size()) - 1;
  CleanUp(countTurn);
  if (countTurn < last) {
    if (countTurn == 0) StartRoutine(IELeaveMap());
    OpenNextPhase();
  } else if (countTurn == last) {
    if (allHpParents[countTurn]) allHpParents[countTurn]->SetActive(false);
    // A hunt stopped midway never reaches its own closing lines, so its boxHit is put away here,
    // and the colliders go off with it.
    SetAdapters(false);
    if (boxHit) boxHit->SetActive(false);
    if (soldierBee && soldierBee->gameObject().activeInHierarchy())
      if (auto* damageable = soldierBee->GetComponent<IDamageable>()) damageable->Destroyed();
    CancelInvoke(&Boss17_Director::CallSoldierBee);
    LastPartFell("Die", kLastDefeatDelay);
  }
  ++countTurn;
}

// ---- bees ----

const std::vector<int>& Boss17_Director::WaveGroups(int phase) {
  static const std::vector<int> kSchedules[] = {{1, 2, 3}, {4, 5, 2, 6}, {7, 8, 5, 9}};
  return kSchedules[phase < 0 ? 0 : phase > 2 ? 2 : phase];
}

// Holds the same groups as WaveGroups, row for row, in rising order. A group added to a schedule
// must be added here too, or its bees outlive the phase.
const std::vector<int>& Boss17_Director::CleanedGroups(int part) {
  static const std::vector<int> kCleaned[] = {{1, 2, 3}, {2, 4, 5, 6}, {5, 7, 8, 9}};
  return kCleaned[part < 0 ? 0 : part > 2 ? 2 : part];
}

// Readies a group's bees and returns how many deaths end the wave. Groups count from 1 but the
// array from 0, hence the subtraction. An empty group gives 0, which equals the death count at
// once, so its wave is over immediately.
int Boss17_Director::InitBee(int group, const std::shared_ptr<WaveState>& state) {
  const auto& bees = allBeeAttack[static_cast<std::size_t>(group - 1)];
  for (const auto& bee : bees) {
    if (!bee) continue;
    bee->Init();
    bee->gameObject().SetActive(true);
    if (auto* alive = bee->GetComponent<IAlive>())
      alive->SetDieCallback([state](engine::GameObject&) { ++state->countDie; });
  }
  return static_cast<int>(bees.size());
}

// Sends the phase's groups out in turn for ever. One state serves the whole run, and each new run
// points the formation's event at its own state, so a stopped schedule hears no more clip ends. A
// group of four is over at its fourth death or at the clip's end, whichever is first.
engine::Routine Boss17_Director::WaveSchedule(int phase) {
  auto state = std::make_shared<WaveState>();
  if (invader) invader->onAnimationEndedEvent = [state] { state->isBeeEnded = true; };
  const std::vector<int>& groups = WaveGroups(phase);
  for (std::size_t w = 0;; w = (w + 1) % groups.size()) {
    state->countDie = 0;
    const int maxCount = InitBee(groups[w], state);
    if (beeParent) beeParent->SetTrigger("Attack" + std::to_string(groups[w]));
    // Cleared just before the wait, so an end reported by the wave before doesn't finish this one.
    state->isBeeEnded = false;
    engine::WaitUntil waveOver{[state, maxCount] { return state->isBeeEnded || state->countDie == maxCount; }};
    co_await waveOver;
  }
}

void Boss17_Director::CleanUp(int part) {
  for (int group : CleanedGroups(part))
    for (const auto& bee : allBeeAttack[static_cast<std::size_t>(group - 1)])
      if (bee && bee->gameObject().activeInHierarchy())
        if (auto* damageable = bee->GetComponent<IDamageable>()) damageable->Destroyed();
}

void Boss17_Director::CallSoldierBee() {
  if (!soldierBee) return;
  // Switched off first, so a soldier bee still out from the last call starts afresh and doesn't
  // fly on with half its run done.
  soldierBee->gameObject().SetActive(false);
  soldierBee->Init();
  soldierBee->gameObject().SetActive(true);
  if (soldierBeeAnim) soldierBeeAnim->SetTrigger("Attack");
}

// ---- the body's attacks ----

void Boss17_Director::AttackHand(const engine::Transform& parentPoints) {
  for (int c = 0; c < parentPoints.childCount(); ++c) {
    const engine::Transform& muzzle = *parentPoints.GetChild(c);
    Fire(bltHandAttack, muzzle.position(), ZAngle(muzzle), kHandSpeed, kLifetime, damageBltHand);
  }
}

void Boss17_Director::AttackBigBullet() {
  if (!pointBigBullet) return;
  const float a = ZAngle(*pointBigBullet);
  const Vector3 at = pointBigBullet->position();
  EnemyShot big{.id = idExplBullet,
                .position = {at.x, at.y, GameLayer::layerBullet},
                .angle = a,
                .speed = kHandSpeed,
                .lifetime = Draw().Range(0.35f, 0.6f),
                .targetLayer = targetLayer};
  big.onCollision = HitWith(damageExplBullet);
  // The burst happens after this method has returned, so the boss is held by a Ref and checked,
  // and the firing angle is kept by value. Seven fragments leave 20 degrees apart: an angle of 180
  // gives 120 to 240.
  big.onDestroy = [self = engine::Ref<Boss17_Director>(this), a](engine::GameObject*, Vector3 end) {
    if (!self) return;
    for (int i = -3; i <= 3; ++i) {
      EnemyShot fragment{.id = self->idChildBullet,
                         .position = end,
                         .angle = a + 20.f * static_cast<float>(i),
                         .speed = kFragmentSpeed,
                         .lifetime = kFragmentLifetime,
                         .targetLayer = self->targetLayer};
      fragment.onCollision = self->HitWith(self->damageChildBullet);
      fragment.Fire();
    }
  };
  big.Fire();
}

void Boss17_Director::OnSpawnChilds() {
  // Both halves of the salvo run at once; the second opens with its own delay, so the drops begin
  // while rockets are still being launched.
  StartRoutine(IELaunchRockets());
  StartRoutine(IEAttackRockets());
}

engine::Routine Boss17_Director::IELaunchRockets() {
  for (int pass = 0; pass < kLaunchPasses; ++pass) {
    for (const auto& point : allRocketPoints) {
      if (point) {
        EnemyShot rocket{.id = idBltPreRocket,
                         .position = point->position(),
                         .angle = ZAngle(*point),
                         .speed = kPreRocketSpeed,
                         .lifetime = kPreRocketLifetime,
                         .targetLayer = targetLayer};
        rocket.rotation = point->rotation();
        rocket.onCollision = HitWith(damageRocket);
        rocket.Fire();
        Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_EnemyShoot9, 0.4f);
      }
      // Waited even for an empty point, which keeps the rhythm. With four points a pass takes 0.5
      // s, so the last of the six passes ends its launches 2.8 s after the start.
      co_await engine::WaitForSeconds{kRocketGap};
    }
    co_await engine::WaitForSeconds{kRocketGap};
  }
}

engine::Routine Boss17_Director::IEAttackRockets() {
  co_await engine::WaitForSeconds{kRocketsDelay};
  for (int i = 0; i < kFallingRockets; ++i) {
    EnemyShot rocket{.id = idBltRocket,
                     .position = {static_cast<float>(Draw().Range(-8, 8)), kRocketTop, GameLayer::layerBullet},
                     .angle = -180,
                     .speed = bltSpeed,
                     .lifetime = kLifetime,
                     .targetLayer = targetLayer};
    rocket.onCollision = HitWith(damageRocket);
    if (engine::GameObject* fired = rocket.Fire())
      if (fired->transform().childCount() > 0)
        fired->transform().GetChild(0)->SetRotation(engine::Quaternion::identity());
    co_await engine::WaitForSeconds{kRocketGap};
  }
}
