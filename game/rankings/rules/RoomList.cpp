/*
 * Turns a room's stored user list into sorted records. Fields are read leniently, so one odd value
 * costs a default and not the whole entry.
 */
#include "game/rankings/rules/RoomList.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace RoomList {

using engine::database::Json;

namespace {

// A value that is not text is given as its JSON text, so a stored 12 becomes "12"; a missing key
// and a null both give no text.
std::optional<std::string> TextOf(const Json& entry, const char* key) {
  const auto field = entry.find(key);
  if (field == entry.end() || field->is_null()) return std::nullopt;
  return field->is_string() ? field->get<std::string>() : field->dump();
}

// An integer from a number or its text; `fallback` when it is neither.
std::int32_t IntOf(const Json& entry, const char* key, std::int32_t fallback) {
  const auto field = entry.find(key);
  if (field == entry.end()) return fallback;
  // Read as a double so that a stored 12.7 is also accepted, cut to 12.
  if (field->is_number()) return static_cast<std::int32_t>(field->get<double>());
  if (!field->is_string()) return fallback;
  const std::string text = field->get<std::string>();
  std::int32_t value = fallback;
  // Reads the leading digits and ignores what follows, so "40x" gives 40; an empty or too large
  // number gives the fallback.
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  return parsed.ec == std::errc() ? value : fallback;
}

}  // namespace

std::vector<Rankings::RankStruct> Entries(const Json& userList) {
  std::vector<Rankings::RankStruct> entries;
  if (!userList.is_object()) return entries;
  for (const auto& [key, entry] : userList.items()) {
    if (key == "null" || !entry.is_object()) continue;
    Rankings::RankStruct rank;
    rank.userID = TextOf(entry, "userID");
    rank.userName = TextOf(entry, "userName");
    rank.avatar = IntOf(entry, "avatar", 0);
    // A missing ship becomes 0 here, not the -1 of a new RankStruct.
    rank.shipUsed1 = IntOf(entry, "shipUsed1", 0);
    rank.shipUsed2 = IntOf(entry, "shipUsed2", 0);
    rank.score = IntOf(entry, "score", 0);
    entries.push_back(std::move(rank));
  }
  // Equal scores keep the order they had in the list, so tied places do not depend on the sort.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  return entries;
}

}  // namespace RoomList
