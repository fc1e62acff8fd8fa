/*
 * Runs the boss's fight: each phase is an endless routine that plays clips in a set or drawn
 * order, while the clips' events, wired to the boss in WireBridge, fire the attacks. A part's
 * death ends the phase: OnPartDie stops the routines, clears what they left behind and opens the
 * next phase or the defeat. In phase 2 a power drain runs alongside, with `isPowered` and
 * `countTurnReset` deciding when the next one may come. The drain takes the ship's level down step
 * by step and then sets up the lantern, whose fall resets both.
 */
#include "game/bosses_late/boss15/Boss15_Director.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss15/Boss15_AnimationEvents.h"
#include "game/combat/bullets/IBulletSword.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/items/Items_Manager.h"
#include "game/ui/screen/SafeArea.h"

using engine::Vector3;

namespace {

// Passed as `turnRate`, to which the burst's own 0.9 s is added: bursts come every 1.7 s in phase
// 1 and every 2.4 s in phase 3.
constexpr float kPhase1RocketPause = 0.8f, kPhase3RocketPause = 1.5f;
constexpr float kPowerUpBurstMin = 1, kPowerUpBurstMax = 2.5f, kDrainEffectArrived = 0.4f;
constexpr int kIdleEveryCycles = 3;

// "Attack3", "Attack4" or "Attack5", a third each.
std::string DrawnAttack() { return "Attack" + std::to_string(engine::Random::Global().Range(3, 6)); }

// May be null, so callers test the result before using it.
Player_Ingame* Ship() { return Player_Ingame::Of(GP_Datas::Instance().player.get()); }

// A drained level flies from the ship into the lantern and goes back to the pool there.
engine::Routine IEMoveItems(engine::Ref<engine::GameObject> item, engine::Ref<engine::Transform> target) {
  // Both ends are tested each frame, as either may vanish during the flight.
  while (item && target) {
    const Vector3 at = item->transform().position(), to = target->position();
    // Arrival is measured in x and y only, so a difference in depth between ship and lantern
    // cannot hold the effect back.
    if (engine::Vector2::Distance({at.x, at.y}, {to.x, to.y}) <= kDrainEffectArrived) break;
    item->transform().SetPosition(
        Vector3::MoveTowards(at, to, Boss15_Director::kDrainEffectSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  // Also reached when the lantern has gone in mid-flight, so the effect is not left hanging in the
  // field.
  if (item) PoolingManager::PoolObject(item.get());
}

}  // namespace

// The slot rows are laid out from the bottom of the safe area, so they must exist before any wall
// routine looks for free slots.
void Boss15_Director::Awake() {
  if (animEvents) animEvents->die = [this] { Defeat(); };
  InitLaserSlots(SafeArea::bot());
}

void Boss15_Director::WireBridge() {
  if (!animEvents) return;
  Boss15_AnimationEvents& events = *animEvents;
  events.onAnimationEndedEvent = [this] {
    Morvix::Utility::Debug::Log("OnAnimationEndedEvent");
    OnAnimationEndedEvent();
  };
  events.onCallAttack1LEvent = [this] { Attack1LEvent(); };
  events.onCallAttack1REvent = [this] { Attack1REvent(); };
  events.onCallAttack1TwoEvent = [this] { Attack1TwoEvent(); };
  events.onStartAttack2Event = [this] { StartAttack2(); };
  events.onEndAttack2Event = [this] { EndAttack2(); };
  events.onCallAttack3LEvent = [this] { Attack3LEvent(); };
  events.onCallAttack3REvent = [this] { Attack3REvent(); };
  events.onCallAttack3TwoEvent = [this] { Attack3TwoEvent(); };
  events.onStartAttack6Event = [this] { StartAttack6(); };
  events.onEndAttack6Event = [this] { EndAttack6(); };
  events.onAttack10StartEvent = [this] { StartAttackBullet10(); };
  events.onAttack10EndEvent = [this] { StopAttackBullet10(); };
  events.onGetPower = [this] { GetPower(); };
  events.onDestroyLantern = [this] { OnThroughLantern(); };
  events.onAttack9Event = [this] { Attack9Event(); };
  events.onAttack92Event = [this] { Attack92Event(); };
  events.onCallAttack12Event = [this] { Attack12Event(); };
  events.onCallAttack15Event = [this] { Attack15Event(); };
  events.onCallAttack16Event = [this] { Attack16Event(); };
}

// Phases count from 0 while the clips count from 1: phase 1 opens with "Transform2", phase 2 with
// "Transform3".
engine::Routine Boss15_Director::Phase(int phase) {
  switch (phase) {
    case 0: return IEAttack1();
    case 1: return IEAttack2();
    default: return IEAttack3();
  }
}

// The rockets start before the clip, so the first one leaves with it. When the clip ends they stop
// at once, even in the middle of a burst. If a part dies first, this routine is stopped too, and
// the rockets with it.
engine::Routine Boss15_Director::PlayWithRockets(const char* trigger, float turnRate) {
  rocketAttack = StartRoutine(IEAttackRocket(turnRate));
  co_await PlayClip(trigger);
  StopRoutine(std::exchange(rocketAttack, {}));
}

engine::Routine Boss15_Director::IEAttack1() {
  // The lantern gives back the level the ship had when the boss came.
  const Player_Ingame* ship = Ship();
  // Read before the first wait, so levels won or lost later in the fight do not change what the
  // lantern gives back. Without a ship it is 0.
  lv = ship ? ship->Level() : 0;
  co_await OpenFirstPhase();
  // Counting starts at 1 so that "Idle" closes cycles 3, 6, 9 and not the very first one.
  for (int cycle = 1;; ++cycle) {
    co_await PlayWithRockets("Attack1", kPhase1RocketPause);
    co_await PlayClip(DrawnAttack());
    co_await PlayClip("Attack2");
    co_await PlayClip(DrawnAttack());
    if (cycle % kIdleEveryCycles == 0) co_await PlayClip("Idle");
  }
}

engine::Routine Boss15_Director::IEAttack2() {
  // Unlike the other phases, the part only comes out after the transformation.
  SetHitBoxes(false);
  co_await PlayClip("Transform2");
  SetHitBoxes(true);
  ActivatePart(1);
  static constexpr const char* kCycle[] = {"Idle2",   "Attack6", "Attack7",  "Idle2",  "Attack9.2",
                                           "Attack8", "Idle2",   "Attack10", "Attack9"};
  for (;;) {
    for (const char* step : kCycle) {
      co_await PlayClip(step);
      // -1 freezes the count until OnLanternDestroy sets it to 0. It starts at 16, so the first
      // cycle's nine clips bring it to 25 and the drain follows at once. Counted from 0, one full
      // cycle gives 9 and the second 18, so the next drain waits for the end of that one.
      if (countTurnReset >= 0) ++countTurnReset;
    }
    // No drain while one is pending, under way or standing as the lantern.
    if (!isPowered && countTurnReset >= kDrainAfterSteps) {
      // Set before the clip plays, because the clip's own event starts the drain.
      countTurnReset = -1;
      co_await PlayClip("Attack11");
    }
  }
}

engine::Routine Boss15_Director::IEAttack3() {
  SetHitBoxes(false);
  co_await PlayClip("Transform3");
  SetHitBoxes(true);
  ActivatePart(2);
  static constexpr const char* kAttacks[] = {"Attack12", "Attack15", "Attack16", "Attack13", "Attack14"};
  for (;;) {
    for (const char* attack : kAttacks) {
      co_await PlayWithRockets("Idle3", kPhase3RocketPause);  // rockets fly only while it idles
      co_await PlayClip(attack);
    }
  }
}

// The order matters: once the routines are stopped, no sword ring can place or launch another
// sword, so RevokeSwords finds the final list. `countTurn` is raised last, since the switch needs
// the number of the phase that has just ended.
void Boss15_Director::OnPartDie(engine::GameObject&) {
  PartFell();  // stops every routine of the boss; drained levels already flying fly on
  RevokeSwords();
  switch (countTurn) {
    case 0: OpenNextPhase(); break;
    case 1:
      if (lanternHp) lanternHp->SetActive(false);
      // Phase 2 ends the lantern in any state: the power comes back out all the same.
      if (isPowered) OnLanternDestroy(nullptr);
      OpenNextPhase();
      break;
    default:
      // Walls and travelling effects come from phase 3's bullets and could outlast the routines
      // that raised them.
      ClearLasers();
      if (allHpParents.size() > 2 && allHpParents[2]) allHpParents[2]->SetActive(false);
      LastPartFell("Die", kDefeatDelay);
  }
  ++countTurn;
}

void Boss15_Director::RevokeSwords() {
  for (const auto& sword : listSwords)
    if (sword)
      if (auto* revoked = sword->GetComponent<IBulletSword>()) revoked->SwordRevoke();
  // Gone swords are dropped as well, and the next phase starts with an empty list.
  listSwords.clear();
}

void Boss15_Director::GetPower() {
  if (!isPowered) StartRoutine(IEGetPower());
}

// `isPowered` is raised before the first wait, so a repeated event cannot start a second drain.
engine::Routine Boss15_Director::IEGetPower() {
  isPowered = true;
  Player_Ingame* ship = Ship();
  std::vector<Player_Attack*> weapons;
  if (ship) weapons = ship->gameObject().GetComponentsInChildren<Player_Attack>(true);
  // Fixes the number of steps for the whole drain. If a ship at level 3 falls to 0 after the first
  // step, the levels posted are 2, 0, 0.
  const int levels = ship ? ship->Level() : 0;
  for (int step = 0; step < levels && ship; ++step) {
    // A level lowered meanwhile (a death) is never drained below 0.
    ship->SetLevel(std::max(0, ship->Level() - 1));
    Observer::EventDispatcher::Instance().PostEvent(EventID::OnPlayerUpdateLevel, ship->Level());
    for (Player_Attack* weapon : weapons) weapon->OnResetSuperPowerUp();
    if (engine::GameObject* effect = PoolingManager::GetObject(kDrainEffectId, ship->transform().position())) {
      effect->SetActive(true);
      // The effect's flight belongs to the ship: a part's death does not stop it.
      ship->StartRoutine(IEMoveItems(engine::Ref<engine::GameObject>(effect), lanternPoint));
    }
    // The last step waits too, so the lantern appears 0.2 s times the levels after the start: 1 s
    // for five.
    co_await engine::WaitForSeconds{kDrainStep};
  }
  if (!lanternHp) co_return;
  lanternHp->SetActive(true);
  if (auto* alive = lanternHp->GetComponent<IAlive>())
    alive->SetDieCallback([self = engine::Ref<Boss15_Director>(this)](engine::GameObject& lantern) {
      // The lantern keeps this callback, so it tests that the boss still exists.
      if (self) self->OnLanternDestroy(&lantern);
    });
}

// Gives back `lv` power-ups, not the number drained: a boss met at level 3 that drained 5 returns
// 3. OnPartDie calls it with null, so it must not rely on the object.
void Boss15_Director::OnLanternDestroy(engine::GameObject*) {
  if (lanternPoint) {
    const Vector3 at = lanternPoint->position();
    for (int i = 0; i < lv; ++i)
      Items_Manager::BurstOut(kPowerUpId, {at.x, at.y},
                              engine::Random::Global().Range(kPowerUpBurstMin, kPowerUpBurstMax));
  }
  // Restarts the count of clips, and clearing `isPowered` lets GetPower work again; phase 2 needs
  // both for another drain.
  countTurnReset = 0;
  isPowered = false;
}
