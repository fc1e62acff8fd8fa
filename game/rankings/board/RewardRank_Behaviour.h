#pragma once
// One row of a ranking's reward table: the places it pays, what it pays, and the icon of
// place 1 (on the first row only).
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class RewardRank_Behaviour : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textRank;
  engine::Ref<engine::TextLabel> textReward;
  engine::Ref<engine::SpriteRenderer> iconRank;

  // Fills the row; an empty icon hides it.
  void Show(const std::string& rank, const std::string& reward, const engine::Sprite& icon);

  // The campaign's six classes of a seed, best first: the class label beside the place-1 icon
  // and the coins of each.
  static void FillTable(const std::array<engine::Ref<RewardRank_Behaviour>, 6>& rows, std::string_view seed,
                        const engine::Sprite& placeOneIcon);
};
