#pragma once
// Creates the map of the play mode (which carries the waves), starts its scrolling when
// play begins, and adds the mode's hazards: the escort ship, timed laser strikes and EMP
// objects.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class MapController;

class GP_Spawner : public engine::Component {
 public:
  static constexpr int kPoolEMP = 90038;
  static constexpr int kPoolEscort = 90039;
  static constexpr int kPoolLaser = 90042;

  engine::Ref<engine::Transform> parentMaps;  // parent of the map object

  // Once per scene: the map template of the play mode, standing still until play starts.
  void LoadPlayer();
  // Play begins: the map scrolls and the mode's hazards start.
  void SpawnEnemies();
  // Laser strikes every `rdTime` seconds after a first 6, away from the escort, until the end.
  engine::Routine ChallangeAutoSpawnLasers(float rdTime);

  // The map template of the run, empty when the play mode has none.
  static std::string MapPath();

 private:
  void SpawnEMP();
  void SpawnEscort(float z);
  void StartLasersUntilBossWave();
  float LaserX() const;

  engine::Ref<MapController> mapController;
  engine::RoutineHandle laserSpawner;
};
