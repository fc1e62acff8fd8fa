/*
 * Runs an invisibility zone that measures its registered objects at intervals and leaves the
 * verdicts in listTouching for its owner to read. listObjects must be filled before the zone is
 * activated, or its routine ends at once.
 */
#include "game/ship/talents/Talent_Invisible.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"

namespace Astrapod {

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

float Talent_Invisible::ReadSize() const { return Player_Get_Datas::GetTalentInvisibleRanger(); }

float Talent_Invisible1::ReadSize() const { return Player_Get_Datas::GetTalentInvisible2Ranger(); }

void Talent_Invisible::OnEnable() {
  const float s = ReadSize();
  if (transform().childCount() > 0) transform().GetChild(0)->SetLocalScale({s, s, s});
  // A size of 0.5 gives a radius of 4; the visual takes the size itself as its scale.
  radius = kRadiusPerSize * s;
  StartRoutine(Zone());
}

engine::Routine Talent_Invisible::Zone() {
  timeToDie = Now() + lifeTime;
  if (listObjects.empty()) {
    PoolingManager::PoolObject(&gameObject());
    co_return;
  }
  // The time is looked at only after each wait, so a zone can outlast lifeTime by about one
  // interval.
  while (Now() < timeToDie) {
    Measure();
    co_await engine::WaitForSeconds{kCheckInterval};
  }
  // Called before pooling, while the zone is still active and its lists can be read.
  if (poolCallback) poolCallback(*this);
  PoolingManager::PoolObject(&gameObject());
}

void Talent_Invisible::Measure() {
  // Keeps the verdicts already there and starts added objects as outside.
  listTouching.resize(listObjects.size(), false);
  const engine::Vector3 centre = transform().position();
  for (std::size_t j = 0; j < listObjects.size(); ++j) {
    const engine::Ref<engine::Transform>& object = listObjects[j];
    if (!object || !object->gameObject().activeInHierarchy()) continue;
    const engine::Vector3 at = object->position();
    listTouching[j] = engine::Vector2::Distance({centre.x, centre.y}, {at.x, at.y}) < radius;
  }
}

}  // namespace Astrapod
