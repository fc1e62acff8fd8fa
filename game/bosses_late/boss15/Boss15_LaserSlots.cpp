// Boss 15's laser walls: twelve slots on the field's edges, reserved in left-right pairs by a
// wall, reached by travelling effects and then joined by the left end's laser.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss15/Boss15_Director.h"
#include "game/bosses_late/boss15/MultiLaserPoint.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/pool/PoolingManager.h"

using engine::Vector3;

namespace {

// Compared with the distance in x and y, so a difference in depth does not keep an effect flying.
constexpr float kTravellingArrived = 0.05f;

// A random slot number of `free`.
int Drawn(const std::vector<int>& free) {
  // The upper bound is exclusive, so every entry can be drawn. `free` must not be empty; the wall
  // checks both sides before drawing.
  return free[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(free.size())))];
}

}  // namespace

void Boss15_Director::InitLaserSlots(float safeAreaBottom) {
  listPosY.clear();
  listPoints.clear();
  // From 1.5 above the bottom edge up to 2.5, evenly.
  const float bottom = safeAreaBottom + kBottomRowLift;
  for (int k = 0; k < kSlotRows; ++k) {
    // Both ends are included: k = 0 gives `bottom` and the last row gives kTopRowY. With six rows,
    // a bottom of -3.5 and a top of 2.5, the step is 6 / 5 = 1.2, so row 1 lies at -2.3.
    const float y = bottom + (kTopRowY - bottom) / (kSlotRows - 1) * static_cast<float>(k);
    listPosY.push_back(y);
    // Left slots get even numbers and right slots odd ones, in push order, so a slot's number is
    // also its position in listPoints. The wall and the release look slots up by number and depend
    // on this.
    listPoints.emplace_back(2 * k, Vector3{-kSlotX, y, kSlotZ});
    listPoints.emplace_back(2 * k + 1, Vector3{kSlotX, y, kSlotZ});
  }
}

// Takes an end from the pool, records it in the slot and clears any partner left from its last
// use. Returns null, with the slot unchanged, when the pool gives no object or the object has no
// MultiLaserPoint.
MultiLaserPoint* Boss15_Director::PlaceLaserEnd(LaserPoint& slot) {
  engine::GameObject* end = PoolingManager::GetObject(MultiLaserPoint::kPoolId, slot.position);
  auto* laser = end ? end->GetComponent<MultiLaserPoint>() : nullptr;
  if (!laser) return nullptr;
  slot.laser = laser;
  laser->index = slot.index;
  laser->Connect(nullptr);
  return laser;
}

engine::Routine Boss15_Director::IESpawnBulletWall(Vector3 root) {
  // Shared with the arrival callbacks, which may outlive a stopped wall.
  auto done = std::make_shared<int>(0);
  // Arrivals to wait for, two per pair. If no pair was placed it stays 0 and the wait below passes
  // at once.
  int count = 0;
  std::vector<int> listLeftReady;
  for (int attempt = 0; attempt < kWallPairs; ++attempt) {
    // Rebuilt on each attempt, because the previous one has just placed ends on some of the slots.
    std::vector<int> left, right;
    for (const LaserPoint& slot : listPoints)
      if (slot.Free()) (slot.index % 2 == 0 ? left : right).push_back(slot.index);
    if (left.empty() || right.empty()) continue;
    LaserPoint& rightSlot = listPoints[static_cast<std::size_t>(Drawn(right))];
    MultiLaserPoint* rightEnd = PlaceLaserEnd(rightSlot);
    LaserPoint& leftSlot = listPoints[static_cast<std::size_t>(Drawn(left))];
    MultiLaserPoint* leftEnd = PlaceLaserEnd(leftSlot);
    if (!rightEnd || !leftEnd) continue;
    // The link is stored on the left slot alone. Joining and releasing both start from the left
    // end and find the right one through it.
    leftSlot.connectIndex = rightEnd->index;
    listLeftReady.push_back(leftSlot.index);
    count += 2;
    auto onDone = [done](engine::GameObject& end) {
      end.SetActive(true);  // each end shows the moment its effect reaches it
      ++*done;
    };
    StartRoutine(IEDelayLaserAppear(root, engine::Ref<engine::GameObject>(&leftEnd->gameObject()), onDone));
    StartRoutine(IEDelayLaserAppear(root, engine::Ref<engine::GameObject>(&rightEnd->gameObject()), onDone));
  }
  engine::WaitUntil allArrived{[done, count] { return *done >= count; }};
  co_await allArrived;
  // Joining waits for all the arrivals, so the wall's lasers start together although their effects
  // travel different distances.
  for (int index : listLeftReady) {
    LaserPoint& leftSlot = listPoints[static_cast<std::size_t>(index)];
    LaserPoint& rightSlot = listPoints[static_cast<std::size_t>(leftSlot.connectIndex)];
    if (!leftSlot.laser || !rightSlot.laser) continue;
    // Set before Connect, which triggers the clip whose last event calls Disconnect; without a
    // callback that event would release nothing. The weak reference turns the callback into a
    // no-op once the director is gone.
    leftSlot.laser->onDisconnect = [self = engine::Ref<Boss15_Director>(this)](int slot) {
      if (self) self->OnLaserDisconnect(slot);
    };
    leftSlot.laser->Connect(&rightSlot.laser->transform());
    leftSlot.isConnected = rightSlot.isConnected = true;
  }
}

