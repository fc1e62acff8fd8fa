/*
 * Drives the boss through three phases of clips, whose events fire the bullets, while separate
 * routines bring in tentacles during the first two. The last phase plays its attacks in drawn
 * order and aims or sways the head around some of them. First-phase tentacles are tracked in
 * listTentacles and in a TentacleRun shared with their die callbacks; the later ones are only
 * placed. When a part dies, OnPartDie first stops attacks of the old phase, then opens the next
 * phase or ends the fight, and counts the turn last.
 */
#include "game/bosses_late/boss11/Boss11_Director.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss11/Boss11_AnimationEvents.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kLifetime = 5, kHandLifetime = 8, kHandSide = 150;
constexpr float kTentacleSpawnGap = 3, kTentacleCheck = 0.2f, kStrikeGap = 4, kStrikeY = 1.5f, kStrikePair = 2;
constexpr float kAttack3Gap = 0.04f, kAttack4Gap = 0.3f, kAttack41Gap = 0.25f, kAttack78Gap = 0.5f;
constexpr float kMoveObjectReach = 0.5f, kHeadTurnRate = 8, kReturnSpeed = 80;
constexpr int kRootLaserBullets = 10;

engine::Random& Draw() { return engine::Random::Global(); }
Vector3 At(const engine::Transform& t) { return t.position(); }

}  // namespace

void Boss11_Director::Awake() {
  if (animEvents) animEvents->die = [this] { Defeat(); };
}

void Boss11_Director::WireBridge() {
  if (!animEvents) return;
  Boss11_AnimationEvents& events = *animEvents;
  events.onAnimationEndedEvent = [this] { OnAnimationEndedEvent(); };
  events.onHandAttack1Event = [this](bool left) {
    if (left && barrel1Left) Attack12(*barrel1Left, -kHandSide);
    if (!left && barrel1Right) Attack12(*barrel1Right, kHandSide);
  };
  events.onCallAttack3Event = [this] { OnCallAttack3Event(); };
  events.onCallAttack5Event = [this] { OnCallAttack5Event(); };
  events.onAttack4StartEvent = [this] { StartAttack4(); };
  events.onAttack4EndedEvent = [this] { StopAttack4(); };
  events.onAttack41StartEvent = [this] { StartAttack41(); };
  events.onAttack41EndedEvent = [this] { StopAttack41(); };
  events.onAttack78StartEvent = [this] { StartAttack78(); };
  events.onAttack78EndedEvent = [this] { StopAttack78(); };
}

engine::Routine Boss11_Director::Phase(int phase) {
  switch (phase) {
    case 0: return Attack1();
    case 1: return Attack2();
    default: return Attack3();
  }
}

engine::Routine Boss11_Director::PlayIdles(int times) {
  for (int i = 0; i < times; ++i) co_await PlayClip("Idle");
}

engine::Routine Boss11_Director::Attack1() {
  co_await OpenFirstPhase();
  spawnTentacle = StartRoutine(SpawnTentacle());
  static constexpr const char* kAttacks[] = {"Attack1", "Attack2", "Attack3"};
  for (;;) {
    // The upper bound is exclusive, so this plays 2 or 3 idles; the second phase plays 1 or 2.
    co_await PlayIdles(Draw().Range(2, 4));
    co_await PlayClip(kAttacks[Draw().Range(0, 3)]);
  }
}

engine::Routine Boss11_Director::Attack2() {
  co_await OpenPhase(1, "Die");
  StopRoutine(spawnTentacle);
  // The new spawner takes over the same handle, so Attack3 can stop whichever of the two is
  // running.
  spawnTentacle = StartRoutine(SpawnTentacle2());
  static constexpr const char* kAttacks[] = {"Attack1", "Attack2", "Attack3", "Attack5"};
  for (;;) {
    co_await PlayIdles(Draw().Range(1, 3));
    co_await PlayClip(kAttacks[Draw().Range(0, 4)]);
  }
}

engine::Routine Boss11_Director::Attack3() {
  // Stopped before the opening clip, so no new tentacle strikes during the change of phase.
  StopRoutine(std::exchange(spawnTentacle, {}));
  co_await OpenPhase(2, "Die");
  // These lists stay whole from round to round, because PlayInDrawnOrder uses up its own copy.
  const std::vector<const char*> aimedOrSweeping{"Attack4.1", "Attack4.2"}, volleys{"Attack5", "Attack6", "Attack7"};
  for (;;) {
    co_await PlayClip("Idle");
    co_await PlayClip("Attack4.0");
    co_await PlayInDrawnOrder(aimedOrSweeping);
    co_await PlayClip("Attack4.MixToIdle");
    co_await PlayClip("Idle");
    co_await PlayInDrawnOrder(volleys);
  }
}

