#pragma once
// Who may read and write which nodes: the rules document ("assets/Online/DatabaseRules.json"),
// judged for a verified caller (CallerIdentity). A rule names a path pattern ("$name" matches any one name and
// captures it) and governs its node and everything below, unless a deeper rule matches. Reads
// and writes of nodes no rule governs are refused. A write is judged by the leaves it changes,
// as worked out inside the storage's transaction, so rewriting a leaf unchanged always passes.
//
// Document: {"limits": {...}, "rules": [{"path", "read", "write", ...}]}, where
//   limits: bounds on every player's write: "keyLength" (bytes of a leaf's key), "depth" (names
//           in it), "textLength" (bytes of a text leaf) and "changesPerWrite" (leaves one write
//           changes); on the shared server also "transactionSeconds" (how long a transaction
//           that writes may have run at its commit; by default the account role's timeout).
//           "leafBytes" (the stored JSON text of a leaf's value), "writeBytes" (keys and values
//           of the leaves one write stores) and "accountBytes" (what an account keeps under
//           its own roots, the nodes of "owner" rules whose only capture is the owner: a write
//           that adds to them stays within it).
//           A leaf's names are never "." or ".." and hold no control character, line separator
//           or invisible format character (Path::HasPlainNames).
//   read:  "anyone" | "signedIn" | "owner"
//   write: "admin" (no player) | "owner" | "createOnce" | "countUp" | "deleteByOwner"
//   owner:    the capture that must equal the caller's id ("owner" read and writes)
//   levelMove: {"level", "season", "seasonAt"}: the node's level field starts at 0 and moves one
//             step only as the result of a season: the stored season field is below the number
//             at seasonAt ("$level" there the stored level), and the move brings it up to that
//             number; the season field never falls
//   ownerProviders: [provider names]: the owner capture may also equal the caller's verified
//             id at one of these sign-in providers (an id the caller's account has linked)
//   lockedBy: a path (captures filled in, "$caller" the caller's account id), or a list of
//             them, whose non-zero value refuses every write the caller makes there (its ban)
//   keys:     {"$name": pattern}: the name a "$name" of the rule's path (or of its "writtenWhole")
//             stands for is in the one form the game writes it ("season-2", never "season-02"),
//             else every write there is refused; pattern as for fields
//   notBy:    countUp: the capture the caller must not be
//   counter:  countUp: the one field below the node that counts (absent: 1, else + 1)
//   reporters: countUp: the table below the node of who counted, by account id (true): the
//             count rises only with the caller's own new entry there, so once per caller
//   subjectAt: a path (captures filled in) that must hold something for a write here: a report
//             goes only to an account with a public profile
//   perCaller: countUp and roomMember: the most of the rule's nodes the caller holds its own entry
//             in (countUp: its mark in "reporters"; roomMember: its entry here, in rooms that have
//             not started): a write that adds one past it is refused
//   limit:    createOnce: {"count": path, "max": path}: the children at count stay at most
//             the value at max
//   owner (createOnce): the capture that must equal the caller's id
//   fields:   {relative path ("" the node itself, "$name" any one name): {"type": "integer"|
//             "number"|"text"|"boolean", "min", "max", "maxLength", "equals": "$capture",
//             "pattern", "visible"}}, where pattern is a regular expression the whole text must
//             match (keep to classes, groups, "?", "*" and "{m,n}", which both stores read alike)
//             and a visible text holds no hidden character (HiddenCharacters.h: a name shown to
//             other players that could pass for another's). A rule
//             with fields holds only those leaves: nothing else, nothing deeper. An "integer"
//             is written without fraction or exponent and fits 32 bits, as the game reads it.
//   checks:   as fields, for the leaves they name only: the node holds other leaves too (a cloud
//             save's tables, whose keys differ by version, with the type the game reads them as)
//
// Ranking rooms. A "rankRoom" rule sits on the node of a week's rooms, whose "count" is the
// newest room's number and whose "roomList" holds rooms named "room-" and six digits, each a
// "count" of its entries and a "userList" of entries keyed by account id beside a placeholder;
// a "rankEntry" rule sits on an entry ("…/userList/$uid", with "owner"). Nothing below them is
// ever removed, and after every write a room's count is the number of its entries:
//   rankRoom:  the node's count is created as 1 or raised by 1, with the room of that number; a
//              room is created with count 0
//              (and its placeholder); a room's count rises by 1, to at most "roomSize", only
//              together with the caller's own new entry.
//   rankEntry: only the owner writes it; the placeholder key is only created, holding itself;
//              "score" is an integer from 0 to "scoreMax", never below the stored one and, with
//              "scoreStep", at most that much above it (a new entry counts from 0); with
//              "scoreWindowSeconds" a stored score rises only once that long has passed since it
//              last changed, by the server's clock (the shared server only: the embedded file
//              keeps no change times).
//   placeholder: both: the key and text of a room's placeholder entry ("null")
//   seasonAt:  both, for the arena's rooms: the path of the level's current season number. A
//              room's "season" is only created, as that number; a whole room (entries, season
//              and all) goes once its season is below it, and nothing else below is removed (a
//              room without a season, an operator's, stays). An entry of a room whose season is
//              below it is no longer written.
//   seasonEndAt: rankEntry, for the arena's rooms: the path of the current season's end (a
//              packed date, as "seasonAdvance" keeps it): once it has passed by the server's
//              clock, the entries of the level's rooms are no longer written, so the summary
//              ranks the scores the season ended with.
//   summaryAt: rankRoom, for the arena's rooms: the path of a room's summary ("$season" the
//              room's season number, "$room" its name): a room goes only once that is whole
//              (an integer "listCount" and as many places under "listRanks"), or when it had
//              no entry but the caller's.
//
// Match rooms. A "matchRoom" rule sits on a room ("…/$room"): its members' entries lie under
// "players", "playerScores" and "playerChats", keyed by account id, each governed by a
// "roomMember" rule ("…/$room/players/$uid", with "owner"). Nothing of a room is removed
// but its members' own entries:
//   matchRoom:  "roomId", "master", "max" and the stakes "coins", "gems", "medals" are set by
//               the member the room names its master while it opens the room (a new room, or
//               one it is still alone in before the start); "start" is written by any member
//               ("startBy": "member"), or by the master ("master"), which starts a full room
//               once and never resets it, nor sets anything up after the start; "winner" is
//               created once a room has started, by a member, naming the member whose score
//               entry places it first (alive by "scores", then destroyed by "dataLength"). With
//               "masterWhenAlone" the one member left in a room takes it over as its master.
//               With "goesWhenLeft" a room that has not started goes whole once its last player
//               entry goes (LeftRooms): a room left behind would stay for good.
//   roomMember: only the owner writes its entries, and only as a member; a new player entry
//               joins a room that has not started, up to its "max" members.
//
// Arena seasons ("$name#" in a path fills in the capture's trailing number without its leading
// zeros: "rank-$level#" of "rank-003" gives "rank-3"):
//   endedSeason:   a node under the capture "$season" ("season-S") is written once, never
//                  rewritten or removed, only when S is below the number at "seasonAt"; with
//                  "writtenWhole" (a path below the node, "$name" any one name) the node there
//                  is written whole in one write: nothing is added once it holds anything;
//                  with "fromRoom" (a path, the captures of the rule's path and of writtenWhole
//                  filled in) the node summarises that room: it is written only by one of the
//                  room's entries ("userList/<caller>") while the room holds the node's season
//                  ("season"), and each name under its "listRanks" is one of the room's entries;
//                  with "rankedBy" (a field of the entries) each of those holds a place the
//                  entry's number there gives it (behind every entry with more, ahead of every
//                  one with less) and "listCount" is the number of entries, each of them ranked;
//                  it is written only whole (its count and every entry's place in one write).
//   seasonAdvance: a season record {seasonStart, seasonEnd (decimal text of packed 64-bit
//                  dates), seasonCount, indexMap} changes only as one advance by the server's
//                  clock, all of it in one write: the end stored before the write plus
//                  "summaryMinutes" passed, the count + 1, the new start within 10 minutes of
//                  the server's time, the new end one season after it ("seasonMinutes": the
//                  length per level, by the capture "$level#"; "mapCounts": how many start
//                  lists each level has, indexMap one of them). Once advanced, the stored end
//                  lies ahead, so the next advance waits for the next season's end.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/services/database/Caller.h"
#include "engine/services/database/Json.h"
#include "engine/services/database/Path.h"

