#pragma once
// The payload of OnHold. `intVal` is 2 in the frame a second finger lands on empty space, else
// 0; `floatVal` is the smallest distance from the steering finger to such a finger (the largest
// float while steering alone).
#include <cstdint>

struct IntAndFloat {
  std::int32_t intVal = 0;
  float floatVal = 0;
};
