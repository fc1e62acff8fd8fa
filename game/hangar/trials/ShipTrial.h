#pragma once
// A ship or drone lent for a time at a fixed rank and level, and the rules of lending. While
// "TRIAL_ID_" + id is 1 the saves read the lent rank and level; "TRIAL_TIME_" + id holds the
// end (a stamp, the empty text once ended). A trial ends one way, `EndTrial`, whoever ends it.
#include <string>

struct ShipTrial {
  int ID = -1;  // -1: nothing to lend
  int Rank = 0;
  int Level = 0;

  ShipTrial() = default;
  ShipTrial(int id, int rank, int level) : ID(id), Rank(rank), Level(level) {}

  static bool IsDrone(int id) { return id > 19999; }
  static bool IsOnTrial(int id);
  // On trial with a stored end that has passed.
  static bool IsTrialExpried(int id);
  // On trial with a stored end still ahead.
  static bool IsTrialRunning(int id);
  // Seconds left, 0 when none.
  static double SecondsLeft(int id);

  static ShipTrial GetShipToTry();
  static ShipTrial GetDroneToTry();
  // Starts the trial, or adds the seconds to a running one.
  static void SetTimeTrial(const ShipTrial& trial, double seconds);
  // Clears the keys and parks an unbought ship in a sale-pack slot.
  static void ResetTrial(int id);
  // Ends the trial and gives each slot of its kind that still holds the lent ship or drone
  // back its saved value, never one id in both slots.
  static void EndTrial(int id);

  // The owned ship or drone a slot held when a trial was granted (-1).
  static void SetSaveSlotShip(int slot, int id);
  static int GetSaveSlotShip(int slot);
  static void SetSaveSlotDrone(int slot, int id);
  static int GetSaveSlotDrone(int slot);

  // The rating floored to a half step; 0 outside 0..6.
  static float GetRealStars(float stars);

  // Grants: a ship into the hangar (slot 0 when in neither slot), drones per drone slot. The
  // trial granted, or ID -1 when nothing could be lent.
  static ShipTrial GrantShip(double seconds);
  static void GrantDrones(double seconds);
};
