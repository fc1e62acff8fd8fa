#pragma once
// Puts the run's ships and drones in place: the two ships of the line-up at set-up (the
// second one waiting hidden for a ship change), the drones when the tutorials send their
// drone step, and a new ship when a revive picks another one.
#include "engine/core/Component.h"

class GP_Loader : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentPlayers;  // parent of the ship objects
  engine::Ref<engine::Transform> parentDrones;   // parent of one anchor per drone slot

  // Once per scene: the line-up's ships from "Prefabs/Players/Player_" + id.
  void LoadObjects();
  // The drones of the run from "Prefabs/Drones/Drone_" + id, one under each slot's anchor.
  void StartDrones();
  // The revive's ship: replaces the dead ship by the chosen one when they differ (the
  // line-up changes with it) and posts OnReborn with the ship that continues.
  void ReplacePlayer(int idReplace, int idOld);

  // The skin number a ship is shown with, by its rank; stores the default of an owned ship
  // the first time.
  static int SkinNumber(int id);
};
