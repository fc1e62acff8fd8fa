/*
 * Runs the loan of ships and drones, kept in preferences as a flag, an end time, a rank and a
 * level per id. Granting picks an item, writes these keys, remembers what the slots held and then
 * puts the lent item in a slot. EndTrial goes the other way: it clears the trial and gives the
 * slots back. Whether a trial is running or over is worked out from the flag and the end time on
 * each call.
 */
#include "game/hangar/trials/ShipTrial.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/hangar/trials/TrialManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

std::string Key(const char* key, int id) { return key + std::to_string(id); }
bool HasEnd(int id) { return !PlayerPreferences::GetString(Key("TRIAL_TIME_", id), "").empty(); }

constexpr int kTrialShipRank = 3;
constexpr int kFirstShipTrialStage = 19;
constexpr int kRetiredDrone = 20002;

int RandomOf(const std::vector<int>& list) {
  // Handles the empty list before the random index is drawn; the callers pass -1 on to mean that
  // nothing can be lent.
  if (list.empty()) return -1;
  return list[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(list.size())))];
}

// A ship of about the player's best rating that the player does not own; -1 when none.
int DrawTrialShip() {
  std::vector<Player_Info> pool;
  for (const Player_Info& ship : Player_Get_Datas::listAllPlayers())
    if (ship.Actived) pool.push_back(ship);
  // The order does not decide which ships qualify, only which one a given random index lands on.
  // Being stable, it keeps ships of equal stars in catalogue order.
  std::stable_sort(pool.begin(), pool.end(),
                   [](const Player_Info& a, const Player_Info& b) { return a.Star < b.Star; });
  int strong = 0;
  float best = 0;
  for (const Player_Info& ship : pool)
    if (Player_Saved_Datas::IsPlayerUnlocked(ship.id)) {
      // Adds 1 for each owned ship ranked above the trial rank of 3; with five or more of them no
      // ship is drawn.
      strong += Player_Saved_Datas::GetPlayerRank(ship.id) > kTrialShipRank;
      best = std::max(best, ShipTrial::GetRealStars(ship.Star));
    }
  if (strong > 4) return -1;
  std::vector<int> candidates;
  for (const Player_Info& ship : pool) {
    const float r = ShipTrial::GetRealStars(ship.Star);
    // With a best rating of 2, ships from 0 to 2.5 stars qualify; with 4.5, those from 2.5 to 5,
    // where the upper limit stops.
    if (!Player_Saved_Datas::IsPlayerUnlocked(ship.id) && best - 2 <= r && r <= std::min(best + 0.5f, 5.f))
      candidates.push_back(ship.id);
  }
  return RandomOf(candidates);
}

// The slot calls of one kind of item, so that EndTrial needs just one loop for ships and drones.
struct SlotKind {
  int (*get)(int slot);
  void (*set)(int slot, int id);
  int (*saved)(int slot);
  int empty;  // what a slot holds when nothing is saved
};
SlotKind Kind(int id) {
  if (ShipTrial::IsDrone(id))
    return {&Drone_Saved_Datas::GetDroneUsed, &Drone_Saved_Datas::SetDroneUsed, &ShipTrial::GetSaveSlotDrone, 0};
  return {&Player_Saved_Datas::GetPlayerUsed, &Player_Saved_Datas::SetPlayerUsed, &ShipTrial::GetSaveSlotShip, -1};
}

}  // namespace

bool ShipTrial::IsOnTrial(int id) { return PlayerPreferences::GetInt(Key("TRIAL_ID_", id), 0) == 1; }

double ShipTrial::SecondsLeft(int id) {
  if (!HasEnd(id)) return 0;
  // The elapsed time is negative until the end is reached, so -30 means 30 seconds left; after the
  // end the result stays at 0.
  return std::max(0.0, -MyLibrary::GetTotalSecondsTravelTime(Key("TRIAL_TIME_", id)));
}

bool ShipTrial::IsTrialExpried(int id) {
  // The exact moment of the end, 0, already counts as over.
  return IsOnTrial(id) && HasEnd(id) && MyLibrary::GetTotalSecondsTravelTime(Key("TRIAL_TIME_", id)) >= 0;
}

// An item flagged as on trial but without a saved end is neither running nor over.
bool ShipTrial::IsTrialRunning(int id) { return IsOnTrial(id) && HasEnd(id) && !IsTrialExpried(id); }

ShipTrial ShipTrial::GetShipToTry() {
  ShipTrial trial;
  // The trial is returned unfilled, which GrantShip takes as nothing to lend.
  if (Stage_Datas::StageTarget() < kFirstShipTrialStage) return trial;
  int onTrial = -1;
  for (int id : Player_Get_Datas::GetListAllIdPlayerActived())
    if (IsOnTrial(id)) onTrial = id;
  // A ship still on trial is offered again, so granting it extends its time. One whose time is up
  // is ended first and a new ship is drawn.
  if (onTrial != -1 && IsTrialExpried(onTrial)) {
    EndTrial(onTrial);
    onTrial = -1;
  }
  trial.ID = onTrial != -1 ? onTrial : DrawTrialShip();
  trial.Rank = kTrialShipRank;
  trial.Level = Player_Saved_Datas::MaxLevelPerRanks[kTrialShipRank];
  return trial;
}

