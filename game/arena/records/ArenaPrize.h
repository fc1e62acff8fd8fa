#pragma once
// A season's prize by place, from a level's prize string: bands "#place[...]" or
// "#first-last[...]" joined by ";", each list "Medal:n,Gems:n".
//
//   ArenaPrize prize = ArenaPrizeOf(ArenaManager::rewards()[level], place);
#include <string_view>

struct ArenaPrize {
  int medals = 0;
  int gems = 0;
  friend bool operator==(const ArenaPrize&, const ArenaPrize&) = default;
};

// The first band holding `place`; nothing (0, 0) when none does.
ArenaPrize ArenaPrizeOf(std::string_view prizes, int place);
