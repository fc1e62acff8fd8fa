#include "engine/services/database/DatabaseRules.h"

#include <algorithm>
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

// The value of a capture named in the document ("$uid"), empty when there is none.
std::string CaptureValue(const std::map<std::string, std::string>& captures, const std::string& name) {
  const auto found = captures.find(name);
  return found == captures.end() ? std::string() : found->second;
}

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
                                                       {"rankEntry", WriteKind::RankEntry}};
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
          rule.fields[Path(relative).Text()] = field;
        }
      }
      rule.placeholder = TextMember(entry, "placeholder");
      for (auto [member, value] : {std::pair{"roomSize", &rule.roomSize}, std::pair{"scoreMax", &rule.scoreMax},
                                   std::pair{"scoreStep", &rule.scoreStep}})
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
  for (const auto& name : named.Names()) filled = filled.Child(IsCapture(name) ? CaptureValue(captures, name) : name);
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
    case WriteKind::RankRoom:
      return !removes && RoomAllows(who, change, match, NodeOf(change.path, match.below.size()), readAfter);
    case WriteKind::RankEntry:
      return !removes && EntryAllows(who, change, match, NodeOf(change.path, match.below.size()), readAfter);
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
  if (below.size() != 3 || below[0] != "roomList" || !IsRoomName(below[1]) || below[2] != "count") return false;
  const Path room = node.Child("roomList").Child(below[1]);
  if (created) return after == 0 && RoomCountHolds(rule, room, readAfter);
  if (!change.before.is_number_integer() || after != change.before.get<long long>() + 1) return false;
  if (rule.roomSize && static_cast<double>(after) > *rule.roomSize) return false;
  return readAfter(room.Child("userList").Child(who.userId)).is_object() && RoomCountHolds(rule, room, readAfter);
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
  if (!check.equals.empty() && !(value.is_string() && value.get<std::string>() == CaptureValue(match.captures, check.equals)))
    return false;
  return true;
}

}  // namespace engine::database