// Drones with a running trial are left out, so repeated calls offer others; a drone whose trial is
// over is ended here and can be drawn again.
ShipTrial ShipTrial::GetDroneToTry() {
  std::vector<int> owned, candidates;
  for (int id = Drone_Get_Datas::kFirstDrone; id < Drone_Get_Datas::kFirstDrone + Drone_Get_Datas::CountDrones; ++id) {
    if (Drone_Saved_Datas::IsDroneUnlocked(id)) {
      owned.push_back(id);
    } else if (!IsOnTrial(id)) {
      if (id != kRetiredDrone) candidates.push_back(id);
    } else if (IsTrialExpried(id)) {
      EndTrial(id);
      candidates.push_back(id);
    }
  }
  int best = 2;
  for (int id : owned) best = std::max(best, Drone_Saved_Datas::GetDroneRank(id));
  // The loan is one rank above the best owned drone, counting at least 2: owned ranks up to 2 lend
  // rank 3. The clamp also keeps the index inside MaxLevelPerRanks.
  const int rank = std::clamp(best + 1, 0, Drone_Get_Datas::MAX_RANK_INDEX);
  return {RandomOf(candidates), rank, Drone_Get_Datas::MaxLevelPerRanks[static_cast<std::size_t>(rank)]};
}

void ShipTrial::SetTimeTrial(const ShipTrial& trial, double seconds) {
  const std::string key = Key("TRIAL_TIME_", trial.ID);
  // The clock is restarted only if no trial is running. With 100 seconds left, adding 900 gives
  // 1000; a new or ended trial gets 900 from now. This must be tested before the flag is set
  // below.
  if (!(IsOnTrial(trial.ID) && HasEnd(trial.ID) && MyLibrary::GetTotalSecondsTravelTime(key) < 0))
    MyLibrary::UpdateSystemTimeSaved(key);
  MyLibrary::UpdateSystemTimeAddSaved(key, seconds);
  PlayerPreferences::SetInt(Key("TRIAL_ID_", trial.ID), 1);
  PlayerPreferences::SetInt(Key("TRIAL_RANK_", trial.ID), trial.Rank);
  PlayerPreferences::SetInt(Key("TRIAL_LEVEL_", trial.ID), trial.Level);
}

void ShipTrial::ResetTrial(int id) {
  // The rank is read before the trial keys are cleared, because ResetShipTrial still needs it.
  const int rank = PlayerPreferences::GetInt(Key("TRIAL_RANK_", id), 0);
  Player_Saved_Datas::ClearTrialKeys(id);
  TrialManager::ResetShipTrial(id, rank);
}

void ShipTrial::EndTrial(int id) {
  ResetTrial(id);
  const SlotKind kind = Kind(id);
  for (int slot = 0; slot < 2; ++slot) {
    if (kind.get(slot) != id) continue;
    const int saved = kind.saved(slot);
    // The saved item returns unless the other slot already holds it, in which case this slot is
    // emptied so that the same item does not sit in both. With 10001 saved and 10003 in the other
    // slot, 10001 comes back.
    kind.set(slot, saved == kind.get(1 - slot) ? kind.empty : saved);
  }
}

void ShipTrial::SetSaveSlotShip(int slot, int id) {
  // An id that is not unlocked leaves the earlier entry in place, so a lent ship sitting in a slot
  // does not replace the player's own ship as the one to restore.
  if (Player_Saved_Datas::IsPlayerUnlocked(id)) PlayerPreferences::SetInt(Key("SAVE_SLOT_SHIP", slot), id);
}
int ShipTrial::GetSaveSlotShip(int slot) { return PlayerPreferences::GetInt(Key("SAVE_SLOT_SHIP", slot), -1); }
void ShipTrial::SetSaveSlotDrone(int slot, int id) {
  if (Drone_Saved_Datas::IsDroneUnlocked(id)) PlayerPreferences::SetInt(Key("SAVE_SLOT_DRONE", slot), id);
}
int ShipTrial::GetSaveSlotDrone(int slot) { return PlayerPreferences::GetInt(Key("SAVE_SLOT_DRONE", slot), -1); }

// Rounds down to half stars: 4.7 becomes 4.5 and 4.3 becomes 4. Ratings below 0 or from 6 up count
// as 0.
float ShipTrial::GetRealStars(float stars) {
  if (stars < 0 || stars >= 6) return 0;
  const float whole = std::floor(stars);
  return stars - whole >= 0.5f ? whole + 0.5f : whole;
}

ShipTrial ShipTrial::GrantShip(double seconds) {
  const ShipTrial trial = GetShipToTry();
  if (trial.ID == -1) return trial;
  SetTimeTrial(trial, seconds);
  // The slots must be saved before slot 0 is overwritten, or there would be no ship to give back.
  for (int slot = 0; slot < 2; ++slot) SetSaveSlotShip(slot, Player_Saved_Datas::GetPlayerUsed(slot));
  // A lent ship that is already in a slot stays there, so an extended trial does not place it
  // twice.
  if (Player_Saved_Datas::GetPlayerUsed(0) != trial.ID && Player_Saved_Datas::GetPlayerUsed(1) != trial.ID)
    Player_Saved_Datas::SetPlayerUsed(0, trial.ID);
  return trial;
}

void ShipTrial::GrantDrones(double seconds) {
  for (int slot = 0; slot < 2; ++slot) {
    // Drawn anew for each slot: the first drone's trial is already running by the second pass, so
    // the second draw leaves it out.
    const ShipTrial drone = GetDroneToTry();
    if (drone.ID == -1) continue;
    SetTimeTrial(drone, seconds);
    // Saves this slot's drone before the loan can replace it; if no drone could be drawn, the slot
    // was skipped above and stays as it was.
    SetSaveSlotDrone(slot, Drone_Saved_Datas::GetDroneUsed(slot));
    if (Drone_Saved_Datas::GetDroneUsed(0) != drone.ID && Drone_Saved_Datas::GetDroneUsed(1) != drone.ID)
      Drone_Saved_Datas::SetDroneUsed(slot, drone.ID);
  }
}
