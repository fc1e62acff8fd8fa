#pragma once
// A boss tab of the selection board: the boss's name with its level, its power figure, the
// rewards of a win and, for a boss not open yet, a cover naming the stage that opens it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class Tab_Boss : public engine::Component {
 public:
  // ---- scene data ----
  int indexBoss = 0;
  int stageUnlock = -1;  // -1: the tab's position among its siblings, settled on first use
  engine::Ref<engine::TextLabel> textBossName;
  engine::Ref<engine::TextLabel> textBossPower;
  engine::Ref<engine::GameObject> parentRewards;
  std::function<void(int)> callback;  // called with indexBoss
  engine::Ref<engine::GameObject> bossLock;
  engine::Ref<engine::GameObject> bossUnlock;
  engine::Ref<engine::SpriteRenderer> btnIconRenderer;
  engine::Ref<engine::SpriteRenderer> bgRenderer;
  engine::Ref<engine::TextLabel> textCover;  // its parent is the cover

  void OnPressedButtonFight();
  void SetLock(bool locked);

 private:
  void SettleStageUnlock();
};
