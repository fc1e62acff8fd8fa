#pragma once
// A point on the win track of the versus boards: its number, its reward cell and the mark
// shown once it is collected. A tap reports the point to the board.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
namespace engine::anim {
class Animator;
}
class Box_Rewards;

class WinPoint : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textNumber;
  engine::Ref<Box_Rewards> boxRewards;  // filled by the board that owns the track
  engine::Ref<engine::anim::Animator> anim;
  engine::Ref<engine::GameObject> collectedObject;
  std::function<void(WinPoint&)> onClick;

  // Plays the animator trigger "Active".
  void SetPointActive();
  void OnClick() {
    if (onClick) onClick(*this);
  }
};
