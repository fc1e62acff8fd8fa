#pragma once
// The match record text: entries "score:lives" joined by ",", the first "0:3" (no score, all
// lives), then one sample per time step from 10 to 170 s of match time (18 entries when
// complete), or ending early with a death entry of 0 lives:
//
//   0:3,1800:3,4200:3,2900:2,5100:2,5600:0
#include <string>
#include <string_view>

namespace MatchRecord {

inline constexpr int kCompleteEntries = 18;  // timePlay / timeStep

std::string Start();  // "0:" + pvpMaxLife
void AppendSample(std::string& record, int score, int lives);
void AppendDeath(std::string& record, int score);

// One player's state read from a record at a time step.
struct Entry {
  int score = 0;
  int life = 0;
  int dataLength = 0;        // the record's number of entries
  bool disconected = false;  // the record ended before the step and is not complete
};

// Entry min(step, count - 1); a part that is not a decimal integer reads 0.
Entry ReadAt(std::string_view record, int step);

// Whether a text is a record as the game writes them: the first entry "0:3", then samples of
// decimal digits "score:lives", 18 entries at most, or one more when the last is a death
// (lives 0, only ever last).
bool IsWellFormed(std::string_view record);

}  // namespace MatchRecord
