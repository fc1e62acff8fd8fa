#pragma once
// One talent's row of the tech lab: name, description, price or VIP need, ten pips, the lock
// of a talent the VIP level does not open yet and the tag of the talent taken into runs.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Tech_Stat : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName, textInfo, textPrice;
  engine::Ref<engine::GameObject> tagUse, lockObject, parentPoints;

  int statIndex = 0;
  std::function<void(Tech_Stat&)> onClickBtnUpgrade, onClickBtnShow;

  void SetInfo(int index);
  void SetLevelAndPrice();
  void SetPoints();
  void OnPressedButtonUpgrade();
  void OnPressedButtonShow();
};
