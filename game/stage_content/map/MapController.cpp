/*
 * Places waves one above the other on the enemy layer and scrolls the map's layers down. Start
 * picks the source by play mode: a fixed list is placed whole, survival places a new wave whenever
 * one ends, and arena and PvP put ids into a queue that a routine empties. All of them go through
 * PlaceWave and share startPosition, the height where the next wave goes, so the order of calls
 * decides the layout. Awake must have split off the enemy layer before scrolling or queueing uses
 * it.
 */
#include "game/stage_content/map/MapController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/records/arena/ArenaManager.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/survival/Board_Survival.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/layouts/WaveLayout.h"
#include "game/stage_content/map/Wave.h"
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"
#include "game/stage_content/stage_tables/WaveFolders.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/ClampedRow.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

using Morvix::Utility::Debug;

namespace {

// The endless modes begin with this many waves and add one for each that ends, which keeps the
// supply ahead of the player.
constexpr int kWavesAtStart = 3;
// Compared with an index that starts at 0, so 12 means the thirteenth wave placed.
constexpr int kSurvivalLaserWaves[] = {12, 30};
constexpr int kArenaBossEvery = 10;   // past the start list, every 10th wave comes from the boss pool
constexpr float kAfterBossWaveY = 5;  // above the map origin on screen

struct MapStatics {
  engine::Ref<MapController> instance;
};

// The pool must not be empty, as there would be no element to return; both callers check this
// first.
int RandomOf(const std::vector<int>& pool) {
  return pool[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(pool.size())))];
}

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

void MoveDown(engine::Transform& layer, float distance) {
  engine::Vector3 at = layer.localPosition();
  at.y -= distance;
  layer.SetLocalPosition(at);
}

// A null reference counts as an enemy that is gone, and an empty list gives true.
bool NoActiveEnemies() {
  const auto& enemies = GP_Datas::Instance().listActiveEnemies;
  return std::all_of(enemies.begin(), enemies.end(),
                     [](const engine::Ref<engine::GameObject>& e) { return e == nullptr; });
}

}  // namespace

engine::Ref<MapController>& MapController::instance() { return foundation::RunState<MapStatics>().instance; }

void MapController::Awake() {
  instance() = engine::Ref<MapController>(*this);
  if (allMoveLayers.size() < 2) {
    engine::Log::Error("map \"" + name() + "\" needs a background layer and an enemy layer");
    return;
  }
  // Moved out of the list so that the loop in ScrollMap, which applies boostSpeed, does not move
  // the enemies. From here on the list holds the background at 0 and any further layers after it.
  enemyParentMove = allMoveLayers[1];
  allMoveLayers.erase(allMoveLayers.begin() + 1);
  engine::Transform* background = allMoveLayers[0].parentLayer.get();
  if (!background) return;
  listBackgrounds.clear();
  for (engine::Transform* tile : background->children()) listBackgrounds.emplace_back(*tile);
  // The tile count sets how far a tile jumps when it wraps, so it must match the tiles that are
  // really there.
  countBg = static_cast<int>(listBackgrounds.size());
  if (!parentMaps) parentMaps = engine::Ref<engine::Transform>(*background);
}

void MapController::Start() {
  switch (GameMode::playMode()) {
    case PlayMode::Survival:
      // Placed before the listener is registered, so events posted by these first waves do not
      // reach it.
      for (int i = 0; i < kWavesAtStart; ++i) OnNextWaveSurvival();
      EventDispatcherExtension::RegisterListener(*this, EventID::WaveEndedEvent, [this] { OnNextWaveSurvival(); });
      break;
    case PlayMode::Arena:
    case PlayMode::PVP: {
      const bool arena = GameMode::playMode() == PlayMode::Arena;
      EventDispatcherExtension::RegisterListener(*this, EventID::WaveStartEvent, [this, arena] {
        int& started = arena ? IndexWaveArena : IndexWavePvP;
        started += 1;
        Debug::Log("Wave Arena Index:" + std::to_string(started));
      });
      // This fills the queue and places nothing yet. The routine started below takes the first id
      // within the StartRoutine call, so it must come after this loop.
      for (int i = 0; i < kWavesAtStart; ++i) arena ? OnNextWaveArena() : OnNextWavePvP();
      EventDispatcherExtension::RegisterListener(*this, EventID::WaveEndedEvent, [this, arena](int ended) {
        // QueueWaves waits on this value after a boss wave, so it is stored before the next id is
        // queued.
        lastIndexEnded = ended;
        Debug::Log("--------Next of: " + std::to_string(lastIndexEnded));
        arena ? OnNextWaveArena() : OnNextWavePvP();
      });
      StartRoutine(arena ? IEArenaQueueWaves() : IEPvPQueueWaves());
      break;
    }
    default:
      // Waves named by the map itself win over the table's list for the stage.
      if (!fixedWaves.empty()) PlaceFixedList(fixedWaves, fixedWaveFolder);
      else PlaceFixedList(Map_Get_Datas::GetListWaves(GP_Setup::Instance().stageIndex()), FixedListFolder());
      break;
  }
  SetRunCounters();
}

