/*
 * Stores each value under a key made of a name and a drone id or slot, with no cache, so each read
 * sees the latest write. Getters give defaults for missing keys, and some write a corrected value
 * back. Setters store what they are given without range checks, and the unlock and rank setters
 * also report to the analytics.
 */
#include "game/ship/drones/Drone_Saved_Datas.h"

#include <algorithm>
#include <string>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/analytics/LogEvents.h"
#include "game/ship/drones/Drone_Get_Datas.h"

namespace {

constexpr int kFirstDrone = Drone_Get_Datas::kFirstDrone;
constexpr int kLowestOwnRank = 2;

std::string Indexed(const char* key, int index) { return key + std::to_string(index); }
int Read(const char* key, int index, int fallback) { return PlayerPreferences::GetInt(Indexed(key, index), fallback); }
void Write(const char* key, int index, int value) { PlayerPreferences::SetInt(Indexed(key, index), value); }

}  // namespace

bool Drone_Saved_Datas::IsDroneUnlocked(int droneIndex) {
  // The flag is stored before the shortcut below, for code that reads the key itself. Ids under
  // 20001, such as 0 for an empty slot, count as unlocked without a write.
  if (droneIndex == kFirstDrone && Read("DroneUnlocked", droneIndex, 0) == 0) Write("DroneUnlocked", droneIndex, 1);
  if (droneIndex <= kFirstDrone) return true;
  return Read("DroneUnlocked", droneIndex, 0) == 1;
}

void Drone_Saved_Datas::SetDroneUnlocked(int droneIndex, int type) {
  GameAnalyser::LogEventUnlockDrone(type, droneIndex);
  LogEvents::LogEventBuyDrones(droneIndex);
  Write("DroneUnlocked", droneIndex, 1);
}

int Drone_Saved_Datas::GetDroneUsed(int slotIndex) {
  const int id = Read("DroneUsed", slotIndex, 0);
  if (id >= 0) return id;
  Write("DroneUsed", slotIndex, 0);
  return 0;
}

// Two slots may hold the same drone after this; `CheckDoubleIDDrone` resolves that.
void Drone_Saved_Datas::SetDroneUsed(int slotIndex, int playerIndex) { Write("DroneUsed", slotIndex, playerIndex); }

void Drone_Saved_Datas::CheckDoubleIDDrone() {
  const int first = GetDroneUsed(0), second = GetDroneUsed(1);
  // Equal zeros mean two empty slots and are left alone.
  if (first != second || first <= 0) return;
  // Searches all twelve ids in order. If no other drone is unlocked, both slots keep the same one.
  for (int id = kFirstDrone; id < kFirstDrone + Drone_Get_Datas::kDrones; ++id)
    if (IsDroneUnlocked(id) && id != second) {
      SetDroneUsed(0, id);
      return;
    }
}

bool Drone_Saved_Datas::IsOnTrial(int droneIndex) { return Read("TRIAL_ID_", droneIndex, 0) == 1; }

int Drone_Saved_Datas::GetDroneLevel(int droneIndex) {
  return IsOnTrial(droneIndex) ? Read("TRIAL_LEVEL_", droneIndex, 0) : Read("DroneLevel", droneIndex, 0);
}

void Drone_Saved_Datas::SetDroneLevel(int droneIndex, int level) { Write("DroneLevel", droneIndex, level); }

int Drone_Saved_Datas::GetDroneRank(int droneIndex) {
  // Works on the drone's own key even during a trial. The fallback 2 keeps a missing key from
  // being written.
  if (Read("DroneRank", droneIndex, kLowestOwnRank) <= 1) Write("DroneRank", droneIndex, kLowestOwnRank);
  const int rank =
      IsOnTrial(droneIndex) ? Read("TRIAL_RANK_", droneIndex, 0) : Read("DroneRank", droneIndex, kLowestOwnRank);
  // The result indexes tables of seven entries, hence the bounds 0 and 6; a stored 40 stays in the
  // store.
  return std::clamp(rank, 0, Drone_Get_Datas::MAX_RANK_INDEX);
}

void Drone_Saved_Datas::SetDroneRank(int droneIndex, int level) {
  Write("DroneRank", droneIndex, level);
  GameAnalyser::LogEventUpgradeRankDrone(droneIndex, level);
}

int Drone_Saved_Datas::GetDroneCards(int droneIndex) { return Read("DroneCards", droneIndex, 0); }
void Drone_Saved_Datas::SetDroneCards(int droneIndex, int cards) { Write("DroneCards", droneIndex, cards); }
int Drone_Saved_Datas::GetDroneExp() { return PlayerPreferences::GetInt("DroneExp", 0); }
void Drone_Saved_Datas::SetDroneExp(int exp) { PlayerPreferences::SetInt("DroneExp", exp); }
