/*
 * Chooses and places the stage map, then starts the hazards that go with the play mode. LoadPlayer
 * leaves the map standing still, and SpawnEnemies sets it moving, so the map has to be loaded
 * first. Hazards come from the object pool. The escort is shared through GP_Datas, where the laser
 * code looks it up for each strike to keep clear of it.
 */
#include "game/stage/loading/GP_Spawner.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/survival/Board_Survival.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/map/MapController.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr int kRandomMaps = 10;  // map numbers 0000 to 0009
constexpr float kFirstLaserDelay = 6;
constexpr float kLaserClearance = 3.5f;  // from the escort ship
constexpr float kLaserFieldEdge = 5;

// Pads to four digits, so 7 becomes "0007"; a larger number keeps all its digits, and the buffer
// holds any int.
std::string MapNumbered(const char* folder, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return std::string(folder) + digits;
}

// The upper bound is excluded, so the result is a valid map number from 0 to 9.
int RandomMap() { return engine::Random::Global().Range(0, kRandomMaps); }

// A hazard from the pool at a place, switched on; nullptr without its template.
engine::GameObject* PlaceHazard(int poolId, engine::Vector3 position) {
  engine::GameObject* hazard = PoolingManager::GetObject(poolId, position);
  if (hazard) hazard->SetActive(true);
  return hazard;
}

}  // namespace

std::string GP_Spawner::MapPath() {
  switch (GameMode::playMode()) {
    case PlayMode::Normal:
      return MapNumbered(Stage_Datas::IsBranch() ? "Datas/Maps/Terrains_Branch/Map-" : "Datas/Maps/Terrains/Map-",
                         GP_Setup::Instance().stageIndex());
    case PlayMode::FightBoss: return MapNumbered("Datas/Maps/Map_FightBosses/Map-", GameMode::indexBoss());
    case PlayMode::Survival:
      // Obstacle runs use the fixed branch map 0000; the other survival types draw a random one.
      if (Board_Survival::type() == EndlessType::Obstacle) return MapNumbered("Datas/Maps/Terrains_Branch/Map-", 0);
      return MapNumbered("Datas/Maps/Map_Challange/Map-", RandomMap());
    case PlayMode::Challange:
    case PlayMode::Arena:
    case PlayMode::PVP: return MapNumbered("Datas/Maps/Map_Challange/Map-", RandomMap());
    case PlayMode::TryPlayer: return MapNumbered("Datas/Maps/Map_TryPlayer/Map-", RandomMap());
  }
  // Reached only by a mode without a case above; LoadPlayer takes the empty path as no map.
  return {};
}

void GP_Spawner::LoadPlayer() {
  // A map already in place is kept, so a second call loads nothing.
  if (parentMaps->childCount() > 0) return;
  const std::string path = MapPath();
  const engine::Template* source = path.empty() ? nullptr : engine::Resources::TryLoad(path);
  if (!source) return;
  engine::GameObject* map = world().resources().Instantiate(*source, parentMaps.get());
  map->SetActive(true);
  mapController = map->GetComponent<MapController>();
  // Speed 0 holds the terrain until SpawnEnemies sets it to 1.
  if (mapController) mapController->multipleSpeed = 0;
}

