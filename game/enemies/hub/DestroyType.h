#pragma once
// The three ends of an enemy's life.
#include <cstdint>

enum class DestroyType : std::int32_t {
  WhenDie = 0,   // killed: its health reached 0
  WhenHit = 1,   // destroyed by touching the ship
  WhenDone = 2,  // its run is over, no kill
};
