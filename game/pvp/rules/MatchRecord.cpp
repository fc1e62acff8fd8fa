/*
 * Writes, reads and checks the text of a match record. Writing begins with Start and appends to
 * the same string. Reading and checking both cut the text with Split but differ in strictness:
 * ReadAt takes any text and turns bad parts into 0, while IsWellFormed refuses them.
 */
#include "game/pvp/rules/MatchRecord.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "game/records/match/PVP_Manager.h"

namespace MatchRecord {
namespace {

// Returns at least one part, an empty one for empty text, which is why callers may read index 0
// unchecked. Empty parts are kept, so a doubled or trailing comma shows up as a bad entry. The
// parts are views and must not outlive the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// The whole part has to be a number: "12a" gives 0, not 12, and so does a value too large for int.
// A minus sign is accepted here.
int DecimalOrZero(std::string_view part) {
  int value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

// Nine digits at most keep the value within a 32-bit int, so DecimalOrZero cannot overflow to a 0
// that would pass for a death.
bool IsDigits(std::string_view part) {
  return !part.empty() && part.size() <= 9 &&
         std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string Start() { return "0:" + std::to_string(PVP_Manager::pvpMaxLife); }

void AppendSample(std::string& record, int score, int lives) {
  record += "," + std::to_string(score) + ":" + std::to_string(lives);
}

void AppendDeath(std::string& record, int score) { AppendSample(record, score, 0); }

Entry ReadAt(std::string_view record, int step) {
  const std::vector<std::string_view> entries = Split(record, ',');
  const int count = static_cast<int>(entries.size());
  // A step past the end reads the last entry: with 2 entries, step 4 reads entry 1 and reports a
  // disconnect, while 18 entries at step 18 read entry 17 and do not.
  const std::vector<std::string_view> parts = Split(entries[std::clamp(step, 0, count - 1)], ':');
  // An entry without its lives part reads as a destroyed player.
  return Entry{.score = DecimalOrZero(parts[0]),
               .life = parts.size() > 1 ? DecimalOrZero(parts[1]) : 0,
               .dataLength = count,
               .disconected = step >= count && count < kCompleteEntries};
}

bool IsWellFormed(std::string_view record) {
  const std::vector<std::string_view> entries = Split(record, ',');
  // A death between 170 and 180 s follows a complete series: one entry more.
  if (entries.size() > static_cast<std::size_t>(kCompleteEntries) + 1 || entries[0] != Start()) return false;
  bool died = false;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const std::vector<std::string_view> parts = Split(entries[i], ':');
    if (parts.size() != 2 || !IsDigits(parts[0]) || !IsDigits(parts[1])) return false;
    const int lives = DecimalOrZero(parts[1]);
    if (lives > PVP_Manager::pvpMaxLife || (lives == 0 && i + 1 != entries.size())) return false;
    died = lives == 0;
  }
  // died now describes the last entry, so 19 entries pass only when that one is a death. A lone
  // start entry skips the loop and passes.
  return died || entries.size() <= static_cast<std::size_t>(kCompleteEntries);
}

}  // namespace MatchRecord
