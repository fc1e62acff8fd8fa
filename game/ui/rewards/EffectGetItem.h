#pragma once
// The pooled pop-up (pool id 90010) that shows an icon and a number where an item was bought.
// The buyer takes it from the pool, places it and calls SetEffect; its animation hands it
// back to the pool at the end by calling Off.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/foundation/pool/Sub_Object.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class EffectGetItem : public Sub_Object {
 public:
  ~EffectGetItem() override;  // out of line, so the event's registration is linked in
  static constexpr int kPoolId = 90010;

  engine::Ref<engine::TextLabel> textNumber;
  engine::Ref<engine::SpriteRenderer> iconRenderer;

  // The number in plain decimal, the icon, and shows the pop-up.
  void SetEffect(int _number, const engine::Sprite& _sprite);
  // Back to the object pool.
  void Off();
};
