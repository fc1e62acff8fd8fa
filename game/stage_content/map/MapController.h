#pragma once
// The component at the root of every map template. It scrolls the map's layers down every
// frame, stacks the run's waves one above the other on the enemy layer so that they scroll
// into view in order, and in Survival, Arena and PVP keeps feeding one more wave whenever a
// wave ends. The stage core stops the map at set-up and starts it with play.
//
//   MapController::instance()->multipleSpeed = 0;  // a boss holds the map still
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/stage_content/progress/WaveCounters.h"

class Wave;

class MapController : public engine::Component {
 public:
  struct MapLayer {
    engine::Ref<engine::Transform> parentLayer;
    float speed = 0;  // units per second at multipleSpeed 1
  };

  // The map of the running stage, from its creation to the end of the scene.
  static engine::Ref<MapController>& instance();

  // As authored, item 1 is the enemy layer; it is taken out of the list at creation.
  std::vector<MapLayer> allMoveLayers;
  MapLayer enemyParentMove;                    // the moving parent of the waves
  engine::Ref<engine::Transform> parentWaves;  // inside the enemy layer
  engine::Ref<engine::Transform> parentMaps;   // the terrain: the first layer unless authored
  std::function<void()> onSpawnLasers;         // set by the stage in Survival
  std::function<void()> onSpawnEMP;
  bool isMoveEnemyLayer = false;                            // while false the waves stand still and no point fires
  float boostSpeed = 1;                                     // of the terrain layers only
  engine::Vector3 startPosition = engine::Vector3::zero();  // where the next wave goes, under parentWaves
  // The endless modes' wave numbers live in the run's WaveCounters (the enemies read them
  // there); a new map counts from 0.
  WaveCounters& waveCounters = WaveCounters::Restart();
  int& indexWaveSurvival = waveCounters.indexWaveSurvival;  // Survival: waves queued so far
  int& IndexWaveArena = waveCounters.IndexWaveArena;        // Arena: waves whose start point has fired
  int arenaWaveCount = 0;                                   // Arena: waves queued so far
  int& IndexWavePvP = waveCounters.IndexWavePvP;
  int pvpWaveCount = 0;
  std::vector<int> listWavePvPQueue;
  int lastIndexEnded = 0;  // Arena and PVP: the id of the wave that ended last
  std::vector<int> listWaveArenaQueue;
  float multipleSpeed = 1;  // of every layer; 0 stops the map
  float bgLength = 25;      // height of one background tile
  int countBg = 0;
  std::vector<engine::Ref<engine::Transform>> listBackgrounds;
  // The fixed wave list of this map, when its layout names one instead of the mode's table.
  std::vector<int> fixedWaves;
  std::string fixedWaveFolder;

  void Awake() override;
  void Start() override;
  void Update() override { ScrollMap(); }

  void ScrollMap();
  void ScrollBackgrounds();
  void OnNextWaveSurvival();
  void OnNextWaveArena();
  void OnNextWavePvP();
  engine::Routine IEArenaQueueWaves();
  engine::Routine IEPvPQueueWaves();

 private:
  void PlaceFixedList(const std::vector<int>& waves, const std::string& folder);
  // Loads, stacks and starts one wave; the fallback empty wave when the template is missing.
  Wave& PlaceWave(const std::string& path, bool first, bool last);
  void Stack(Wave& wave, bool first);
  void SetRunCounters();
  engine::Routine QueueWaves(std::vector<int>& queue, const int& count, bool logCalls);
};
