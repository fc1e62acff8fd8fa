/*
 * Runs a three-phase fight in which each phase is an endless routine that plays clips, and the
 * clips' events fire the shots. Longer acts, such as the children's bouts, the aimed stream and
 * the clone act, run as routines of their own beside the phase. OnPartDie therefore has to stop
 * the ones belonging to the fallen phase before it opens the next; countTurn tells it which phase
 * that is. Routines and die callbacks share their counters through shared pointers, so a callback
 * that comes after its routine was stopped still writes to live memory.
 */
#include "game/bosses_late/boss12/Boss12_Director.h"

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss12/Boss12_AnimationEvents.h"
#include "game/bosses_late/boss12/Wukong_Children.h"
#include "game/bosses_late/boss12/Wukong_Shoot.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IHealth.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kLifetime = 5, kFanSpeed = 6, kAimedSpeed = 16, kStreamSpeed = 12, kStreamGap = 0.2f, kStreamSide = 30;
constexpr float kRocketSpeed = 10, kChildSwapSpeed = 6, kLastChildSpeed = 12, kChildBout = 3;
constexpr float kFadeStep = 0.1f, kCloneGap = 0.08f, kCloneActLimit = 10, kBodyBack = 0.5f;
constexpr float kCloneRadius = 2, kCloneMinRadius = 1.5f, kHealBelow = 0.8f, kHealEvery = 0.1f;
constexpr float kInFront = 0.5f;

engine::Random& Draw() { return engine::Random::Global(); }

// The bookkeeping one run of a children's routine shares with its die callbacks.
struct ChildrenRun {
  // The flags start true even for a slot whose child is missing; the loops that use them also
  // check for the child's script.
  std::array<bool, 4> aliveObjects{true, true, true, true};
  int countDone = 0;
};

}  // namespace

void Boss12_Director::Awake() {
  if (animEvents) animEvents->die = [this] { Defeat(); };
}

void Boss12_Director::WireBridge() {
  if (!animEvents) return;
  Boss12_AnimationEvents& events = *animEvents;
  events.onAnimationEndedEvent = [this] { OnAnimationEndedEvent(); };
  // A set that isn't configured fires nothing. The lambda is copied into each event, so it doesn't
  // depend on this function's scope.
  auto fan = [this](std::size_t set) {
    if (set < allBananaPoints.size() && allBananaPoints[set]) Attack12(*allBananaPoints[set]);
  };
  events.onCallAttack1Event = [fan] { fan(0); };
  events.onCallAttack2Event = [fan] { fan(1); };
  events.onCallAttack3Event = [fan] {
    fan(0);
    fan(1);
  };
  events.onCallAttack1CheckEvent = [this] { StartBeamMarker(1); };
  events.onCallAttack2CheckEvent = [this] { StartBeamMarker(0); };
  events.onCallAttack12ShootEvent = [this] { Attack12Shoot(); };
  events.onAttack4Event = [this] { Attack4(); };
  events.onAttack6Event = [this] { Attack6(); };
  events.onAttack9StartEvent = [this] {
    // A second start event without an end between them would otherwise leave two streams running,
    // with a handle to only one.
    StopRoutine(attack9Coroutine);
    attack9Coroutine = StartRoutine(Attack9());
  };
  // The exchange empties the stored handle as it stops the routine, so a later stop finds nothing
  // left to stop.
  events.onAttack9EndEvent = [this] { StopRoutine(std::exchange(attack9Coroutine, {})); };
}

engine::Routine Boss12_Director::Phase(int phase) {
  switch (phase) {
    case 0: return Attack1();
    case 1: return Attack2();
    default: return Attack3();
  }
}

engine::Routine Boss12_Director::PlayTimes(const char* clip, int times) {
  for (int i = 0; i < times; ++i) co_await PlayClip(clip);
}

engine::Routine Boss12_Director::Attack1() {
  co_await OpenFirstPhase();
  co_await PlayClip("Idle1");
  static constexpr const char* kAttacks[] = {"Attack1", "Attack2", "Attack3"};
  for (;;) {
    // Each draw picks index 0, 1 or 2 independently, so the same attack may come several times in
    // a row.
    for (int i = 0; i < timings.attacksBetweenIdles; ++i) co_await PlayClip(kAttacks[Draw().Range(0, 3)]);
    co_await PlayClip("Idle1");
  }
}

