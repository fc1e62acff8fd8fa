/*
 * Turns loosely typed database JSON into the arena's structs and builds the empty shapes that new
 * rooms start from. The record readers share two field helpers that turn a missing or unusable
 * field into an empty text or 0 rather than an error. Only a value that is no object is refused,
 * with nullopt, and the list reader relies on that to skip stray values.
 */
#include "game/arena/records/ArenaRecords.h"

#include <charconv>

#include "game/foundation/time/DateText.h"

using engine::database::Json;

namespace {

// A value that is not a string is returned as its JSON text, so an id stored as the number 12
// reads as "12". Missing and null both give an empty text.
std::string TextOf(const Json& record, const char* key) {
  const auto field = record.find(key);
  if (field == record.end() || field->is_null()) return {};
  return field->is_string() ? field->get<std::string>() : field->dump();
}

// An integer from a number or its text; 0 when it is neither.
int IntOf(const Json& record, const char* key) {
  const auto field = record.find(key);
  if (field == record.end()) return 0;
  // Goes through double so that 2.0 is accepted as 2; a fraction is cut towards zero.
  if (field->is_number()) return static_cast<int>(field->get<double>());
  if (!field->is_string()) return 0;
  const std::string& text = field->get_ref<const std::string&>();
  int value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits followed by other characters still count, so "40x" gives 40; no leading number or an
  // overflow gives 0.
  return parsed.ec == std::errc() ? value : 0;
}

}  // namespace

ArenaRankSetup ArenaRankSetup::Starting(DateTime start, int minutes, int seasonCount, int indexMap) {
  // Multiplying by 60.0 keeps the sum in floating point, so a long season cannot overflow int;
  // 1440 minutes become 86400 seconds.
  return {ToDateText(start), ToDateText(start.AddSeconds(minutes * 60.0)), seasonCount, indexMap};
}

std::optional<DateTime> ArenaRankSetup::SeasonEndTime() const { return ParseDateText(seasonEnd); }

std::optional<ArenaUserStruct> ReadArenaEntry(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  return ArenaUserStruct(TextOf(value, "userID"), TextOf(value, "userName"), IntOf(value, "avatar"),
                         IntOf(value, "shipUsed1"), IntOf(value, "shipUsed2"), IntOf(value, "score"));
}

// Absent numbers become 0 here, not the struct's own defaults: a profile without "roomIndex" and
// "status" reads as 0 for both, not -1.
std::optional<ArenaUserProfile> ReadArenaProfile(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  return ArenaUserProfile(TextOf(value, "id"), IntOf(value, "creditPoints"), IntOf(value, "arenaRank"),
                          IntOf(value, "roomIndex"), IntOf(value, "season"), IntOf(value, "status"));
}

std::optional<ArenaRankSetup> ReadArenaRankSetup(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  return ArenaRankSetup{TextOf(value, "seasonStart"), TextOf(value, "seasonEnd"), IntOf(value, "seasonCount"),
                        IntOf(value, "indexMap")};
}

std::vector<ArenaUserStruct> ReadArenaEntries(const Json& userList) {
  std::vector<ArenaUserStruct> entries;
  if (!userList.is_object()) return entries;
  for (const auto& [key, value] : userList.items()) {
    // Skipping by key drops the placeholder whatever its value is; other values that are no
    // objects fall out in ReadArenaEntry.
    if (key == "null") continue;
    if (auto entry = ReadArenaEntry(value)) entries.push_back(std::move(*entry));
  }
  return entries;
}

Json EmptyUserList() { return Json{{"null", "null"}}; }

// The count starts at 0 although the list already has one key, because the placeholder is not a
// player.
Json NewArenaRoom(int season) { return Json{{"count", 0}, {"season", season}, {"userList", EmptyUserList()}}; }
