#pragma once
// The pick-up templates, one per pool id the drop manager and the heads-up display burst:
//
//   "PoolingObjects/Items/<sprite>_<id>"
//
// Each is tagged "Item", carries the pick-up interface and its motion, and a trigger circle
// for the collector to touch; the ability pick-up also shows its ability's icon.
#include <string>
#include <vector>

struct PooledPickup {
  int id;
  const char* sprite;  // the placeholder art draws coins, stars and badges from the name
  float size;          // drawn width and height, units
  bool isCoin;
};

const std::vector<PooledPickup>& PooledPickups();
std::string PickupTemplatePath(const PooledPickup& pickup);
void RegisterPickupTemplates();
