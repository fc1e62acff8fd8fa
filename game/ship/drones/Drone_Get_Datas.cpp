#include "game/ship/drones/Drone_Get_Datas.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

constexpr int kFirstDrone = 20001;
constexpr int kDrones = 12;

// Skill cooldown in seconds, by id - 20001.
constexpr std::array<float, kDrones> kCooldowns = {90, 90, 90, 90, 110, 100, 110, 100, 90, 90, 90, 90};

// Skill length in seconds below rank 3, at rank 3 and above it, by id - 20001.
struct Lengths {
  float low, mid, high;
};
constexpr std::array<Lengths, kDrones> kLengths = {{
    {5, 6, 7},
    {5, 6, 6},
    {6, 7, 8},
    {6, 7, 8},
    {6, 7, 8},
    {8, 9, 10},
    {6, 7, 8},
    {6, 7, 8},
    {6, 7, 8},
    {6, 7, 8},
    {8, 9, 10},
    {10, 11, 12},
}};

}  // namespace

float Drone_Get_Datas::GetDroneSkillAttackDuration(int _indexDrone) {
  const int index = _indexDrone - kFirstDrone;
  if (index < 0 || index >= kDrones) return 5;
  const int rank = Drone_Saved_Datas::GetDroneRank(_indexDrone);
  const Lengths& lengths = kLengths[index];
  return rank < 3 ? lengths.low : rank == 3 ? lengths.mid : lengths.high;
}

float Drone_Get_Datas::GetDroneAbilityCooldown(int _indexSlot) {
  if (GameMode::IsActiveChallangeMissions(1)) return std::numeric_limits<float>::max();
  if (PlayerPreferences::GetInt("FIRST_USE_DRONESKILL", 0) == 0) {
    PlayerPreferences::SetInt("FIRST_USE_DRONESKILL", 1);
    return 8;
  }
  const int id = Drone_Saved_Datas::GetDroneUsed(_indexSlot);
  if (id < 1) return 0;
  return kCooldowns[std::clamp(id - kFirstDrone, 0, kDrones - 1)];
}
