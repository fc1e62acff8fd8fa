/*
 * Takes random enemies from the pool and sends each down a path, paced by a coroutine begun in
 * Start. SpawnEnemies only keeps time; Release picks, announces and routes one enemy, leaving it
 * in go and iPath.
 */
#include "game/enemies/behaviours/Enemy_SpawnChilds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/enemies/hub/IBringItem.h"
#include "game/enemies/hub/IPathFromObjects.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

constexpr float kFirstDrop = 4, kBottom = -12;

}  // namespace

void Enemy_SpawnChilds::Start() { StartRoutine(SpawnEnemies()); }

engine::Routine Enemy_SpawnChilds::SpawnEnemies() {
  int group = 0;
  while (gameObject().activeInHierarchy()) {
    Release();
    // Counts calls to Release, including those that sent nothing out.
    if (++group == 3) {
      group = 0;
      co_await engine::WaitForSeconds{2};
    } else {
      co_await engine::WaitForSeconds{engine::Random::Global().Range(1.f, 1.5f)};
    }
  }
}

void Enemy_SpawnChilds::Release() {
  if (listId.empty()) return;
  engine::Random& random = engine::Random::Global();
  // The upper bound is exclusive, so size() itself is never drawn.
  go = PoolingManager::GetObject(listId[random.Range(0, static_cast<int>(listId.size()))]);
  iPath = go ? go->GetComponent<IPathFromObjects>() : nullptr;
  if (!iPath) {
    // Without a path it cannot be sent off, so it goes back before it is counted or announced.
    if (go) PoolingManager::PoolObject(go.get());
    return;
  }
  GP_Datas::Instance().spawnCount += 1;
  EventDispatcherExtension::PostEvent(*this, EventID::OnSpawnEnemy, go.get());
  if (IBringItem* items = go->GetComponent<IBringItem>()) items->SetIsBringItems(false);
  const engine::Vector3 at = transform().position();
  const float column = at.x + static_cast<float>(random.Range(-1, 2));
  // From y = 6 the points lie at 6, 2 and -12; the last does not depend on the carrier's height.
  iPath->SetWaypoints({{column, at.y}, {column, at.y - kFirstDrop}, {column, kBottom}});
}
