/*
 * Compares the level read before and after the points are stored, so a jump from 1 to 3 returns 3.
 */
#include "game/daily/vip/Board_Vip.h"

#include "game/foundation/store/GameDatas.h"

int Board_Vip::ReachVip(int addPoint) {
  const int levelBefore = GameDatas::PlayerVipLevel();
  GameDatas::SetVipPoints(GameDatas::VipPoints() + addPoint);
  const int levelAfter = GameDatas::PlayerVipLevel();
  return levelAfter > levelBefore ? levelAfter : -1;
}
