/*
 * Flies the collecting droid and brings in pick-ups. Each update either carries on the exit or
 * fetches what lies in the field, redraws the tether, moves, and looks for the next target. Fetch
 * works over several updates: it first tells the item to come, then takes it once it is close.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/called_droids/Droid_Movement.h"
#include "game/stage_content/drops/IItem.h"

namespace {

constexpr engine::Vector3 kHidden{-255, -255, -255};
// The exit point lies at y = 15, so the droid goes back to the pool on the way there, once past
// 11.
constexpr float kGoneHalfWidth = 6, kGoneHalfHeight = 11;

}  // namespace

void Droid_Movement1::OnEnable() {
  Droid_Movement::OnEnable();
  // Clears the line left from an earlier flight until the first update sets its ends.
  HideTether();
}

void Droid_Movement1::HideTether() {
  if (!lineRenderer) return;
  lineRenderer->SetPosition(0, kHidden);
  lineRenderer->SetPosition(1, kHidden);
}

bool Droid_Movement1::IsPickUp(const engine::GameObject& object) {
  return object.CompareTag("Item") && object.GetComponent<IItem>();
}

void Droid_Movement1::GetTarget(engine::LayerMask layerTarget) {
  for (engine::Collider2D* collider : InPlayField(layerTarget))
    if (IsPickUp(collider->gameObject())) {
      target = collider->gameObject().transform();
      return;
    }
}

// An item 3 away is told to come and false is returned; on later calls IsForceCollect skips that
// step, and below 0.5 the item is taken. An item that is already close but not yet pulled goes
// through the pull first.
bool Droid_Movement1::Fetch(engine::GameObject& item) {
  if (!IsPickUp(item)) return false;
  IItem* pickUp = item.GetComponent<IItem>();
  const float distance = engine::Vector3::Distance(item.transform().position(), transform().position());
  if (distance < kPullDistance && !pickUp->IsForceCollect()) {
    pickUp->CollectTo(transform());
    return false;
  }
  if (distance >= kTakeDistance) return false;
  // Posted before pooling, so listeners receive the item while it is still in play.
  EventDispatcherExtension::PostEvent(*this, EventID::CollectItems, &item);
  PoolingManager::PoolObject(&item);
  return true;
}

void Droid_Movement1::Update() {
  if (isTimeOut) {
    MoveTo(freePosition, kLeaveSpeed * engine::Time::deltaTime());
    const engine::Vector3 at = transform().position();
    if (std::abs(at.x) > kGoneHalfWidth || std::abs(at.y) > kGoneHalfHeight) PoolingManager::PoolObject(&gameObject());
    return;
  }
  for (engine::Collider2D* collider : InPlayField(targetLayer)) {
    engine::GameObject& item = collider->gameObject();
    if (!InField(item.transform().position()) || !item.activeInHierarchy() || &item.transform() == player.get())
      continue;
    Fetch(item);
  }
  if (lineRenderer) {
    lineRenderer->SetPosition(0, transform().position());
    if (player) lineRenderer->SetPosition(1, player->position());
  }
  // Tested after the loop, which may already have taken the target; a pooled item is inactive and
  // so is not fetched twice.
  const bool wasValid = IsValid(target.get());
  Hover();
  // Tries again from the place just moved to. Falling back to the ship lets IdleSearch look for a
  // new item in this same update.
  if (wasValid && !TargetIsShip() && Fetch(target->gameObject())) target = player;
  IdleSearch();
}
