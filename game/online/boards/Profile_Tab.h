#pragma once
// One section of a profile view: the container of its cells, which carries the grid layout,
// and its background, whose height is the section's and whose parent is the section's frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

class Profile_Tab : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parentItems;
  engine::Ref<engine::SpriteRenderer> bgRenderer;
};
