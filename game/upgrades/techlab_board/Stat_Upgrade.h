#pragma once
// One basic stat's row of the tech lab: name, shown level, price, ten pips and the upgrade
// button, which shows while the row is selected.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Stat_Upgrade : public engine::Component {
 public:
  static constexpr int kPips = 10;
  static constexpr float kShownX = -1, kHiddenX = 0;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName, textLevel, textPrice;
  engine::Ref<engine::GameObject> parentPoints;  // ten pips
  engine::Ref<engine::GameObject> btnUpgrade;

  int statIndex = 0;
  std::function<void(Stat_Upgrade&)> onClickBtnShow, onClickBtnUpgrade;

  void SetInfo(int index);
  void SetLevelAndPrice();
  void SetPoints();
  // The selected row sits out by one unit with its upgrade button; the others sit back.
  void Show();
  void Hide();

  void OnPressedButtonShow();
  void OnPressedButtonUpgrade();
};