namespace engine::database {

// One leaf that a transaction changed: its path and its value before and after (null: absent).
struct LeafChange {
  Path path;
  Json before;
  Json after;
};

class DatabaseRules {
 public:
  // The document in a file. Throws DatabaseError naming the file when it cannot be read.
  static Json ReadDocument(const std::filesystem::path& file);
  // Throws DatabaseError naming the fault when the document is malformed.
  static DatabaseRules Parse(const Json& document);

  // Throw DatabaseError ("the storage refused ...") when the rules refuse the request.
  // who: the verified caller, an empty user id when nobody is signed in.
  void CheckRead(const CallerIdentity& who, const Path& path) const;
  // readAfter gives any node as the transaction leaves it; changes holds every leaf the write
  // touched (unchanged ones too), so a leaf's value before the write is known.
  using NodeReader = std::function<Json(const Path&)>;
  void CheckWrite(const CallerIdentity& who, const std::vector<LeafChange>& changes, const NodeReader& readAfter) const;
  // The rooms a judged write leaves without a player before their start, which go whole with it
  // ("goesWhenLeft").
  std::vector<Path> LeftRooms(const std::vector<LeafChange>& changes, const NodeReader& readAfter) const;

 private:
  enum class ReadAccess { Anyone, SignedIn, Owner };
  enum class WriteKind {
    Admin,
    Owner,
    CreateOnce,
    CountUp,
    DeleteByOwner,
    RankRoom,
    RankEntry,
    EndedSeason,
    SeasonAdvance,
    MatchRoom,
    RoomMember
  };
  struct FieldCheck {
    std::string type;
    std::optional<double> min, max;
    std::optional<std::size_t> maxLength;
    std::string equals;
    std::optional<std::regex> pattern;
    bool visible = false;
  };
  struct Limits {
    std::size_t keyLength = 512, depth = 32, textLength = 65536, changesPerWrite = 5000;
    std::size_t leafBytes = 70000, writeBytes = 1048576, accountBytes = 4194304;
  };
  struct LevelMove {
    std::string level, season, seasonAt;
  };
  struct Rule {
    std::vector<std::string> pattern;
    ReadAccess read = ReadAccess::Owner;
    WriteKind write = WriteKind::Admin;
    std::string owner, notBy, counter, reporters, subjectAt, limitCount, limitMax, seasonAt, seasonEndAt, startBy;
    bool masterWhenAlone = false, goesWhenLeft = false;
    std::vector<std::string> ownerProviders, lockedBy, writtenWhole;
    std::string fromRoom, rankedBy, summaryAt;
    std::map<std::string, std::regex> keys;            // by the capture ("$season")
    std::map<std::string, FieldCheck> fields, checks;  // by the relative path below the node
    std::string placeholder;
    std::optional<double> roomSize, scoreMax, scoreStep, summaryMinutes;
    std::optional<std::size_t> perCaller;
    std::vector<double> seasonMinutes, mapCounts;
    std::optional<LevelMove> levelMove;
  };
  using Captures = std::map<std::string, std::string>;
  struct Match {
    const Rule* rule = nullptr;
    Captures captures;
    std::vector<std::string> below;  // the names under the rule's node
  };
  // What one write is judged on besides its leaf: the caller, the tree as the write leaves it,
  // and each leaf's value before the write.
  struct Write {
    const CallerIdentity& who;
    const NodeReader& readAfter;
    std::function<Json(const Path&)> leafBefore;
  };

