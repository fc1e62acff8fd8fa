/*
 * Turns a JSON document of path patterns into rules and decides with them whether a caller may
 * read a path or make a write; a refusal is thrown as DatabaseError. For a write it takes the
 * changed leaves and a reader of the tree as it will stand. Every changed leaf passes the size
 * limits, is matched to the longest fitting pattern, then meets the conditions shared by all write
 * kinds and last the check of its rule's kind. Those checks compare old leaves with the new tree,
 * which is how a counter and the entry it counts can be required in one write. Parse fills in the
 * rules, and checking does not change them.
 */
#include "engine/services/database/DatabaseRules.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <utility>

#include "engine/services/database/DatabaseError.h"
#include "engine/services/database/HiddenCharacters.h"
#include "engine/services/database/JsonTree.h"

namespace engine::database {
namespace {

// Looks up a member's text among the known kinds. A missing member gives the fallback, but an
// unknown word throws, so a misspelt kind stops the document from loading instead of quietly
// becoming the fallback.
template <class Kind>
Kind Named(const Json& rule, const char* member, const std::map<std::string, Kind>& names, Kind fallback) {
  if (!rule.contains(member)) return fallback;
  const auto found = names.find(rule.at(member).get<std::string>());
  if (found == names.end()) throw DatabaseError(std::string("database rules: unknown ") + member + " kind");
  return found->second;
}

// A missing member reads as empty text, which the checks below take to mean that the rule does not
// ask for it. A member that is not text makes get throw, which Parse turns into a DatabaseError.
std::string TextMember(const Json& object, const char* member) {
  return object.contains(member) ? object.at(member).get<std::string>() : std::string();
}

bool IsCapture(const std::string& name) { return !name.empty() && name.front() == '$'; }

// Compiled once while the document is read; a bad pattern throws here and so fails the load, not a
// later write.
std::regex Pattern(const std::string& pattern) {
  try {
    return std::regex(pattern, std::regex::ECMAScript);
  } catch (const std::regex_error&) {
    throw DatabaseError("the rules document's pattern \"" + pattern + "\" is no regular expression");
  }
}

// The value of a capture named in the document ("$uid"), empty when there is none; "$name#"
// gives the capture's trailing number without its leading zeros.
std::string CaptureValue(const std::map<std::string, std::string>& captures, const std::string& name) {
  // The size test keeps a lone "#" from counting as a request for a number.
  const bool numberOnly = name.size() > 1 && name.back() == '#';
  const auto found = captures.find(numberOnly ? name.substr(0, name.size() - 1) : name);
  if (found == captures.end()) return std::string();
  if (!numberOnly) return found->second;
  const std::string& text = found->second;
  // Steps back over the trailing digits: for "season-000012" digits stops at 7, just past the
  // dash.
  std::size_t digits = text.size();
  while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') --digits;
  // Skips zeros but keeps the last digit, so "room-000012" gives "12" and "room-000000" gives "0";
  // a name that ends in no digit gives empty text.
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
    // Text after the number, as in "12x", is refused. stoll throws on text that holds no number or
    // one beyond 64 bits, and that gives no instant either.
    if (used != digits.size()) return std::nullopt;
    // Keeps the low 62 bits and drops the two on top, going through unsigned so that a negative
    // number is masked by its bit pattern. A packed 2^62 + 5 gives 5 ticks.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & ((std::uint64_t{1} << 62) - 1));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The server's clock in the same ticks.
std::int64_t ServerTicks() {
  // Ticks from 0001-01-01 to 1970-01-01, where system_clock counts from. One second since then is
  // 1,000,000 microseconds, and times 10 that gives 10,000,000 ticks.
  constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

// 60 seconds of 10,000,000 ticks each.
constexpr std::int64_t kTicksPerMinute = 600'000'000;
// How far a new season's start may lie from the server's clock on either side; SeasonAdvanceAllows
// compares with it.
constexpr std::int64_t kSeasonStartSlackTicks = 10 * kTicksPerMinute;

// An integer as the game reads it: 32 bits, written without fraction or exponent (which the
// JSON reader takes for a floating-point number).
bool IsGameInteger(const Json& value) {
  // is_number_integer is true for unsigned values too, so those beyond the int64 range must be
  // caught before the signed read below. 2147483647 passes, 2147483648 does not.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

// An empty type accepts any value. A type name that is none of these refuses every value, so a
// misspelling shows up as refused writes and not as an error when the document loads.
bool TypeHolds(const std::string& type, const Json& value) {
  if (type.empty()) return true;
  if (type == "integer") return IsGameInteger(value);
  if (type == "number") return value.is_number();
  if (type == "text") return value.is_string();
  if (type == "boolean") return value.is_boolean();
  return false;
}

// Decides whether a lock is on: 0 and a missing node leave it off, another number or a non-null
// value of another kind turns it on.
bool IsSet(const Json& flag) { return flag.is_number() ? flag.get<double>() != 0 : !flag.is_null(); }

// Five characters of "room-" and six digits: "room-000012" passes, "room-12" and "room-1000000" do
// not. RoomAllows builds names of the same form.
bool IsRoomName(const std::string& name) {
  if (name.size() != 11 || name.rfind("room-", 0) != 0) return false;
  return std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The node of the rule's pattern as filled in by the match.
Path NodeOf(const Path& leaf, std::size_t below) {
  // Goes up one level for each name below the pattern. With the pattern rooms/$room, the leaf
  // rooms/r1/players/u1 has two names below and gives rooms/r1.
  Path node = leaf;
  for (std::size_t i = 0; i < below; ++i) node = node.Parent();
  return node;
}

// The nodes the tree holds at a pattern's paths ("$name" any one name).
std::vector<Path> Matching(const std::vector<std::string>& pattern, const DatabaseRules::NodeReader& readAfter) {
  // Names before the first capture are joined into one path, so the tree is read once from there;
  // for rooms/$room/players/u1 that is rooms. The walk then stays within what that one read
  // returned.
  Path fixed;
  std::size_t first = 0;
  for (; first < pattern.size() && !IsCapture(pattern[first]); ++first) fixed = fixed.Child(pattern[first]);
  std::vector<Path> found;
  // next is the index of the pattern name to match below at. A capture tries each child, a plain
  // name one child, and a branch ends without a result when the name is missing.
  std::function<void(const Path&, const Json&, std::size_t)> walk = [&](const Path& at, const Json& node,
                                                                        std::size_t next) {
    if (node.is_null()) return;
    if (next == pattern.size()) {
      found.push_back(at);
    } else if (IsCapture(pattern[next])) {
      ForEachChild(node, [&](const std::string& name, const Json& child) { walk(at.Child(name), child, next + 1); });
    } else if (node.is_object() && node.contains(pattern[next])) {
      walk(at.Child(pattern[next]), node.at(pattern[next]), next + 1);
    }
  };
  walk(fixed, readAfter(fixed), first);
  return found;
}

}  // namespace

// Both ways to fail, an unreadable file and text that is not JSON, end in DatabaseError with the
// file's name. Whether the rules make sense is left to Parse.
Json DatabaseRules::ReadDocument(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw DatabaseError("cannot read the database rules \"" + file.string() + "\"");
  try {
    return Json::parse(in);
  } catch (const Json::exception& fault) {
    throw DatabaseError("the database rules \"" + file.string() + "\" are not JSON: " + fault.what());
  }
}

// Builds the whole set before returning it, so a faulty document yields an exception and no
// half-filled rules. JSON access errors are turned into DatabaseError; those thrown by Named and
// Pattern pass through as they are.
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
    if (document.contains("limits")) {
      const Json& limits = document.at("limits");
      Limits& bounds = parsed.limits_;
      // Pairs each member name with the address of the field to set, so a limit the document
      // leaves out keeps the default it has in Limits.
      for (auto [member, value] :
           {std::pair{"keyLength", &bounds.keyLength}, std::pair{"depth", &bounds.depth},
            std::pair{"textLength", &bounds.textLength}, std::pair{"changesPerWrite", &bounds.changesPerWrite},
            std::pair{"leafBytes", &bounds.leafBytes}, std::pair{"writeBytes", &bounds.writeBytes},
            std::pair{"accountBytes", &bounds.accountBytes}})
        if (limits.contains(member)) *value = limits.at(member).get<std::size_t>();
    }
    // A document without "rules" throws here, while "limits" may be absent.
    for (const Json& entry : document.at("rules")) {
      Rule rule;
      rule.pattern = Path(entry.at("path").get<std::string>()).Names();
      // The defaults are the strict ones: without "read" a rule is for the owner, and without
      // "owner" as well that is nobody, since IsCaller does not match an empty owner.
      rule.read = Named(entry, "read", reads, ReadAccess::Owner);
      // Without "write" the kind is Admin, which Allows refuses for everyone.
      rule.write = Named(entry, "write", writes, WriteKind::Admin);
      rule.owner = TextMember(entry, "owner");
      // Accepts one path or a list of paths; a single one becomes a list of one.
      if (entry.contains("lockedBy"))
        rule.lockedBy = entry.at("lockedBy").is_array()
                            ? entry.at("lockedBy").get<std::vector<std::string>>()
                            : std::vector<std::string>{entry.at("lockedBy").get<std::string>()};
      rule.notBy = TextMember(entry, "notBy");
      rule.counter = TextMember(entry, "counter");
      rule.reporters = TextMember(entry, "reporters");
      rule.subjectAt = TextMember(entry, "subjectAt");
      if (entry.contains("perCaller")) rule.perCaller = entry.at("perCaller").get<std::size_t>();
      if (entry.contains("ownerProviders"))
        rule.ownerProviders = entry.at("ownerProviders").get<std::vector<std::string>>();
      rule.seasonAt = TextMember(entry, "seasonAt");
      rule.seasonEndAt = TextMember(entry, "seasonEndAt");
      // Split into names here because WrittenWholeAllows and WholeCaptures compare it name by name
      // with the path below the pattern.
      rule.writtenWhole = Path(TextMember(entry, "writtenWhole")).Names();
      rule.startBy = TextMember(entry, "startBy");
      for (auto [member, flag] :
           {std::pair{"masterWhenAlone", &rule.masterWhenAlone}, std::pair{"goesWhenLeft", &rule.goesWhenLeft}})
        if (entry.contains(member)) *flag = entry.at(member).get<bool>();
      for (auto [member, list] :
           {std::pair{"seasonMinutes", &rule.seasonMinutes}, std::pair{"mapCounts", &rule.mapCounts}})
        if (entry.contains(member)) *list = entry.at(member).get<std::vector<double>>();
      if (entry.contains("levelMove")) {
        const Json& move = entry.at("levelMove");
        rule.levelMove = {TextMember(move, "level"), TextMember(move, "season"), TextMember(move, "seasonAt")};
      }
      if (entry.contains("limit")) {
        rule.limitCount = TextMember(entry.at("limit"), "count");
        rule.limitMax = TextMember(entry.at("limit"), "max");
      }
      rule.fromRoom = TextMember(entry, "fromRoom");
      rule.rankedBy = TextMember(entry, "rankedBy");
      rule.summaryAt = TextMember(entry, "summaryAt");
      // Keyed by the capture's name as written, with its "$", as KeysHold looks it up among the
      // captures.
      if (entry.contains("keys"))
        for (const auto& [capture, pattern] : entry.at("keys").items())
          rule.keys.emplace(capture, Pattern(pattern.get<std::string>()));
      // Both lists have the same form and are read by one loop; FieldsHold gives them their
      // different meaning.
      for (auto [member, named] : {std::pair{"fields", &rule.fields}, std::pair{"checks", &rule.checks}}) {
        if (!entry.contains(member)) continue;
        // relative is the path below the rule's pattern and may hold captures, which FieldOf
        // resolves.
        for (const auto& [relative, check] : entry.at(member).items()) {
          FieldCheck field;
          field.type = TextMember(check, "type");
          if (check.contains("min")) field.min = check.at("min").get<double>();
          if (check.contains("max")) field.max = check.at("max").get<double>();
          if (check.contains("maxLength")) field.maxLength = check.at("maxLength").get<std::size_t>();
          field.equals = TextMember(check, "equals");
          if (check.contains("visible")) field.visible = check.at("visible").get<bool>();
          if (const std::string pattern = TextMember(check, "pattern"); !pattern.empty())
            field.pattern = Pattern(pattern);
          (*named)[Path(relative).Text()] = field;
        }
      }
      rule.placeholder = TextMember(entry, "placeholder");
      for (auto [member, value] :
           {std::pair{"roomSize", &rule.roomSize}, std::pair{"scoreMax", &rule.scoreMax},
            std::pair{"scoreStep", &rule.scoreStep}, std::pair{"summaryMinutes", &rule.summaryMinutes}})
        if (entry.contains(member)) *value = entry.at(member).get<double>();
      parsed.rules_.push_back(std::move(rule));
    }
  } catch (const Json::exception& fault) {
    throw DatabaseError(std::string("database rules: malformed document: ") + fault.what());
  }
  return parsed;
}

// Picks the rule with the most names among those whose pattern matches the start of the path.
// Given rooms/$room and rooms/$room/players/$uid, the leaf rooms/r1/players/u1/name is governed by
// the second, with $room = r1, $uid = u1 and name left below. The shorter rule has no further say.
// The returned match points into rules_, so it must not outlive this object.
DatabaseRules::Match DatabaseRules::Governing(const Path& path) const {
  const auto& names = path.Names();
  Match best;
  for (const Rule& rule : rules_) {
    if (rule.pattern.size() > names.size()) continue;
    // Of two matching patterns of equal length, the one earlier in the document stays.
    if (best.rule && rule.pattern.size() <= best.rule->pattern.size()) continue;
    Captures captures;
    bool matches = true;
    for (std::size_t i = 0; i < rule.pattern.size() && matches; ++i) {
      if (IsCapture(rule.pattern[i])) captures[rule.pattern[i]] = names[i];
      else matches = rule.pattern[i] == names[i];
    }
    if (!matches) continue;
    best.rule = &rule;
    best.captures = std::move(captures);
    best.below.assign(names.begin() + static_cast<std::ptrdiff_t>(rule.pattern.size()), names.end());
  }
  // With no match the rule pointer stays null, and both CheckRead and CheckWrite refuse such a
  // path.
  return best;
}

// The caller is the owner when the owner capture's value is the caller's user id, or the id linked
// with one of the rule's ownerProviders. Empty ids are excluded on both sides, since a missing
// owner capture also reads as empty and would otherwise match.
bool DatabaseRules::IsCaller(const CallerIdentity& who, const Rule& rule, const Captures& captures) {
  if (who.userId.empty()) return false;
  const std::string owner = CaptureValue(captures, rule.owner);
  if (owner == who.userId) return true;
  return std::any_of(rule.ownerProviders.begin(), rule.ownerProviders.end(), [&](const std::string& provider) {
    const auto linked = who.providerIds.find(provider);
    return linked != who.providerIds.end() && !linked->second.empty() && linked->second == owner;
  });
}

// Puts capture values into a path written in the document. Text before the "$" in a name is kept:
// "s$season#" with $season = "season-0012" gives "s12". Everything from the "$" to the end of the
// name is taken as the capture's name.
Path DatabaseRules::Filled(const std::string& pattern, const Captures& captures) {
  Path filled;
  const Path named(pattern);
  for (const auto& name : named.Names()) {
    const std::size_t capture = name.find('$');
    filled = filled.Child(
        capture == std::string::npos ? name : name.substr(0, capture) + CaptureValue(captures, name.substr(capture)));
  }
  return filled;
}

// The rule governing the path decides alone; a path that no rule covers is refused.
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
  if (!allowed) throw DatabaseError("the storage refused to read \"" + path.ShownText() + "\"");
}

// Throws at the first leaf that fails and otherwise returns; it changes nothing itself. Leaves are
// judged one at a time but against the tree as the full write leaves it, so the order of distinct
// leaves does not change the verdict.
void DatabaseRules::CheckWrite(const CallerIdentity& who, const std::vector<LeafChange>& changes,
                               const NodeReader& readAfter) const {
  // Pointers into changes, valid for this call. If a path occurs twice, emplace keeps the old
  // value of the first, which is the state before the write.
  std::map<std::string, const Json*> before;
  for (const auto& change : changes) before.emplace(change.path.StorageKey(), &change.before);
  // leafBefore answers for single leaves: a changed one from its old value, another from the new
  // tree, where it is unchanged. Asked for an inner node it would give the state after the write.
  const Write write{who, readAfter, [&](const Path& leaf) {
                      const auto found = before.find(leaf.StorageKey());
                      return found != before.end() ? *found->second : readAfter(leaf);
                    }};
  const std::vector<Path> roots = OwnRoots(who);
  const auto isOwn = [&roots](const Path& leaf) {
    return std::any_of(roots.begin(), roots.end(), [&leaf](const Path& root) { return root.Contains(leaf); });
  };
  std::size_t changed = 0, written = 0;
  long long grown = 0;  // bytes the write adds under the caller's own roots
  for (const auto& change : changes) {
    // Leaves written with the value they had are skipped, so they cost nothing and need no
    // permission.
    if (change.before == change.after) continue;
    if (++changed > limits_.changesPerWrite)
      throw DatabaseError("the storage refused a write of more than " + std::to_string(limits_.changesPerWrite) +
                          " leaves");
    // Counts what the write leaves behind; a removed leaf adds 0.
    written += StoredBytes(change.path, change.after);
    if (written > limits_.writeBytes)
      throw DatabaseError("the storage refused a write of more than " + std::to_string(limits_.writeBytes) + " bytes");
    // Replacing a leaf of 30 bytes by one of 10 counts -20, so growth is net over the whole write.
    if (isOwn(change.path))
      grown += static_cast<long long>(StoredBytes(change.path, change.after)) -
               static_cast<long long>(StoredBytes(change.path, change.before));
    const Match match = Governing(change.path);
    if (!WithinLimits(change) || !match.rule || !Allows(write, change, match))
      throw DatabaseError("the storage refused to write \"" + change.path.ShownText() + "\"");
  }
  // A write that does not grow the account's data skips the size check, which lets an account over
  // the limit still shrink its data or remove it.
  if (grown <= 0) return;
  // Adds up all that stands under the caller's roots after the write, not just the changed leaves.
  std::size_t kept = 0;
  for (const Path& root : roots)
    for (const LeafRow& row : Flatten(root, readAfter(root))) kept += row.key.size() + row.value.size();
  if (kept > limits_.accountBytes)
    throw DatabaseError("the storage refused to keep more than " + std::to_string(limits_.accountBytes) +
                        " bytes for one account");
}

// Finds rooms whose last player has gone in this write. It only reports their paths; nothing is
// removed here.
std::vector<Path> DatabaseRules::LeftRooms(const std::vector<LeafChange>& changes, const NodeReader& readAfter) const {
  std::vector<Path> left;
  for (const auto& change : changes) {
    // Looks at leaves that went: a value before and none after.
    if (change.before.is_null() || !change.after.is_null()) continue;
    const Match entry = Governing(change.path);
    if (!entry.rule || entry.rule->write != WriteKind::RoomMember) continue;
    const Path node = NodeOf(change.path, entry.below.size());
    // RoomMember rules may govern other lists of a room too; leaving means that an entry under
    // players goes.
    if (node.Parent().Names().back() != "players") continue;
    const Path room = node.Parent().Parent();
    const Match held = Governing(room);
    // The node two levels above must itself be a room with goesWhenLeft, hold no player any more
    // and not have started. A player entry with several leaves brings the same room up once per
    // leaf, hence the find.
    if (held.rule && held.rule->write == WriteKind::MatchRoom && held.rule->goesWhenLeft && held.below.empty() &&
        readAfter(room.Child("players")).is_null() && readAfter(room.Child("start")) != true &&
        std::find(left.begin(), left.end(), room) == left.end())
      left.push_back(room);
  }
  return left;
}

// Key plus JSON text, quotes included: under a key of 10 bytes the number 25 takes 12 bytes and
// the text "ab" 14.
std::size_t DatabaseRules::StoredBytes(const Path& leaf, const Json& value) {
  return value.is_null() ? 0 : leaf.StorageKey().size() + value.dump().size();
}

// Lists the places whose bytes count toward the caller's accountBytes. An Owner rule for
// users/$uid with owner $uid gives users/u1 for the user u1.
std::vector<Path> DatabaseRules::OwnRoots(const CallerIdentity& who) const {
  std::vector<Path> roots;
  if (who.userId.empty()) return roots;
  for (const Rule& rule : rules_) {
    if (rule.write != WriteKind::Owner || rule.owner.empty()) continue;
    Path root;
    bool ownerOnly = true;
    for (const auto& name : rule.pattern) {
      // A capture other than the owner's, as $room in rooms/$room/notes/$uid, could name any node,
      // so there is no single root to measure and the rule is left out.
      ownerOnly = ownerOnly && (!IsCapture(name) || name == rule.owner);
      root = root.Child(IsCapture(name) ? who.userId : name);
    }
    if (ownerOnly) roots.push_back(std::move(root));
  }
  // The outermost of nested roots.
  std::vector<Path> outermost;
  // Were both users/u1 and users/u1/inbox kept, the inbox would be counted twice. The find drops
  // equal paths, which none_of lets through because it passes over other == root.
  for (const Path& root : roots)
    if (std::none_of(roots.begin(), roots.end(),
                     [&root](const Path& other) { return other != root && other.Contains(root); }) &&
        std::find(outermost.begin(), outermost.end(), root) == outermost.end())
      outermost.push_back(root);
  return outermost;
}

bool DatabaseRules::WithinLimits(const LeafChange& change) const {
  // Removals pass, so a leaf over a limit, say after the limits were lowered, is not held back
  // from deletion here.
  if (change.after.is_null()) return true;
  if (change.path.StorageKey().size() > limits_.keyLength || change.path.Names().size() > limits_.depth ||
      !change.path.HasPlainNames())
    return false;
  // Measured on the JSON text, with quotes and escapes, while textLength below counts the bytes of
  // the bare string.
  if (change.after.dump().size() > limits_.leafBytes) return false;
  return !change.after.is_string() || change.after.get_ref<const std::string&>().size() <= limits_.textLength;
}

// First come the conditions shared by the kinds, then the switch asks the check of the rule's own
// kind. The shared ones can only refuse; nothing is allowed before the switch.
bool DatabaseRules::Allows(const Write& write, const LeafChange& change, const Match& match) const {
  const Rule& rule = *match.rule;
  const CallerIdentity& who = write.who;
  const NodeReader& readAfter = write.readAfter;
  // Even kinds that ask for no owner need a signed-in caller; the later checks rely on a user id
  // that is not empty.
  if (who.userId.empty()) return false;
  const bool removes = change.after.is_null();
  // A ranking room's placeholder entry is a leaf of its own, checked as such below.
  const bool placeholder = rule.write == WriteKind::RankEntry && !rule.placeholder.empty() &&
                           CaptureValue(match.captures, rule.owner) == rule.placeholder;
  if (!removes && !placeholder && !FieldsHold(rule, match, change.after)) return false;
  // Adds the captures of writtenWhole, which the rule's own pattern does not hold, so that keys
  // and fromRoom can use them.
  const Captures captures = WholeCaptures(match);
  if (!KeysHold(rule, captures)) return false;
  // A ban refuses every write of the banned caller ("$caller" in a lock path).
  Captures lockCaptures = match.captures;
  // Added to a copy, so that the name "$caller" stays out of the captures the other checks see.
  lockCaptures["$caller"] = who.userId;
  if (std::any_of(rule.lockedBy.begin(), rule.lockedBy.end(),
                  [&](const std::string& lock) { return IsSet(readAfter(Filled(lock, lockCaptures))); }))
    return false;
  // What the entry is about must exist after the write, so it may also be created in that same
  // write.
  if (!removes && !rule.subjectAt.empty() && readAfter(Filled(rule.subjectAt, match.captures)).is_null())
    return false;
  // Asked when a leaf is new. The count already includes the new entry, hence > and not >=: with
  // perCaller 3 the third entry passes and the fourth is refused.
  if (rule.perCaller && !removes && change.before.is_null() && CallerHolds(rule, who, readAfter) > *rule.perCaller)
    return false;
  if (rule.levelMove && !removes && !LevelMoveAllows(write, change, match)) return false;
  switch (rule.write) {
    case WriteKind::Admin: return false;
    case WriteKind::Owner: return IsCaller(who, rule, match.captures);
    case WriteKind::DeleteByOwner: return removes && IsCaller(who, rule, match.captures);
    case WriteKind::CreateOnce: {
      // An existing leaf is neither changed nor removed under this kind.
      if (!change.before.is_null() || removes) return false;
      if (!rule.owner.empty() && !IsCaller(who, rule, match.captures)) return false;
      if (rule.limitCount.empty()) return true;
      const Json marks = readAfter(Filled(rule.limitCount, match.captures));
      const Json max = readAfter(Filled(rule.limitMax, match.captures));
      std::size_t count = 0;
      ForEachChild(marks, [&count](const std::string&, const Json&) { ++count; });
      // The marks are counted as they stand after the write: with max 2, two marks pass and three
      // are refused. A max that is missing or no number refuses.
      return max.is_number() && static_cast<double>(count) <= max.get<double>();
    }
    case WriteKind::RankRoom: {
      const Path node = NodeOf(change.path, match.below.size());
      return removes ? RoomRemovalAllows(write, change, match, node) : RoomAllows(who, change, match, node, readAfter);
    }
    case WriteKind::RankEntry: {
      const Path node = NodeOf(change.path, match.below.size());
      // An entry goes only when the room two levels above is gone as a whole and its season has
      // ended; RoomEnded takes the season from before the write, as the room no longer has it.
      if (removes)
        return !rule.seasonAt.empty() && readAfter(node.Parent().Parent()).is_null() &&
               RoomEnded(write, rule, match.captures, node.Parent().Parent());
      return EntryAllows(who, change, match, node, readAfter);
    }
    case WriteKind::EndedSeason:
      // Written once, after the season: the leaf must be new, the season past, the node complete
      // in this write and its content in line with the room it came from.
      return !removes && change.before.is_null() && EndedSeasonAllows(rule, change, match, readAfter) &&
             WrittenWholeAllows(write, change, match) && FromRoomAllows(write, change, match, captures);
    case WriteKind::SeasonAdvance:
      return !removes && SeasonAdvanceAllows(write, change, match, NodeOf(change.path, match.below.size()));
    case WriteKind::MatchRoom:
      return MatchRoomAllows(who, change, match, NodeOf(change.path, match.below.size()), readAfter);
    case WriteKind::RoomMember:
      return IsCaller(who, rule, match.captures) &&
             RoomMemberAllows(who, change, match, NodeOf(change.path, match.below.size()), readAfter);
    case WriteKind::CountUp:
      // The user named by the notBy capture cannot count up this node. Without notBy the value is
      // empty and differs from every signed-in id.
      return CaptureValue(match.captures, rule.notBy) != who.userId && !removes && CountUpAllows(write, change, match);
  }
  return false;
}

// Counts the entries the caller has under this rule after the write, by putting the user id into
// the pattern and collecting the nodes that match.
std::size_t DatabaseRules::CallerHolds(const Rule& rule, const CallerIdentity& who, const NodeReader& readAfter) {
  std::vector<std::string> entry = rule.pattern;
  if (rule.write == WriteKind::CountUp) {
    // For a counter the caller's entry is the mark below reporters, so the pattern becomes, say,
    // posts/$post/reporters/u1.
    const Path reporters(rule.reporters);
    entry.insert(entry.end(), reporters.Names().begin(), reporters.Names().end());
    entry.push_back(who.userId);
  } else {
    std::replace(entry.begin(), entry.end(), rule.owner, who.userId);
  }
  std::size_t held = 0;
  // For room members the node two levels up is the room; entries in rooms that have started are
  // left out of the count.
  for (const Path& found : Matching(entry, readAfter))
    if (rule.write != WriteKind::RoomMember || readAfter(found.Parent().Parent().Child("start")) != true) ++held;
  return held;
}

// A room's count must equal its list without the placeholder: with placeholder "none", a userList
// of none, u1 and u2 needs count 2. Since the tree after the write is read, entry and count have
// to change in the same write.
bool DatabaseRules::RoomCountHolds(const Rule& rule, const Path& room, const NodeReader& readAfter) {
  const Json count = readAfter(room.Child("count"));
  long long entries = 0;
  ForEachChild(readAfter(room.Child("userList")), [&](const std::string& key, const Json&) {
    if (key != rule.placeholder) ++entries;
  });
  return count.is_number_integer() && count.get<long long>() == entries;
}

// Allows three kinds of leaf in a ranking: the number of rooms, a room's season and a room's
// count. Others below the node are refused, and so is a value that is not an integer.
bool DatabaseRules::RoomAllows(const CallerIdentity& who, const LeafChange& change, const Match& match,
                               const Path& node, const NodeReader& readAfter) {
  const Rule& rule = *match.rule;
  const std::vector<std::string>& below = match.below;
  if (!change.after.is_number_integer()) return false;
  const long long after = change.after.get<long long>();
  const bool created = change.before.is_null();
  if (below.size() == 1 && below[0] == "count") {
    // The newest room's number: raised only together with that room.
    const long long expected = created                             ? 1
                               : change.before.is_number_integer() ? change.before.get<long long>() + 1
                                                                   : -1;
    char room[24];
    // 7 becomes "room-000007", the room that has to be there after the write.
    std::snprintf(room, sizeof room, "room-%06lld", after);
    return after == expected && readAfter(node.Child("roomList").Child(room)).is_object();
  }
  if (below.size() != 3 || below[0] != "roomList" || !IsRoomName(below[1])) return false;
  const Path room = node.Child("roomList").Child(below[1]);
  if (below[2] == "season" && !rule.seasonAt.empty()) {
    // Stamped with the current season when the room is made and not changed from then on;
    // RoomEnded and RoomFrozen later judge the room by it.
    return created && change.after == readAfter(Filled(rule.seasonAt, match.captures));
  }
  if (below[2] != "count") return false;
  // A room opens with count 0 and so with no entry but the placeholder.
  if (created) return after == 0 && RoomCountHolds(rule, room, readAfter);
  if (!change.before.is_number_integer() || after != change.before.get<long long>() + 1) return false;
  if (rule.roomSize && static_cast<double>(after) > *rule.roomSize) return false;
  // One join per write: the count rises by 1, the caller's own entry stands and the list agrees.
  // Raising 4 to 5 while adding two entries fails, because the list would hold 6.
  return readAfter(room.Child("userList").Child(who.userId)).is_object() && RoomCountHolds(rule, room, readAfter);
}

bool DatabaseRules::RoomRemovalAllows(const Write& write, const LeafChange& change, const Match& match,
                                      const Path& node) {
  const Rule& rule = *match.rule;
  const NodeReader& readAfter = write.readAfter;
  const std::vector<std::string>& below = match.below;
  if (rule.seasonAt.empty() || below.size() < 2 || below[0] != "roomList" || !IsRoomName(below[1])) return false;
  const Path room = node.Child("roomList").Child(below[1]);
  // Only a whole room goes, of a season that has ended (a room without one is an operator's).
  if (!readAfter(room).is_null() || !RoomEnded(write, rule, match.captures, room)) return false;
  // Past this point the whole room is going. RoomEnded needed an integer season in it, so the
  // season leaf is among the removed, and checking the summary for that leaf covers the whole
  // write.
  if (below.size() != 3 || below[2] != "season" || rule.summaryAt.empty()) return true;
  // Its members' places are kept first: its summary stands, or it had no entry but the caller's.
  Captures summary = match.captures;
  summary["$room"] = below[1];
  // RoomEnded has already shown this value to be an integer, so get does not throw.
  summary["$season"] = std::to_string(change.before.get<long long>());
  const bool callers = !write.leafBefore(room.Child("userList").Child(write.who.userId).Child("userID")).is_null();
  // Without a closed summary the old count must be 1 if the caller had an entry and 0 if not, so
  // that nobody else's place is lost.
  return SummaryClosed(readAfter(Filled(rule.summaryAt, summary))) ||
         write.leafBefore(room.Child("count")) == Json(callers ? 1 : 0);
}

// Reads the room's season from before the write, as the write may be removing it: season 3 has
// ended once the current one is 4. A missing or non-integer season counts as not ended.
bool DatabaseRules::RoomEnded(const Write& write, const Rule& rule, const Captures& captures, const Path& room) {
  const Json season = write.leafBefore(room.Child("season"));
  const Json current = write.readAfter(Filled(rule.seasonAt, captures));
  return season.is_number_integer() && current.is_number_integer() &&
         season.get<long long>() < current.get<long long>();
}

// For a room that still stands: it is closed to entries once a later season runs, or already when
// the end time is reached and the season has not yet been advanced. An end that is missing or
// unreadable does not freeze it.
bool DatabaseRules::RoomFrozen(const Rule& rule, const Captures& captures, const Path& room,
                               const NodeReader& readAfter) {
  const Json season = readAfter(room.Child("season"));
  const Json current = readAfter(Filled(rule.seasonAt, captures));
  if (season.is_number_integer() && current.is_number_integer() && season.get<long long>() < current.get<long long>())
    return true;
  if (rule.seasonEndAt.empty()) return false;
  const std::optional<std::int64_t> end = PackedTicks(readAfter(Filled(rule.seasonEndAt, captures)));
  return end && *end <= ServerTicks();
}

bool DatabaseRules::EndedSeasonAllows(const Rule& rule, const LeafChange&, const Match& match,
                                      const NodeReader& readAfter) {
  const Json current = readAfter(Filled(rule.seasonAt, match.captures));
  const std::string season = CaptureValue(match.captures, "$season#");
  // More than nine digits are refused, so stoll below cannot overflow. Empty means that $season is
  // missing or ends in no digit.
  if (season.empty() || season.size() > 9 || !current.is_number_integer()) return false;
  return std::stoll(season) < current.get<long long>();
}

// Demands that the node named by writtenWhole appears in a single write. With writtenWhole
// "$room", a later write that adds one leaf finds old leaves beside it and is refused.
bool DatabaseRules::WrittenWholeAllows(const Write& write, const LeafChange& change, const Match& match) {
  const std::vector<std::string>& whole = match.rule->writtenWhole;
  const std::vector<std::string>& below = match.below;
  if (whole.empty()) return true;
  if (below.size() < whole.size()) return false;
  for (std::size_t i = 0; i < whole.size(); ++i)
    if (!IsCapture(whole[i]) && whole[i] != below[i]) return false;
  // Nothing stood below the node before this write: every leaf there now is new.
  Path node = NodeOf(change.path, below.size());
  // Goes back down from the rule's node along the actual names, to the node that must be new.
  for (std::size_t i = 0; i < whole.size(); ++i) node = node.Child(below[i]);
  const std::vector<LeafRow> leaves = Flatten(node, write.readAfter(node));
  return std::all_of(leaves.begin(), leaves.end(),
                     [&](const LeafRow& leaf) { return write.leafBefore(Path(leaf.key)).is_null(); });
}

// With writtenWhole "$room" and room-000001/listCount below the pattern, $room becomes
// room-000001. A shorter path below just fills in fewer captures.
DatabaseRules::Captures DatabaseRules::WholeCaptures(const Match& match) {
  Captures captures = match.captures;
  const std::vector<std::string>& whole = match.rule->writtenWhole;
  for (std::size_t i = 0; i < whole.size() && i < match.below.size(); ++i)
    if (IsCapture(whole[i])) captures[whole[i]] = match.below[i];
  return captures;
}

// The form must match the whole name, not a part of it. A form whose capture is not in this match
// passes, as there is no name to test.
bool DatabaseRules::KeysHold(const Rule& rule, const Captures& captures) {
  return std::all_of(rule.keys.begin(), rule.keys.end(), [&](const auto& form) {
    const auto name = captures.find(form.first);
    return name == captures.end() || std::regex_match(name->second, form.second);
  });
}

// Closed means that listCount equals the number of places under listRanks:
// {"listCount":2,"listRanks":{"u1":1,"u2":2}} is closed, and with listCount 3 it is not. Without
// listRanks the count must be 0.
bool DatabaseRules::SummaryClosed(const Json& summary) {
  if (!summary.is_object() || !summary.contains("listCount") || !summary.at("listCount").is_number_integer())
    return false;
  std::size_t ranked = 0;
  if (summary.contains("listRanks"))
    ForEachChild(summary.at("listRanks"), [&ranked](const std::string&, const Json&) { ++ranked; });
  return summary.at("listCount").get<long long>() == static_cast<long long>(ranked);
}

// Ties a summary to the room it is made from: the caller has an entry there, the room's season is
// the one in the path and, when rankedBy is set, the places follow the stored scores.
bool DatabaseRules::FromRoomAllows(const Write& write, const LeafChange& change, const Match& match,
                                   const Captures& captures) {
  const Rule& rule = *match.rule;
  if (rule.fromRoom.empty()) return true;
  const Path room = Filled(rule.fromRoom, captures);
  const Json entries = write.readAfter(room.Child("userList"));
  const auto isEntry = [&](const std::string& id) {
    return entries.is_object() && entries.contains(id) && entries.at(id).is_object();
  };
  const Json season = write.readAfter(room.Child("season"));
  // to_string writes no leading zeros, and "$season#" has them removed as well, so season 12
  // agrees with a name ending in 0012.
  if (!isEntry(write.who.userId) || !season.is_number_integer() ||
      std::to_string(season.get<long long>()) != CaptureValue(captures, "$season#"))
    return false;
  const std::size_t whole = rule.writtenWhole.size();
  const std::vector<std::string>& below = match.below;
  // The room's entries (not a leaf such as its placeholder) by their stored number at rankedBy
  // (0 when it holds no integer).
  std::map<std::string, long long> scores;
  ForEachChild(entries, [&](const std::string& id, const Json& entry) {
    if (!entry.is_object()) return;
    const Json score = entry.contains(rule.rankedBy) ? entry.at(rule.rankedBy) : Json();
    scores[id] = score.is_number_integer() ? score.get<long long>() : 0;
  });
  // A summary closes only whole: its count of the room's entries, each of them placed.
  if (!rule.rankedBy.empty()) {
    Path summary = NodeOf(change.path, below.size());
    for (std::size_t i = 0; i < whole; ++i) summary = summary.Child(below[i]);
    const Json written = write.readAfter(summary);
    // Asked for each changed leaf of the summary, so none of them passes while the summary is
    // incomplete.
    if (!SummaryClosed(written) || written.at("listCount").get<long long>() != static_cast<long long>(scores.size()))
      return false;
  }
  if (below.size() == whole + 2 && below[whole] == "listRanks") {
    if (!isEntry(below[whole + 1])) return false;
    if (rule.rankedBy.empty()) return true;
    // Behind every entry with more, ahead of none with less (ties go either way).
    const long long mine = scores[below[whole + 1]];
    const auto count = [&](auto ahead) {
      return std::count_if(scores.begin(), scores.end(), [&](const auto& entry) { return ahead(entry.second); });
    };
    // Scores 50, 30, 30, 10: for a 30, higher is 1 and reached is 3, so place 2 or 3 is right; the
    // 50 must be 1 and the 10 must be 4.
    const long long higher = count([mine](long long other) { return other > mine; });
    const long long reached = count([mine](long long other) { return other >= mine; });
    return change.after.is_number_integer() && change.after.get<long long>() > higher &&
           change.after.get<long long>() <= reached;
  }
  return true;
}

bool DatabaseRules::SeasonAdvanceAllows(const Write& write, const LeafChange& change, const Match& match,
                                        const Path& node) {
  const Rule& rule = *match.rule;
  const NodeReader& readAfter = write.readAfter;
  // A season record is flat: leaves deeper than one name are refused.
  if (match.below.size() != 1) return false;
  const std::string& field = match.below[0];
  const std::int64_t now = ServerTicks();
  // The season stored before this write is over, its summary period too: every part of the
  // record changes only in that write, which then leaves an end ahead.
  const std::optional<std::int64_t> storedEnd = PackedTicks(write.leafBefore(node.Child("seasonEnd")));
  const double summary = rule.summaryMinutes.value_or(0);
  // A record with no readable end cannot be advanced. With summaryMinutes 5 the advance opens 5 *
  // 600,000,000 = 3,000,000,000 ticks after the stored end.
  if (!storedEnd || *storedEnd + static_cast<std::int64_t>(summary * kTicksPerMinute) > now) return false;
  const std::optional<std::int64_t> start = PackedTicks(readAfter(node.Child("seasonStart")));
  const std::optional<std::int64_t> end = PackedTicks(readAfter(node.Child("seasonEnd")));
  // Every part of an advance leaves a season that starts now and ends later.
  if (!start || !end || *end <= *start || *start < now - kSeasonStartSlackTicks ||
      *start > now + kSeasonStartSlackTicks)
    return false;
  // The level's entry of a list of the rule that has one per level.
  const auto levels = [&match](const std::vector<double>& list) -> std::optional<double> {
    const std::string level = CaptureValue(match.captures, "$level#");
    // Three digits at most keep stoul in range, and the size test keeps the index inside the list.
    // A $level of "level-2" reads the third element.
    if (level.empty() || level.size() > 3 || std::stoul(level) >= list.size()) return std::nullopt;
    return list[std::stoul(level)];
  };
  if (!rule.seasonMinutes.empty()) {
    const std::optional<double> minutes = levels(rule.seasonMinutes);
    // The length must be exact: 60 minutes are 36,000,000,000 ticks. A level with no entry in the
    // list refuses the advance.
    if (!minutes || *end - *start != static_cast<std::int64_t>(*minutes * kTicksPerMinute)) return false;
  }
  // Seasons are counted one at a time, and the record must already hold a number: 7 goes to 8.
  if (field == "seasonCount") {
    return change.before.is_number_integer() && change.after.is_number_integer() &&
           change.after.get<long long>() == change.before.get<long long>() + 1;
  }
  if (field == "indexMap" && !rule.mapCounts.empty()) {
    const std::optional<double> maps = levels(rule.mapCounts);
    // With 3 maps the index may be 0, 1 or 2.
    return maps && change.after.is_number_integer() && change.after.get<long long>() >= 0 &&
           static_cast<double>(change.after.get<long long>()) < *maps;
  }
  // The two times were checked above; an indexMap gets here when the rule has no mapCounts. Other
  // names are refused.
  return field == "seasonEnd" || field == "seasonStart" || field == "indexMap";
}

// Judges the creation or change of one leaf in a ranking room's entry; removals are decided in
// Allows.
bool DatabaseRules::EntryAllows(const CallerIdentity& who, const LeafChange& change, const Match& match,
                                const Path& node, const NodeReader& readAfter) {
  const Rule& rule = *match.rule;
  // The placeholder is a plain text leaf equal to its own key, made once; it is no user's entry,
  // so it is settled before the caller test.
  if (!rule.placeholder.empty() && node.Key() == rule.placeholder)
    return match.below.empty() && change.before.is_null() && change.after == rule.placeholder;
  if (!IsCaller(who, rule, match.captures)) return false;
  const Path room = node.Parent().Parent();
  if (!rule.seasonAt.empty() && RoomFrozen(rule, match.captures, room, readAfter)) return false;
  if (match.below.size() == 1 && match.below[0] == "score") {
    if (!change.after.is_number_integer()) return false;
    const long long after = change.after.get<long long>();
    // A first score is measured from 0. The score cannot fall, and with scoreStep 100 a stored 250
    // may reach 350 at most in one write.
    const long long before = change.before.is_number_integer() ? change.before.get<long long>() : 0;
    if (after < before || (rule.scoreMax && static_cast<double>(after) > *rule.scoreMax)) return false;
    if (rule.scoreStep && static_cast<double>(after - before) > *rule.scoreStep) return false;
  }
  // Holds for every leaf of the entry, so a new entry needs the room's count raised in the same
  // write.
  return RoomCountHolds(rule, room, readAfter);
}

// Decides what a member may do to the fields directly under a match room. Membership, master and
// start are read after the write, so whoever opens a room can add its fields, their own player
// entry and the master together.
bool DatabaseRules::MatchRoomAllows(const CallerIdentity& who, const LeafChange& change, const Match& match,
                                    const Path& room, const NodeReader& readAfter) {
  const Rule& rule = *match.rule;
  if (match.below.size() != 1 || change.after.is_null()) return false;
  const std::string& field = match.below[0];
  const auto isMember = [&](const Json& id) {
    // The id becomes one name in a path, so empty text and text with a slash are turned down
    // before the lookup.
    if (!id.is_string() || id.get<std::string>().empty() || id.get<std::string>().find('/') != std::string::npos)
      return false;
    return readAfter(room.Child("players").Child(id.get<std::string>())).is_object();
  };
  const Json me = who.userId;
  if (!isMember(me)) return false;
  const bool isMaster = readAfter(room.Child("master")) == me;
  const bool masterStarts = rule.startBy != "member";
  const bool started = readAfter(room.Child("start")) == true;
  std::size_t members = 0;
  ForEachChild(readAfter(room.Child("players")), [&members](const std::string&, const Json&) { ++members; });
  if (field == "start") {
    // Once started, a room stays started.
    if (!masterStarts) return change.before != true;
    // The master starts a full room, once.
    const Json max = readAfter(room.Child("max"));
    // Full is exactly max: with max 2, two players can start and one cannot.
    const bool full = max.is_number_integer() && static_cast<long long>(members) == max.get<long long>();
    // Fullness matters for the value true; another value may be set by the master before the
    // start.
    return isMaster && change.before != true && (change.after != true || full);
  }
  // Set once and after the start. The caller need not be the winner, as IsRightfulWinner judges
  // the named member by the stored scores.
  if (field == "winner") return change.before.is_null() && started && IsRightfulWinner(room, change.after, readAfter);
  // The one player left may take over as master, when the rule permits it.
  if (field == "master" && rule.masterWhenAlone && change.after == me && members == 1) return true;
  // Set up by the master while it opens the room: made new (before a master's start), or still
  // alone in it before the start.
  static const char* const kSetUp[] = {"roomId", "master", "max", "coins", "gems", "medals"};
  const bool setUp = std::any_of(std::begin(kSetUp), std::end(kSetUp), [&](const char* name) { return field == name; });
  // Where members may start the room, a missing field can be set at any time; where the master
  // starts it, only before the start. A field already set can be changed here only while the
  // master is alone and nothing has started.
  const bool opening = (change.before.is_null() && !(masterStarts && started)) || (members == 1 && !started);
  return setUp && isMaster && opening;
}

// Keeps a node's level in step with its seasons: one level up or down per ended season. Leaves
// other than the level and season fields pass, as the rule's kind still judges them.
bool DatabaseRules::LevelMoveAllows(const Write& write, const LeafChange& change, const Match& match) {
  const LevelMove& move = *match.rule->levelMove;
  if (match.below.size() != 1) return true;
  const std::string& field = match.below[0];
  const auto integer = [](const Json& value) {
    return value.is_number_integer() ? std::optional(value.get<long long>()) : std::nullopt;
  };
  if (field == move.season) {
    const auto before = integer(change.before), after = integer(change.after);
    // The season does not go back. When either side is no integer there is nothing to compare, and
    // the value's type is a matter for FieldsHold.
    return !(before && after && *after < *before);
  }
  if (field != move.level) return true;
  if (change.before.is_null()) return change.after == 0;
  const auto before = integer(change.before), after = integer(change.after);
  if (!before || !after || *after - *before > 1 || *before - *after > 1) return false;
  // The season the stored level ran has ended since the node's season, which the move brings up to it.
  Captures at = match.captures;
  // Points seasonAt to the season of the level being left, not of the new one.
  at["$level"] = std::to_string(*before);
  const Path node = change.path.Parent();
  const auto current = integer(write.readAfter(Filled(move.seasonAt, at)));
  const auto seasonBefore = integer(write.leafBefore(node.Child(move.season)));
  // Take level 2 with season 7, while that level's current season is 8: writing level 3 and season
  // 8 together passes. Another move is then refused until the season of level 3 is past 8.
  return current && seasonBefore && *seasonBefore < *current &&
         integer(write.readAfter(node.Child(move.season))) == current;
}

// Accepts a counter raised by exactly 1, and with reporters only together with a new mark of the
// caller.
bool DatabaseRules::CountUpAllows(const Write& write, const LeafChange& change, const Match& match) {
  const Rule& rule = *match.rule;
  const Path node = NodeOf(change.path, match.below.size());
  const Path counter = node.Child(rule.counter);
  const auto risen = [&] {
    const Json before = write.leafBefore(counter), after = write.readAfter(counter);
    // A missing counter goes to 1, a stored 4 to 5.
    const long long expected = before.is_number_integer() ? before.get<long long>() + 1 : 1;
    return after.is_number_integer() && after.get<long long>() == expected;
  };
  if (rule.reporters.empty()) return counter == change.path && risen();
  const Path mine = node.Child(rule.reporters).Child(write.who.userId);
  // A mark from an earlier write makes this false, so the same caller cannot count twice. Mark and
  // counter leaf both come through here and each asks for both, so neither can be written without
  // the other.
  const bool newMark = write.leafBefore(mine).is_null() && write.readAfter(mine) == true;
  return (counter == change.path || mine == change.path) && newMark && risen();
}

bool DatabaseRules::IsRightfulWinner(const Path& room, const Json& winner, const NodeReader& readAfter) {
  if (!winner.is_string() || winner.get<std::string>().empty() ||
      winner.get<std::string>().find('/') != std::string::npos)
    return false;
  // A member's place by its stored score entry: the ones still alive by score, then the
  // destroyed by the length of their record, then by score.
  const auto placeKey = [&](const std::string& id) -> std::optional<std::array<long long, 3>> {
    const Json entry = readAfter(room.Child("playerScores").Child(id));
    if (!entry.is_object()) return std::nullopt;
    const auto number = [&](const char* name) {
      // contains comes first because [] on a const value needs the key to be there.
      return entry.contains(name) && entry[name].is_number_integer() ? entry[name].get<long long>() : 0;
    };
    // Arrays compare from the first number on, so {1, 0, 0} for someone alive with no score beats
    // {0, 900, 50} for someone destroyed. A missing life reads as 0.
    if (number("life") != 0) return std::array<long long, 3>{1, number("scores"), 0};
    return std::array<long long, 3>{0, number("dataLength"), number("scores")};
  };
  const Json players = readAfter(room.Child("players"));
  const auto best = placeKey(winner.get<std::string>());
  if (!players.is_object() || !players.contains(winner.get<std::string>()) || !best) return false;
  bool rightful = true;
  ForEachChild(players, [&](const std::string& id, const Json&) {
    const auto other = placeKey(id);
    // Only a strictly better member rules the winner out, so of equals either may be named;
    // members without a score entry are passed over.
    if (other && *other > *best) rightful = false;
  });
  return rightful;
}

bool DatabaseRules::RoomMemberAllows(const CallerIdentity& who, const LeafChange& change, const Match&,
                                     const Path& entry, const NodeReader& readAfter) {
  if (change.after.is_null()) return true;  // the owner's own entry goes
  const Path room = entry.Parent().Parent();
  const Path players = room.Child("players");
  // The caller's player entry must stand after the write: a joiner passes by adding it in that
  // write, and an entry in another list of the room needs it as well.
  if (!readAfter(players.Child(who.userId)).is_object()) return false;
  // Other lists and changes to an existing leaf need no more than that.
  if (entry.Parent().Key() != "players" || !change.before.is_null()) return true;
  // A new player entry: the room takes members until it starts or is full.
  const Json max = readAfter(room.Child("max"));
  // Counted with the newcomer, hence <= below: with max 2 the second player passes and the third
  // does not.
  std::size_t members = 0;
  ForEachChild(readAfter(players), [&members](const std::string&, const Json&) { ++members; });
  return readAfter(room.Child("start")) != true && max.is_number_integer() &&
         static_cast<long long>(members) <= max.get<long long>();
}

// Finds the check for the names below the rule's node. An exact text wins over a pattern; among
// patterns the first in the map's text order is taken, so their place in the document does not
// count.
const DatabaseRules::FieldCheck* DatabaseRules::FieldOf(const std::map<std::string, FieldCheck>& checks,
                                                        const std::vector<std::string>& below) {
  std::string relative;
  for (const auto& name : below) relative += (relative.empty() ? "" : "/") + name;
  if (const auto exact = checks.find(relative); exact != checks.end()) return &exact->second;
  for (const auto& [pattern, check] : checks) {
    const Path named(pattern);
    const std::vector<std::string>& names = named.Names();
    // $id/name can match u1/name but not u1/name/first, as a capture stands for one name.
    if (names.size() != below.size()) continue;
    bool matches = true;
    for (std::size_t i = 0; i < names.size() && matches; ++i) matches = IsCapture(names[i]) || names[i] == below[i];
    if (matches) return &check;
  }
  return nullptr;
}

// fields is a closed list and checks is not: under fields a leaf without an entry is refused,
// under checks it passes. A leaf found in both must hold both.
bool DatabaseRules::FieldsHold(const Rule& rule, const Match& match, const Json& value) {
  if (!rule.fields.empty()) {
    const FieldCheck* field = FieldOf(rule.fields, match.below);
    if (!field || !CheckHolds(*field, match, value)) return false;  // a rule with fields holds those leaves only
  }
  const FieldCheck* check = FieldOf(rule.checks, match.below);
  return !check || CheckHolds(*check, match, value);
}

// min, max and maxLength look just at values of their own kind, so without a type they let other
// kinds pass, while pattern, visible and equals demand text. The bounds are inclusive.
bool DatabaseRules::CheckHolds(const FieldCheck& check, const Match& match, const Json& value) {
  if (!TypeHolds(check.type, value)) return false;
  if (value.is_number() && check.min && value.get<double>() < *check.min) return false;
  if (value.is_number() && check.max && value.get<double>() > *check.max) return false;
  if (value.is_string() && check.maxLength && value.get<std::string>().size() > *check.maxLength) return false;
  if (check.pattern && !(value.is_string() && std::regex_match(value.get<std::string>(), *check.pattern))) return false;
  if (check.visible && !(value.is_string() && HoldsOnlyVisible(value.get<std::string>()))) return false;
  // equals names a capture: with "$uid", a leaf under users/u1 governed by users/$uid must hold
  // "u1".
  return check.equals.empty() ||
         (value.is_string() && value.get<std::string>() == CaptureValue(match.captures, check.equals));
}

}  // namespace engine::database
