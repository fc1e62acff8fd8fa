#pragma once
// The pool id of an object template, set in the template's data. Ids are unique among the
// templates of "PoolingObjects".
#include <cstdint>

#include "engine/core/Component.h"

class ObjectPool : public engine::Component {
 public:
  std::int32_t id = 0;
};
