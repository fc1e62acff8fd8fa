/*
 * Turns wave JSON into a checked layout and derives enemy ids and template paths. The JSON reader
 * fills the members by type; ParseWaveLayout then runs CheckSpawnPoint over the points in order,
 * which resolves the spawner name and tests ranges, counts and coordinates. The first problem ends
 * the parse and no layout is returned.
 */
#include "game/stage_content/layouts/WaveLayout.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/services/json/Json.h"
#include "game/stage_content/layouts/LayoutChecks.h"

namespace {

// KindNamed searches only this list, so a new kind must be added here as well as in
// SpawnerKindName, or layouts that name it are rejected.
constexpr std::array kSpawnerKinds = {
    SpawnerKind::Spawner,
    SpawnerKind::Path_Spawner,
    SpawnerKind::PointToPoint_Spawner,
    SpawnerKind::Waypoints_Spawner,
    SpawnerKind::AirFree_Spawner,
    SpawnerKind::PinMap_Spawner,
    SpawnerKind::PinTerrain_Spawner,
    SpawnerKind::Rocket_Spawner,
};
// The upper bound follows the last enumerator, but the "(0 to 6)" in the error text is written by
// hand and must be kept in step.
constexpr int kLastSpawnType = static_cast<int>(SpawnTypes::StartWavePoint);
constexpr int kLastTypeRocket = 3;

// Compares against SpawnerKindName, which keeps the spellings in one place; the match is exact,
// including case.
std::optional<SpawnerKind> KindNamed(std::string_view name) {
  for (SpawnerKind kind : kSpawnerKinds)
    if (SpawnerKindName(kind) == name) return kind;
  return std::nullopt;
}

// Resolves the point's spawner kind and checks what the types alone do not.
std::optional<std::string> CheckSpawnPoint(SpawnPointLayout& point, const std::string& where) {
  const std::optional<SpawnerKind> kind = KindNamed(point.spawner);
  if (!kind) return where + ".spawner: unknown spawner kind \"" + point.spawner + "\"";
  point.kind = *kind;
  // The enum's underlying type is int, so it can hold a number that no enumerator names, such as
  // 9.
  const int spawnType = static_cast<int>(point.data.spawnType);
  if (spawnType < 0 || spawnType > kLastSpawnType)
    return where + ".data.spawnType: " + std::to_string(spawnType) + " is not a spawn type (0 to 6)";
  if (point.typeRocket < 0 || point.typeRocket > kLastTypeRocket)
    return where + ".typeRocket: " + std::to_string(point.typeRocket) + " is not a rocket type (0 to 3)";
  if (point.data.number < 0) return where + ".data.number: may not be negative";
  // A number below the template count is accepted, including the default 0, since
  // Call_Data::BuildIdList raises it to that count.
  if (point.data.number > static_cast<int>(point.data.listPrefabEnemies.size()))
    return where + ".data.number: " + std::to_string(point.data.number) + " enemies but only " +
           std::to_string(point.data.listPrefabEnemies.size()) + " in listPrefabEnemies";
  if (auto problem = CheckPoint(point.position, where + ".position")) return problem;
  // Neighbouring segments share an anchor: 4 points make one segment and 7 make two, both leaving
  // 1 after division by 3. An empty path means none was given.
  if (!point.path.empty() && point.path.size() % 3 != 1)
    return where + ".path: 3k + 1 points expected (anchors with two controls between each), found " +
           std::to_string(point.path.size());
  for (std::size_t i = 0; i < point.path.size(); ++i)
    if (auto problem = CheckPoint(point.path[i], where + ".path[" + std::to_string(i) + "]")) return problem;
  if (point.parentPoints)
    if (auto problem = CheckNode(*point.parentPoints, where + ".parentPoints")) return problem;
  if (point.warnings)
    if (auto problem = CheckNode(*point.warnings, where + ".warnings")) return problem;
  return std::nullopt;
}

}  // namespace

std::string_view SpawnerKindName(SpawnerKind kind) {
  switch (kind) {
    case SpawnerKind::Spawner: return "Spawner";
    case SpawnerKind::Path_Spawner: return "Path_Spawner";
    case SpawnerKind::PointToPoint_Spawner: return "PointToPoint_Spawner";
    case SpawnerKind::Waypoints_Spawner: return "Waypoints_Spawner";
    case SpawnerKind::AirFree_Spawner: return "AirFree_Spawner";
    case SpawnerKind::PinMap_Spawner: return "PinMap_Spawner";
    case SpawnerKind::PinTerrain_Spawner: return "PinTerrain_Spawner";
    case SpawnerKind::Rocket_Spawner: return "Rocket_Spawner";
  }
  // Reached only for a value outside the enumerators.
  return {};
}

LayoutResult<WaveLayout> ParseWaveLayout(std::string_view text) {
  engine::JsonResult<WaveLayout> read = engine::FromJson<WaveLayout>(text);
  if (!read.value) return {std::nullopt, read.error};
  // A reference, because CheckSpawnPoint writes the resolved kind into the points before the wave
  // is moved out.
  WaveLayout& wave = *read.value;
  for (std::size_t i = 0; i < wave.points.size(); ++i)
    if (auto problem = CheckSpawnPoint(wave.points[i], "points[" + std::to_string(i) + "]"))
      return {std::nullopt, *problem};
  return {std::move(wave), {}};
}

// Repeated ids are kept, so [30001, 30001] counts as two enemies.
std::vector<int> CountedEnemyIds(const WaveLayout& wave) {
  std::vector<int> ids;
  for (const SpawnPointLayout& point : wave.points) {
    if (!point.active || point.data.spawnType == SpawnTypes::EndMapPoint) continue;
    ids.insert(ids.end(), point.data.listPrefabEnemies.begin(), point.data.listPrefabEnemies.end());
  }
  return ids;
}

std::string WaveTemplatePath(std::string_view folder, int id) {
  char digits[16];
  // The width is a minimum: 12345 would give five digits. The buffer has room for any 32-bit int
  // with its sign and terminator.
  std::snprintf(digits, sizeof digits, "%04d", id);
  return std::string(folder) + digits;
}