  Match Governing(const Path& path) const;
  static bool IsCaller(const CallerIdentity& who, const Rule& rule, const Captures& captures);
  static Path Filled(const std::string& pattern, const Captures& captures);
  bool Allows(const Write& write, const LeafChange& change, const Match& match) const;
  bool WithinLimits(const LeafChange& change) const;
  // A leaf's bytes as stored: its key and its value's JSON text (none when absent).
  static std::size_t StoredBytes(const Path& leaf, const Json& value);
  // The caller's own roots: the nodes of "owner" rules whose only capture is the owner, filled
  // in with the caller's id (the outermost of nested ones).
  std::vector<Path> OwnRoots(const CallerIdentity& who) const;
  // The check of the leaf below a rule's node: by its relative path, else by a pattern of the
  // same length whose "$name" stands for any one name.
  static const FieldCheck* FieldOf(const std::map<std::string, FieldCheck>& checks,
                                   const std::vector<std::string>& below);
  static bool FieldsHold(const Rule& rule, const Match& match, const Json& value);
  static bool CheckHolds(const FieldCheck& check, const Match& match, const Json& value);
  // The ranking rooms' checks of a leaf that changes (not a removal); `node` is the rule's node.
  static bool RoomAllows(const CallerIdentity& who, const LeafChange& change, const Match& match, const Path& node,
                         const NodeReader& readAfter);
  static bool EntryAllows(const CallerIdentity& who, const LeafChange& change, const Match& match, const Path& node,
                          const NodeReader& readAfter);
  // The arena's season checks: a whole room of an ended season removed, a season-keyed node of
  // an ended season, one season advance of a level's record.
  static bool RoomRemovalAllows(const Write& write, const LeafChange& change, const Match& match, const Path& node);
  // The room's season as stored before the write is below the current one.
  static bool RoomEnded(const Write& write, const Rule& rule, const Captures& captures, const Path& room);
  // The room's entries keep their last values: its season is below the current one, or the
  // current one's stored end has passed by the server's clock.
  static bool RoomFrozen(const Rule& rule, const Captures& captures, const Path& room, const NodeReader& readAfter);
  static bool EndedSeasonAllows(const Rule& rule, const LeafChange& change, const Match& match,
                                const NodeReader& readAfter);
  static bool WrittenWholeAllows(const Write& write, const LeafChange& change, const Match& match);
  // The captures with the names the "$name"s of writtenWhole stand for.
  static Captures WholeCaptures(const Match& match);
  static bool KeysHold(const Rule& rule, const Captures& captures);
  // A room's summary is whole: its "listCount" an integer, with as many places under "listRanks".
  static bool SummaryClosed(const Json& summary);
  static bool FromRoomAllows(const Write& write, const LeafChange& change, const Match& match,
                             const Captures& captures);
  static bool SeasonAdvanceAllows(const Write& write, const LeafChange& change, const Match& match, const Path& node);
  // The match rooms' checks of a leaf that changes; `room` is the room's node.
  static bool MatchRoomAllows(const CallerIdentity& who, const LeafChange& change, const Match& match, const Path& room,
                              const NodeReader& readAfter);
  // A level field's move: one step, once the season of the stored level has ended.
  static bool LevelMoveAllows(const Write& write, const LeafChange& change, const Match& match);
  // The winner a member may name: a member whose score entry places it first (ties allowed).
  static bool IsRightfulWinner(const Path& room, const Json& winner, const NodeReader& readAfter);
  // A count's rise, with the caller's own entry in the table of who counted when the rule keeps one.
  static bool CountUpAllows(const Write& write, const LeafChange& change, const Match& match);
  static bool RoomMemberAllows(const CallerIdentity& who, const LeafChange& change, const Match& match,
                               const Path& entry, const NodeReader& readAfter);
  // How many of the rule's nodes hold the caller's own entry (perCaller).
  static std::size_t CallerHolds(const Rule& rule, const CallerIdentity& who, const NodeReader& readAfter);
  // A room's count equals the number of its entries (the placeholder aside).
  static bool RoomCountHolds(const Rule& rule, const Path& room, const NodeReader& readAfter);

  Limits limits_;
  std::vector<Rule> rules_;
};

}  // namespace engine::database
