#pragma once
// The spawn types of a point, as the spawners test them.
enum class SpawnTypes : int {
  None = 0,            // placed at the placement points
  Path = 1,            // along the Bezier path
  Points = 2,          // from waypoint to waypoint
  RandomTopDown = 3,   // a label only
  Rocket = 4,          // a label only
  EndMapPoint = 5,     // marker: the end of the map; never an enemy spawner, never counted
  StartWavePoint = 6,  // marker: the start of a wave
};
