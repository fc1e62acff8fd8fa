#pragma once
// One row of the in-stage match ranking: place, name, score, the local player's mark, the
// dead and disconnected marks, the row's lives and a chat bubble. Set up in ranking order.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/records/match/PvpRecords.h"

namespace PVP {

class PlayerItemPVP : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> scoreText, playerNameText, rankText, messageText;
  engine::Ref<engine::GameObject> mineObj, deadObj, zzzObj;
  std::vector<engine::Ref<engine::GameObject>> allMyHealthObj;  // marker j: life j is lost
  engine::Ref<engine::SpriteRenderer> bgMessage;
  engine::Ref<engine::anim::Animator> anim, messageAnim;
  std::string id;  // the player the row shows; empty until first set up

  void Awake() override;
  // rank: the 0-based place; the row moves to that place among its siblings.
  virtual void Setup(const PlayerScore& score, int rank, bool isMine);
  void Show();
  void ShowMessage(const std::string& text);
};

}  // namespace PVP
