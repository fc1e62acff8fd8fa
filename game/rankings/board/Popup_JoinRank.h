#pragma once
// The join popup of the campaign rankings: the price of this week's place and what the places
// of the player's bracket pay. Its confirm and exit actions are the rankings board's.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/rankings/board/RewardRank_Behaviour.h"

class Popup_JoinRank : public Popup_Notices {
 public:
  // ---- scene data ----
  engine::Ref<engine::GameObject> popupInfo;
  std::array<engine::Ref<RewardRank_Behaviour>, 6> allRewards;
  engine::Sprite placeOneIcon;  // the icon of place 1
  engine::Ref<engine::TextLabel> textJoinRankings;

  // Refills the price and the reward rows each time it shows.
  void OnEnable() override;
  void OnPressedButtonInfo();
};
