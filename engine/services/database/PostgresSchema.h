#pragma once
// What the shared database server holds, in the connection's current schema:
//
// - realtime_nodes: the tree's leaf rows;
// - signin_users, signin_providers, signin_sessions: the players' accounts, their linked
//   sign-in providers and their sessions (only the SHA-256 of each session token is kept,
//   with the session's expiry; a password only as the SHA-256 of its salted PBKDF2 key);
// - signin_bindings: which session each live connection has proven, ended with it;
// - signin_secrets: the key that signs the provider assertions (an operator installs it)
//   and the secret the stand-in salts of unknown e-mails are made from;
// - signin_login_roles: each account's own login role, valid until its last session expires;
// - signin_used_assertions: the provider assertions already used, until they expire;
// - realtime_rules: the rules document that judges the player role's reads and writes;
// - realtime_changes: the leaves a player's open transaction touched, judged at its commit.
//
// No player role has rights on any table: they are reached only through the SECURITY DEFINER
// functions installed here. Players sign in as the role kPlayerRole, which calls the sign-in
// functions only; a sign-in answers, with the session's token, the account's own login role
// (a member of kAccountRole, which calls the data functions) and a fresh secret for it. The
// client then connects as that role and proves its session with signin_bind(token) (again
// after every reconnect), which holds only for the session of the role's own account; the
// data functions and signin_bound_uid() then know the verified uid of the connection.
#include <string>

#include "engine/services/database/Caller.h"

struct pg_conn;

namespace engine::database {

inline constexpr const char* kPlayerRole = "skyfire_player";
inline constexpr const char* kAccountRole = "skyfire_account";

// Installs or upgrades the tables, functions and the player role when the schema lacks
// them. A connection of the player role cannot, and gets a DatabaseError that says so.
void EnsureSharedSchema(pg_conn* db);

// Installs (or replaces) the rules document that judges the player role's requests
// (DatabaseRules.h); an operator's connection only.
void InstallDatabaseRules(pg_conn* db, const std::string& document);

// A new connection to the shared server, server notices muted; throws DatabaseError with
// the server's reason when it fails or when the schema is not installed (players never
// install it).
// With a login, as that role and its secret (the string's own user, if any, gives way).
pg_conn* ConnectToSharedServer(const std::string& connection, const ServerLogin& login = {});
// The same for an operator's connection, which installs or upgrades the schema first.
pg_conn* ConnectAsOperator(const std::string& connection);

}  // namespace engine::database