engine::Routine Boss12_Director::Attack2() {
  co_await OpenPhase(1, "Mix2");
  FireRockets();
  co_await PlayTimes("Idle2", timings.idlesAfterRockets);
  // The rockets are already on their way; this routine itself waits until four children have been
  // raised, so the idles don't have to match the flight time.
  controlChild = StartRoutine(ControlChilds());
  // k walks through the idle counts and starts over, so with two entries the attacks are followed
  // by entry 0, 1, 0, 1 and so on.
  for (std::size_t k = 0;; k = (k + 1) % timings.idlesAfterAttack4.size()) {
    co_await PlayClip("Attack4");
    co_await PlayTimes("Idle2", timings.idlesAfterAttack4[k]);
  }
}

engine::Routine Boss12_Director::Attack3() {
  co_await OpenPhase(2, "Mix3");
  bool attack10Done = false;
  for (;;) {
    co_await PlayClip("Idle3");
    // The list is refilled on each pass and drawn empty, so each of the four attacks plays once
    // per pass in random order. The last children fight alongside and are removed before the clone
    // act.
    std::vector<const char*> allAnimAttacks{"Attack6", "Attack7", "Attack8", "Attack9"};
    CallLastChilds();
    while (!allAnimAttacks.empty()) {
      const auto drawn = allAnimAttacks.begin() + Draw().Range(0, static_cast<int>(allAnimAttacks.size()));
      // The clip is copied before the erase, which invalidates `drawn`. The view points to a
      // string literal and stays valid.
      const std::string_view clip = *drawn;
      allAnimAttacks.erase(drawn);
      co_await PlayClip(clip);
    }
    StopLastChilds();
    co_await PlayClip("Attack10");
    attack10Done = false;
    StopRoutine(attack10Coroutine);
    // The callback holds a reference to a local of this routine, so Attack10 must not outlive it.
    // OnPartDie stops attack10Coroutine when the last part falls.
    attack10Coroutine = StartRoutine(Attack10([&attack10Done] { attack10Done = true; }));
    co_await engine::WaitUntil{[&attack10Done] { return attack10Done; }};
  }
}

void Boss12_Director::OnPartDie(engine::GameObject&) {
  // With three parts `last` is 2: deaths at countTurn 0 and 1 open the next phase, and the death
  // at 2 ends the fight. A later call would open nothing more.
  const int last = static_cast<int>(allHpParents.size()) - 1;
  // A marker is still held here only if the part fell between the clip's check event and its shoot
  // event.
  if (countTurn == 0 && shootObj) {
    PoolingManager::PoolObject(shootObj.get());
    shootObj = {};
  } else if (countTurn == 1) {
    // The control routine is stopped before the children go back to the pool, so it can't order
    // attacks or moves from pooled objects.
    StopRoutine(std::exchange(controlChild, {}));
    for (const auto& child : allChilds) PoolingManager::PoolObject(child.get());
  } else if (countTurn >= last) {
    StopLastChilds();
    StopRoutine(std::exchange(attack9Coroutine, {}));
    StopRoutine(std::exchange(attack10Coroutine, {}));
  }
  for (engine::RoutineHandle& move : listMoveCoroutine) StopRoutine(std::exchange(move, {}));
  PartFell();
  if (countTurn < last) {
    OpenNextPhase();
  } else if (countTurn == last) {
    LastPartFell("Die", kDefeatDelay);
  }
  ++countTurn;
}

// ---- aim and bullets ----

float Boss12_Director::AimAngle(Vector3 from, Vector3 ship) {
  // Gives the direction to the ship in signed degrees from the +x axis. With no distance between
  // the two there is no direction, and 0 is returned.
  const Vector2 toShip{ship.x - from.x, ship.y - from.y};
  if (toShip.sqrMagnitude() == 0) return 0;
  // Angle is unsigned, so the sign comes from comparing heights: a ship straight above gives 90,
  // one straight below gives -90.
  const float angle = Vector2::Angle(toShip, Vector2{1, 0});
  return ship.y < from.y ? -angle : angle;
}