engine::Routine Boss15_Director::IEDelayLaserAppear(Vector3 root, engine::Ref<engine::GameObject> target,
                                                    std::function<void(engine::GameObject&)> callback) {
  engine::GameObject* effect = PoolingManager::GetObject(kTravellingLaserId, root);
  // Without an effect the end counts as reached immediately, so the wall's arrival count still
  // advances.
  if (!effect) {
    if (target && callback) callback(*target);
    co_return;
  }
  engine::Ref<engine::GameObject> travelling(effect);
  // The pool hands the same objects out again, so the effect is listed only if it is not there
  // yet.
  if (std::find(bltSpawnLaser.begin(), bltSpawnLaser.end(), travelling) == bltSpawnLaser.end())
    bltSpawnLaser.push_back(travelling);
  effect->SetActive(true);
  while (target && travelling) {
    const Vector3 at = travelling->transform().position(), to = target->transform().position();
    if (engine::Vector2::Distance({at.x, at.y}, {to.x, to.y}) <= kTravellingArrived) break;
    travelling->transform().SetPosition(Vector3::MoveTowards(at, to, kTravellingSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  // The loop also ends when the target or the effect disappears, so each is tested again before
  // use.
  std::erase(bltSpawnLaser, travelling);
  if (travelling) PoolingManager::PoolObject(travelling.get());
  if (target && callback) callback(*target);
}

void Boss15_Director::FreeSlot(LaserPoint& slot) {
  if (slot.laser) PoolingManager::PoolObject(&slot.laser->gameObject());
  slot.laser = nullptr;
  slot.connectIndex = -1;
  slot.isConnected = false;
}

// `index` is the left slot's number. The partner must be freed first, because FreeSlot resets
// connectIndex to -1 and the link would be lost: for slot 4 joined to 7, slot 7 is freed and then
// 4. Without a partner, the given slot alone is freed.
void Boss15_Director::OnLaserDisconnect(int index) {
  if (index < 0 || index >= static_cast<int>(listPoints.size())) return;
  LaserPoint& slot = listPoints[static_cast<std::size_t>(index)];
  if (slot.connectIndex < 0) Morvix::Utility::Debug::Log("Loi set index right");
  else FreeSlot(listPoints[static_cast<std::size_t>(slot.connectIndex)]);
  FreeSlot(slot);
}

void Boss15_Director::ClearLasers() {
  for (LaserPoint& slot : listPoints)
    if (slot.laser) PoolingManager::PoolObject(&slot.laser->gameObject());
  // Effects still in flight go back too; inactive ones are skipped.
  for (const auto& effect : bltSpawnLaser)
    if (effect && effect->activeSelf()) PoolingManager::PoolObject(effect.get());
}
