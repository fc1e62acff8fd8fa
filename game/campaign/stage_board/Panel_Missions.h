#pragma once
// The stage entry board's mission panel: the stage's title, the three mode tabs (open, or
// locked until the mode before has a star) with the default tab chosen from the stars, the
// missions of the chosen mode on up to three pages (the star missions, the S mission, the X
// mission) with their rewards, and the Play button's cost and grey state. It writes
// Stage_Datas' ModeCurrent (the tab) and LevelCurrent (the page).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/stage_board/Stage_Mission.h"

class Panel_Missions : public engine::Component {
 public:
  static constexpr int kModes = 3;

  // ---- scene data ----
  std::vector<engine::Ref<Stage_Mission>> listMissions;  // the star missions' lines
  engine::Ref<Stage_Mission> specialMission;             // the S and X pages' line
  engine::Ref<engine::TextLabel> textHeader;
  engine::Ref<engine::GameObject> parentModes;  // child m is mode m's tab; its child 1 the lock icon
  engine::Ref<engine::GameObject> modeSelected;
  std::vector<engine::Ref<engine::SpriteRenderer>> modeBorders;
  std::array<engine::Sprite, 2> modeSprs;  // locked, open
  engine::Ref<engine::GameObject> parentMissionNormals;
  engine::Ref<engine::GameObject> parentMissionSpecials;
  std::array<engine::Ref<engine::GameObject>, 2> allExtendStarParents;  // the S page's, the X page's
  engine::Ref<engine::GameObject> btnNextLevel;
  engine::Ref<engine::GameObject> btnPrevLevel;
  engine::Ref<engine::TextLabel> textCostForPlay;
  engine::Ref<engine::SpriteRenderer> iconBtnPlayRenderer;
  engine::Ref<engine::SpriteRenderer> header;
  engine::Ref<engine::SpriteRenderer> bgRen;
  std::array<engine::Sprite, 2> headerSprites;  // normal, boss
  std::array<engine::Sprite, 2> bgSprites;
  engine::Ref<engine::GameObject> lightForBoss;

  int maxLvl = 2;

  void SetModes();
  void OnPressedButtonMode(int tab);
  void RefreshMissions();
  void UpdateButtons();
  void OnPressedButtonNextLevel();
  void OnPressedButtonPrevLevel();
  void CheckStateButtonPlay();

  // The tab a campaign stage opens on (before the delayed jump and the S-mission rule).
  static int DefaultTarget(bool fromContinue);
  // The reward text: the number and its coin or gem icon.
  static std::string BonusText(int mission, int bonus);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void FillLine(Stage_Mission& line, int stage, int mission);
  engine::Routine DelaySetMode(int modeMax);
};
