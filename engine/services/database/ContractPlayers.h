#pragma once
// Test support for suites whose players are judged by the game's rules document on every
// backend: each backend's settings for players, and a signed-in session of a chosen account
// (with the sign-in providers the rules tests link to it).
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/database/ContractFixture.h"
#include "engine/services/database/PostgresStatement.h"

namespace engine::database::testing {

// The players' own ids at the sign-in providers linked to their accounts.
inline const std::map<std::string, std::map<std::string, std::string>> kLinkedProviders{
    {"alice", {{"gamesservice", "g-alice"}, {"socialnetwork", "s-alice"}}},
    {"bob", {{"gamesservice", "g-bob"}}},
};

inline std::map<std::string, std::string> LinkedProviders(const std::string& uid) {
  const auto found = kLinkedProviders.find(uid);
  return found == kLinkedProviders.end() ? std::map<std::string, std::string>() : found->second;
}

// How each backend lets players in: their settings, a session of a chosen uid with its linked
// providers, the rules.
template <class Storage>
struct Players;

template <>
struct Players<EmbeddedStorage> {
  static DatabaseSettings Settings(const EmbeddedStorage& storage) {
    DatabaseSettings settings = storage.Settings();
    settings.rules = std::make_shared<const DatabaseRules>(DatabaseRules::Parse(GameDatabaseRules()));
    settings.verifySession = [](const std::string& token) -> std::optional<CallerIdentity> {
      if (token.rfind("session-", 0) != 0) return std::nullopt;
      const std::string uid = token.substr(8);
      return CallerIdentity{uid, LinkedProviders(uid)};
    };
    return settings;
  }
  static Caller SignIn(const EmbeddedStorage&, const std::string& uid) { return {uid, "session-" + uid}; }
};

template <>
struct Players<PostgresStorage> {
  static DatabaseSettings Settings(const PostgresStorage& storage) { return storage.PlayerSettings(); }
  // Opens a session of uid as the operator, with its login role; installs the schema and the
  // rules on first use.
  static Caller SignIn(const PostgresStorage& storage, const std::string& uid) {
    const auto admin = storage.Operator();
    InstallDatabaseRules(admin.get(), GameDatabaseRules().dump());
    RunStatement(admin.get(), "INSERT INTO signin_users (uid) VALUES ($1) ON CONFLICT DO NOTHING", {&uid});
    for (const auto& [provider, subject] : LinkedProviders(uid))
      RunStatement(admin.get(), "INSERT INTO signin_providers VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                   {&provider, &subject, &uid});
    const Json opened = Json::parse(RunStatement(admin.get(), "SELECT signin_open_session($1)", {&uid}).Text(0, 0));
    return {uid, opened["token"], {opened["login"]["role"], opened["login"]["secret"]}};
  }
};

}  // namespace engine::database::testing
