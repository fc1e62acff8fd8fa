#pragma once
// Shows one of the first three sprites, chosen at random, on each activation, at a world
// scale of 1 whatever its parent's scale.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class Random_Sprites : public engine::Component {
 public:
  static constexpr int kChoices = 3;

  engine::Ref<engine::SpriteRenderer> imageFx;
  std::vector<engine::Sprite> sprites;

  void OnEnable() override;
};
