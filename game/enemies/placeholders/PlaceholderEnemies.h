#pragma once
// The stand-in enemy templates, one per pool id the wave layouts name (the layout tool in app/
// lists the set), each built from its look:
//
//   "PoolingObjects/Enemies/Placeholder_<id>"
//
// Bosses hold their place once they have come down, wear the tag "Boss" and sit at the boss
// depth; the others wear "Enemy". Every one has a square trigger hit box with an Obj_Collider.
#include <vector>

struct PlaceholderLook {
  const char* sprite;  // the placeholder art draws an enemy, a boss or a rocket from the name
  float size;          // drawn width and height, units
  float hitBox;        // side of the hit box, units
  float health;
  float speed;  // units per second; 0: it only rides the wave or the terrain it is pinned to
  bool boss;
};

struct PlaceholderEnemyKind {
  int id;
  PlaceholderLook look;
};

// Every id with a stand-in template, in id order.
const std::vector<PlaceholderEnemyKind>& PlaceholderEnemyKinds();
void RegisterPlaceholderEnemies();
