#include "game/ship/drones/Drone_Saved_Datas.h"

#include <string>

#include "game/foundation/store/PlayerPreferences.h"

namespace {
std::string Indexed(const char* key, int index) { return key + std::to_string(index); }
}  // namespace

int Drone_Saved_Datas::GetDroneUsed(int slotIndex) {
  const std::string key = Indexed("DroneUsed", slotIndex);
  const int id = PlayerPreferences::GetInt(key, 0);
  if (id >= 0) return id;
  PlayerPreferences::SetInt(key, 0);
  return 0;
}

void Drone_Saved_Datas::SetDroneUsed(int slotIndex, int id) {
  PlayerPreferences::SetInt(Indexed("DroneUsed", slotIndex), id);
}

bool Drone_Saved_Datas::IsOnTrial(int id) { return PlayerPreferences::GetInt(Indexed("TRIAL_ID_", id), 0) == 1; }

int Drone_Saved_Datas::GetDroneRank(int id) {
  if (IsOnTrial(id)) return PlayerPreferences::GetInt(Indexed("TRIAL_RANK_", id), 0);
  const int rank = PlayerPreferences::GetInt(Indexed("DroneRank", id), 2);
  return rank <= 1 ? 2 : rank;
}
