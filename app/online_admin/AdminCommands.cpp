/*
 * Carries out one administrative command on the online database, which is either the server named
 * by --database or the embedded one in a data folder. ParseOptions settles which and leaves the
 * command words, and Run matches those and calls the function for them. The rules, signin-key and
 * roles commands are handled before a Session is opened and reach the server over an operator
 * connection; the others read and write through the Session. RunAdminCommand turns a UsageFault
 * into code 2 with the usage text and other standard exceptions into code 1.
 */
#include "app/online_admin/AdminCommands.h"

#include <libpq-fe.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include "app/online_admin/AdminSession.h"
#include "app/online_admin/ArenaAdmin.h"
#include "engine/runtime/Engine.h"
#include "engine/services/crypto/HexText.h"
#include "engine/services/database/ConnectionString.h"
#include "engine/services/database/DatabaseRules.h"
#include "engine/services/database/PostgresSchema.h"
#include "engine/services/database/PostgresSigninSchema.h"
#include "engine/services/signin/ProviderKey.h"
#include "game/pvp/bots/MatchBots.h"

namespace online_admin {
namespace {

constexpr const char* kUsage =
    "usage: online_admin (--database CONNECTION | --data-dir DIR) [--test] COMMAND\n"
    "  rules install [FILE]             the rules document (default: the game's own)\n"
    "  signin-key install FILE          the key the provider stand-ins sign their assertions with\n"
    "                                   (the file's 64 hex digits: a data folder's provider-assertion.key)\n"
    "  roles prune                      drops the server login roles of deleted accounts and of\n"
    "                                   accounts signed out or expired over a day ago\n"
    "  config set KEY VALUE             a \"GameConfig\" field, VALUE as JSON\n"
    "  giftcode new ACTION MAX          prints a fresh code; never overwrites one\n"
    "  giftcode show CODE\n"
    "  ban set ID [FLAG...]             FLAG: LockBackupAndRestore, LockArenaMode, LockRankMode\n"
    "  ban clear ID\n"
    "  open campaign|endless|obstacle|arena 0|1\n"
    "  arena seed [--at YYYY-MM-DDTHH:MM]\n"
    "                                   the ten levels' first seasons, from now (UTC) or the time given\n"
    "  arena users                      ten made-up players placed in level 0's rooms\n"
    "  arena repair [ROOT]              profiles of broken rooms set back to not placed\n"
    "                                   (default root \"arena-datas-test\")\n"
    "  seed FILE.json                   writes each member of the file at its path\n"
    "  rank-users [--stage A-B] [--techlab A-B]\n"
    "                                   the campaign members whose public profile lies in the bands\n"
    "  pvp-bots [--seed N]              the match bots of every rank's maps: snapshot, progress, record\n";

// "config set" writes no other fields. The spelling is part of the database path, so changing a
// name here writes to a different node.
const std::set<std::string> kConfigKeys{"BackupAvailable", "RestoreAvailable", "LastestVersionCode",
                                        "AllVersionsAreRequiredToUpdate", "AllVersionsAreRemindedToUpdate"};
const char* const kBanFlags[] = {"LockBackupAndRestore", "LockArenaMode", "LockRankMode"};
// These are 35 characters, the digits without 0 and the capital letters. The range 0 to 34 in
// FreshCode and the pattern [1-9A-Z]{8} in Run must change together with the alphabet or the
// length.
constexpr const char* kCodeAlphabet = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kCodeLength = 8;

struct Options {
  std::optional<std::string> database;
  std::filesystem::path dataDirectory;
  bool testBuild = false;
  std::vector<std::string> command;
};

// Options are read only in front of the command: the first word that is not one of them starts the
// command, and everything after it is kept untouched. A "--test" behind the command word therefore
// does not select the test build. An option that lacks its value also falls through to the
// command.
Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--database" && hasValue) {
      options.database = arguments[++i];
    } else if (argument == "--data-dir" && hasValue) {
      options.dataDirectory = arguments[++i];
    } else if (argument == "--test") {
      options.testBuild = true;
    } else {
      options.command.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
      break;
    }
  }
  // The sides are equal when both places or neither are named, so exactly one gets through. An
  // empty --data-dir counts as not given.
  if (options.database.has_value() == !options.dataDirectory.empty())
    throw UsageFault("name either --database or --data-dir");
  if (options.command.empty()) throw UsageFault("no command");
  if (options.database) {
    if (const auto problem = database::ConnectionStringProblem(*options.database)) throw UsageFault(*problem);
  }
  return options;
}

