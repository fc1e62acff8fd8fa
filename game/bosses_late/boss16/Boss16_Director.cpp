/*
 * Runs the boss's fight as nested routines: a phase routine flies or opens its part, then loops
 * over clips, while a separate routine held in autoAttack fires the current bullet stream.
 * SwitchStream is the way into that slot, used by both the phases and the clip events, so a new
 * stream replaces the old one. Eggs and sword fans are started by clip events and run beside the
 * stream. A part's death moves to the next phase or, for the last part, stops every routine before
 * the defeat sequence starts.
 */
#include "game/bosses_late/boss16/Boss16_Director.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss16/Boss16_AnimationEvents.h"
#include "game/combat/bullets/IBulletSword.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ui/effects/VibrateCamera.h"

using engine::Vector3;

namespace {

constexpr float kHoldPhase1 = 12, kHoldLater = 6;
constexpr int kSoundWaves = 3, kEggCountWraps = 99;
constexpr float kSoundWaveGap = 0.3f, kRandomGap = 0.1f, kFeatherGap = 0.4f, kSwordFanGap = 0.5f;
constexpr float kEggSink = 3.5f, kEggSinkRate = 6, kEggSettled = 0.1f, kEggFallSpeed = 1.5f, kEggGone = -30;

engine::Random& Draw() { return engine::Random::Global(); }
float ZAngle(const engine::Transform& t) { return t.eulerAngles().z; }

// An egg sinks quickly, then falls off the bottom of the field and goes back to the pool.
engine::Routine IEMoveEgg(engine::Ref<engine::GameObject> egg) {
  if (!egg) co_return;
  engine::Transform& moved = egg->transform();
  // Fixed at the start, so the easing below heads for one point 3.5 under the drop position.
  const Vector3 target = moved.position() - Vector3{0, kEggSink, 0};
  auto offTarget = [&] {
    const Vector3 at = moved.position();
    return engine::Vector2::Distance({at.x, at.y}, {target.x, target.y}) > kEggSettled;
  };
  while (offTarget()) {
    // Each frame covers a share of the remaining distance, so the sink slows down and needs the
    // 0.1 tolerance to end. At 60 frames a second the share is 6 / 60 = 0.1, and 3.5 shrinks below
    // 0.1 after 34 frames. The cap at 1 keeps a long frame from overshooting.
    const float step = std::min(1.f, kEggSinkRate * engine::Time::deltaTime());
    moved.SetPosition(moved.position() + (target - moved.position()) * step);
    co_await engine::NextFrame{};
  }
  while (moved.position().y > kEggGone) {
    moved.SetPosition(moved.position() - Vector3{0, kEggFallSpeed * engine::Time::deltaTime(), 0});
    co_await engine::NextFrame{};
  }
  PoolingManager::PoolObject(egg.get());
}

}  // namespace

void Boss16_Director::Appear(std::function<void()> appeared) {
  // Fresh from the pool: the fight starts over, above the field.
  NewFight();
  // Back to an even count, so the first egg of the new fight is idEgg2 again.
  countEgg = 0;
  autoAttack = {};
  // Movement from an earlier use must not pull the boss off its start position.
  if (moveScript) moveScript->StopMove();
  transform().SetPosition(kStartPosition);
  LateBossDirector::Appear(std::move(appeared));
}

void Boss16_Director::WireBridge() {
  if (!animEvents) return;
  Boss16_AnimationEvents& events = *animEvents;
  events.onAnimationEndedEvent = [this] { OnAnimationEndedEvent(); };
  events.eventSoundWaveStart = [this] { SwitchStream(Stream::SoundWave); };
  // Stops whatever stream holds the slot and leaves the slot empty. No stream follows until a
  // phase step or another event switches to one.
  events.eventSoundWaveEnded = [this] { StopRoutine(std::exchange(autoAttack, {})); };
  events.eventDropEgg = [this] { DropEgg(); };
  events.eventAttackHandL = [this] { Attack3LEvent(); };
  events.eventAttackHandR = [this] { Attack3REvent(); };
  events.eventAttack2Hands = [this] { Attack3TwoEvent(); };
}

