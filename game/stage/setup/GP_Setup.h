#pragma once
// Tells the running stage which stage it is, which ships and drones it carries and which
// control options apply. One per stage scene.
//
//   int stage = GP_Setup::Instance().stageIndex();
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GP_Setup : public engine::Component {
 public:
  // The live component; else the first found in the scene; else one made on a new object.
  static GP_Setup& Instance();
  static void SetInstance(GP_Setup* instance);

  // The ship's offset above the finger in the left-to-centre control.
  engine::Vector3 defaultOffset{0, 0.6f, 0};

  // The branch stage's index on a branch stage, else the main stage's. A test build with
  // the developer flag GameDatas::fixedStagePlay plays Map_Get_Datas::mapCurrentPlayTest.
  int stageIndex() const;
  int stageMode() const;
  // The two ship ids of the run, decided at the first read in a scene: a boss fight past its
  // first wave keeps the line-up the previous wave left (revive swaps included); otherwise
  // slot 0 is the try-out ship or the first ship in use, slot 1 the second ship in use.
  std::vector<int>& indexPlayers();
  void SetIndexPlayers(std::vector<int> players);
  // The two drone ids of the run; a try-out has none (0).
  std::array<int, 2> indexDrones() const;
  bool leftToCenterTouch() const;
  bool autoChange() const;
  bool autoChangePosition() const;
  bool uiOnLeft() const;
  int maxCountOverDrive() const;

  void Awake() override;

 private:
  bool loaded = false;  // the line-up was decided for this scene
};
