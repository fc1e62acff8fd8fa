/*
 * Maps a pool id to reward amounts through plain range tests; it holds no state, so calls may come
 * in any order.
 */
#include "game/enemies/data/Enemy_Data_Balance.h"

namespace {
constexpr int kBaseKillScore = 1;
}

int Enemy_Data_Balance::GetBonusExp(int id) { return id < 31000 ? 6 : id < 36000 ? 10 : 30; }

int Enemy_Data_Balance::GetBonusCoin(int id) {
  constexpr int kBaseBonusCoin = 3;
  if (id == 30010 || id == 39001) return 200;
  if (id == 38001) return 10;
  // 39001 was answered above; 39500 gives 450, while 40000 falls through to 3.
  if (id > 39001 && id <= 39999) return 450;
  if (id >= 90000) return 0;
  return kBaseBonusCoin;
}

int Enemy_Data_Balance::GetSurvivalScore(int /*id*/) { return kBaseKillScore; }

int Enemy_Data_Balance::GetArenaScore(int /*idE*/, float /*timeLife*/) { return kBaseKillScore; }
