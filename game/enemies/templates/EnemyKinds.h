#pragma once
// What every pooled enemy id is made of: its role (which components and weapon its template
// carries) and its look. One row per id the waves, the enemy tables and the carriers name.
#include <vector>

enum class EnemyRole {
  Flyer,     // flies its path or waypoints and fires straight down in animation-timed rounds
  Turret,    // rides the wave or terrain it is pinned to; its mount follows the ship
  Rocket,    // warns, then flies a straight line; blows up on the ship's body
  Obstacle,  // an unkillable block of the evade courses: no weapon
  Crate,     // a supply crate: no weapon, it only carries its drop
  Carrier,   // hovers where it was put and keeps releasing small enemies below itself
};

struct EnemyLook {
  const char* sprite;  // the placeholder art draws it from the name (its colour from a hash)
  float size;          // drawn width and height
  float hitBox;        // side of the square hit box
  float health;        // the template's health, used where the health table has no row
  float speed;         // the movement's speed
  int barrels;         // barrels of its gun, fanned 20 degrees apart; 0: no gun
};

struct EnemyKind {
  int id;
  EnemyRole role;
  EnemyLook look;
};

// Every common enemy id with a template, in id order (the bosses and mini-bosses are kept
// apart, see BossTemplates.h).
const std::vector<EnemyKind>& EnemyKinds();
