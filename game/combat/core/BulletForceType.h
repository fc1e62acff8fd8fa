#pragma once
// The side a bullet was fired by.
enum class BulletForceType : int {
  Enemy = 0,  // enemies and bosses
  Ally = 1,   // the ship, drones, droids and skills
};
