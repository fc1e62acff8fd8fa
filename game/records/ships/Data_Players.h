#pragma once
// The ship catalogue as the hangar authors it: one entry per ship, entry k for ship 10001 + k.
// The hangar will fill it in and load it; until then it is only the record
// that the widgets reading a ship's rating take.
#include <vector>

#include "engine/render/Sprite.h"

struct Player_Info {
  int id = 0;             // the ship's identifier
  engine::Sprite Sprite;  // its picture
  float Star = 0;         // its rating in stars, halves allowed
  bool Actived = false;   // offered in the hangar
};

struct Data_Players {
  std::vector<Player_Info> allPlayers;

  static constexpr int kFirstId = 10001;
  // The entry of a ship; nothing when the catalogue has no entry for that identifier.
  const Player_Info* Find(int id) const {
    const int index = id - kFirstId;
    if (index < 0 || index >= static_cast<int>(allPlayers.size())) return nullptr;
    return &allPlayers[static_cast<std::size_t>(index)];
  }
};
