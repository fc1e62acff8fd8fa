#pragma once
// A carrier that keeps releasing small enemies below itself while it is active: each flies
// three waypoints straight down its column (the carrier's, shifted by -1, 0 or 1), 1 to 1.5 s
// apart, with a 2 s pause after every third. A released enemy is counted and announced like a
// spawned one, so the stage waits for it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class IPathFromObjects;

class Enemy_SpawnChilds : public engine::Component {
 public:
  std::vector<int> listId{30004, 34001, 30002, 30005, 34003};
  engine::Ref<engine::GameObject> go;
  IPathFromObjects* iPath = nullptr;  // of go

  void Start() override;

 private:
  engine::Routine SpawnEnemies();
  void Release();
};
