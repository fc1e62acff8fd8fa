#pragma once
// The reward cell of every board: a box, an icon, a count such as "x250" in a frame sized to
// the text, an optional card badge and bonus label, and a grey state for rewards that cannot
// be taken.
//
//   cell.SetInfo(boxSprite, gemSprite, 250, false, 1, "");   // x250 under a gem icon
//   cell.SetGrayScale(true);
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Box_Rewards : public engine::Component {
 public:
  // The cell as the templates draw it: a box `kBoxSize` across, the icon in its upper part and
  // the count's frame in its lower part (SetCountFont), both inside the frame the box's picture
  // draws round it.
  static constexpr float kBoxSize = 1.5f, kIconY = 0.15f, kIconSize = 0.9f;

  engine::Ref<engine::TextLabel> textNumber;
  engine::Ref<engine::SpriteRenderer> borderNumber;                // the frame behind the count
  std::vector<engine::Ref<engine::SpriteRenderer>> grayRenderers;  // more parts that grey out
  engine::Ref<engine::SpriteRenderer> boxRenderer;
  engine::Ref<engine::SpriteRenderer> iconRenderer;
  engine::Ref<engine::GameObject> objCards;
  engine::Ref<engine::TextLabel> textBonus;  // optional; its parent object is the label's frame
  float xChar = 0.26f;                       // frame width per character of the count
  float yChar = kCountHeight;                // frame height
  int id = 0;                                // which reward the owning board shows here
  int number = 0;                            // the count last shown

  // Box and icon pictures, the icon's scale, the card badge, the bonus label (hidden when
  // `_strBonus` is empty), then the count.
  void SetInfo(const engine::Sprite& _boxSpr, const engine::Sprite& _iconSpr, int number, bool _isCards,
               float _scaleIcon, std::string_view _strBonus);
  // "x" and the short form in a frame at least as wide as the text; below 1 neither text nor
  // frame. The box holds its count: a count wider than the box's own width widens it (it keeps
  // its height), and a shorter one gives it back its own width.
  void SetNumber(int _number);
  // The count in `fontSize` on a plate as tall as that font needs, inside the box and clear of
  // its frame's bottom edge, under the icon (a small cell grows its count back to a readable
  // size). The templates call it once the parts are made.
  static constexpr float kCountFont = 4, kCountHeight = 0.5f, kFrameInside = 0.1f;
  void SetCountFont(float fontSize);
  void SetBoxSprite(const engine::Sprite& _spr);
  void SetIconSprite(const engine::Sprite& _spr, float _scale);
  // Writes "_EffectAmount" (1 grey, 0 colour) on the own materials of the icon, the box and
  // the grey renderers.
  void SetGrayScale(bool _gray);

  // Plain digits up to 999999; from a million thousands ("1500K"), from a hundred million
  // millions ("123.457M"), from a billion billions ("2B"), with at most three decimals.
  static std::string GetShortNumber(int number);

 private:
  void FitBox(float countWidth);
  float boxWidth_ = 0;  // the box's own width, as the template drew it
};
