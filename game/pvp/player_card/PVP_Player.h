#pragma once
// A match player's card: the name and rank of the player shown, a chat bubble, and a loading
// face while no player is shown.
//
//   card.Setup(profile);                     // std::nullopt empties it
//   label.SetText(PVP::PVP_Player::GetRankString(2, 0));  // "<rank 2's name> I"
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/records/match/PvpRecords.h"

namespace PVP {

class PVP_Player : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> playerNameText, rankText, messageText;
  engine::Ref<engine::GameObject> loadingObj, activeObj;
  engine::Ref<engine::SpriteRenderer> bgMessage;
  engine::Ref<engine::anim::Animator> messageAnim;  // plays "show"
  std::string id;                                   // the player shown; empty when none

  void Setup(const std::optional<Player>& player);
  void ShowMessage(const std::string& text);

  // The rank's name and the Roman numeral of level + 1, as every match board writes a rank.
  static std::string GetRankString(int rank, int level);
};

}  // namespace PVP
