#pragma once
// The sign-in part of the shared server's schema (PostgresSchema.h): the accounts, their
// providers and sessions, the connections' bindings, the roles and what each may call.
// EnsureSharedSchema runs SigninSchemaSql before the rules' SQL (which reads the accounts)
// and RolesAndGrantsSql after it; "@S@" stands for the quoted schema, "@R@" for the
// quoted sign-in role.
#include <string>

struct pg_conn;

namespace engine::database {

const char* SigninSchemaSql();
const char* RolesAndGrantsSql();

// Installs (or replaces) the key that signs the provider stand-ins' assertions
// (engine/services/signin/ProviderAssertion.h), 64 hex digits; an operator's connection only.
void InstallProviderAssertionKey(pg_conn* db, const std::string& keyHex);

}  // namespace engine::database