void GP_Spawner::SpawnEnemies() {
  if (mapController) {
    mapController->multipleSpeed = 1;
    mapController->isMoveEnemyLayer = true;
  }
  const int stage = GP_Setup::Instance().stageIndex();
  const int mode = Stage_Datas::ModeCurrent();
  switch (GameMode::playMode()) {
    case PlayMode::Challange:
      // The three tests are independent, so one challenge can combine EMP, escort and lasers.
      if (GameMode::IsActiveChallangeMissions(4)) SpawnEMP();
      if (GameMode::indexChallange() == 0) SpawnEscort(4.5f);
      if (GameMode::IsActiveChallangeMissions(3)) StartRoutine(ChallangeAutoSpawnLasers(12));
      break;
    case PlayMode::Normal:
      // On ordinary stages, level 2 gets lasers in every mode and adds an EMP from mode 1 up.
      // Level 1 gets only lasers in mode 1 and only an EMP in mode 2. Other levels get neither.
      if (Stage_Datas::IsBranch()) {
        // Replaces the speed of 1 set above: mode 0 keeps 1, mode 1 uses 1.1, and the others use
        // 1.25.
        if (BranchStageKindOf(stage) == BranchStageKind::Evade && mapController)
          mapController->multipleSpeed = mode == 0 ? 1 : mode == 1 ? 1.1f : 1.25f;
        else if (BranchStageKindOf(stage) == BranchStageKind::Protect) SpawnEscort(5);
      } else if (Stage_Datas::LevelCurrent() == 2) {
        StartLasersUntilBossWave();
        if (mode >= 1) SpawnEMP();
      } else if (Stage_Datas::LevelCurrent() == 1 && mode == 1) {
        StartLasersUntilBossWave();
      } else if (Stage_Datas::LevelCurrent() == 1 && mode == 2) {
        SpawnEMP();
      }
      break;
    case PlayMode::Survival:
      if (mapController) {
        // The map keeps these callbacks and decides when to run them, so they hold a Ref and test
        // it before using the spawner.
        engine::Ref<GP_Spawner> self(this);
        mapController->onSpawnLasers = [self] {
          if (self) self->StartRoutine(self->ChallangeAutoSpawnLasers(12));
        };
        mapController->onSpawnEMP = [self] {
          if (self) self->SpawnEMP();
        };
      }
      break;
    default: break;
  }
}

void GP_Spawner::SpawnEMP() {
  // Whole numbers from -4 to 4, as the upper bound is excluded.
  const float x = static_cast<float>(engine::Random::Global().Range(-4, 5));
  PlaceHazard(kPoolEMP, {x, 15, 5});
}

// The result is stored even when it is null; LaserX then behaves as if there were no escort.
void GP_Spawner::SpawnEscort(float z) { GP_Datas::Instance().ship = PlaceHazard(kPoolEscort, {0, -15, z}); }

void GP_Spawner::StartLasersUntilBossWave() {
  // The handle is kept so that the boss wave can stop this routine. The challenge and survival
  // lasers keep no handle and run until the game ends.
  laserSpawner = StartRoutine(ChallangeAutoSpawnLasers(9));
  EventDispatcherExtension::RegisterListener(*this, EventID::WaveBossStartEvent, [this] { StopRoutine(laserSpawner); });
}

float GP_Spawner::LaserX() const {
  const engine::GameObject* escort = GP_Datas::Instance().ship.get();
  if (!escort) return static_cast<float>(engine::Random::Global().Range(-4, 5));
  // The strike falls on the side away from the escort, clear of it.
  const float escortX = escort->transform().position().x;
  // An escort at -1 gives strikes from 2.5 to 5; one at 2 gives -5 to -1.5, and one at exactly 0
  // gives -5 to -3.5. Choosing the side by sign keeps the near bound within 3.5 of the centre, so
  // it never passes the field edge at 5.
  if (escortX < 0) return engine::Random::Global().Range(escortX + kLaserClearance, kLaserFieldEdge);
  return engine::Random::Global().Range(-kLaserFieldEdge, escortX - kLaserClearance);
}

engine::Routine GP_Spawner::ChallangeAutoSpawnLasers(float rdTime) {
  co_await engine::WaitForSeconds{kFirstLaserDelay};
  // The state is checked before each strike, not during a wait. With rdTime 12 the strikes come 6,
  // 18 and 30 seconds after the start.
  while (GP_States::gameState() != GameState::Endgame) {
    // LaserX is evaluated anew for every strike, so the choice of side follows the escort as it
    // moves.
    PlaceHazard(kPoolLaser, {LaserX(), 10, GameLayer::layerBullet});
    co_await engine::WaitForSeconds{rdTime};
  }
}
