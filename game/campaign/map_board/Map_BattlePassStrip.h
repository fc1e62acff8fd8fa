#pragma once
// The map's strip of the open battle pass. The classic pass fills its bar from the kill total
// shown last time to today's, level by level (a level-up flash at each full level), then counts
// the season down; the mission pass shows its level, countdown and two marks. Both hand the
// player everything a season that ran out still owed, in the map's reward cover, and close it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/map_board/Map_RewardCover.h"
#include "game/records/bundles/Shop_Pack.h"

namespace engine::anim {
class Animator;
}

class Map_BattlePassStrip : public engine::Component {
 public:
  static constexpr float sizeBattlePass = 5.3f;  // the bar's width when full
  static constexpr float timeUpdate = 1;         // seconds between countdown steps
  static constexpr const char* kFirstUnlockKey = "FirstUnlockBattlePass";

  // ---- scene data ----
  engine::Ref<engine::GameObject> btnOpenBattlePass, btnOpenBattlePass2;
  engine::Ref<engine::SpriteRenderer> processRenderer;  // the bar: its width is set
  engine::Ref<engine::TextLabel> textLvMax;
  engine::Ref<engine::anim::Animator> btnBattlePassAnim;  // trigger "LevelUp"
  engine::Ref<engine::GameObject> fxFocusBattlePass, focusBattlePass, fxVip;
  engine::Ref<engine::TextLabel> textTimeReset;
  engine::Ref<engine::TextLabel> textBPLevel2, textTimeBPReset2;
  engine::Ref<engine::GameObject> focusBPMission, focusBPLevel;
  engine::Ref<Map_RewardCover> rewardCover;

  // What the map does with the strip each time it is shown.
  void StartWithMap();
  // Stops a running strip and starts the classic pass's, or the mission pass's.
  void CheckUnlockBattlePass();
  void CheckUnlockBattlePass2();

  // What a season that ran out still owes: every reached level's uncollected free reward
  // (twice with the video take for VIP 2 and up or premium) and its VIP reward when the VIP
  // track is open.
  static Shop_Pack ClassicCloseOut();
  static Shop_Pack MissionCloseOut();
  // Days, hours, minutes and seconds of the classic countdown, each at least two digits.
  static std::string CountdownText(int seconds);

 private:
  engine::Routine ClassicStrip();
  engine::Routine MissionStrip();
  engine::Routine ClassicCountdown();
  // Fills the bar from `from` to `to` kills of a level `span` kills wide.
  engine::Routine AnimateBar(int from, int to, int span);
  void SetBar(float share);
  void SetLevelLabel(int level);

  engine::RoutineHandle checkBattlePass;
  engine::RoutineHandle countdown;
};
