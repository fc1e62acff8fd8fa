/*
 * Compares the point's world height with the spawn line on every fixed step while the enemy layer
 * moves, first showing the warning marks and then invoking the spawners.
 */
#include "game/stage_content/map/Call_Point.h"

#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/state/GP_States.h"
#include "game/stage_content/map/Call_Data.h"
#include "game/stage_content/map/MapController.h"

void Call_Point::OnEnable() {
  if (!dataScript) return;
  spawned = false;
  dataScript->BuildIdList();
}

void Call_Point::FixedUpdate() {
  if (!dataScript || spawned || GP_States::gameState() == GameState::Endgame) return;
  const MapController* map = MapController::instance().get();
  if (!map || !map->isMoveEnemyLayer) return;
  const float y = transform().position().y;
  // With ySpawn 9.6 the marks appear at 12.6 or below.
  if (!warning && y <= dataScript->ySpawn + kWarningAhead) {
    warning = true;
    ShowWarnings();
  }
  if (y <= dataScript->ySpawn) {
    // Set before the handlers run, so they already see the point as spawned.
    spawned = true;
    onSpawn.Invoke();
  }
}

void Call_Point::ShowWarnings() {
  for (const engine::Ref<engine::Transform>& point : warningPoints) {
    if (!point) continue;
    engine::Vector3 at = point->localPosition();
    // Adds only the direct parent's offset, so the result is relative to the grandparent.
    if (const engine::Transform* parent = point->parent()) at = at + parent->localPosition();
    engine::GameObject* mark = PoolingManager::GetObject(kPoolWarningMark, at);
    if (!mark) continue;
    // Marks right of x = 0 are mirrored.
    mark->transform().SetLocalScale(at.x > 0 ? engine::Vector3{-1, 1, 1} : engine::Vector3::one());
    mark->SetActive(true);
  }
}
