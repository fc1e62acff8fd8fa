#pragma once
// The authored record of a spawn point: what it spawns, where the spawn line lies, how fast
// the timed spawners go and which objects place or guide the enemies.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/stage_content/layouts/WaveLayout.h"

class PathCreator;

class Call_Data : public engine::Component {
 public:
  SpawnTypes spawnType = SpawnTypes::None;
  std::vector<int> listIdEnemies;      // pool id of each enemy, built from listPrefabEnemies
  std::vector<int> listPrefabEnemies;  // the enemy templates, named by their pool ids
  std::vector<bool> listBringItems;    // per enemy; enemies past its end drop nothing
  float ySpawn = 9.6f;                 // world height of the spawn line
  int number = 0;                      // raised to the number of templates
  float rate = 1;                      // seconds between two enemies of the timed spawners
  engine::Ref<PathCreator> pathScript;
  engine::Ref<engine::Transform> parentPoints;

  // number := max(number, templates); listIdEnemies := one id per enemy. An enemy past the
  // last template takes the last one's id.
  void BuildIdList();
  // The pool id of enemy i.
  int IdOf(int i) const;
  bool BringsItems(int i) const;
};