// Draws without putting back, so each clip in the list plays one turn per call, in random order.
// "Attack4.1", "Attack4.2" and "Attack5" need the head aimed or swayed; the others are simply
// played.
engine::Routine Boss11_Director::PlayInDrawnOrder(std::vector<const char*> clips) {
  while (!clips.empty()) {
    const auto drawn = clips.begin() + Draw().Range(0, static_cast<int>(clips.size()));
    // Read before the erase, which makes drawn invalid. The view points at the string literal and
    // not into the list, so it stays good.
    const std::string_view clip = *drawn;
    clips.erase(drawn);
    if (clip == "Attack4.1") {
      co_await PlayAimed("Attack4.1", Draw().Range(3, 5));
    } else if (clip == "Attack4.2") {
      StopRoutine(rotateCoroutine);
      // The sway runs beside the clip and is not tied to its length: RotateHead may finish first,
      // or be cut off when the clip ends.
      rotateCoroutine = StartRoutine(RotateHead());
      co_await PlayClip("Attack4.2");
      StopRoutine(std::exchange(rotateCoroutine, {}));
    } else if (clip == "Attack5") {
      co_await PlayAimed("Attack5", 1);
    } else {
      co_await PlayClip(clip);
    }
  }
}

// Keeps the head on the ship for the given number of plays, then waits until it has turned back.
// Without lookAtPlayer the clips still play, unaimed.
engine::Routine Boss11_Director::PlayAimed(const char* clip, int times) {
  if (lookAtPlayer) lookAtPlayer->StartTarget();
  for (int i = 0; i < times; ++i) co_await PlayClip(clip);
  if (!lookAtPlayer) co_return;
  // Back to its rest angle before the next clip.
  isAnimationEnded = false;
  lookAtPlayer->StopTarget();
  // Borrows the flag that otherwise marks a clip's end. It is cleared before this call, so even an
  // immediate callback is not lost, and the Ref covers a boss that is gone by then.
  lookAtPlayer->LerpToDefault(true, kReturnSpeed, [self = engine::Ref<Boss11_Director>(this)] {
    if (self) self->isAnimationEnded = true;
  });
  co_await engine::WaitUntil{[this] { return isAnimationEnded; }};
}

void Boss11_Director::OnPartDie(engine::GameObject&) {
  // With three parts last is 2: the deaths at turns 0 and 1 open the next phase, and the one at 2
  // ends the fight.
  const int last = static_cast<int>(allHpParents.size()) - 1;
  if (countTurn == 0) {
    KillTentacles();
    StopAttack41();
  } else if (countTurn >= last) {
    StopAttack41();
    StopAttack78();
  }
  PartFell();
  if (countTurn < last) {
    OpenNextPhase();
  } else if (countTurn == last) {
    LastPartFell("DieEnd", kLastDefeatDelay);
  }
  // Raised only at the end, because the checks above need the index of the part that has just
  // fallen.
  ++countTurn;
}

// ---- tentacles ----

engine::Routine Boss11_Director::SpawnTentacle() {
  // Shared with the die callbacks, which may still come after this routine has been stopped and
  // its locals are gone.
  auto run = std::make_shared<TentacleRun>();
  run->listIndexPositions.resize(allPointsTentacle.size());
  for (;;) {
    // The second condition is what lets the draw below end: with fewer tentacles than points, at
    // least one slot is free.
    if (run->count<kMaxTentacles&& static_cast<int>(allPointsTentacle.size())> run->count)
      if (engine::GameObject* tentacle = PoolingManager::GetObject(kTentacleId)) {
        int slot = 0;
        // Draws again until it hits a free slot, so two living tentacles do not share a point.
        do slot = Draw().Range(0, static_cast<int>(allPointsTentacle.size()));
        while (run->listIndexPositions[static_cast<std::size_t>(slot)]);
        run->listIndexPositions[static_cast<std::size_t>(slot)] = tentacle;
        // An unset point falls back to the boss's own position.
        const Vector3 point = allPointsTentacle[static_cast<std::size_t>(slot)]
                                  ? At(*allPointsTentacle[static_cast<std::size_t>(slot)])
                                  : At(transform());
        tentacle->transform().SetPosition({point.x, point.y, transform().position().z - 1});
        tentacle->SetActive(true);
        if (auto* alive = tentacle->GetComponent<IAlive>())
          alive->SetDieCallback([self = engine::Ref<Boss11_Director>(this), run](engine::GameObject& dead) {
            if (self) self->OnTentacleDie(*run, dead);
          });
        listTentacles.emplace_back(tentacle);
        ++run->count;
        // The check interval follows this wait, so two spawns are at least 3.2 s apart. When the
        // places are full, only the 0.2 s check runs.
        co_await engine::WaitForSeconds{kTentacleSpawnGap};
      }
    co_await engine::WaitForSeconds{kTentacleCheck};
  }
}

