/*
 * Runs a fight in two phases, joined by die handlers. CallChilds brings in the children of the
 * first phase, grows the black hole and opens its collider; the hole's death calls
 * OnBlackHoldDestroyed, which switches that phase off, makes the body hittable and starts
 * CallChild2. From there two endless ControlChildAttack routines, the slots, send parked children
 * at the ship and use listIndexOld to keep out of each other's way. The body's own death ends in
 * OnDie.
 */
#include "game/mini_bosses/mb6/MB6_Director.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/pool/IAlive.h"
#include "game/mini_bosses/frame/MiniBossMoves.h"
#include "game/mini_bosses/mb6/MB6_ChildDirector.h"

using engine::Ref;
using engine::Vector3;

namespace {

// Calls a member function of the director when the object dies. An absent object, or one without
// IAlive, gets no handler, and a director that is gone by then is skipped.
template <class F>
void WhenDies(engine::GameObject* object, Ref<MB6_Director> self, F handler) {
  if (!object) return;
  if (auto* alive = object->GetComponent<IAlive>())
    alive->SetDieCallback([self, handler](engine::GameObject&) {
      if (self) (self.get()->*handler)();
    });
}

}  // namespace

engine::Routine MB6_Director::WarningBossAppear() {
  if (parentAlls) {
    // Detached, so that the entry slide and the path movement of the boss don't carry this group
    // along.
    parentAlls->transform().SetParent(nullptr, true);
    parentAlls->transform().SetPosition({0, 0, GameLayer::layerBullet});
  }
  co_await Alarm();
  Boss_Appear::PlayBossMusic();
  if (onAppeared) onAppeared();
  WhenDies(&gameObject(), Ref<MB6_Director>(this), &MB6_Director::OnDie);
  const engine::Vector2 start =
      path.empty() ? engine::Vector2{} : path.GetPointAtDistance(0, EndOfPathInstruction::Loop);
  // Awaited before the path starts, so that MoveTo and moveScript don't both move the body.
  co_await MoveTo({start.x, start.y, GameLayer::layerEnemy}, kEntrySpeed);
  if (moveScript) {
    moveScript->SetPathFollower(path);
    moveScript->StartMove();
  }
  StartRoutine(CallChilds());
}

engine::Routine MB6_Director::SendToStations(const std::vector<Ref<engine::GameObject>>& children,
                                             const std::vector<Ref<engine::GameObject>>& stations) {
  // Shared with the arrival callbacks, which run in the moves' own routines and each add one.
  auto arrived = std::make_shared<int>(0);
  for (std::size_t i = 0; i < stations.size() && i < children.size(); ++i) {
    if (!children[i] || !stations[i]) continue;
    moveCoroutine = StartRoutine(mini_boss_moves::MoveObject(
        Ref<engine::Transform>(&children[i]->transform()), Ref<engine::Transform>(&stations[i]->transform()),
        kChildSpeed, 0, [arrived] { ++*arrived; }, true));
  }
  // Ends at exactly 2 arrivals, so the two lists must give exactly two usable pairs of child and
  // station. With one pair the count stays at 1 and the caller never gets on.
  engine::WaitUntil both{[arrived] { return *arrived == 2; }};
  co_await both;
}

engine::Routine MB6_Director::CallChilds() {
  // Set before the first wait, so a death of the hole during the steps below is already handled.
  WhenDies(blackHoldObject.get(), Ref<MB6_Director>(this), &MB6_Director::OnBlackHoldDestroyed);
  co_await SendToStations(allChildBuff, childBuffPoints);
  for (const auto& child : laserBuff)
    if (child) child->ActiveLine(true);
  if (blackHole) {
    engine::Transform& hole = blackHole->transform();
    const Vector3 first = hole.localScale();
    float x = first.x;
    // Grows by 1 a second, so from scale 0 it takes 1 s. x sets y as well, while z keeps its first
    // value. The collider comes on after the loop, when the hole has its full size.
    while (x != 1) {
      x = engine::Mathf::MoveTowards(x, 1, engine::Time::deltaTime());
      hole.SetLocalScale({x, x, first.z});
      co_await engine::NextFrame{};
    }
  }
  if (blackHoldCol) blackHoldCol->SetEnabled(true);
  co_await SendToStations(allChildAttack, childAttackPoints);
  for (const auto& gun : allClass1Guns)
    if (gun) gun->SetEnabled(true);
}

