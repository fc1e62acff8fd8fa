#pragma once
// A card reward drawn over ships or drones: `count` distinct candidates (fewer when there are
// fewer), in drawing order, sharing `number` cards one at a time at random (a drawn id may get
// none). Nothing is drawn, and the cards are lost, without candidates.
#include <vector>

#include "game/ui/rewards/Cards.h"

std::vector<Cards> DrawCards(std::vector<int> candidates, int number, int count);