// The count and the slots must change together: if the count fell while its slot stayed taken, the
// spawner could look for a free slot where there is none.
void Boss11_Director::OnTentacleDie(TentacleRun& run, engine::GameObject& tentacle) {
  --run.count;
  std::erase_if(listTentacles, [&](const auto& t) { return t.get() == &tentacle; });
  for (auto& slot : run.listIndexPositions)
    if (slot.get() == &tentacle) slot = {};
}

void Boss11_Director::KillTentacles() {
  // Each dies after its own clip; its die callback then takes it off the list.
  const std::vector<engine::Ref<engine::GameObject>> tentacles = listTentacles;
  // Goes over the copy, because a die callback erases from listTentacles and would upset a loop
  // running on it.
  for (const auto& tentacle : tentacles)
    if (tentacle)
      if (auto* damageable = tentacle->GetComponent<IDamageable>()) {
        Damager kill(kTentacleKill);
        damageable->TakeDamage(kill, false);
      }
}

// Sets no die callback and does not touch the count, so striking tentacles are outside the first
// phase's cap. If the pool gives nothing, the strike is skipped.
void Boss11_Director::PlaceTentacle(int id, Vector3 at) {
  if (engine::GameObject* tentacle = PoolingManager::GetObject(id)) {
    tentacle->transform().SetPosition(at);
    tentacle->SetActive(true);
  }
}

engine::Routine Boss11_Director::SpawnTentacle2() {
  for (;;) {
    const engine::Transform* ship = GP_Datas::Instance().player.get();
    const float x = ship ? ship->position().x : 0;
    const float z = transform().position().z - 1;
    // Even odds between a pair and a single one. With the ship at x = 3 the pair stands at 1 and
    // 5, leaving the ship between them, while the single one comes up at 3.
    if (Draw().Range(0, 2) == 1) {
      PlaceTentacle(kStrikingTentacleId, {x - kStrikePair, kStrikeY, z});
      PlaceTentacle(kStrikingTentacleId, {x + kStrikePair, kStrikeY, z});
    } else {
      PlaceTentacle(kStrikingTentacleId, {x, kStrikeY, z});
    }
    co_await engine::WaitForSeconds{kStrikeGap};
  }
}

// ---- bullet patterns ----

int Boss11_Director::DrawId(const std::vector<int>& ids) const {
  // An empty list gives 0, as there would be no element to index.
  return ids.empty() ? 0 : ids[static_cast<std::size_t>(Draw().Range(0, static_cast<int>(ids.size())))];
}

// Turns the muzzle's z angle into a bullet angle: 270 becomes 180, the direction CallAttack3 fires
// in.
float Boss11_Director::MuzzleAngle(const engine::Transform& muzzle) const { return muzzle.eulerAngles().z - 90; }

void Boss11_Director::Attack12(const engine::Transform& barrel, float base) {
  // Each of the twelve draws a whole step from -8 to 8, up to 40 degrees either side: -190 to -110
  // for the left hand's base of -150.
  for (int i = 0; i < 12; ++i)
    Fire(bltIdAttack12, At(barrel), base + 5.f * static_cast<float>(Draw().Range(-8, 9)), Draw().Range(10.f, 12.f),
         kHandLifetime, dmgBltIdAttack12);
}

void Boss11_Director::OnCallAttack5Event() {
  if (attack5Point) Fire(bltIdAttack5, At(*attack5Point), MuzzleAngle(*attack5Point), 10, kLifetime, dmgBltIdAttack5);
}

void Boss11_Director::OnCallAttack3Event() { StartRoutine(CallAttack3()); }

engine::Routine Boss11_Director::CallAttack3() {
  for (int volley = 0; volley < 2; ++volley) {
    for (const auto& point : allHandPoints)
      if (point) Fire(bltIdAttack3, At(*point), 180, 10, kLifetime, dmgBltIdAttack3);
    co_await engine::WaitForSeconds{kAttack3Gap};
  }
  co_await engine::NextFrame{};
}

void Boss11_Director::StartAttack4() { attack4Coroutine = StartRoutine(Attack4Loot()); }
void Boss11_Director::StopAttack4() { StopRoutine(std::exchange(attack4Coroutine, {})); }
void Boss11_Director::StartAttack41() { attack41Coroutine = StartRoutine(Attack41()); }
void Boss11_Director::StopAttack41() { StopRoutine(std::exchange(attack41Coroutine, {})); }
void Boss11_Director::StartAttack78() { attack78Coroutine = StartRoutine(Attack78()); }
void Boss11_Director::StopAttack78() { StopRoutine(std::exchange(attack78Coroutine, {})); }