void MapController::SetRunCounters() {
  const int s = GP_Setup::Instance().stageIndex();
  GP_Datas& datas = GP_Datas::Instance();
  const bool branch = Stage_Datas::IsBranch();
  const BranchStageKind kind = BranchStageKindOf(s);
  const bool specialEnemies = branch && kind == BranchStageKind::SpecialEnemies;
  datas.countEnemies =
      specialEnemies ? Stage_Get_Datas::GetCountSpecialEnemies(s) : Stage_Get_Datas::GetCountEnemies(s);
  datas.countAllEnemies = Stage_Get_Datas::GetCountAllEnemies(s);
  // The supply count is written in these two cases; otherwise it keeps the value it had.
  if (GameMode::playMode() == PlayMode::Challange) datas.supplyCount = Stage_Get_Datas::GetCountSupply();
  else if (branch && kind == BranchStageKind::Help) datas.supplyCount = Stage_Get_Datas::GetCountSupplyNormal(s);
}

// ---- placing waves ----

void MapController::PlaceFixedList(const std::vector<int>& waves, const std::string& folder) {
  for (std::size_t i = 0; i < waves.size(); ++i)
    PlaceWave(WaveTemplatePath(folder, waves[i]), i == 0, i + 1 == waves.size());
}

Wave& MapController::PlaceWave(const std::string& path, bool first, bool last) {
  engine::Transform* parent = parentWaves ? parentWaves.get() : &transform();
  engine::GameObject* object = nullptr;
  if (const engine::Template* source = engine::Resources::TryLoad(path)) {
    object = world().resources().Instantiate(*source, parent);
  } else {
    engine::Log::Error("wave template not found: \"" + path + "\"; an empty wave stands in for it");
    // The part after the last slash becomes the name, for example Wave_0203. Without a slash, npos
    // + 1 wraps to 0 and the whole path is used.
    object = &engine::GameObject::Create(path.substr(path.find_last_of('/') + 1), parent);
  }
  Wave* wave = object->GetComponent<Wave>();
  if (!wave) wave = &object->AddComponent<Wave>();
  // The wave gets its place and its last-wave flag before it is activated.
  Stack(*wave, first);
  wave->SetLastWave(last);
  object->SetActive(true);
  return *wave;
}

// Example: with startPosition.y at 4, a reduce of 2 and a length of 12, the wave is placed at 4 -
// 2 = 2 and the next start becomes 2 + 12 - 2 = 12. The first wave skips the lowering and sits at
// the unchanged start.
void MapController::Stack(Wave& wave, bool first) {
  const float reduce = wave.GetWaveReduceStartY();
  const float length = wave.GetWaveLength();
  if (!first) startPosition.y -= reduce;
  wave.transform().SetLocalPosition(startPosition);
  startPosition.y += length - reduce;
}

// ---- the endless modes ----

void MapController::OnNextWaveSurvival() {
  const bool obstacle = Board_Survival::type() == EndlessType::Obstacle;
  const WaveLists& tables = Map_Get_Datas::tables();
  const WaveList& row =
      ClampedRow(obstacle ? tables.listMapObstacleDatas : tables.listMapEndlessDatas, indexWaveSurvival);
  // Returns before the index goes up, so a call without a wave does not use up a turn.
  if (row.empty()) {
    engine::Log::Error("survival wave pools are empty; no wave queued");
    return;
  }
  const int id = RandomOf(row);
  if (!obstacle) {
    if (std::find(std::begin(kSurvivalLaserWaves), std::end(kSurvivalLaserWaves), indexWaveSurvival) !=
        std::end(kSurvivalLaserWaves))
      Call(onSpawnLasers);
    // Fires on the index of the table's last row: with 40 rows that is index 39, once per run,
    // since the index then moves on.
    if (indexWaveSurvival == static_cast<int>(tables.listMapEndlessDatas.size()) - 1) Call(onSpawnEMP);
  }
  PlaceWave(WaveTemplatePath(obstacle ? kWavesEvade : kWaves, id), indexWaveSurvival == 0, false);
  indexWaveSurvival += 1;
}