Vector3 Boss12_Director::GetPlayerPosition() const {
  const engine::Transform* ship = GP_Datas::Instance().player.get();
  // Without a ship the origin stands in, so aimed attacks still have a target point.
  return ship ? ship->position() : Vector3{};
}

void Boss12_Director::Attack12(const engine::Transform& parent) {
  // Each child transform is one muzzle and fires along its own z rotation, so the fan's shape and
  // bullet count come from the hierarchy under `parent`.
  for (int m = 0; m < parent.childCount(); ++m) {
    const engine::Transform& muzzle = *parent.GetChild(m);
    Fire(bltIdAttack12, muzzle.position(), muzzle.eulerAngles().z, kFanSpeed, kLifetime, dmgBltIdAttack12);
  }
}

void Boss12_Director::AimedShot(int id, float angleOffset, float speed, const float& nominal) {
  if (!pointAttack6) return;
  const Vector3 at = pointAttack6->position();
  // AimAngle counts from +x while a shot's angle 0 points straight up, hence the - 90. A ship
  // straight below gives -90 - 90 = -180, to which angleOffset is added.
  EnemyShot shot{.id = id,
                 .position = {at.x, at.y, at.z - kInFront},
                 .angle = AimAngle(at, GetPlayerPosition()) - 90 + angleOffset,
                 .speed = speed,
                 .lifetime = kLifetime,
                 .targetLayer = targetLayer};
  shot.onCollision = HitWith(nominal);
  shot.Fire();
}

void Boss12_Director::Attack6() { AimedShot(bltIdAttack6, 0, kAimedSpeed, dmgBltIdAttack6); }

engine::Routine Boss12_Director::Attack9() {
  static constexpr float kOffsets[] = {0, -kStreamSide, kStreamSide};
  for (;;) {
    // Each shot aims afresh at the ship's current place. With the ship straight below, the three
    // leave at -180, -210 and -150. A shorter id list fires fewer shots.
    for (std::size_t k = 0; k < bltIdAttack9.size() && k < std::size(kOffsets); ++k)
      AimedShot(bltIdAttack9[k], kOffsets[k], kStreamSpeed, dmgBltIdAttack9);
    co_await engine::WaitForSeconds{kStreamGap};
  }
}

void Boss12_Director::Attack4() {
  if (!pointCircleAttack) return;
  engine::GameObject* circle = PoolingManager::GetObject(bltIdAttack4);
  if (!circle) return;
  const Vector3 at = pointCircleAttack->position(), ship = GetPlayerPosition();
  circle->transform().SetPosition({at.x, at.y, at.z - kInFront});
  // Past a quarter turn the rotation below would show the circle upside down, so it is mirrored in
  // y when the ship is left of x 0. From (0, 3) to a ship at (-3, 0) the angle is -135 and the y
  // scale -1.
  circle->transform().SetLocalScale({1, ship.x < 0 ? -1.f : 1.f, 1});
  circle->transform().SetRotation(engine::Quaternion::Euler(0, 0, AimAngle(at, ship)));
  circle->SetActive(true);
}

void Boss12_Director::StartBeamMarker(int hand) {
  if (hand >= static_cast<int>(handPoints.size())) return;
  engine::GameObject* marker = PoolingManager::GetObject(idShootObject);
  if (!marker) return;
  marker->SetActive(true);
  // Kept until Attack12Shoot fires it or the first part's death pools it.
  shootObj = marker;
  if (auto* shooter = marker->GetComponent<Wukong_Shoot>())
    shooter->SetTarget(handPoints[static_cast<std::size_t>(hand)], GP_Datas::Instance().player, dmgShoot);
}

void Boss12_Director::Attack12Shoot() {
  if (!shootObj) return;
  if (auto* shooter = shootObj->GetComponent<Wukong_Shoot>()) shooter->Shoot();
  // Once fired, the marker is let go, so OnPartDie no longer sends it back to the pool.
  shootObj = {};
}

void Boss12_Director::PlaceEffect(int id, Vector3 at) {
  if (engine::GameObject* effect = PoolingManager::GetObject(id)) {
    effect->transform().SetPosition({at.x, at.y, at.z - kInFront});
    effect->SetActive(true);
  }
}

// ---- phase 2: the rockets and the children they raise ----