engine::Routine Boss11_Director::Attack4Loot() {
  for (;;) {
    if (attack5Point) {
      // Starts the bullet at a random spot well below the boss, so that the stream runs inward to
      // the muzzle.
      const Vector3 from{Draw().Range(-8.f, 8.f), Draw().Range(-12.f, -10.f), GameLayer::layerBullet};
      EnemyShot shot{.id = DrawId(bltIdAttack4),
                     .position = from,
                     .angle = 0,
                     .speed = 8,
                     .lifetime = kLifetime,
                     .targetLayer = targetLayer,
                     .target = attack5Point};
      shot.onCollision = HitWith(dmgBltIdAttack4);
      // Each bullet gets its own mover, with a drawn speed of 4 to 5. Fire may return null, and
      // then there is nothing to move.
      if (engine::GameObject* bullet = shot.Fire())
        StartRoutine(MoveObject(engine::Ref<engine::GameObject>(bullet), Draw().Range(4.f, 5.f)));
    }
    co_await engine::WaitForSeconds{kAttack4Gap};
  }
}

engine::Routine Boss11_Director::MoveObject(engine::Ref<engine::GameObject> moved, float speed) {
  // The inward stream flies up to the boss's muzzle and is taken back there.
  for (;;) {
    // Checked every frame, since the bullet or the muzzle may go while the routine waits.
    if (!moved || !attack5Point) co_return;
    const Vector3 at = moved->transform().position(), to = At(*attack5Point);
    // Measured in x and y only, so a difference in depth does not delay the arrival.
    if (Vector2::Distance({at.x, at.y}, {to.x, to.y}) <= kMoveObjectReach) break;
    moved->transform().SetPosition(Vector3::MoveTowards(at, to, speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  PoolingManager::PoolObject(moved.get());
}

engine::Routine Boss11_Director::Attack41() {
  for (;;) {
    // Three bullets a shot, each -45 to 44 whole degrees off the muzzle's angle and at speed 6 or
    // 7, since the integer ranges leave out their upper bound.
    if (attack5Point)
      for (int i = 0; i < 3; ++i)
        Fire(DrawId(bltIdAttack41), At(*attack5Point),
             MuzzleAngle(*attack5Point) + static_cast<float>(Draw().Range(-45, 45)),
             static_cast<float>(Draw().Range(6, 8)), kLifetime, dmgBltIdAttack41);
    co_await engine::WaitForSeconds{kAttack41Gap};
  }
}

Vector3 Boss11_Director::RootLaserPoint(Vector3 root, Vector3 end, int i) {
  const float span = Vector2::Distance({root.x, root.y}, {end.x, end.y});
  // Ten bullets leave nine gaps, hence the 9: i = 0 lies on the root and i = 9 on the end. A span
  // of 18 puts them 2 apart.
  return Vector3::MoveTowards(root, end, span / 9 * static_cast<float>(i));
}

engine::Routine Boss11_Director::Attack78() {
  for (;;) {
    if (pointRootLaser && pointEndLaser) {
      // Read afresh for each volley, so the line follows the points as the clip moves them.
      const Vector3 root = At(*pointRootLaser), end = At(*pointEndLaser);
      const float facing = pointRootLaser->eulerAngles().z;
      // Each bullet leaves at a right angle to the line's facing, on a side drawn for it alone, so
      // a volley spreads both ways with random gaps.
      for (int i = 0; i < kRootLaserBullets; ++i)
        Fire(DrawId(bltIdAttack78), RootLaserPoint(root, end, i), facing + (Draw().Range(0, 2) == 0 ? 90.f : -90.f),
             static_cast<float>(Draw().Range(4, 6)), kLifetime, dmgBltIdAttack78);
    }
    co_await engine::WaitForSeconds{kAttack78Gap};
  }
}

engine::Routine Boss11_Director::RotateHead() {
  if (!head) co_return;
  const Vector3 turn = head->localEulerAngles();
  // Brings the angle into -180 to 180, so a head at 350 counts as -10 and does not turn the long
  // way round.
  float angle = std::remainder(turn.z, 360.f);
  // One sway and back to 0. At 8 degrees a second from 0 it takes 10 + 20 + 10 = 40 degrees, or 5
  // s.
  for (float target : {-10.f, 10.f, 0.f})
    while (angle != target) {
      // MoveTowards returns the target itself on arrival, so the exact comparison in the loop does
      // come true.
      angle = engine::Mathf::MoveTowards(angle, target, kHeadTurnRate * engine::Time::deltaTime());
      if (!head) co_return;
      head->SetLocalEulerAngles({turn.x, turn.y, angle});
      co_await engine::NextFrame{};
    }
}
