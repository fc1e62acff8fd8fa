#pragma once
// A cell of the buffet pack: the reward index its board wrote into it.
#include "engine/core/Component.h"

class BuffetItem : public engine::Component {
 public:
  int index = 0;
};
