#pragma once
// The abilities one basic tech stat opens, one entry per ability level ("Datas/TechAbility").
#include <string>
#include <vector>

struct Ability_Data {
  std::string Sprite;
  // The stat level shown on the ability's icon.
  int Level = 0;
  // Picks the name and description text of stats 0 and 3.
  int TypeIndex = 0;
};

struct Tech_Ability_Data {
  std::vector<Ability_Data> listDatas;
};
