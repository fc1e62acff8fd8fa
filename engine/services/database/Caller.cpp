/*
 * Settles which user id a request may act under, given the owner of its session token.
 */
#include "engine/services/database/Caller.h"

#include "engine/services/database/DatabaseError.h"

namespace engine::database {

std::string ProvenUserId(const Caller& caller, const std::optional<std::string>& tokenOwner) {
  // Both must be empty: a token without an id still goes through the check below.
  if (caller.userId.empty() && caller.sessionToken.empty()) return {};
  if (!tokenOwner || *tokenOwner != caller.userId)
    throw DatabaseError("the storage refused the request: no valid sign-in session for user " + caller.userId);
  return caller.userId;
}

}  // namespace engine::database
