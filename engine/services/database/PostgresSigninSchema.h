#pragma once
// The sign-in part of the shared server's schema (PostgresSchema.h): the accounts, their
// providers and sessions, the connections' bindings, the roles and what each may call.
// EnsureSharedSchema runs SigninSchemaSql before the rules' SQL (which reads the accounts)
// and RolesAndGrantsSql after it; "@S@" stands for the quoted schema, "@R@" for the quoted
// sign-in role, "@A@" for the quoted role of the accounts' rights and "@G@" for its bare name,
// "@P@" for the sign-in role's bare name (the accounts' login roles start with it), "@K@" for
// the inside of a bracket class of the hidden characters (HiddenCharacters.h).
#include <string>
#include <vector>

struct pg_conn;

namespace engine::database {

// The timeouts a player's session is served within (the server refuses a session that lifted
// them, and ends one held past them): the sign-in role's and an account role's. The schema's
// own functions are made from these, and the game's sessions start with them.
struct SessionBounds {
  int statementMs;
  int idleInTransactionMs;
  int idleMs;  // between transactions
};
inline constexpr SessionBounds kSignInRoleBounds{10000, 10000, 20000};
inline constexpr SessionBounds kAccountBounds{60000, 5000, 300000};

std::string SigninSchemaSql();
const char* RolesAndGrantsSql();
// The sign-in role's own defaults, which every install puts back after the schema is there, and
// the accounts' roles' where an older install set others.
const char* SignInRoleDefaultsSql();
// What a superuser's install withdraws from PUBLIC in the database, run at every install by one
// (each right only while PUBLIC holds it); nothing for another role.
const char* PublicWithdrawalsSql();

// Installs (or replaces) the key that signs the provider stand-ins' assertions
// (engine/services/signin/ProviderAssertion.h), 64 hex digits; an operator's connection only.
void InstallProviderAssertionKey(pg_conn* db, const std::string& keyHex);

struct PrunedLoginRoles {
  int dropped = 0;
  std::vector<std::string> kept;  // "role: why it stays"
};

// Drops the login roles of deleted accounts and of accounts signed out or expired over a day ago,
// with what they own in the schema's database. An operator's connection only (the schema's
// owner, or a role that may drop those roles).
PrunedLoginRoles PruneLoginRoles(pg_conn* db);

}  // namespace engine::database
