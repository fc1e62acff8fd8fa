#pragma once
// One node of the campaign map: a main stage (rootLine -1) or a branch stage hanging off main
// stage rootLine. A tap calls onClick with the node; SetStars redraws its picture and its
// three star groups (one per difficulty mode, five slots each, a slot's first child its
// filled star) from the saved stars. When it starts it turns its link line toward its target
// (the next main node, or a branch node's root), lit while the line's stage is open.
#include <functional>
#include <string>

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
  engine::Ref<engine::GameObject> lineTransform;  // the link line; its picture runs up from the node
  engine::Ref<engine::Transform> lineTarget;      // none: no line

  std::function<void(Stage_Behaviour&)> onClick;

  void OnPressedButtonStage();
  void SetStars();
  void SetStageTarget();
  // The picture inside bossObj; nothing for a node without one.
  void SetBossSprite(const std::string& sprite);

 protected:
  void Start() override { SetStageTarget(); }

 private:
  void SetStageMaster(const NodeStars& stars);
  void SetStageBranch(int target);
  // Shows group m when m is 0 or mode m - 1 has a star, and fills its first `filled(m)` slots.
  void ShowGroups(const std::function<int(int)>& filled, int slots);
};
