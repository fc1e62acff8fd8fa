#pragma once
// A wave: a group of spawn points that the map stacks along the enemy layer. Once started it
// counts its spawners down, announces its end on the bus (and, as the last wave of the stage,
// that the stage has spawned), and removes itself once it has scrolled far below the screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class Spawner;

class Wave : public engine::Component {
 public:
  static constexpr int kBossWaveAbove = 7000;
  static constexpr float kDefaultLength = 30;
  static constexpr float kRemovalY = -30;
  static constexpr float kRemovalCheckSeconds = 10;

  int indexWave = 0;
  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> endPoint;

  float GetWaveReduceStartY() const;  // local y of the start point, 0 without one
  float GetWaveLength() const;        // local y of the end point, 30 without one
  // Starts the wave's count-down; `lastWave` only for the last wave of a fixed list.
  void SetLastWave(bool lastWave);

 private:
  engine::Routine CheckSpawnEnded(bool lastWave);
  void CountSpawners();
  void CountEvadeSpawners();
  // Spawners still owed; those whose objects can no longer run are let go.
  int PendingSpawners();
  void OnWaveStarted();
  bool IsEvadeStage() const;
  // Where the wave's end reaches in the world: its end point, or its origin plus its length.
  float EndWorldY() const;

  bool lastWave = false;
  bool evadeWithoutEnd = false;
  std::vector<engine::Ref<Spawner>> pending;
};
