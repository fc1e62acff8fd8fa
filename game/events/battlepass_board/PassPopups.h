#pragma once
// The mission pass board's own notices: the level-up notice, whose exit shows after 2 s of real
// time, and the mission redraw offer with the row's pictures and its gem price.
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/home/notices/Popup_Notices.h"

class Popup_BattlePassLevelUp : public Popup_Notices {
 public:
  static constexpr float kExitDelay = 2;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textLevel;
  engine::Ref<engine::GameObject> btnExit;

  // Levels are 1-based: crtLv is shown.
  void LevelUp(int oldLv, int crtLv);

 private:
  void ShowExit();
};

class Popup_ChangeMissions : public Popup_Notices {
 public:
  // ---- scene data ----
  engine::Ref<engine::SpriteRenderer> boxRenderer, iconRenderer;
  engine::Ref<engine::TextLabel> textPrice;
};
