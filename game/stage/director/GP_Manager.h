#pragma once
// The stage scene's director. When the scene starts it sets the stage up in a fixed order,
// wires the display's buttons to the ship control and the tutorials and registers its
// listeners. Then it reacts: the start of play, pause and resume, the ship's death with the
// revive decision and the revive, defeat, the last wave's start and end, and the end check's
// completion. A run hands its results off once: defeat and completion both stop at Endgame.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GP_Datas;
class GP_Loader;
class GP_Spawner;
class GP_Endgame;
class GP_Starter;
namespace Astrapod::Gameplay {
class GP_Controller;
class GP_Display;
class GP_Tutorials;
class GP_UI;
}  // namespace Astrapod::Gameplay

class GP_Manager : public engine::Component {
 public:
  // ---- scene data: the stage's components, all on this object but the tutorials ----
  engine::Ref<GP_Datas> gpDatas;
  engine::Ref<Astrapod::Gameplay::GP_Display> gpDisplay;
  engine::Ref<GP_Loader> gpLoader;
  engine::Ref<GP_Starter> gpStarter;
  engine::Ref<GP_Spawner> gpSpawner;
  engine::Ref<Astrapod::Gameplay::GP_UI> gpUi;
  engine::Ref<GP_Endgame> gpEndgame;
  engine::Ref<Astrapod::Gameplay::GP_Tutorials> gpTutorials;
  engine::Ref<Astrapod::Gameplay::GP_Controller> gpController;

  void Start() override;  // the set-up

  // The ship reached full size: the map scrolls, the mode's hazards and the tutorials start.
  void GameStarted();
  // A step of the tutorials.
  void OnThroughTut(int _index);
  // The ship died: paused at normal speed, and the revive decision 2 seconds later.
  void CheckReborn();
  // Called by name: the revive board, or defeat when no revive is left.
  void ActiveBoardReborn();
  // The revive is done.
  void OnReborn();
  // Defeat: the results are handed off and the stage is left 2 seconds later.
  void OnExitReborn();
  // Called by name after a defeat.
  void OpenEndgame();
  // Called by name 10 seconds after the last wave started: no more super power-up drops.
  void LockItemSuper();
  // The back key with no board open: pauses as the pause button does while play runs and the
  // button shows.
  void OnBackKey();

 private:
  void SetUp();
  void WireButtons();
  void RegisterListeners();
  void OnPause();
  void OnEndCheckCompleted();
  void UseRebornItems();
  engine::Routine CheckItems(int _number);

  void OnResumeGameEvent();
  void OnPreRebornEvent(int ship);
  void OnPlayerDieEvent(engine::Transform* dying);
  void OnExitRebornEvent();
  void OnSpawnEndedEvent();
  void OnSpawnStartEvent();
  void OnGameStartedEvent();

  bool tmpLockChange = false;   // ship changes as they were locked when the ship died
  bool awaitingRevive = false;  // the ship died and the revive board has not been answered yet
};
