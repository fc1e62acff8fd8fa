#pragma once
// An ability pick-up or list cell: its picture and the in-stage ability index it stands for.
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class ItemAbility : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> icon;
  int id = 0;
};
