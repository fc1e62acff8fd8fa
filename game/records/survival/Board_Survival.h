#pragma once
// The survival board; here only the kind of the survival run it starts.
#include <cstdint>

enum class EndlessType : std::int32_t {
  Normal = 0,    // points
  Obstacle = 1,  // timed, speeding up
};

class Board_Survival {
 public:
  static EndlessType& type();
};
