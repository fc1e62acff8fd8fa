#pragma once
// One day cell of the login calendar: its title, day count, reward boxes and collect button,
// which collects the free row and then, once the double gifts are bought, the bought row.
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class Tab_LogIn : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentRewards;
  engine::Ref<engine::SpriteRenderer> tabBg;
  engine::Ref<engine::SpriteRenderer> lightBg;
  engine::Ref<engine::TextLabel> textHeader;
  engine::Ref<engine::TextLabel> textCountDays;
  engine::Ref<engine::TextLabel> textBtnLabel;
  engine::Ref<engine::GameObject> btnReward;
  engine::Ref<engine::GameObject> objectCollected;
  engine::Ref<engine::GameObject> objectSkipVideo;
  engine::Ref<engine::SpriteRenderer> btnIconRenderer;
  engine::Ref<engine::GameObject> fxVip;
  int indexTab = 0;
  std::function<void(Tab_LogIn&)> onCollect;

  void OnPressedButtonCollect() {
    if (onCollect) onCollect(*this);
  }
};
