/*
 * Carries out the arena commands: seed writes a season for each level, users fills level 0 with
 * ten made-up players, and repair mends stored profiles. Run checks the arguments and picks the
 * root that all paths are built from. The league's own rules decide the changes to rooms and
 * profiles, inside transactions that the session waits for one at a time. The order matters for
 * users, which takes its season from the setup that seed stores. A failed request throws out of
 * the command, and what was written before it stays.
 */
#include "app/online_admin/ArenaAdmin.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <regex>

#include "game/arena/records/ArenaPaths.h"
#include "game/arena/records/ArenaRecords.h"
#include "game/arena/rules/LeagueRules.h"
#include "game/records/arena/ArenaConfig.h"

namespace online_admin::ArenaAdmin {
namespace {

// PlaceEntry counts from 1 and stops below this number, so an entry gets at most 14 tries.
constexpr int kTries = 15;

// A tick is 100 nanoseconds, hence ten to a microsecond: one second is 1000000 microseconds and
// 10000000 ticks. Anything finer than a microsecond is cut off.
DateTime FromSystemClock(std::chrono::system_clock::time_point at) {
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
  return {DateTime::kUnixEpochTicks + since * 10, DateTimeKind::Utc};
}

// "YYYY-MM-DDTHH:MM" as UTC.
DateTime ParseUtc(const std::string& text) {
  static const std::regex form("([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})");
  std::smatch parts;
  if (!std::regex_match(text, parts, form)) throw UsageFault("--at takes YYYY-MM-DDTHH:MM (UTC)");
  using namespace std::chrono;
  // The pattern has let only digits through, so these conversions cannot fail.
  const year_month_day date{year(std::stoi(parts[1])), month(std::stoul(parts[2])), day(std::stoul(parts[3]))};
  // Catches what fits the pattern but is no time, such as month 13, 30 February or 24:00. It has
  // to come before sys_days, whose result is unspecified for a month out of range.
  if (!date.ok() || std::stoi(parts[4]) > 23 || std::stoi(parts[5]) > 59) throw UsageFault("--at names no time");
  return FromSystemClock(sys_days(date) + hours(std::stoi(parts[4])) + minutes(std::stoi(parts[5])));
}

// Every level starts at the same moment and differs only in its length. An existing setup is
// overwritten.
int SeedSetups(Session& session, const std::string& root, DateTime now, std::ostream& out) {
  const std::vector<int> minutes = ArenaConfig::SeasonMinutes();
  for (int level = 0; level < static_cast<int>(minutes.size()); ++level) {
    const ArenaRankSetup setup = ArenaRankSetup::Starting(now, minutes[static_cast<std::size_t>(level)], 0, 0);
    session.Set(ArenaPaths::RankConfig(level, root), ToDatabaseJson(setup));
    out << "rank-" << level << ": " << setup.seasonStart << " to " << setup.seasonEnd << "\n";
  }
  return 0;
}

// The room search of the league for one entry, as the administrative caller: the room it joined,
// or -1.
int PlaceEntry(Session& session, const std::string& root, int season, const ArenaUserStruct& entry) {
  const std::string rooms = ArenaPaths::Rooms(0, root);
  for (int attempt = 1; attempt < kTries; ++attempt) {
    LeagueRules::Allocation allocation;
    // The callback fills a local by reference, which holds because Wait does not return before the
    // transaction has ended.
    session.Wait(session.client().Ref(rooms).RunTransaction([&](Json& node) {
      return LeagueRules::AllocateRoom(node, season, season, ArenaConfig::MaxRoomCount, allocation);
    }));
    int room = allocation.room;
    if (allocation.lastRoomMissing) {
      const int missing = room;
      session.Wait(session.client().Ref(rooms).RunTransaction([&](Json& node) {
        // Starts again from the missing room's number on each run of the callback, so nothing left
        // by an earlier run carries over.
        room = missing;
        return LeagueRules::RecreateLastRoom(node, season, season, ArenaConfig::MaxRoomCount, room);
      }));
    }
    // Room numbers start at 1; anything lower means that the search found none, and further tries
    // are not made.
    if (room < 1) return -1;
    const auto added =
        session.Wait(session.client().Ref(ArenaPaths::Room(0, room, root)).RunTransaction([&](Json& value) {
          return LeagueRules::AddEntry(value, entry, season, ArenaConfig::MaxRoomCount);
        }));
    // If the room did not take the entry, the next try searches afresh.
    if (added.Result().committed) return room;
  }
  return -1;
}

// Ten players "user-000" to "user-009" with made-up names, ships and scores, placed in level 0's
// rooms of the current season.
int PlaceRandomUsers(Session& session, const std::string& root, std::ostream& out) {
  const std::optional<ArenaRankSetup> setup = ReadArenaRankSetup(session.Get(ArenaPaths::RankConfig(0, root)));
  if (!setup) throw database::DatabaseError("level 0 has no season: run \"arena seed\" first");
  std::mt19937 random(std::random_device{}());
  const auto draw = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  int placed = 0;
  for (int i = 0; i < 10; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "user-%03d", i);
    // Both ends can be drawn, so the ship is one of ten and ship - 10001 runs from 0 to 9: 10004
    // gives 3.
    const int ship = draw(10001, 10010);
    const ArenaUserStruct entry(id, std::string("name-") + id, ship - 10001, ship, draw(10001, 10010), draw(1, 999));
    const int room = PlaceEntry(session, root, setup->seasonCount, entry);
    if (room == -1) {
      out << id << ": no room\n";
      continue;
    }
    const ArenaUserProfile profile(id, draw(60, 100), 0, room, setup->seasonCount, 0);
    // Written only once a room has taken the entry, so no new profile points to a room without it.
    // The ids are fixed, so another run replaces the same ten profiles.
    session.Set(ArenaPaths::UserProfile(id, root), ToDatabaseJson(profile));
    out << id << ": room " << room << ", score " << entry.score << "\n";
    ++placed;
  }
  // One player without a room is enough for exit code 1; those already placed stay.
  return placed == 10 ? 0 : 1;
}

// The repair: the user list made when missing, then each profile of a broken room set back.
int Repair(Session& session, const std::string& root, std::ostream& out) {
  Json userList;
  session.Wait(session.client().Ref(ArenaPaths::UserDatas(root)).RunTransaction([&](Json& value) {
    // An existing node is only read: the list is copied out and the abort leaves the database as
    // it was. Anything but an object is replaced by an empty list, and the null userList then ends
    // the repair just below.
    if (value.is_object()) {
      userList = value.contains("userList") ? value["userList"] : Json();
      return database::TransactionOutcome::Abort;
    }
    userList = Json();
    value = Json{{"count", 0}, {"userList", EmptyUserList()}};
    return database::TransactionOutcome::Commit;
  }));
  out << "Init success !\n";
  if (!userList.is_object() || userList.empty()) return 0;
  out << "List players:" << userList.size() << "\n";
  const std::regex accountId("[A-Za-z0-9_-]{1,128}");
  int position = 0;
  for (const auto& [uid, ignored] : userList.items()) {
    // Counted before anything is skipped, so KEY shows the place in the list: for a, null, z the
    // lines say 0 and 2.
    const int at = position++;
    if (uid == "null") continue;
    out << "KEY " << at << ": " << uid << "\n";
    // The id becomes part of a path, so one with a slash or a dot is shown but not followed.
    if (!std::regex_match(uid, accountId)) continue;
    LeagueRules::Repair repair = LeagueRules::Repair::NoProfile;
    const auto done =
        session.Wait(session.client().Ref(ArenaPaths::UserProfile(uid, root)).RunTransaction([&](Json& value) {
          return LeagueRules::RepairProfile(value, false, repair);
        }));
    if (repair == LeagueRules::Repair::NoProfile) out << "USER NULL:" << uid << "\n";
    if (repair == LeagueRules::Repair::NotPlaced) out << "USER NOT ERROR:" << uid << "\n";
    // Success means that a change was committed. A missing or unplaced profile therefore gets its
    // own line first and this FAILED line after it.
    out << (done.Result().committed ? "USER ERROR/SUCCESS:" : "USER ERROR/FAILED:") << uid << "\n";
  }
  return 0;
}

}  // namespace