// A file that cannot be opened is a failure and not a usage fault, unlike a file whose text
// ParseJson refuses.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw database::DatabaseError("cannot read \"" + file.string() + "\"");
  return {std::istreambuf_iterator<char>(in), {}};
}

Json ParseJson(const std::string& text, const std::string& what) {
  try {
    return Json::parse(text);
  } catch (const Json::exception&) {
    throw UsageFault(what + " is not JSON");
  }
}

// The text becomes one part of a database path, so the whole of it must match: an id such as
// "abc/def" would otherwise address a node below "abc".
void RequireMatch(const std::string& text, const std::regex& pattern, const std::string& what) {
  if (!std::regex_match(text, pattern))
    throw UsageFault(what + " \"" + text + "\" has characters that cannot be a key");
}

std::filesystem::path GameRulesFile() {
  // Without the variable, "assets" is looked up from the current working directory.
  const char* assets = std::getenv("GAME_ASSET_DIR");
  return std::filesystem::path(assets ? assets : "assets") / "Online/DatabaseRules.json";
}

int InstallRules(const Options& options, const std::vector<std::string>& arguments, std::ostream& out) {
  const std::filesystem::path file = arguments.size() > 2 ? std::filesystem::path(arguments[2]) : GameRulesFile();
  const Json document = ParseJson(ReadFile(file), "\"" + file.string() + "\"");
  database::DatabaseRules::Parse(document);  // refuses a malformed document before anything is installed
  if (!options.database) {
    out << "the embedded database reads its rules from the game's assets; the document is valid\n";
    return 0;
  }
  // PQfinish is the deleter, so the connection is closed even when the installation throws.
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> db(database::ConnectAsOperator(*options.database), PQfinish);
  database::InstallDatabaseRules(db.get(), document.dump());
  out << "installed the schema and the rules of \"" << file.string() << "\"\n";
  return 0;
}

// The shared server checks the provider assertions with the installed key; the embedded
// file with the data folder's key file, which this replaces.
int InstallSigninKey(const Options& options, const std::filesystem::path& file, std::ostream& out) {
  // The key is parsed before either branch, so a malformed file leaves the installed key as it
  // was.
  const auto key = engine::signin::ParseProviderKey(ReadFile(file));
  if (!key) throw UsageFault("\"" + file.string() + "\" does not hold a provider key (64 hex digits)");
  if (options.database) {
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> db(database::ConnectAsOperator(*options.database), PQfinish);
    database::InstallProviderAssertionKey(db.get(), engine::crypto::ToHex(*key));
  } else {
    engine::signin::InstallDataFolderProviderKey(options.dataDirectory, *key);
  }
  out << "installed the provider key of \"" << file.string() << "\"\n";
  return 0;
}

// Only the shared server has login roles.
int PruneLoginRoles(const Options& options, std::ostream& out) {
  if (!options.database) {
    out << "the embedded database has no login roles\n";
    return 0;
  }
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> db(database::ConnectAsOperator(*options.database), PQfinish);
  out << "dropped " << database::PruneLoginRoles(db.get()) << " login roles\n";
  return 0;
}

std::string FreshCode(std::mt19937& random) {
  // Both ends are included, which matches the 35 positions of kCodeAlphabet.
  std::uniform_int_distribution<int> pick(0, 34);
  std::string code;
  for (int i = 0; i < kCodeLength; ++i) code += kCodeAlphabet[pick(random)];
  return code;
}

