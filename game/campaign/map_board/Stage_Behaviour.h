#pragma once
// One node of the campaign map: a main stage (rootLine -1) or a branch stage hanging off main
// stage rootLine. A tap calls onClick with the node; SetStars redraws its picture and its
// three star groups (one per difficulty mode, five slots each, a slot's first child its
// filled star) from the saved stars.
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/map_board/StageNode.h"

class Stage_Behaviour : public engine::Component {
 public:
  // ---- scene data ----
  int index = 0;      // the stage index, or the branch index of a branch node
  int rootLine = -1;  // the main stage a branch node hangs off
  StageType stageType = StageType::Normal;
  engine::Ref<engine::SpriteRenderer> stageRenderer;
  engine::Ref<engine::GameObject> parentStars;
  engine::Ref<engine::GameObject> bossObj;
  engine::Ref<engine::TextLabel> textStageIndex;

  std::function<void(Stage_Behaviour&)> onClick;

  void OnPressedButtonStage();
  void SetStars();

 private:
  void SetStageMaster(const NodeStars& stars);
  void SetStageBranch(int target);
  // Shows group m when m is 0 or mode m - 1 has a star, and fills its first `filled(m)` slots.
  void ShowGroups(const std::function<int(int)>& filled, int slots);
};