void MB6_Director::SwitchOffPhaseOneChildren() {
  for (const auto& child : allChildAttackPlayer)
    if (child) child->gameObject().SetActive(false);
}

void MB6_Director::OnBlackHoldDestroyed() {
  for (const auto& child : laserBuff)
    if (child) child->ActiveLine(false);
  for (const auto& gun : allClass1Guns)
    if (gun) gun->SetEnabled(false);
  SwitchOffPhaseOneChildren();
  if (mainCol) mainCol->SetEnabled(true);
  if (gunSine) gunSine->SetActive(true);
  StartRoutine(CallChild2());
}

engine::Routine MB6_Director::CallChild2() {
  if (!parentChildDfPoints) co_return;
  engine::Transform& centre = parentChildDfPoints->transform();
  // Sized by the number of points, so that a point's index is also its child's index; a point
  // without a child keeps an empty entry. ControlChildAttack indexes this list and must not start
  // before it is filled.
  allChildDirector.assign(static_cast<std::size_t>(centre.childCount()), {});
  parentChildDfPoints->SetActive(true);
  for (int i = 0; i < centre.childCount(); ++i) {
    engine::Transform* point = centre.GetChild(i);
    if (point->childCount() == 0) continue;
    auto* child = point->GetChild(0)->gameObject().GetComponent<MB6_ChildDirector>();
    allChildDirector[static_cast<std::size_t>(i)] = child;
    // Despite its name this call flies the child onto its point: it records the point as parent,
    // detaches the child, moves it there and attaches it again.
    if (child) child->StopAttackPlayer([] {});
  }
  StartRoutine(ControlChildAttack(0));
  // Sets the two slots kSlotGap apart, so they don't send their children at the same moment.
  co_await engine::WaitForSeconds{kSlotGap};
  StartRoutine(ControlChildAttack(1));
  co_await engine::WaitForSeconds{kSlotGap};
}

// Worked out afresh for each choice, as the points may have moved. With the centre at y 3 and
// points at 1, 3 and 5, only the first is low; a point level with the centre doesn't count.
std::vector<int> MB6_Director::LowPoints() const {
  std::vector<int> low;
  if (!parentChildDfPoints) return low;
  const engine::Transform& centre = parentChildDfPoints->transform();
  for (int k = 0; k < centre.childCount(); ++k)
    if (centre.GetChild(k)->position().y < centre.position().y) low.push_back(k);
  return low;
}

// A lone low point is taken even if a slot holds it. Otherwise held points drop out: low points 2,
// 3 and 4 with 2 and 4 held leave 3, while low points 2 and 4 leave none and give -1.
int MB6_Director::Choose(const std::vector<int>& low) const {
  if (low.size() == 1) return low.front();
  std::vector<int> free;
  for (int k : low)
    if (k != listIndexOld[0] && k != listIndexOld[1]) free.push_back(k);
  // Every low point held by a slot: nothing to draw from (a draw there would never end).
  if (free.empty()) return -1;
  return free[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(free.size())))];
}

engine::Routine MB6_Director::ControlChildAttack(int index) {
  for (;;) {
    const std::vector<int> low = LowPoints();
    const int choice = low.empty() ? -1 : Choose(low);
    if (choice < 0) {
      // Waiting a frame lets the points move on before the next try; without it the loop would
      // never hand back control.
      co_await engine::NextFrame{};
      continue;
    }
    // The entry stays until this slot chooses again, so the point counts as held for both slots
    // even after its child is back.
    listIndexOld[static_cast<std::size_t>(index)] = choice;
    if (MB6_ChildDirector* child = allChildDirector[static_cast<std::size_t>(choice)].get())
      child->StartAttackPlayer([] {});
    co_await engine::WaitForSeconds{kSendEvery};
  }
}

void MB6_Director::OnDie() {
  if (mainCol) mainCol->SetEnabled(false);
  if (gunSine) gunSine->SetActive(false);
  if (parentChildDfPoints)
    for (int i = 0; i < parentChildDfPoints->transform().childCount(); ++i)
      parentChildDfPoints->transform().GetChild(i)->gameObject().SetActive(false);
  // Ends both slots, which would otherwise go on sending children.
  StopAllRoutines();
  SwitchOffPhaseOneChildren();
}
