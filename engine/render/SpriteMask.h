#pragma once
// A sprite mask: renderers set to draw inside (or outside) masks are clipped to the
// rectangles of the enabled masks. The mask's sprite is 2.56 units high at scale 1.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask final : public Component {
 public:
  SpriteMask() : sprite_(Sprite::Named("Mask")) {}

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
  // The world rectangle covered (the bounding box when the mask is turned).
  Rect worldRect() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Sprite sprite_;
};

}  // namespace engine
