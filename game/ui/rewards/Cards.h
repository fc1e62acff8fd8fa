#pragma once
// A card reward: how many cards of which ship or drone.

struct Cards {
  int id = 0;      // the ship or drone id
  int number = 0;  // how many cards

  Cards() = default;
  Cards(int id, int num) : id(id), number(num) {}
};
