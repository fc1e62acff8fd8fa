#pragma once
// One level row of a pass board: the free and the VIP-row reward boxes with their claimable
// glows, locks, taken marks and the video, skip-video and automatic-copy marks.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/events/battlepass_board/PassTrack.h"
#include "game/ui/rewards/Box_Rewards.h"

class Tab_BattlePass : public engine::Component {
 public:
  // ---- scene data ----
  std::array<engine::Ref<Box_Rewards>, 2> allBtnRewards;  // [0] free, [1] VIP row
  engine::Ref<engine::TextLabel> textLevel;
  engine::Ref<engine::GameObject> fxGetFree, fxGetVip;  // claimable glows
  engine::Ref<engine::GameObject> lockFree, lockVip;
  engine::Ref<engine::GameObject> collectedFree, collectedVip;
  engine::Ref<engine::GameObject> videoFree;    // watch a video for the copy
  engine::Ref<engine::GameObject> textVipAuto;  // the copy comes free with the VIP level
  engine::Ref<engine::GameObject> skipVideo;    // the copy comes free with the membership
  std::function<void(int)> onClickFree, onClickVip;
  int index = 0;

  void OnEnable() override;
  void OnPressedButtonFree();
  void OnPressedButtonPro();

  // Shows the row's states over the track's flags: reached up to `reached`, the VIP row open or not.
  void ShowStates(const PassTrack& track, int reached, bool vipOpen);
  // Fills the two boxes from the track's rewards.
  void ShowRewards(const PassTrack& track);
};
