/*
 * Runs the firing of a spawn point as a routine that handles one enemy per turn and then reports
 * the end. Subclasses supply the checks and the placing, while the counting, the announcing and
 * the pauses stay here. Without a data script the end is reported at once, so the firing still
 * finishes.
 */
#include "game/stage_content/map/EnemySpawner.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/enemies/hub/IBringItem.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/map/Call_Data.h"

using Morvix::Utility::Debug;

// A routine's first step runs inside the call, so a kind that never waits does all its work
// inside OnSpawn.
void EnemySpawner::OnSpawn() {
  if (!dataScript) {
    ReportEnded();
    return;
  }
  StartRoutine(SpawnEnemies());
}

engine::Routine EnemySpawner::SpawnEnemies() {
  BeginFiring();
  for (int i = 0; i < Number(); ++i) {
    SpawnOne(i);
    // The pause also follows the last enemy: 3 enemies at a rate of 0.5 report the end 1.5 seconds
    // after the first.
    const float rate = dataScript->rate;
    if (pacing == Pacing::RateAlways || (pacing == Pacing::RateWhenAbove0 && rate > 0))
      co_await engine::WaitForSeconds{rate};
  }
  ReportEnded();
}

int EnemySpawner::Number() const { return dataScript ? dataScript->number : 0; }

void EnemySpawner::SpawnOne(int i) {
  if (!CanPlace(i)) {
    Debug::LogWarning("Spawn point \"" + name() + "\" cannot place enemy " + std::to_string(i));
    return;
  }
  engine::GameObject* enemy = PoolingManager::GetObject(dataScript->IdOf(i));
  if (!enemy) return;  // the pool has logged the id
  if (!Fits(*enemy)) {
    Debug::LogWarning("Enemy " + std::to_string(dataScript->IdOf(i)) + " cannot be placed by \"" + name() + "\"");
    // Returned before the count and the event, so there is nothing to undo.
    PoolingManager::PoolObject(enemy);
    return;
  }
  GP_Datas::Instance().spawnCount += 1;
  EventDispatcherExtension::PostEvent(*this, EventID::OnSpawnEnemy, enemy);
  // Written before Place, which activates the enemy, so the flag is already there when the enemy
  // starts to act.
  if (IBringItem* items = enemy->GetComponent<IBringItem>()) items->SetIsBringItems(dataScript->BringsItems(i));
  Place(*enemy, i);
}

engine::Transform* EnemySpawner::PlacementPoint(int i) const {
  engine::Transform* parent = dataScript ? dataScript->parentPoints.get() : nullptr;
  if (!parent || parent->childCount() == 0) return parent;
  // With 2 children, enemies 0, 1, 2 and 3 get children 0, 1, 1 and 1.
  return parent->GetChild(std::min(i, parent->childCount() - 1));
}

bool EnemySpawner::PointTypeIs(SpawnTypes type) const { return dataScript && dataScript->spawnType == type; }
