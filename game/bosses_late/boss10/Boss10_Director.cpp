/*
 * Runs the boss's attacks as coroutines: an endless loop per phase picks the clips, and the clips
 * call back through the animation events to fire. WireBridge ties those calls to the attack
 * methods. Streams run between a start and a stop call, and their handles are kept so that
 * StopAttacks can end them too. Beams report their hits to OnLaserImpact instead of going through
 * Fire. The phase 3 charge is moved by code, not by events, and signals its end through a callback
 * that the phase loop waits for.
 */
#include "game/bosses_late/boss10/Boss10_Director.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss10/Boss10_AnimationEvents.h"
#include "game/combat/beams/Beam.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kLifetime = 5, kFanSideAngle = 150;
// kTurnRate is a Lerp share per second, not degrees: a frame of 0.02 s covers 0.16 of the turn
// that is left. kTurnDone is in degrees.
constexpr float kChargeReturnSpeed = 18, kTurnRate = 8, kTurnDone = 1, kChargeHold = 0.2f;

Vector3 At(const engine::Transform& t) { return t.position(); }
float ZAngle(const engine::Transform& t) { return t.eulerAngles().z; }

bool IsNotTurned(const Quaternion& now, const Quaternion& end) { return Quaternion::Angle(now, end) > kTurnDone; }

}  // namespace

void Boss10_Director::Awake() {
  // Filled here and not in WireBridge, so the death event is connected as soon as the boss wakes.
  if (animEvents) animEvents->die = [this] { Defeat(); };
  // A change to laserDamage after this point does not reach the beams.
  laserDamager = Damager(Enemy_Get_Datas::GetDamagePowered(laserDamage));
  // The search includes inactive children, since the clips switch the guns on later. The callback
  // holds a Ref, so an impact reported after the boss is gone does nothing.
  for (const auto& gun : laserGuns)
    if (gun)
      if (Beam* beam = gun->GetComponentInChildren<Beam>(true))
        beam->impactCallback = [self = engine::Ref<Boss10_Director>(this)](engine::Transform& target) {
          if (self) self->OnLaserImpact(target);
        };
}

void Boss10_Director::WireBridge() {
  if (!animEvents) return;
  Boss10_AnimationEvents& events = *animEvents;
  events.onAnimationEndedEvent = [this] { OnAnimationEndedEvent(); };
  events.onHandAttackEvent = [this](bool left) {
    if (left && barrel1Left) Attack23Shoot(*barrel1Left, -kFanSideAngle);
    if (!left && barrel1Right) Attack23Shoot(*barrel1Right, kFanSideAngle);
  };
  // The burst lasts several frames, so it gets the Ref itself, even an empty one, and BarrelBurst
  // does the checking.
  events.onHandAttack1Event = [this](bool left) { StartRoutine(BarrelBurst(left ? barrel1Left : barrel1Right)); };
  events.on2HandAttackStartEvent = [this] { StartAttackTwoHands(); };
  events.on2HandAttackEndedEvent = [this] { StopAttackTwoHands(); };
  events.onAttack8StartEvent = [this] { StartAttack8(); };
  events.onAttack8EndedEvent = [this] { StopAttack8(); };
  events.onAttack9StartEvent = [this] { StartAttack9(); };
  events.onAttack9EndedEvent = [this] { StopAttack9(); };
  events.onKnifeLeft = [this] {
    if (knifeLeft) KnifeAttack(*knifeLeft);
  };
  events.onKnifeRight = [this] {
    if (knifeRight) KnifeAttack(*knifeRight);
  };
  events.onCircleAttackEvent = [this] { AttackCircle(); };
}

// Phases count from 0; any index other than 0 and 1 runs the last one.
engine::Routine Boss10_Director::Phase(int phase) {
  switch (phase) {
    case 0: return Attack1();
    case 1: return Attack2();
    default: return Attack3();
  }
}

// Ends the three streams and the charge, and empties each handle so that a later stop event finds
// nothing to stop. Barrel bursts and bullet circles keep no handle and are not ended here; they
// finish after a fixed number of rounds.
void Boss10_Director::StopAttacks() {
  for (engine::RoutineHandle* handle :
       {&twoHandAttackCoroutine, &attack8Coroutine, &attack9Coroutine, &attackPlayerCoroutine})
    StopRoutine(std::exchange(*handle, {}));
}

// The upper bound is exclusive: 0 to 4 out of 0 to 9 gives "Attack2".
const char* Boss10_Director::DrawOpening() { return engine::Random::Global().Range(0, 10) < 5 ? "Attack2" : "Attack3"; }

engine::Routine Boss10_Director::Attack1() {
  co_await OpenFirstPhase();
  // c is the place in a round of three and starts at 1 because the opening draw plays just below.
  // 1 gives one Mix1 and Attack1, 2 gives two and Attack1, 0 gives two and a fresh draw.
  int c = 1;
  co_await PlayClip(DrawOpening());
  for (;;) {
    const int mixes = c == 1 ? 1 : 2;
    for (int i = 0; i < mixes; ++i) co_await PlayClip("Mix1");
    co_await PlayClip(c == 0 ? DrawOpening() : "Attack1");
    c = (c + 1) % 3;
  }
}

