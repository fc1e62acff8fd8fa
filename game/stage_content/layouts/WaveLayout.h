#pragma once
// The JSON form of a wave template ("Datas/Maps/Waves/Wave_0007" and the other wave folders).
//
//   {
//     "indexWave": 7,
//     "startPoint": 0,            // local y where the wave begins (left out: none)
//     "endPoint": 30,             // local y where it ends (left out: none)
//     "points": [{
//       "name": "Point_0", "position": [0, 12], "rotation": 0, "active": true,
//       "spawner": "PointToPoint_Spawner", "typeRocket": 0,
//       "data": {"spawnType": 2, "listPrefabEnemies": [30001, 30001], "listBringItems": [true],
//                "ySpawn": 9.6, "number": 2, "rate": 0.5},
//       "parentPoints": {"children": [{"position": [-3, 0]}, {"position": [0, -20]}]},
//       "path": [[0, 0], [2, -4], [-2, -8], [0, -12]],
//       "warnings": {"position": [0, 9], "children": [{"position": [-2, 0]}]}
//     }]
//   }
//
// Enemies are named by the pool id of their template. `parentPoints` holds the placement
// points, waypoints or waypoint groups (a node's children, in order), `path` the points of
// the Bezier path (anchors and controls, relative to the spawn point), `warnings` the warning
// points (its children). Members left out keep the defaults below.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/services/json/JsonField.h"
#include "game/stage_content/layouts/LayoutNode.h"
#include "game/stage_content/layouts/LayoutResult.h"
#include "game/stage_content/layouts/SpawnTypes.h"

// Which spawner a point carries.
enum class SpawnerKind {
  Spawner,  // the base: reports its end as soon as its point fires (the markers)
  Path_Spawner,
  PointToPoint_Spawner,
  Waypoints_Spawner,
  AirFree_Spawner,
  PinMap_Spawner,
  PinTerrain_Spawner,
  Rocket_Spawner,
};

// The authored record of what a point spawns and how.
struct CallDataLayout {
  SpawnTypes spawnType = SpawnTypes::None;
  std::vector<int> listPrefabEnemies;  // pool ids, in spawn order
  std::vector<bool> listBringItems;    // per enemy; may be shorter
  float ySpawn = 9.6f;
  int number = 0;
  float rate = 1;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"spawnType", &CallDataLayout::spawnType},
                      engine::JsonField{"listPrefabEnemies", &CallDataLayout::listPrefabEnemies},
                      engine::JsonField{"listBringItems", &CallDataLayout::listBringItems},
                      engine::JsonField{"ySpawn", &CallDataLayout::ySpawn},
                      engine::JsonField{"number", &CallDataLayout::number},
                      engine::JsonField{"rate", &CallDataLayout::rate}};
  }
};

struct SpawnPointLayout {
  std::string name;
  std::vector<float> position;
  float rotation = 0;
  bool active = true;
  std::string spawner = "Spawner";
  int typeRocket = 0;
  CallDataLayout data;
  std::optional<LayoutNode> parentPoints;
  std::vector<std::vector<float>> path;
  std::optional<LayoutNode> warnings;

  SpawnerKind kind = SpawnerKind::Spawner;  // from `spawner`, resolved by the reader

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"name", &SpawnPointLayout::name},
                      engine::JsonField{"position", &SpawnPointLayout::position},
                      engine::JsonField{"rotation", &SpawnPointLayout::rotation},
                      engine::JsonField{"active", &SpawnPointLayout::active},
                      engine::JsonField{"spawner", &SpawnPointLayout::spawner},
                      engine::JsonField{"typeRocket", &SpawnPointLayout::typeRocket},
                      engine::JsonField{"data", &SpawnPointLayout::data},
                      engine::JsonField{"parentPoints", &SpawnPointLayout::parentPoints},
                      engine::JsonField{"path", &SpawnPointLayout::path},
                      engine::JsonField{"warnings", &SpawnPointLayout::warnings}};
  }
};

struct WaveLayout {
  int indexWave = 0;
  std::optional<float> startPoint;
  std::optional<float> endPoint;
  std::vector<SpawnPointLayout> points;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"indexWave", &WaveLayout::indexWave},
                      engine::JsonField{"startPoint", &WaveLayout::startPoint},
                      engine::JsonField{"endPoint", &WaveLayout::endPoint},
                      engine::JsonField{"points", &WaveLayout::points}};
  }
};

// The name of a spawner kind as layouts write it ("PinMap_Spawner").
std::string_view SpawnerKindName(SpawnerKind kind);

// Reads a wave layout; the error names the place in the text and what is wrong there.
LayoutResult<WaveLayout> ParseWaveLayout(std::string_view text);

// The enemies a wave holds, for the stage counts: one pool id per template entry of its
// active points, end-of-map markers left out.
std::vector<int> CountedEnemyIds(const WaveLayout& wave);

// `folder` followed by the id in four digits: ("Datas/Maps/Waves/Wave_", 7) gives
// "Datas/Maps/Waves/Wave_0007".
std::string WaveTemplatePath(std::string_view folder, int id);
