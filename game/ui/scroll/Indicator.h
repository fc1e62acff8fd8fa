#pragma once
// One page dot of a ScrollViewScript: shows the selected or the blank sprite, its first
// child full size when selected and at 0.75 otherwise. A button on the dot calls `action`
// with `index`; the dot never calls it itself.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace MyGui {

class Indicator : public engine::Component {
 public:
  std::function<void(int)> action;
  int index = 0;
  engine::Ref<engine::SpriteRenderer> bttnRenderer;

  void SetSelect(bool select, const engine::Sprite& sprite);
  // The dot's own release does nothing; its button reports through `action`.
  void OnButtonUp(engine::GameObject* /*obj*/) {}
};

}  // namespace MyGui