// A code nobody holds yet: the record is created in a transaction that gives up when the
// node already exists, and another code is drawn.
int NewGiftCode(Session& session, const std::string& action, const std::string& max, std::ostream& out) {
  const Json limit = ParseJson(max, "MAX");
  // Only a JSON integer passes: 5 is taken, while 5.0, "5" in quotes and -1 are refused.
  if (!limit.is_number_integer() || limit.get<long long>() < 0)
    throw UsageFault("MAX must be a whole number, 0 or more");
  std::mt19937 random(std::random_device{}());
  // With 35 to the power of 8, about 2.25 trillion, possible codes a clash is rare; the bound
  // keeps the loop from running on when no attempt commits.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const std::string code = FreshCode(random);
    const Json record = {{"idCode", code}, {"action", action}, {"max", limit}};
    // The function captures `record` by reference, and Wait holds this round until the transaction
    // has ended, so the record outlives its use.
    const auto made = session.Wait(session.client().Ref("GiftCode/" + code).RunTransaction([&](Json& value) {
      if (!value.is_null()) return database::TransactionOutcome::Abort;
      value = record;
      return database::TransactionOutcome::Commit;
    }));
    if (made.Result().committed) {
      out << code << "\n";
      return 0;
    }
  }
  throw database::DatabaseError("no fresh gift code found");
}

// For example, "campaign" in a test build gives "rank-datas/rank-campaign-test". The arena is not
// in this table, so "open" asks ArenaAdmin for its root.
std::string RankingRoot(const std::string& mode, bool testBuild) {
  static const std::map<std::string, std::string> roots{{"campaign", "rank-datas/rank-campaign-"},
                                                        {"endless", "rank-datas/rank-endless-"},
                                                        {"obstacle", "rank-datas/rank-obstacle-"}};
  const auto found = roots.find(mode);
  if (found == roots.end()) throw UsageFault("no ranking \"" + mode + "\"");
  return found->second + (testBuild ? "test" : "public");
}

// A band "A-B" of whole numbers, both ends included.
struct Band {
  long long low = 0, high = 0;
  bool Holds(long long value) const { return low <= value && value <= high; }
};

// The dash between the numbers separates them and a dash in front is a sign: "10-20" gives 10 to
// 20, and "-5--1" gives -5 to -1. At most nine digits keep std::stoll within range.
Band ParseBand(const std::string& text, const std::string& what) {
  static const std::regex band("(-?[0-9]{1,9})-(-?[0-9]{1,9})");
  std::smatch parts;
  if (!std::regex_match(text, parts, band)) throw UsageFault(what + " must be a band A-B");
  return {std::stoll(parts[1]), std::stoll(parts[2])};
}

// Steps down two levels, first the table and then the key. A missing level or a value that is not
// an integer gives 0, so a profile without a StageTarget lies inside the band 0-5.
long long IntegerAt(const Json& node, const char* table, const char* key) {
  const Json* value = &node;
  for (const char* name : {table, key}) {
    if (!value->is_object() || !value->contains(name)) return 0;
    value = &value->at(name);
  }
  return value->is_number_integer() ? value->get<long long>() : 0;
}