void Boss12_Director::FireRockets() {
  // Rocket i flies to target i, and the shorter list sets how many are fired. The collision
  // handler then recognises the target by its transform.
  for (std::size_t i = 0; i < pointRockets.size() && i < pointTargets.size(); ++i) {
    if (!pointRockets[i]) continue;
    EnemyShot rocket{.id = kRocketId,
                     .position = pointRockets[i]->position(),
                     .angle = pointRockets[i]->eulerAngles().z,
                     .speed = kRocketSpeed,
                     .lifetime = kLifetime,
                     .targetLayer = targetLayer,
                     .target = pointTargets[i]};
    rocket.rotation = pointRockets[i]->rotation();
    // The rocket holds a checked reference, so a hit that comes after the boss is gone does
    // nothing.
    rocket.onCollision = [self = engine::Ref<Boss12_Director>(this)](engine::GameObject* reached, Vector3) {
      if (self) self->OnRocketCollided(reached);
    };
    rocket.Fire();
  }
}

void Boss12_Director::OnRocketCollided(engine::GameObject* reached) {
  if (!reached) return;
  const engine::Transform* point = &reached->transform();
  // With four targets, points 0 and 3 raise a kChildNearId child and points 1 and 2 a kChildFarId
  // one.
  const bool outer = (pointTargets.size() > 3) && (point == pointTargets[0].get() || point == pointTargets[3].get());
  engine::GameObject* child = PoolingManager::GetObject(outer ? kChildNearId : kChildFarId);
  if (!child) return;
  // The child goes into the slot of its point, whatever order the rockets land in. ControlChilds
  // relies on these indices for its pairs.
  for (std::size_t i = 0; i < pointTargets.size() && i < allChilds.size(); ++i)
    if (pointTargets[i].get() == point) allChilds[i] = child;
  child->transform().SetPosition(point->position());
  child->SetActive(true);
  // Only children really taken from the pool count towards the four that ControlChilds waits for.
  ++countChilds;
}

