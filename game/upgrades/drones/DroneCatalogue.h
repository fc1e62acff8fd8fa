#pragma once
// The drone hangar's catalogue ("Datas/Drones/Data_Drones"): the twelve drones in id order with
// their picture, star rating and whether they are offered, and the grid order the board shows:
// the offered drones by ascending rating (middle-pivot quicksort), then the others as listed.
#include <string>
#include <vector>

namespace DroneCatalogue {

// A drone's entry. Its own type, apart from the hangar's ship entry of the same name.
struct Player_Info {
  int id = 0;
  std::string Sprite;
  float Star = 0;
  bool Actived = false;
};

inline constexpr const char* dataPath = "Datas/Drones/Data_Drones";
const std::vector<Player_Info>& allPlayers();
std::vector<Player_Info> GridOrder();
}  // namespace DroneCatalogue