// The campaign ranking's members (its membership records) whose public profile lies in the
// highest-stage and tech-lab bands; without a band that test is off. A member whose profile
// cannot be read is listed after them as skipped. Reads only.
int RankUsers(Session& session, const Options& options, std::ostream& out) {
  std::optional<Band> stage, techlab;
  const auto& a = options.command;
  // The options come in pairs after the command word, and a repeated one keeps its last band.
  for (std::size_t i = 1; i < a.size(); i += 2) {
    if (i + 1 >= a.size() || (a[i] != "--stage" && a[i] != "--techlab"))
      throw UsageFault("rank-users takes --stage A-B and --techlab A-B");
    (a[i] == "--stage" ? stage : techlab) = ParseBand(a[i + 1], a[i]);
  }
  const std::regex accountId("[A-Za-z0-9_-]{1,128}");
  const Json members = session.Get(RankingRoot("campaign", options.testBuild) + "/user-datas");
  std::vector<std::string> selected, skipped;
  if (members.is_object()) {
    for (const auto& [id, record] : members.items()) {
      // The id goes into the profile's path below, so a member whose name does not fit is passed
      // over without a line in the answer.
      if (!std::regex_match(id, accountId)) continue;
      Json profile;
      try {
        profile = session.Get("Data-Users/" + id + "/profile");
      } catch (const std::exception& fault) {
        skipped.push_back(id + ": " + fault.what());  // one unreadable profile hides no other
        continue;
      }
      if (!profile.is_object()) continue;
      // An absent band lets everyone through. With "--stage 10-20" the stages 10 and 20 stay and
      // 21 is dropped.
      if (stage && !stage->Holds(IntegerAt(profile, "PlayerDatas", "StageTarget"))) continue;
      if (techlab && !techlab->Holds(IntegerAt(profile, "KeyInt", "TECHLAB_LV"))) continue;
      selected.push_back(id);
    }
  }
  out << "Resuft Count:" << selected.size() << "\nResuft:\n";
  for (const auto& id : selected) out << id << "\n";
  for (const auto& line : skipped) out << "Skipped " << line << "\n";
  return 0;
}

// The match bots, each snapshot made in a scratch device store of a headless run (never a
// player's), then written with the bot's progress and record.
int PvpBots(Session& session, const Options& options, std::ostream& out) {
  const auto& a = options.command;
  // Without --seed each run draws its own; a given number starts the generator at the same
  // sequence again. Nine digits, at most 999,999,999, fit an unsigned int.
  unsigned seed = std::random_device{}();
  if (a.size() == 3 && a[1] == "--seed" && std::regex_match(a[2], std::regex("[0-9]{1,9}"))) {
    seed = static_cast<unsigned>(std::stoul(a[2]));
  } else if (a.size() != 1) {
    throw UsageFault("pvp-bots takes --seed N");
  }
  // The random number in the name keeps the folders of separate runs apart.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("online_admin-bots-" + std::to_string(std::random_device{}()));
  std::size_t bots = 0;
  {
    // This block ends the engine's life before the folder it works in is removed below.
    engine::EngineOptions headless;
    headless.headless = true;
    headless.dataDir = scratch;
    engine::Engine run(headless);
    if (options.testBuild) run.world().app().companyName = "Test";
    std::mt19937 random(seed);
    for (const MatchBots::Bot& bot : MatchBots::All(random)) {
      for (const auto& [path, json] : MatchBots::Nodes(bot)) session.Set(path, Json::parse(json));
      ++bots;
    }
  }
  std::filesystem::remove_all(scratch);
  out << bots << " bots\n";
  return 0;
}

