#pragma once
// One reward of the campaign's bonus tables (the fortification gates), as the gift boxes of the
// results board show and credit it.
enum class BonusType { Coin = 0, Gem = 1, Energy = 2, Device = 3, DroneExp = 4, DroneCard = 5, Video = 6 };

struct Bonus {
  BonusType bonusType = BonusType::Coin;
  int number = 0;
  int id = 0;  // the drone offset for DroneCard, else 0
  bool hasTag = false;

  Bonus() = default;
  Bonus(BonusType type, int number, int id, bool hasTag) : bonusType(type), number(number), id(id), hasTag(hasTag) {}
  Bonus(BonusType type, int number, bool hasTag) : Bonus(type, number, 0, hasTag) {}
};
