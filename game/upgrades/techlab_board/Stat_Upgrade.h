#pragma once
// One basic stat's row of the tech lab: name, shown level, price, ten pips and the upgrade
// button, which slides in while the row is selected. The row slides out by one unit when
// selected and back when not (12 units a second, `callback` on every step of its slide); the
// button slides in at 12 and away at 16 units a second.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Stat_Upgrade : public engine::Component {
 public:
  static constexpr int kPips = 10;
  static constexpr float kShownX = -0.3f, kHiddenX = 0, kAppearX = 6;
  static constexpr float kFaceLeft = -3.6f;  // the row's left edge (local), where its link to the slot demo starts
  static constexpr float kSlideSpeed = 12, kButtonAwaySpeed = 16;
  // The price background's height; the hint to raise the lab takes two lines in a taller one.
  // The price shows inside it, clear of its rounded ends.
  static constexpr float kPriceBarHeight = 0.5f, kHintBarHeight = 0.8f, kPriceInset = 0.25f;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName, textLevel, textPrice;
  engine::Ref<engine::GameObject> parentPoints;  // ten pips
  engine::Ref<engine::GameObject> btnUpgrade;
  engine::Ref<engine::SpriteRenderer> priceBarRenderer;  // behind the price, as wide as it; the price fits inside
  float buttonShownX = 2.625f, buttonHiddenX = 5;        // the upgrade button's local x in and away
  std::function<void()> callback;

  int statIndex = 0;
  std::function<void(Stat_Upgrade&)> onClickBtnShow, onClickBtnUpgrade;

  void SetInfo(int index);
  // The price background's width for a stat: 1 + 0.225 a character of its price and coin glyph
  // (of `priceText` when no price applies), from 1.6 to 2.8.
  static float PriceBarWidth(int stat, const std::string& priceText);
  void SetLevelAndPrice();
  void SetPoints();
  // The selected row sits out by one unit with its upgrade button; the others sit back.
  void Show();
  void Hide();
  // From the right edge into place.
  void Appear();

  void OnPressedButtonShow();
  void OnPressedButtonUpgrade();

 private:
  void StopSlides();
  engine::Routine Move(bool moveIn);
  engine::Routine MoveButton(bool show);
  engine::RoutineHandle moveCoroutine, moveBtnCoroutine;
};