std::string Root(bool testBuild) { return testBuild ? "arena-test-datas" : "arena---datas"; }

int Run(Session& session, bool testBuild, const std::vector<std::string>& a, std::ostream& out) {
  if (!a.empty() && a[0] == "seed" && (a.size() == 1 || (a.size() == 3 && a[1] == "--at"))) {
    const DateTime now = a.size() == 3 ? ParseUtc(a[2]) : FromSystemClock(std::chrono::system_clock::now());
    return SeedSetups(session, Root(testBuild), now, out);
  }
  if (a.size() == 1 && a[0] == "users") return PlaceRandomUsers(session, Root(testBuild), out);
  if (!a.empty() && a[0] == "repair" && a.size() <= 2) {
    // Without an argument, repair uses the tools' root whatever testBuild says; seed and users
    // follow testBuild.
    const std::string root = a.size() == 2 ? a[1] : ArenaPaths::kToolsRoot;
    // The root must be a single key of 1 to 64 characters, so "../x" is refused before any request
    // is made.
    if (!std::regex_match(root, std::regex("[A-Za-z0-9_-]{1,64}")))
      throw UsageFault("the root has characters that cannot be a key");
    return Repair(session, root, out);
  }
  throw UsageFault("arena takes seed, users or repair");
}

}  // namespace online_admin::ArenaAdmin