void MapController::OnNextWaveArena() {
  const int rank = GameMode::arenaRank();
  const std::vector<int> start = Map_Get_Datas::GetListMapArena(rank, ArenaManager::RankMapsIndex());
  const int n = static_cast<int>(start.size());
  int id = 0;
  if (arenaWaveCount < n) {
    // The hooks run when the last wave of the start list is queued, which is earlier than its turn
    // on the field.
    if (arenaWaveCount == n - 1) {
      Call(onSpawnLasers);
      Call(onSpawnEMP);
    }
    id = start[static_cast<std::size_t>(arenaWaveCount)];
  } else if (const WaveTable& pools = ClampedRow(Map_Get_Datas::tables().AllArenaRandomMaps, rank); !pools.empty()) {
    // With a start list of 5, counts 5 to 13 draw from pool 0 and count 14 gives (14 - 5 + 1) % 10
    // == 0, a boss turn from pool 1. A missing or empty boss pool falls back to pool 0.
    const bool bossTurn = (arenaWaveCount - n + 1) % kArenaBossEvery == 0 && pools.size() > 1 && !pools[1].empty();
    const std::vector<int>& pool = bossTurn ? pools[1] : pools[0];
    if (!pool.empty()) id = RandomOf(pool);
    Debug::Log("----------Arena Wave Count: " + std::to_string(arenaWaveCount) +
               (bossTurn ? " - isBoss: " : " - isNormal: ") + std::to_string(id));
  }
  // The id is queued even when no pool supplied one; it is then 0, and the count goes up all the
  // same.
  listWaveArenaQueue.push_back(id);
  arenaWaveCount += 1;
  std::string queued = "------Queue: ";
  for (int queuedId : listWaveArenaQueue) queued += std::to_string(queuedId) + "-";
  Debug::Log(queued);
}

void MapController::OnNextWavePvP() {
  const std::vector<int> start = Map_Get_Datas::GetListMapPvP(PVP_Manager::PvpRank(), GameMode::pvpMapIndex());
  const int n = static_cast<int>(start.size());
  int id = 0;
  // Unlike the arena, there are no random pools: past the end of the list the id stays 0 and is
  // queued as such.
  if (pvpWaveCount < n) {
    if (pvpWaveCount == n - 1) Call(onSpawnLasers);
    id = start[static_cast<std::size_t>(pvpWaveCount)];
  }
  listWavePvPQueue.push_back(id);
  pvpWaveCount += 1;
}

engine::Routine MapController::IEArenaQueueWaves() { return QueueWaves(listWaveArenaQueue, arenaWaveCount, true); }

engine::Routine MapController::IEPvPQueueWaves() { return QueueWaves(listWavePvPQueue, pvpWaveCount, false); }

// One wave a frame; after a boss wave, the next waits until the boss wave has ended and the
// field is clear, and then starts just above the screen however far the map has scrolled.
engine::Routine MapController::QueueWaves(std::vector<int>& queue, const int& count, bool logCalls) {
  // The queue and the count are references to members, so ids added by the event listener while
  // the routine sleeps are seen on its next turn.
  while (true) {
    if (!queue.empty()) {
      const int id = queue.front();
      if (logCalls) Debug::Log("---------CallWave:" + std::to_string(id) + "/" + std::to_string(count));
      // Passing false for first lowers even the opening wave by its own reduce. The index is set
      // to the queued id, the number that the wait below looks for.
      PlaceWave(WaveTemplatePath(kWaves, id), false, false).indexWave = id;
      queue.erase(queue.begin());
      if (id > Wave::kBossWaveAbove) {
        if (logCalls) Debug::Log("-------Delay call......................");
        co_await engine::WaitUntil{[this, id] { return lastIndexEnded == id; }};
        // Cleared so that the same boss id drawn again later cannot match this old ending.
        lastIndexEnded = 0;
        co_await engine::WaitUntil{[] { return NoActiveEnemies(); }};
        const engine::Transform* enemyLayer = enemyParentMove.parentLayer.get();
        // Cancels the scrolling so far: with the layer at -40 the start becomes 5 + 40 = 45, which
        // is 5 above the map origin. PlaceWave then takes the wave's reduce off as usual.
        startPosition.y = kAfterBossWaveY - (enemyLayer ? enemyLayer->localPosition().y : 0);
        if (logCalls) Debug::Log("----------Continue......................");
      }
    }
    // Reached on every pass, also with an empty queue; without it the loop would never hand
    // control back.
    co_await engine::NextFrame{};
  }
}

// ---- scrolling ----

void MapController::ScrollMap() {
  const float m = multipleSpeed;
  const float dt = engine::Time::deltaTime();
  // boostSpeed speeds up the scenery alone. The enemy layer below ignores it, so a map with a
  // boost keeps the timing of its spawns.
  for (const MapLayer& layer : allMoveLayers)
    if (layer.parentLayer) MoveDown(*layer.parentLayer, m * dt * layer.speed * boostSpeed);
  if (isMoveEnemyLayer && enemyParentMove.parentLayer)
    MoveDown(*enemyParentMove.parentLayer, m * dt * enemyParentMove.speed);
  // Runs after the layers have moved, so tiles are judged by this frame's positions.
  ScrollBackgrounds();
}

void MapController::ScrollBackgrounds() {
  for (const engine::Ref<engine::Transform>& tile : listBackgrounds) {
    if (!tile) continue;
    engine::Vector3 at = tile->position();
    // With a bgLength of 20 and two tiles, one that falls to -30.1 jumps by 40 to 9.9, exactly 20
    // above the other at -10.1. Adding a fixed distance, instead of setting a fixed height, keeps
    // the overshoot and so the seam.
    if (at.y >= -1.5f * bgLength) continue;
    at.y += bgLength * static_cast<float>(countBg);
    tile->SetPosition(at);
  }
}
