/*
 * Draws one level row from the track's flags and passes taps on to the board with the row's index.
 * OnEnable sets that index, which the other methods rely on, so it has to run before them.
 */
#include "game/events/battlepass_board/Tab_BattlePass.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/events/battlepass_board/PassRewardLook.h"
#include "game/foundation/store/GameDatas.h"

void Tab_BattlePass::OnEnable() {
  // The row's place among its siblings is its row in the track, so the scene order must follow the
  // levels.
  index = transform().GetSiblingIndex();
  if (textLevel) textLevel->SetText(std::to_string(index + 1));
}

void Tab_BattlePass::OnPressedButtonFree() {
  if (onClickFree) onClickFree(index);
}

void Tab_BattlePass::OnPressedButtonPro() {
  if (onClickVip) onClickVip(index);
}

void Tab_BattlePass::ShowStates(const PassTrack& track, int reached, bool vipOpen) {
  const bool locked = index > reached;
  for (const engine::Ref<Box_Rewards>& box : allBtnRewards)
    if (box) box->SetGrayScale(locked);
  const bool free = track.isFree(index), video = track.isVideo(index), vip = track.isVip(index);
  const bool premium = GameDatas::IsProVersion();
  const bool vipCopies = GameDatas::PlayerVipLevel() > 1;
  Show(lockFree, locked);
  Show(lockVip, locked || !vipOpen);
  // The taken mark waits for the copy, not just the reward.
  Show(collectedFree, video);
  Show(collectedVip, vip && vipOpen);
  // At most one of these three marks shows, while the reward is taken and its copy isn't;
  // membership wins over the VIP level.
  Show(videoFree, free && !video && !vipCopies && !premium);
  Show(skipVideo, premium && free && !video);
  Show(textVipAuto, !premium && free && !video && vipCopies);
  Show(fxGetFree, !free && !locked);
  Show(fxGetVip, !vip && !locked && vipOpen);
}

void Tab_BattlePass::ShowRewards(const PassTrack& track) {
  for (PassColumn column : {PassColumn::Free, PassColumn::Vip}) {
    const engine::Ref<Box_Rewards>& box = allBtnRewards[static_cast<std::size_t>(column)];
    if (box) PassRewardLook::ShowFirst(*box, track.reward(index, column));
  }
}