engine::Routine Boss10_Director::Attack2() {
  co_await OpenPhase(1, "Transform2");
  static constexpr const char* kAttacks[] = {"Attack4", "Attack5", "Attack7"};
  for (;;) {
    const char* attack = kAttacks[engine::Random::Global().Range(0, 3)];
    // This compares pointers, which works because attack was taken from the same array.
    if (attack == kAttacks[1] && engine::Random::Global().Range(0, 10) < 5) attack = "Attack6";
    co_await PlayClip(attack);
  }
}

engine::Routine Boss10_Director::Attack3() {
  co_await OpenPhase(2, "Transform3");
  static constexpr const char* kAttacks[] = {"Attack8", "Attack9", "Attack11.1", "Attack10"};
  for (int i = 0;; i = (i + 1) % 4) {
    // Step 2 is the charge. Its clip is not played from here, because AttackPlayer starts it
    // together with the movement.
    if (i != 2) {
      co_await PlayClip(kAttacks[i]);
      continue;
    }
    // Must be cleared before the charge starts: clearing it afterwards could wipe out a callback
    // that has already come, and the wait below would not end.
    charged = false;
    MoveAttackPlayer([this] { charged = true; });
    co_await engine::WaitUntil{[this] { return charged; }};
  }
}

void Boss10_Director::Attack23Shoot(engine::Transform& barrel, float angle) {
  engine::Random& random = engine::Random::Global();
  for (int i = 0; i < 6; ++i) {
    // k runs from -10 to 10, so a bullet leaves up to 50 degrees either side of the base: -200 to
    // -100 for a base of -150. Each bullet draws for itself, so two may share an angle.
    const int k = random.Range(-10, 11);
    Fire(bltIdAttack23, At(barrel), angle + 5.f * static_cast<float>(k), random.Range(14.f, 20.f), kLifetime,
         dmgBltIdAttack23);
  }
}

// Takes a Ref, not a reference, because the barrel may be gone when the routine resumes after a
// wait; it is checked again before each round.
engine::Routine Boss10_Director::BarrelBurst(engine::Ref<engine::Transform> barrel) {
  if (!barrel) co_return;
  Fire(bltIdAttack1TwoHandBig, At(*barrel), 180, 10, kLifetime, dmgBltIdAttack1TwoHandBig);
  for (int round = 0; round < 2; ++round) {
    if (!barrel) co_return;
    // The four angles are 16 degrees apart and centred on 180, so they pass on both sides of the
    // big shot.
    for (float angle : {156.f, 172.f, 188.f, 204.f})
      Fire(bltIdAttack1TwoHandSmall, At(*barrel), angle, 8, kLifetime, dmgBltIdAttack1TwoHandSmall);
    co_await engine::WaitForSeconds{0.2f};
  }
}

// The streams below loop without an end of their own, so each start keeps the handle by which its
// stop event or StopAttacks can end it.
void Boss10_Director::StartAttackTwoHands() { twoHandAttackCoroutine = StartRoutine(TwoHandAttack()); }
void Boss10_Director::StopAttackTwoHands() { StopRoutine(std::exchange(twoHandAttackCoroutine, {})); }
void Boss10_Director::StartAttack8() { attack8Coroutine = StartRoutine(Attack8()); }
void Boss10_Director::StopAttack8() { StopRoutine(std::exchange(attack8Coroutine, {})); }
void Boss10_Director::StartAttack9() { attack9Coroutine = StartRoutine(Attack9()); }
void Boss10_Director::StopAttack9() { StopRoutine(std::exchange(attack9Coroutine, {})); }

engine::Routine Boss10_Director::TwoHandAttack() {
  for (;;) {
    // All points fire together, and their angles are read anew each round, so a clip that turns
    // the hands also turns the stream.
    for (const auto& point : allHandPoints)
      if (point) Fire(bltIdAttack4TwoHand, At(*point), ZAngle(*point), 8, kLifetime, dmgBltIdAttack4TwoHand);
    co_await engine::WaitForSeconds{0.15f};
  }
}

engine::Routine Boss10_Director::Attack8() {
  // With an empty list the modulo in the loop would divide by zero.
  if (allHand8Points.empty()) co_return;
  engine::Random& random = engine::Random::Global();
  for (std::size_t i = 0;; i = (i + 1) % allHand8Points.size()) {
    // Each bullet strays up to 40 degrees from the point's own angle, in steps of 4. An unset
    // point fires nothing but still uses up its 0.12 s.
    if (const auto& point = allHand8Points[i])
      for (int b = 0; b < 4; ++b)
        Fire(bltIdAttack8, At(*point), ZAngle(*point) + 4.f * static_cast<float>(random.Range(-10, 11)),
             random.Range(8.f, 10.f), kLifetime, dmgBltIdAttack8);
    co_await engine::WaitForSeconds{0.12f};
  }
}

