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
// - realtime_rules: the rules document that judges the player role's reads and writes;
// - realtime_changes: the leaves a player's open transaction touched, judged at its commit.
//
// Players connect as the one role kPlayerRole, which has no rights on any table: it
// reaches them only through the SECURITY DEFINER functions installed here. A connection
// proves its user with signin_bind(token) (again after every reconnect); the data
// functions and signin_bound_uid() then know the verified uid of the connection.
#include <string>

struct pg_conn;

namespace engine::database {

inline constexpr const char* kPlayerRole = "skyfire_player";

// Installs or upgrades the tables, functions and the player role when the schema lacks
// them. A connection of the player role cannot, and gets a DatabaseError that says so.
void EnsureSharedSchema(pg_conn* db);

// Installs (or replaces) the rules document that judges the player role's requests
// (DatabaseRules.h); an operator's connection only.
void InstallDatabaseRules(pg_conn* db, const std::string& document);

// A new connection to the shared server, server notices muted; throws DatabaseError with
// the server's reason when it fails or when the schema is not installed (players never
// install it).
pg_conn* ConnectToSharedServer(const std::string& connection);
// The same for an operator's connection, which installs or upgrades the schema first.
pg_conn* ConnectAsOperator(const std::string& connection);

}  // namespace engine::database
