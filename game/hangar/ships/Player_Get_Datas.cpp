#include "game/hangar/ships/Player_Get_Datas.h"

#include "game/hangar/ships/Player_Saved_Datas.h"

namespace {

constexpr float kStartSecretWeaponDuration = 5;
constexpr int kOverdriveStat = 4;

Player_Get_Datas::Shares BranchShares(int modeIndex) {
  if (modeIndex <= 1) return {0.4f, 0.6f, 1.0f};
  return {0.5f, 0.8f, 1.0f};
}

}  // namespace

int Player_Get_Datas::GetMaxRebornCount(int vipLevel) {
  if (vipLevel < 1) return 4;
  if (vipLevel < 5) return 5;
  if (vipLevel < 8) return 6;
  return -1;
}

float Player_Get_Datas::GetSecretWeaponDuration() {
  const int level = Player_Saved_Datas::GetTechStatLevel(kOverdriveStat);
  const float factor = level <= 1   ? 0.8f
                       : level <= 4 ? 0.85f
                       : level <= 6 ? 0.9f
                       : level <= 8 ? 0.92f
                       : level == 9 ? 0.95f
                                    : 1.0f;
  return kStartSecretWeaponDuration * factor;
}

Player_Get_Datas::Shares Player_Get_Datas::GetKillPercentMissionComplete(int _modeIndex) {
  if (_modeIndex == 0) return {0.2f, 0.45f, 0.8f};
  if (_modeIndex == 1) return {0.35f, 0.6f, 0.98f};
  return {0.5f, 0.8f, 1.0f};
}

Player_Get_Datas::Shares Player_Get_Datas::GetBranchPercent1(int _modeIndex) { return BranchShares(_modeIndex); }

Player_Get_Datas::Shares Player_Get_Datas::GetBranchPercent3(int _modeIndex) { return BranchShares(_modeIndex); }
