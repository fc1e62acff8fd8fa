#pragma once
// One row of the match rank rewards list: the rank's icon and title, the medal and gem cells,
// and the collect button, whose tap reports the row to the popup.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine
class Box_Rewards;

class PVP_TabReward : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> iconRank;
  engine::Ref<engine::TextLabel> textRank;
  engine::Ref<Box_Rewards> boxMedal, boxGem;
  engine::Ref<engine::SpriteRenderer> iconCollect;  // greyed while the row cannot be taken
  engine::Ref<engine::GameObject> groupCollect;     // the collect button with its icon
  std::function<void(PVP_TabReward&)> onClick;

  void OnClick() {
    if (onClick) onClick(*this);
  }
  // Hides the collect button for good.
  void SetCollected();
};