engine::Routine Boss10_Director::Attack9() {
  if (allHand9Points.empty()) co_return;
  for (std::size_t i = 0;; i = (i + 1) % allHand9Points.size()) {
    // A group fires all its children at once and the next group follows 0.1 s later; with three
    // groups, each one fires every 0.3 s.
    if (const auto& group = allHand9Points[i])
      for (int m = 0; m < group->childCount(); ++m) {
        const engine::Transform& muzzle = *group->GetChild(m);
        Fire(bltIdAttack9, At(muzzle), ZAngle(muzzle), 8, kLifetime, dmgBltIdAttack9);
      }
    co_await engine::WaitForSeconds{0.1f};
  }
}

void Boss10_Director::KnifeAttack(engine::Transform& barrel) {
  Fire(bltIdAttackKnife, At(barrel), ZAngle(barrel), 8, kLifetime, dmgBltIdAttackKnife);
}

void Boss10_Director::AttackCircle() { StartRoutine(AttackBulletCircle()); }

engine::Routine Boss10_Director::AttackBulletCircle() {
  for (int i = 0; i < 3; ++i) {
    if (circlePoint)
      if (engine::GameObject* circle = PoolingManager::GetObject(kCircleId)) {
        // The circle fires from its own position in OnEnable, so it has to be placed before
        // SetActive.
        const Vector3 at = circlePoint->position();
        circle->transform().SetPosition({at.x, at.y, GameLayer::layerBullet});
        circle->SetActive(true);
      }
    co_await engine::WaitForSeconds{0.5f};
  }
}

void Boss10_Director::OnLaserImpact(engine::Transform& target) {
  Obj_Collider::Damage(&target.gameObject(), laserDamager);
}

// Three lanes with exclusive bounds: a ship at exactly 1 or -1 still draws the charge to the
// middle, while 1.01 sends it to 3.5.
Vector3 Boss10_Director::ChargeTarget(float shipX) {
  if (shipX > 1) return {3.5f, -6, 0};
  if (shipX < -1) return {-3.5f, -6, 0};
  return {0, -6, 0};
}

void Boss10_Director::MoveAttackPlayer(std::function<void()> callback) {
  // Ends a charge still under way, so that two do not pull moveObject about at once. The one that
  // is stopped does not call its callback.
  StopRoutine(std::exchange(attackPlayerCoroutine, {}));
  attackPlayerCoroutine = StartRoutine(AttackPlayer(std::move(callback)));
}

engine::Routine Boss10_Director::AttackPlayer(std::function<void()> callback) {
  // Starts the clip without waiting for it, so the movement runs alongside. The wait further down
  // then covers a clip that outlasts the charge.
  BeginHandshake("Attack11.1");
  // A template without the charging part still plays the clip, so the phase goes on.
  if (moveObject) co_await Charge(*moveObject);
  co_await engine::WaitUntil{[this] { return HandshakeOver(); }};
  if (callback) callback();
}

engine::Routine Boss10_Director::Charge(engine::Transform& mover) {
  const Vector3 start = mover.position();
  const engine::Transform* ship = GP_Datas::Instance().player.get();
  // Chosen once, at the start: the charge does not follow a ship that moves away. Without a ship
  // it takes the middle lane.
  const Vector3 target = ChargeTarget(ship ? ship->position().x : 0);
  const Vector2 toTarget{target.x - start.x, target.y - start.y};
  const float a = toTarget.magnitude() > 0 ? Vector2::Angle(toTarget, Vector2{1, 0}) : 0;
  // Tilts the part along its path. Angle has no sign, so the height of the target decides which
  // way to count. Straight down gives a = 90 and a turn of 0; going 3.5 right and 9 down gives a
  // of about 68.7 and a turn of about 21.3.
  const Quaternion endTurn = Quaternion::Euler(0, 0, target.y < start.y ? 90 - a : 90 + a);
  // Keeps the part's own depth, so the charge moves in x and y only.
  const Vector3 goal{target.x, target.y, start.z};

  // The speed gains 1 a frame from 0, so the first frame does not move the part. Once it has
  // passed 25 it swings between 25 and 26.
  for (float speed = 0; !Arrived(mover.position(), goal);) {
    mover.SetPosition(Vector3::MoveTowards(mover.position(), goal, speed * engine::Time::deltaTime()));
    speed = NextChargeSpeed(speed);
    const Quaternion now = mover.localRotation();
    // Lerp covers only a share of what is left each frame, so the last degree is set outright.
    mover.SetLocalRotation(
        IsNotTurned(now, endTurn) ? Quaternion::Lerp(now, endTurn, kTurnRate * engine::Time::deltaTime()) : endTurn);
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kChargeHold};
  while (!Arrived(mover.position(), start)) {
    mover.SetPosition(Vector3::MoveTowards(mover.position(), start, kChargeReturnSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  const Quaternion rest = Quaternion::Euler(0, 0, 0);
  while (IsNotTurned(mover.localRotation(), rest)) {
    mover.SetLocalRotation(Quaternion::Lerp(mover.localRotation(), rest, kTurnRate * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  // The loop stops within a degree of upright; this removes the remainder.
  mover.SetLocalRotation(rest);
}
