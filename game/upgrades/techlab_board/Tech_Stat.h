#pragma once
// One talent's row of the tech lab: name, description, price or VIP need, ten pips, the lock
// of a talent the VIP level does not open yet and the tag of the talent taken into runs. A
// locked row shows its VIP need where the price goes and a grey "Locked" button that takes no tap.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Tech_Stat : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName, textInfo, textPrice;
  engine::Ref<engine::GameObject> tagUse, lockObject, parentPoints;
  engine::Ref<engine::SpriteRenderer> border;   // the row's face, blue when open, dull when locked
  engine::Ref<engine::SpriteRenderer> btnIcon;  // the upgrade button: grey and untappable while locked
  engine::Ref<engine::TextLabel> textUpgrade;   // its caption

  int statIndex = 0;
  std::function<void(Tech_Stat&)> onClickBtnUpgrade, onClickBtnShow;

  void SetInfo(int index);
  void SetLevelAndPrice();
  void SetPoints();
  void OnPressedButtonUpgrade();
  void OnPressedButtonShow();

 private:
  void ShowOpen(bool open);
};
