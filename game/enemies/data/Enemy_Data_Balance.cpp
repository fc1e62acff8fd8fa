#include "game/enemies/data/Enemy_Data_Balance.h"

namespace {
constexpr int kBaseKillScore = 1;
}

int Enemy_Data_Balance::GetBonusExp(int id) { return id < 31000 ? 6 : id < 36000 ? 10 : 30; }

int Enemy_Data_Balance::GetSurvivalScore(int /*id*/) { return kBaseKillScore; }

int Enemy_Data_Balance::GetArenaScore(int /*idE*/, float /*timeLife*/) { return kBaseKillScore; }