int Run(const Options& options, std::ostream& out) {
  const auto& a = options.command;
  // Compares the leading words and demands the exact total: is({"config", "set"}, 4) accepts
  // "config set KEY VALUE" and rejects it when VALUE is missing. The list must not be longer than
  // the count, because `a` is indexed once for each word.
  const auto is = [&a](std::initializer_list<const char*> words, std::size_t count) {
    if (a.size() != count) return false;
    std::size_t i = 0;
    for (const char* word : words)
      if (a[i++] != word) return false;
    return true;
  };
  if (a.size() >= 2 && a[0] == "rules" && a[1] == "install" && a.size() <= 3) return InstallRules(options, a, out);
  if (is({"signin-key", "install"}, 3)) return InstallSigninKey(options, a[2], out);
  if (is({"roles", "prune"}, 2)) return PruneLoginRoles(options, out);
  // The commands above return before this point, so they never open a Session.
  Session session(options.dataDirectory, options.database);
  const std::regex accountId("[A-Za-z0-9_-]{1,128}");
  const std::regex giftCode("[1-9A-Z]{8}");
  if (is({"config", "set"}, 4)) {
    if (!kConfigKeys.count(a[2])) throw UsageFault("\"" + a[2] + "\" is not a configuration field");
    // VALUE is parsed as JSON, so 12 and true can stand bare while a text needs its own double
    // quotes.
    session.Set("GameConfig/" + a[2], ParseJson(a[3], "VALUE"));
  } else if (is({"giftcode", "new"}, 4)) {
    return NewGiftCode(session, a[2], a[3], out);
  } else if (is({"giftcode", "show"}, 3)) {
    RequireMatch(a[2], giftCode, "the code");
    std::vector<std::string> damaged;
    const Json record = session.GetSoundLeaves("GiftCode/" + a[2], damaged);
    // "no such code" is said only when nothing was found and nothing was damaged. A record with
    // damaged leaves prints what could be read, then names those leaves, and returns 1 like a
    // missing one.
    out << (record.is_null() && damaged.empty() ? "no such code" : record.dump()) << "\n";
    for (const auto& leaf : damaged) out << "damaged leaf \"" << leaf << "\"\n";
    return record.is_null() || !damaged.empty() ? 1 : 0;
  } else if (a.size() >= 3 && a[0] == "ban" && a[1] == "set") {
    RequireMatch(a[2], accountId, "the account id");
    Json record;
    // Every flag starts at 0 and is written, so a flag left out of a new "ban set" is turned off
    // again. With no flags named, the record holds three zeros.
    for (const char* flag : kBanFlags) record[flag] = 0;
    for (std::size_t i = 3; i < a.size(); ++i) {
      // The record's own keys serve as the list of allowed flags. The test must come before the
      // assignment, which would add an unknown key, and all the words are checked before anything
      // is written.
      if (!record.contains(a[i])) throw UsageFault("no ban flag \"" + a[i] + "\"");
      record[a[i]] = 1;
    }
    session.Set("ban-accounts/" + a[2], record);
  } else if (is({"ban", "clear"}, 3)) {
    RequireMatch(a[2], accountId, "the account id");
    session.Wait(session.client().Ref("ban-accounts/" + a[2]).Remove());
  } else if (a.size() == 3 && a[0] == "open" && (a[2] == "0" || a[2] == "1")) {
    const std::string root =
        a[1] == "arena" ? ArenaAdmin::Root(options.testBuild) : RankingRoot(a[1], options.testBuild);
    // The state is stored as the number 0 or 1, not as a JSON boolean.
    session.Set(root + "/is-open", std::stoi(a[2]));
  } else if (a.size() >= 2 && a[0] == "arena") {
    return ArenaAdmin::Run(session, options.testBuild, {a.begin() + 1, a.end()}, out);
  } else if (!a.empty() && a[0] == "rank-users") {
    return RankUsers(session, options, out);
  } else if (!a.empty() && a[0] == "pvp-bots") {
    return PvpBots(session, options, out);
  } else if (is({"seed"}, 2)) {
    const Json nodes = ParseJson(ReadFile(a[1]), "\"" + a[1] + "\"");
    if (!nodes.is_object()) throw UsageFault("a seed file holds one object of paths");
    // The members are written one after another, so when one fails the earlier ones stay written.
    for (const auto& [path, value] : nodes.items()) session.Set(path, value);
  } else {
    throw UsageFault("unknown command");
  }
  // Reached by the commands without an answer of their own: config set, ban set, ban clear, open
  // and seed. The others have returned already.
  out << "done\n";
  return 0;
}

}  // namespace

int RunAdminCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  try {
    // Parsing happens inside the try block too, so bad options are reported in the same way as a
    // bad command.
    return Run(ParseOptions(arguments), out);
  } catch (const UsageFault& fault) {
    err << "online_admin: " << fault.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& fault) {
    err << "online_admin: " << fault.what() << "\n";
    return 1;
  }
}

}  // namespace online_admin
