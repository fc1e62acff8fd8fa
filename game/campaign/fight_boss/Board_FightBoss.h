#pragma once
// The boss-fight board; here only the stored level of each boss fight.
class Board_FightBoss {
 public:
  // "FightBossLevel" + index, default 0.
  static int GetFightBossLevel(int index);
};
