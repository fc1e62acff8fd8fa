#include "engine/services/database/DatabaseRules.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <utility>

#include "engine/services/database/DatabaseError.h"
#include "engine/services/database/JsonTree.h"

namespace engine::database {
namespace {

template <class Kind>
Kind Named(const Json& rule, const char* member, const std::map<std::string, Kind>& names, Kind fallback) {
  if (!rule.contains(member)) return fallback;
  const auto found = names.find(rule.at(member).get<std::string>());
  if (found == names.end()) throw DatabaseError(std::string("database rules: unknown ") + member + " kind");
  return found->second;
}

std::string TextMember(const Json& object, const char* member) {
  return object.contains(member) ? object.at(member).get<std::string>() : std::string();
}

bool IsCapture(const std::string& name) { return !name.empty() && name.front() == '$'; }

// The value of a capture named in the document ("$uid"), empty when there is none; "$name#"
// gives the capture's trailing number without its leading zeros.
std::string CaptureValue(const std::map<std::string, std::string>& captures, const std::string& name) {
  const bool numberOnly = name.size() > 1 && name.back() == '#';
  const auto found = captures.find(numberOnly ? name.substr(0, name.size() - 1) : name);
  if (found == captures.end()) return std::string();
  if (!numberOnly) return found->second;
  const std::string& text = found->second;
  std::size_t digits = text.size();
  while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') --digits;
  std::size_t first = digits;
  while (first + 1 < text.size() && text[first] == '0') ++first;
  return first < text.size() ? text.substr(first) : std::string();
}

// The instant of a packed 64-bit date's decimal text, in 100 ns ticks since 0001-01-01 UTC.
std::optional<std::int64_t> PackedTicks(const Json& text) {
  if (!text.is_string()) return std::nullopt;
  try {
    std::size_t used = 0;
    const std::string& digits = text.get_ref<const std::string&>();
    const long long packed = std::stoll(digits, &used);
    if (used != digits.size()) return std::nullopt;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & ((std::uint64_t{1} << 62) - 1));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The server's clock in the same ticks.
std::int64_t ServerTicks() {
  constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

constexpr std::int64_t kTicksPerMinute = 600'000'000;
constexpr std::int64_t kSeasonStartSlackTicks = 10 * kTicksPerMinute;

bool TypeHolds(const std::string& type, const Json& value) {
  if (type.empty()) return true;
  if (type == "integer") return value.is_number_integer();
  if (type == "number") return value.is_number();
  if (type == "text") return value.is_string();
  if (type == "boolean") return value.is_boolean();
  return false;
}

bool IsSet(const Json& flag) { return flag.is_number() ? flag.get<double>() != 0 : !flag.is_null(); }

bool IsRoomName(const std::string& name) {
  if (name.size() != 11 || name.rfind("room-", 0) != 0) return false;
  return std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The node of the rule's pattern as filled in by the match.
Path NodeOf(const Path& leaf, std::size_t below) {
  Path node = leaf;
  for (std::size_t i = 0; i < below; ++i) node = node.Parent();
  return node;
}

}  // namespace

Json DatabaseRules::ReadDocument(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw DatabaseError("cannot read the database rules \"" + file.string() + "\"");
  try {
    return Json::parse(in);
  } catch (const Json::exception& fault) {
    throw DatabaseError("the database rules \"" + file.string() + "\" are not JSON: " + fault.what());
  }
}

DatabaseRules DatabaseRules::Parse(const Json& document) {
  static const std::map<std::string, ReadAccess> reads{
      {"anyone", ReadAccess::Anyone}, {"signedIn", ReadAccess::SignedIn}, {"owner", ReadAccess::Owner}};
  static const std::map<std::string, WriteKind> writes{{"admin", WriteKind::Admin},
                                                       {"owner", WriteKind::Owner},
                                                       {"createOnce", WriteKind::CreateOnce},
                                                       {"countUp", WriteKind::CountUp},
                                                       {"deleteByOwner", WriteKind::DeleteByOwner},
                                                       {"rankRoom", WriteKind::RankRoom},
                                                       {"rankEntry", WriteKind::RankEntry},
                                                       {"endedSeason", WriteKind::EndedSeason},
                                                       {"seasonAdvance", WriteKind::SeasonAdvance},
                                                       {"matchRoom", WriteKind::MatchRoom},
                                                       {"roomMember", WriteKind::RoomMember}};
  DatabaseRules parsed;
  try {
    for (const Json& entry : document.at("rules")) {
      Rule rule;
      rule.pattern = Path(entry.at("path").get<std::string>()).Names();
      rule.read = Named(entry, "read", reads, ReadAccess::Owner);
      rule.write = Named(entry, "write", writes, WriteKind::Admin);
      rule.owner = TextMember(entry, "owner");
      rule.lockedBy = TextMember(entry, "lockedBy");
      rule.notBy = TextMember(entry, "notBy");
      rule.counter = TextMember(entry, "counter");
      if (entry.contains("ownerProviders")) rule.ownerProviders = entry.at("ownerProviders").get<std::vector<std::string>>();
      rule.seasonAt = TextMember(entry, "seasonAt");
      rule.startBy = TextMember(entry, "startBy");
      if (entry.contains("masterWhenAlone")) rule.masterWhenAlone = entry.at("masterWhenAlone").get<bool>();
      if (entry.contains("seasonMinutes")) rule.seasonMinutes = entry.at("seasonMinutes").get<std::vector<double>>();
      if (entry.contains("limit")) {
        rule.limitCount = TextMember(entry.at("limit"), "count");
        rule.limitMax = TextMember(entry.at("limit"), "max");
      }
      if (entry.contains("fields")) {
        for (const auto& [relative, check] : entry.at("fields").items()) {
          FieldCheck field;
          field.type = TextMember(check, "type");
          if (check.contains("min")) field.min = check.at("min").get<double>();
          if (check.contains("max")) field.max = check.at("max").get<double>();
          if (check.contains("maxLength")) field.maxLength = check.at("maxLength").get<std::size_t>();
          field.equals = TextMember(check, "equals");
          if (const std::string pattern = TextMember(check, "pattern"); !pattern.empty()) {
            try {
              field.pattern.emplace(pattern, std::regex::ECMAScript);
            } catch (const std::regex_error&) {
              throw DatabaseError("the rules document's pattern \"" + pattern + "\" is no regular expression");
            }
          }
          rule.fields[Path(relative).Text()] = field;
        }
      }
      rule.placeholder = TextMember(entry, "placeholder");
      for (auto [member, value] : {std::pair{"roomSize", &rule.roomSize}, std::pair{"scoreMax", &rule.scoreMax},
                                   std::pair{"scoreStep", &rule.scoreStep},
                                   std::pair{"summaryMinutes", &rule.summaryMinutes}})
        if (entry.contains(member)) *value = entry.at(member).get<double>();
      parsed.rules_.push_back(std::move(rule));
    }
  } catch (const Json::exception& fault) {
    throw DatabaseError(std::string("database rules: malformed document: ") + fault.what());
  }
  return parsed;
}

DatabaseRules::Match DatabaseRules::Governing(const Path& path) const {
  const auto& names = path.Names();
  Match best;
  for (const Rule& rule : rules_) {
    if (rule.pattern.size() > names.size()) continue;
    if (best.rule && rule.pattern.size() <= best.rule->pattern.size()) continue;
    Captures captures;
    bool matches = true;
    for (std::size_t i = 0; i < rule.pattern.size() && matches; ++i) {
      if (IsCapture(rule.pattern[i]))
        captures[rule.pattern[i]] = names[i];
      else
        matches = rule.pattern[i] == names[i];
    }
    if (!matches) continue;
    best.rule = &rule;
    best.captures = std::move(captures);
    best.below.assign(names.begin() + static_cast<std::ptrdiff_t>(rule.pattern.size()), names.end());
  }
  return best;
}

bool DatabaseRules::IsCaller(const CallerIdentity& who, const Rule& rule, const Captures& captures) {
  if (who.userId.empty()) return false;
  const std::string owner = CaptureValue(captures, rule.owner);
  if (owner == who.userId) return true;
  return std::any_of(rule.ownerProviders.begin(), rule.ownerProviders.end(), [&](const std::string& provider) {
    const auto linked = who.providerIds.find(provider);
    return linked != who.providerIds.end() && !linked->second.empty() && linked->second == owner;
  });
}

Path DatabaseRules::Filled(const std::string& pattern, const Captures& captures) {
  Path filled;
  const Path named(pattern);
  for (const auto& name : named.Names()) {
    const std::size_t capture = name.find('$');
    filled = filled.Child(capture == std::string::npos ? name
                                                       : name.substr(0, capture) + CaptureValue(captures, name.substr(capture)));
  }
  return filled;
}

void DatabaseRules::CheckRead(const CallerIdentity& who, const Path& path) const {
  const Match match = Governing(path);
  bool allowed = false;
  if (match.rule) {
    switch (match.rule->read) {
      case ReadAccess::Anyone: allowed = true; break;
      case ReadAccess::SignedIn: allowed = !who.userId.empty(); break;
      case ReadAccess::Owner: allowed = IsCaller(who, *match.rule, match.captures); break;
    }
  }
  if (!allowed) throw DatabaseError("the storage refused to read \"" + path.Text() + "\"");
}

void DatabaseRules::CheckWrite(const CallerIdentity& who, const std::vector<LeafChange>& changes,
                               const NodeReader& readAfter) const {
  for (const auto& change : changes) {
    if (change.before == change.after) continue;
    const Match match = Governing(change.path);
    if (!match.rule || !Allows(who, change, match, readAfter))
      throw DatabaseError("the storage refused to write \"" + change.path.Text() + "\"");
  }
}

bool DatabaseRules::Allows(const CallerIdentity& who, const LeafChange& change, const Match& match,
                           const NodeReader& readAfter) const {
  const Rule& rule = *match.rule;
  if (who.userId.empty()) return false;
  const bool removes = change.after.is_null();
  if (!removes && !FieldsHold(rule, match, change.after)) return false;
  switch (rule.write) {
    case WriteKind::Admin: return false;
    case WriteKind::Owner:
      return IsCaller(who, rule, match.captures) &&
             (rule.lockedBy.empty() || !IsSet(readAfter(Filled(rule.lockedBy, match.captures))));
    case WriteKind::DeleteByOwner: return removes && IsCaller(who, rule, match.captures);
    case WriteKind::CreateOnce: {
      if (!change.before.is_null() || removes) return false;
      if (rule.limitCount.empty()) return true;
      const Json marks = readAfter(Filled(rule.limitCount, match.captures));
      const Json max = readAfter(Filled(rule.limitMax, match.captures));
      std::size_t count = 0;
      ForEachChild(marks, [&count](const std::string&, const Json&) { ++count; });
      return max.is_number() && static_cast<double>(count) <= max.get<double>();
    }
    case WriteKind::RankRoom: {
      const Path node = NodeOf(change.path, match.below.size());
      return removes ? RoomRemovalAllows(rule, change, match, node, readAfter)
                     : RoomAllows(who, change, match, node, readAfter);
    }
    case WriteKind::RankEntry: {
      const Path node = NodeOf(change.path, match.below.size());
      if (removes) return !rule.seasonAt.empty() && readAfter(node.Parent().Parent()).is_null();
      return EntryAllows(who, change, match, node, readAfter);
    }
    case WriteKind::EndedSeason: return !removes && EndedSeasonAllows(rule, change, match, readAfter);
    case WriteKind::SeasonAdvance:
      return !removes && SeasonAdvanceAllows(rule, change, match, NodeOf(change.path, match.below.size()), readAfter);
    case WriteKind::MatchRoom:
      return MatchRoomAllows(who, change, match, NodeOf(change.path, match.below.size()), readAfter);
    case WriteKind::RoomMember:
      return IsCaller(who, rule, match.captures) &&
             RoomMemberAllows(who, change, match, NodeOf(change.path, match.below.size()), readAfter);
    case WriteKind::CountUp: {
      if (CaptureValue(match.captures, rule.notBy) == who.userId || removes) return false;
      if (Path().Child(rule.counter).Names() != match.below || !change.after.is_number_integer()) return false;
      const long long expected = change.before.is_number_integer() ? change.before.get<long long>() + 1 : 1;
      return change.after.get<long long>() == expected;
    }
  }
  return false;
}

bool DatabaseRules::RoomCountHolds(const Rule& rule, const Path& room, const NodeReader& readAfter) {
  const Json count = readAfter(room.Child("count"));
  long long entries = 0;
  ForEachChild(readAfter(room.Child("userList")), [&](const std::string& key, const Json&) {
    if (key != rule.placeholder) ++entries;
  });
  return count.is_number_integer() && count.get<long long>() == entries;
}

bool DatabaseRules::RoomAllows(const CallerIdentity& who, const LeafChange& change, const Match& match, const Path& node,
                               const NodeReader& readAfter) {
  const Rule& rule = *match.rule;
  const std::vector<std::string>& below = match.below;
  if (!change.after.is_number_integer()) return false;
  const long long after = change.after.get<long long>();
  const bool created = change.before.is_null();
  if (below.size() == 1 && below[0] == "count") {
    // The newest room's number: raised only together with that room.
    const long long expected = created ? 1 : change.before.is_number_integer() ? change.before.get<long long>() + 1 : -1;
    char room[24];
    std::snprintf(room, sizeof room, "room-%06lld", after);
    return after == expected && readAfter(node.Child("roomList").Child(room)).is_object();
  }
  if (below.size() != 3 || below[0] != "roomList" || !IsRoomName(below[1])) return false;
  const Path room = node.Child("roomList").Child(below[1]);
  if (below[2] == "season" && !rule.seasonAt.empty()) {
    return created && change.after == readAfter(Filled(rule.seasonAt, match.captures));
  }
  if (below[2] != "count") return false;
  if (created) return after == 0 && RoomCountHolds(rule, room, readAfter);
  if (!change.before.is_number_integer() || after != change.before.get<long long>() + 1) return false;
  if (rule.roomSize && static_cast<double>(after) > *rule.roomSize) return false;
  return readAfter(room.Child("userList").Child(who.userId)).is_object() && RoomCountHolds(rule, room, readAfter);
}

bool DatabaseRules::RoomRemovalAllows(const Rule& rule, const LeafChange& change, const Match& match,
                                      const Path& node, const NodeReader& readAfter) {
  const std::vector<std::string>& below = match.below;
  if (rule.seasonAt.empty() || below.size() < 2 || below[0] != "roomList" || !IsRoomName(below[1])) return false;
  if (!readAfter(node.Child("roomList").Child(below[1])).is_null()) return false;  // only a whole room goes
  if (below.size() != 3 || below[2] != "season") return true;
  const Json current = readAfter(Filled(rule.seasonAt, match.captures));
  return change.before.is_number_integer() && current.is_number_integer() &&
         change.before.get<long long>() < current.get<long long>();
}

bool DatabaseRules::EndedSeasonAllows(const Rule& rule, const LeafChange&, const Match& match,
                                      const NodeReader& readAfter) {
  const Json current = readAfter(Filled(rule.seasonAt, match.captures));
  const std::string season = CaptureValue(match.captures, "$season#");
  if (season.empty() || season.size() > 9 || !current.is_number_integer()) return false;
  return std::stoll(season) < current.get<long long>();
}

bool DatabaseRules::SeasonAdvanceAllows(const Rule& rule, const LeafChange& change, const Match& match,
                                        const Path& node, const NodeReader& readAfter) {
  if (match.below.size() != 1) return false;
  const std::string& field = match.below[0];
  const std::int64_t now = ServerTicks();
  const std::optional<std::int64_t> start = PackedTicks(readAfter(node.Child("seasonStart")));
  const std::optional<std::int64_t> end = PackedTicks(readAfter(node.Child("seasonEnd")));
  // Every part of an advance leaves a season that starts now and ends later.
  if (!start || !end || *end <= *start || *start < now - kSeasonStartSlackTicks || *start > now + kSeasonStartSlackTicks)
    return false;
  if (!rule.seasonMinutes.empty()) {
    const std::string level = CaptureValue(match.captures, "$level#");
    if (level.empty() || level.size() > 3 || std::stoul(level) >= rule.seasonMinutes.size()) return false;
    const double minutes = rule.seasonMinutes[std::stoul(level)];
    if (*end - *start != static_cast<std::int64_t>(minutes * kTicksPerMinute)) return false;
  }
  if (field == "seasonCount") {
    return change.before.is_number_integer() && change.after.is_number_integer() &&
           change.after.get<long long>() == change.before.get<long long>() + 1;
  }
  if (field == "seasonEnd") {
    const std::optional<std::int64_t> storedEnd = PackedTicks(change.before);
    const double summary = rule.summaryMinutes.value_or(0);
    return storedEnd && *storedEnd + static_cast<std::int64_t>(summary * kTicksPerMinute) <= now;
  }
  if (field == "seasonStart") return true;
  if (field == "indexMap") return change.after.is_number_integer() && change.after.get<long long>() >= 0;
  return false;
}

bool DatabaseRules::EntryAllows(const CallerIdentity& who, const LeafChange& change, const Match& match, const Path& node,
                                const NodeReader& readAfter) {
  const Rule& rule = *match.rule;
  if (!rule.placeholder.empty() && node.Key() == rule.placeholder)
    return match.below.empty() && change.before.is_null() && change.after == rule.placeholder;
  if (!IsCaller(who, rule, match.captures)) return false;
  if (match.below.size() == 1 && match.below[0] == "score") {
    if (!change.after.is_number_integer()) return false;
    const long long after = change.after.get<long long>();
    const long long before = change.before.is_number_integer() ? change.before.get<long long>() : 0;
    if (after < before || (rule.scoreMax && static_cast<double>(after) > *rule.scoreMax)) return false;
    if (rule.scoreStep && static_cast<double>(after - before) > *rule.scoreStep) return false;
  }
  return RoomCountHolds(rule, node.Parent().Parent(), readAfter);
}

bool DatabaseRules::MatchRoomAllows(const CallerIdentity& who, const LeafChange& change, const Match& match,
                                    const Path& room, const NodeReader& readAfter) {
  const Rule& rule = *match.rule;
  if (match.below.size() != 1 || change.after.is_null()) return false;
  const std::string& field = match.below[0];
  const auto isMember = [&](const Json& id) {
    if (!id.is_string() || id.get<std::string>().empty() || id.get<std::string>().find('/') != std::string::npos) return false;
    return readAfter(room.Child("players").Child(id.get<std::string>())).is_object();
  };
  const Json me = who.userId;
  if (!isMember(me)) return false;
  const bool isMaster = readAfter(room.Child("master")) == me;
  if (field == "start") return rule.startBy == "member" || isMaster;
  if (field == "winner") return change.before.is_null() && isMember(change.after);
  std::size_t members = 0;
  ForEachChild(readAfter(room.Child("players")), [&members](const std::string&, const Json&) { ++members; });
  if (field == "master" && rule.masterWhenAlone && change.after == me && members == 1) return true;
  // Set up by the master while it opens the room: made new, or still alone in it before the start.
  static const char* const kSetUp[] = {"roomId", "master", "max", "coins", "gems", "medals"};
  const bool setUp = std::any_of(std::begin(kSetUp), std::end(kSetUp), [&](const char* name) { return field == name; });
  const bool opening = change.before.is_null() || (members == 1 && readAfter(room.Child("start")) != true);
  return setUp && isMaster && opening;
}

bool DatabaseRules::RoomMemberAllows(const CallerIdentity& who, const LeafChange& change, const Match&,
                                     const Path& entry, const NodeReader& readAfter) {
  if (change.after.is_null()) return true;  // the owner's own entry goes
  const Path room = entry.Parent().Parent();
  const Path players = room.Child("players");
  if (!readAfter(players.Child(who.userId)).is_object()) return false;
  if (entry.Parent().Key() != "players" || !change.before.is_null()) return true;
  // A new player entry: the room takes members until it starts or is full.
  const Json max = readAfter(room.Child("max"));
  std::size_t members = 0;
  ForEachChild(readAfter(players), [&members](const std::string&, const Json&) { ++members; });
  return readAfter(room.Child("start")) != true && max.is_number_integer() &&
         static_cast<long long>(members) <= max.get<long long>();
}

bool DatabaseRules::FieldsHold(const Rule& rule, const Match& match, const Json& value) {
  std::string relative;
  for (const auto& name : match.below) relative += (relative.empty() ? "" : "/") + name;
  const auto found = rule.fields.find(relative);
  if (found == rule.fields.end()) return true;
  const FieldCheck& check = found->second;
  if (!TypeHolds(check.type, value)) return false;
  if (value.is_number() && check.min && value.get<double>() < *check.min) return false;
  if (value.is_number() && check.max && value.get<double>() > *check.max) return false;
  if (value.is_string() && check.maxLength && value.get<std::string>().size() > *check.maxLength) return false;
  if (check.pattern && !(value.is_string() && std::regex_match(value.get<std::string>(), *check.pattern))) return false;
  if (!check.equals.empty() && !(value.is_string() && value.get<std::string>() == CaptureValue(match.captures, check.equals)))
    return false;
  return true;
}

}  // namespace engine::database