engine::Routine Boss12_Director::MoveTo(engine::Ref<engine::Transform> moved, Vector3 target,
                                        std::function<void()> callback, float speed) {
  for (;;) {
    if (!moved) co_return;
    // Arrival is tested before the step, so an object already at its target calls back without
    // moving. If the object disappears on the way, the routine ends without the callback.
    if (Arrived(moved->position(), target)) {
      if (callback) callback();
      co_return;
    }
    // Scaling by the frame time keeps the speed independent of the frame rate: at speed 6 and 60
    // frames a second, one step is 0.1 units.
    moved->SetPosition(Vector3::MoveTowards(moved->position(), target, speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
}

namespace {

Wukong_Child1* ChildScript(const engine::Ref<engine::GameObject>& child) {
  return child ? child->GetComponentInChildren<Wukong_Child1>(true) : nullptr;
}

// Each child's death clears its flag in the run.
void WatchDeaths(const std::vector<engine::Ref<engine::GameObject>>& children, const std::shared_ptr<ChildrenRun>& run,
                 std::function<void(engine::GameObject&)> also = {}) {
  // There are four flags, so a child beyond the fourth gets no callback.
  for (std::size_t i = 0; i < children.size() && i < run->aliveObjects.size(); ++i)
    if (children[i])
      if (auto* alive = children[i]->GetComponent<IAlive>())
        alive->SetDieCallback([run, i, also](engine::GameObject& dead) {
          run->aliveObjects[i] = false;
          if (also) also(dead);
        });
}

}  // namespace

engine::Routine Boss12_Director::ControlChilds() {
  co_await engine::WaitUntil{[this] { return countChilds >= 4; }};
  const std::vector<engine::Ref<engine::GameObject>> children(allChilds.begin(), allChilds.end());
  auto run = std::make_shared<ChildrenRun>();
  WatchDeaths(children, run);
  // The turn alternates 1, 0, 1, and so on: children 1 and 3 attack first, then 0 and 2.
  for (int turn = 1;; turn = 1 - turn) {
    co_await engine::WaitForSeconds{timings.childrenBoutWait};
    // Evaluated anew for the start and for the stop, so a child that dies during the bout is not
    // told to stop.
    auto attacking = [&](std::size_t i) { return run->aliveObjects[i] && static_cast<int>(i % 2) == turn; };
    for (std::size_t i = 0; i < children.size(); ++i)
      if (attacking(i))
        if (Wukong_Child1* script = ChildScript(children[i])) script->StartAttack([] {});
    co_await engine::WaitForSeconds{kChildBout};
    for (std::size_t i = 0; i < children.size(); ++i)
      if (attacking(i))
        if (Wukong_Child1* script = ChildScript(children[i])) script->StopAttack();
    for (engine::RoutineHandle& move : listMoveCoroutine) StopRoutine(std::exchange(move, {}));
    // The pair that attacks next takes the attacking stations 1 and 3, the other 0 and 2.
    run->countDone = 0;
    // After turn 1 the next pair is 0 and 2: child 0 goes to station 1 and child 2 to station 3,
    // while children 1 and 3 go to stations 0 and 2.
    const int next = 1 - turn;
    std::size_t slot = 0;
    for (int parity : {next, 1 - next}) {
      const std::size_t stations[] = {parity == next ? 1u : 0u, parity == next ? 3u : 2u};
      std::size_t station = 0;
      for (std::size_t i = 0; i < children.size(); ++i) {
        if (static_cast<int>(i % 2) != parity) continue;
        const std::size_t to = stations[std::min<std::size_t>(station++, 1)];
        // A missing child or station counts as arrived at once; otherwise the wait for four
        // arrivals below would not end.
        if (children[i] && to < pointTargets.size() && pointTargets[to])
          listMoveCoroutine[slot] = StartRoutine(MoveTo(
              children[i]->transform(), pointTargets[to]->position(), [run] { ++run->countDone; }, kChildSwapSpeed));
        else ++run->countDone;
        ++slot;
      }
    }
    engine::WaitUntil swapped{[run] { return run->countDone >= 4; }};
    co_await swapped;
  }
}

// ---- phase 3: the last children and the clone act ----

void Boss12_Director::CallLastChilds() {
  StopRoutine(controlLastChilds);
  controlLastChilds = StartRoutine(CallChilds());
}

engine::Routine Boss12_Director::CallChilds() {
  auto run = std::make_shared<ChildrenRun>();
  std::vector<engine::Ref<engine::GameObject>> children;
  for (std::size_t i = 0; i < pointChilds.size(); ++i) {
    engine::GameObject* child = PoolingManager::GetObject(i % 2 == 0 ? kLastChildEvenId : kLastChildOddId);
    const engine::Ref<engine::Transform>& start = i < 2 ? pointChildStartLeft : pointChildStartRight;
    // Null entries are kept so that index i still matches its point, flag and parity.
    // allLastChilds holds only real children, for the clean-up.
    children.emplace_back(child);
    if (!child) {
      ++run->countDone;
      continue;
    }
    if (start) child->transform().SetPosition(start->position());
    child->SetActive(true);
    allLastChilds.emplace_back(child);
    if (pointChilds[i])
      StartRoutine(MoveTo(
          child->transform(), pointChilds[i]->position(), [run] { ++run->countDone; }, kLastChildSpeed));
    else ++run->countDone;
  }
  // A dead child leaves allLastChilds, so StopLastChilds neither blasts nor pools it a second
  // time.
  WatchDeaths(children, run, [self = engine::Ref<Boss12_Director>(this)](engine::GameObject& dead) {
    if (self) std::erase_if(self->allLastChilds, [&](const auto& c) { return c.get() == &dead; });
  });
  const int arriving = static_cast<int>(pointChilds.size());
  engine::WaitUntil arrived{[run, arriving] { return run->countDone >= arriving; }};
  co_await arrived;
  for (int turn = 1;; turn = 1 - turn) {
    co_await engine::WaitForSeconds{timings.lastChildrenWait};
    auto attacking = [&](std::size_t i) {
      // Children past the fourth have no flag; the size check leaves them out of the attacks
      // instead of reading beyond the array.
      return i < run->aliveObjects.size() && run->aliveObjects[i] && static_cast<int>(i % 2) == turn;
    };
    for (std::size_t i = 0; i < children.size(); ++i)
      if (attacking(i))
        if (Wukong_Child1* script = ChildScript(children[i])) script->StartAttack([] {});
    co_await engine::WaitForSeconds{timings.lastChildrenAttack};
    for (std::size_t i = 0; i < children.size(); ++i)
      if (attacking(i))
        if (Wukong_Child1* script = ChildScript(children[i])) script->StopAttack();
  }
}

void Boss12_Director::StopLastChilds() {
  StopRoutine(std::exchange(controlLastChilds, {}));
  // The member list is emptied first, so a die callback erasing from it can't disturb the loop
  // below.
  const std::vector<engine::Ref<engine::GameObject>> children = std::exchange(allLastChilds, {});
  for (const auto& child : children) {
    if (!child) continue;
    PlaceEffect(kChildBlastId, child->transform().position());
    PoolingManager::PoolObject(child.get());
  }
}

// The healing is the point here, as each path returns true. Below 80% health, 800 of 1000 for
// example, it heals at most once per 0.1 s however often it is called.
bool Boss12_Director::IsBossHealHp() {
  if (allHpParents.size() < 3 || !allHpParents[2]) return true;
  IHealth* health = allHpParents[2]->GetComponent<IHealth>();
  if (!health) return true;
  if (engine::Time::time() > timeToHeal && health->GetCurrentHealth() < kHealBelow * health->GetStartHealth()) {
    timeToHeal = engine::Time::time() + kHealEvery;
    health->GainHealth(hpHealPer1SecDivided10);
  }
  return true;
}

engine::Routine Boss12_Director::Attack10(std::function<void()> callback) {
  if (!body) co_return;
  // Taken before the body is hidden; the clones and both fade effects are placed around this same
  // point.
  const Vector3 centre = body->transform().position();
  PlaceEffect(idFxFadeIn, centre);
  co_await engine::WaitForSeconds{kFadeStep};
  body->SetActive(false);
  // Starts at the full number and is lowered for each death and each clone the pool can't supply,
  // so deaths during the staggered spawning count as well.
  auto countAlive = std::make_shared<int>(kClones);
  std::vector<engine::Ref<engine::GameObject>> clones;
  for (int i = 0; i < kClones; ++i) {
    const Vector2 point =
        MyPhysics2D::GetEllipseRandomizeVector({centre.x, centre.y}, kCloneRadius, true, 1, kCloneMinRadius);
    if (engine::GameObject* clone = PoolingManager::GetObject(kCloneId)) {
      clone->transform().SetPosition({point.x, point.y, centre.z});
      clone->SetActive(true);
      if (auto* alive = clone->GetComponent<IAlive>())
        alive->SetDieCallback([countAlive](engine::GameObject&) { --*countAlive; });
      clones.emplace_back(clone);
      // The angle runs from the centre through the clone's place, so it points outwards: a clone
      // right of the centre gets 0, one straight above gets 90.
      if (auto* flight = clone->GetComponent<Wukong_Child2>())
        flight->SetMove(AimAngle(centre, {point.x, point.y, centre.z}));
    } else {
      --*countAlive;
    }
    co_await engine::WaitForSeconds{kCloneGap};
  }
  // The 10 s limit starts only after the last clone has been placed.
  const double timeOff = engine::Time::time() + kCloneActLimit;
  engine::WaitUntil actOver{[this, countAlive, timeOff] {
    // The condition is polled while waiting, and this call uses that to heal the boss for as long
    // as the act lasts.
    IsBossHealHp();
    return engine::Time::time() > timeOff || *countAlive <= 0;
  }};
  co_await actOver;
  for (const auto& clone : clones) {
    if (!clone) continue;
    auto* alive = clone->GetComponent<IAlive>();
    // Clones that were shot down are skipped, so only the survivors get a blast and go back to the
    // pool here.
    if (!alive || !alive->IsAlive()) continue;
    PlaceEffect(kChildBlastId, clone->transform().position());
    PoolingManager::PoolObject(clone.get());
  }
  co_await engine::WaitForSeconds{kBodyBack};
  PlaceEffect(idFxFadeOut, centre);
  co_await engine::WaitForSeconds{kFadeStep};
  // Checked again because the body may have gone during the waits. The callback after it lets
  // Attack3 begin its next pass.
  if (body) body->SetActive(true);
  if (callback) callback();
}
