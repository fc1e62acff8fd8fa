/*
 * Joins a spawn point's trigger to OnSpawn, prepares the point's id list beforehand, and passes
 * the spawner's end to whoever set the callback.
 */
#include "game/stage_content/map/Spawner.h"

#include "engine/core/GameObject.h"
#include "game/stage_content/map/Call_Data.h"
#include "game/stage_content/map/Call_Point.h"

void Spawner::Awake() {
  if (Call_Point* trigger = GetComponent<Call_Point>()) trigger->onSpawn.AddListener(*this, [this] { OnSpawn(); });
  dataScript = GetComponent<Call_Data>();
  if (dataScript) dataScript->BuildIdList();
}

void Spawner::OnSpawn() { ReportEnded(); }

void Spawner::ReportEnded() {
  if (ended) ended(*this);
}