engine::Routine Boss16_Director::Phase(int phase) {
  switch (phase) {
    case 0: return IEAttack1();
    case 1: return IEAttack2();
    default: return IEAttack3();
  }
}

engine::Routine Boss16_Director::ToPathStart() {
  SetHitBoxes(false);
  // The hub let the movement run with the warning's end; the boss flies in by itself first.
  if (moveScript) moveScript->StopMove();
  // An empty path sends the boss to the origin instead.
  const engine::Vector2 start =
      path.empty() ? engine::Vector2{} : path.GetPointAtDistance(0, EndOfPathInstruction::Stop);
  const Vector3 target{start.x, start.y, GameLayer::layerEnemy};
  while (!Arrived(transform().position(), target)) {
    transform().SetPosition(
        Vector3::MoveTowards(transform().position(), target, kApproachSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kPathHold};
  // The follower gets its path before it starts to move. The boss already stands on the path's
  // first point, so there is no jump.
  if (moveScript) {
    moveScript->SetPathFollower(path);
    moveScript->StartMove();
  }
}

void Boss16_Director::OpenPhasePart(int part) {
  SetHitBoxes(false);
  ActivatePart(part);
  SetHitBoxes(true);
}

engine::Routine Boss16_Director::HoldAttack1(float hold) {
  if (animatorParent) animatorParent->SetTrigger("Attack1");
  // The drop stream is not stopped after the hold; it fires on through the following clips until
  // something switches or stops it.
  SwitchStream(Stream::Drop);
  co_await engine::WaitForSeconds{hold};
}

engine::Routine Boss16_Director::PlayWithStream(const char* trigger, Stream stream) {
  BeginHandshake(trigger);
  // The stream starts with the clip but does not end with it. In phase 1 the random bullets go on
  // until the next HoldAttack1 puts the drops back, unless a clip event changes the stream first.
  SwitchStream(stream);
  co_await engine::WaitUntil{[this] { return HandshakeOver(); }};
}

// Only this phase flies in. The later ones open their part wherever the path has carried the boss.
// The loop has no exit of its own and runs until it is stopped from outside.
engine::Routine Boss16_Director::IEAttack1() {
  co_await ToPathStart();
  ActivatePart(0);
  SetHitBoxes(true);
  for (;;) {
    co_await HoldAttack1(kHoldPhase1);
    co_await PlayClip("Attack7");
    co_await PlayWithStream("Attack6", Stream::Random);
  }
}

engine::Routine Boss16_Director::IEAttack2() {
  OpenPhasePart(1);
  // The opening clip plays once here and again at the end of each round, so every hold follows the
  // same clip.
  co_await PlayClip("Attack2");
  for (;;) {
    co_await HoldAttack1(kHoldLater);
    co_await PlayClip("Attack2");
    co_await PlayClip("Attack7");
    co_await PlayClip("Attack4");
    co_await PlayWithStream("Attack6", Stream::Random);
    co_await PlayClip("Attack5");
    co_await PlayClip("Attack2");
  }
}

engine::Routine Boss16_Director::IEAttack3() {
  OpenPhasePart(2);
  co_await PlayClip("Attack3");
  for (;;) {
    co_await HoldAttack1(kHoldLater);
    co_await PlayClip("Attack2");
    co_await PlayClip("Attack7");
    co_await PlayWithStream("Attack8", Stream::Feathers);
    co_await PlayClip("Attack4");
    co_await PlayWithStream("Attack6", Stream::Random);
    co_await PlayClip("Attack5");
    co_await PlayClip("Attack3");
  }
}

void Boss16_Director::OnPartDie(engine::GameObject&) {
  PartFell();  // the stream runs on
  // With three parts `last` is 2: deaths at countTurn 0 and 1 open the next phase and the one at 2
  // ends the fight. The count then becomes 3, so a further call does neither.
  const int last = static_cast<int>(allHpParents.size()) - 1;
  if (countTurn < last) {
    OpenNextPhase();
  } else if (countTurn == last) {
    VibrateCamera::ActionVibrateStatic(100, 0.15f);
    DieExplosion();
    // Must come before IEDelayDie starts, or the defeat routine would be stopped along with the
    // phase and the stream.
    StopAllRoutines();
    if (moveScript) moveScript->StopMove();
    if (animatorParent) animatorParent->SetTrigger("Die");
    StartRoutine(IEDelayDie(true));
  }
  ++countTurn;
}

void Boss16_Director::SwitchStream(Stream stream) {
  // Stopping first keeps two streams from overlapping. A burst that already ended may still be in
  // the slot.
  StopRoutine(autoAttack);
  autoAttack = StartRoutine(IEAttackStream(stream));
}

// The first bullet leaves as soon as the stream starts, and the gap follows it. A sound wave burst
// fires at 0, 0.3 and 0.6 s and returns at 0.9 s; the other streams run until stopped.
engine::Routine Boss16_Director::IEAttackStream(Stream stream) {
  switch (stream) {
    case Stream::Drop:
      for (;;) {
        FireStreamBullet(stream);
        co_await engine::WaitForSeconds{rateDrop};
      }
    case Stream::SoundWave:
      for (int wave = 0; wave < kSoundWaves; ++wave) {
        FireStreamBullet(stream);
        co_await engine::WaitForSeconds{kSoundWaveGap};
      }
      co_return;
    case Stream::Random:
      for (;;) {
        FireStreamBullet(stream);
        co_await engine::WaitForSeconds{kRandomGap};
      }
    case Stream::Feathers:
      for (;;) {
        FireStreamBullet(stream);
        co_await engine::WaitForSeconds{kFeatherGap};
      }
  }
}

// Builds one shot in two steps: the first switch picks the muzzle, bullet and damage, the second
// the angle, which can be read only once the muzzle is known to exist. Without a muzzle nothing is
// fired.
void Boss16_Director::FireStreamBullet(Stream stream) {
  engine::Ref<engine::Transform> point;
  EnemyShot shot{.targetLayer = targetLayer};
  switch (stream) {
    case Stream::Drop:
      point = pointBulletDrop;
      shot.id = idBulletDrop;
      shot.speed = 6;
      shot.lifetime = Draw().Range(1.5f, 2.5f);
      shot.onCollision = HitWith(dmgBulletDrop);
      // The bullet can outlast the boss, so the callback holds a weak reference and leaves no
      // explosion once the boss is gone.
      shot.onDestroy = [self = engine::Ref<Boss16_Director>(this)](engine::GameObject*, Vector3 at) {
        if (!self) return;
        if (engine::GameObject* blast = PoolingManager::GetObject(self->idExpl)) {
          blast->transform().SetPosition(at);
          blast->SetActive(true);
        }
      };
      break;
    case Stream::SoundWave:
      point = pointBulletSounWave;
      shot.id = idBulletSoundWave;
      shot.speed = 8;
      shot.lifetime = 15;
      shot.onCollision = HitWith(dmgBulletSoundWave);
      break;
    case Stream::Random:
      point = pointBulletRandom;
      shot.id = idBulletRandom;
      // The integer range excludes its upper bound, so the speed is 4, 5, 6 or 7.
      shot.speed = static_cast<float>(Draw().Range(4, 8));
      shot.lifetime = 15;
      shot.onCollision = HitWith(dmgBulletRandom);
      break;
    case Stream::Feathers:
      if (pointFeathers.empty()) return;
      point = pointFeathers[static_cast<std::size_t>(Draw().Range(0, static_cast<int>(pointFeathers.size())))];
      shot.id = idFeather;
      shot.speed = static_cast<float>(Draw().Range(4, 8));
      shot.lifetime = 15;
      shot.onCollision = HitWith(dmgFeather);
      break;
  }
  if (!point) return;
  shot.target = point;
  shot.position = point->position();
  switch (stream) {
    // Whole degrees from -35 to 35 around the muzzle's own angle; 36 is excluded.
    case Stream::Random: shot.angle = ZAngle(*point) + static_cast<float>(Draw().Range(-35, 36)); break;
    case Stream::Feathers:
      // Feathers ignore their muzzle's rotation. They share one angle, and the shift of up to 1 on
      // each axis spreads them.
      shot.angle = 180;
      shot.position += Vector3{Draw().Range(-1.f, 1.f), Draw().Range(-1.f, 1.f), 0};
      break;
    default: shot.angle = ZAngle(*point);
  }
  engine::GameObject* fired = shot.Fire();
  // Draws 0 to 4 out of 0 to 9 keep the feather as it is, the other half mirror it. The scale is
  // written either way, so a reused feather does not keep its last mirroring.
  if (fired && stream == Stream::Feathers)
    fired->transform().SetLocalScale({Draw().Range(0, 10) < 5 ? 1.f : -1.f, 1, 1});
}

void Boss16_Director::DropEgg() {
  // The id is read before the count moves on. The count wraps from 99 to 0, odd to even, so the
  // two kinds still alternate across the wrap. It advances even when no egg can be placed.
  const int id = NextEggId();
  countEgg = countEgg == kEggCountWraps ? 0 : countEgg + 1;
  if (!pointEgg) return;
  engine::GameObject* egg = PoolingManager::GetObject(id, pointEgg->position(), engine::Quaternion::identity());
  if (!egg) return;
  egg->SetActive(true);
  // The egg's own routine: it runs on after the boss is gone.
  if (auto* carrier = egg->GetComponent<Sub_Object>())
    carrier->StartRoutine(IEMoveEgg(engine::Ref<engine::GameObject>(egg)));
}

// Offsets and angles are matched by position, so both lists need the same length. The hand's
// position is read once, so the swords do not follow the hand afterwards. A missing hand throws
// nothing.
void Boss16_Director::SwordFan(int hand, std::initializer_list<Vector3> offsets, std::initializer_list<float> angles) {
  if (hand >= static_cast<int>(handParentPoints.size()) || !handParentPoints[hand]) return;
  const Vector3 at = handParentPoints[hand]->position();
  std::vector<Vector3> positions;
  for (const Vector3& offset : offsets) positions.push_back(at + offset);
  StartRoutine(IEHandAttack3(std::move(positions), angles));
}

// The two hands mirror each other: the x offsets change sign and the angles reflect about 180, so
// 170, 185 and 200 become 190, 175 and 160.
void Boss16_Director::Attack3LEvent() { SwordFan(0, {{-1, 2, 0}, {0.25f, 1.5f, 0}, {1.5f, 1, 0}}, {170, 185, 200}); }
void Boss16_Director::Attack3REvent() { SwordFan(1, {{1, 2, 0}, {-0.25f, 1.5f, 0}, {-1.5f, 1, 0}}, {190, 175, 160}); }
void Boss16_Director::Attack3TwoEvent() {
  Attack3LEvent();
  Attack3REvent();
}

// The lists are taken by value, so the routine owns them across its wait.
engine::Routine Boss16_Director::IEHandAttack3(std::vector<Vector3> positions, std::vector<float> angles) {
  std::vector<engine::Ref<engine::GameObject>> swords;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    EnemyShot sword{.id = idBltSword,
                    .position = positions[i],
                    .angle = angles[i],
                    .speed = 8,
                    .lifetime = 15,
                    .targetLayer = targetLayer};
    sword.onCollision = HitWith(damageSword);
    if (engine::GameObject* fired = sword.Fire()) swords.emplace_back(fired);
  }
  // The swords hang in place for this half second. One that goes away or is switched off meanwhile
  // is skipped at launch.
  co_await engine::WaitForSeconds{kSwordFanGap};
  // A placed sword only flies once launched.
  for (const auto& sword : swords)
    if (sword && sword->activeInHierarchy())
      if (auto* launched = sword->GetComponent<IBulletSword>()) launched->SwordLaunch();
}
