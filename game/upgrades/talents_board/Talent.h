#pragma once
// One cell of the talent picker: its picture, ring, name and touch box. `indexTalent` is -1 for
// the no-talent cell, 0 to 6 for a talent and any other negative value for a coming-soon cell;
// `indexVip` is its VIP need, set when the picker sorts the cells.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Talent : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> iconRenderer, circleRenderer;
  engine::Ref<engine::Collider2D> box;
  engine::Ref<engine::TextLabel> textTalentName;
  int indexTalent = -1;
  float indexVip = -1;
  std::function<void(Talent&)> onClick;

  void SetTalent(const engine::Sprite& iconSpr, const std::string& strName);
  // White at alpha 1 when selected, else at `alpha`.
  void Select(bool select, float alpha);
  void OnPressedButtonTalent();
};
