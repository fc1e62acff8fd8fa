#pragma once
// Who issued a request: the signed-in user's id and the session token the sign-in service
// issued, both empty when nobody is signed in. Every request carries them to the storage,
// which accepts the id only once the token proves it (Backend::VerifyCaller).
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine::database {

// The shared server's login of a session: the account's own login role and its secret, which
// the sign-in hands out and a sign-out clears. Held in memory only, never logged or stored;
// empty on the embedded store.
struct ServerLogin {
  std::string role;
  std::string secret;
  bool operator==(const ServerLogin&) const = default;
};

struct Caller {
  std::string userId;
  std::string sessionToken;
  ServerLogin login;
};

// A caller as the storage proved it: the user id (empty for a caller without a session) and
// the caller's own id at each sign-in provider linked to the account (provider name → id).
struct CallerIdentity {
  std::string userId;
  std::map<std::string, std::string> providerIds;
  bool operator==(const CallerIdentity&) const = default;
};

// The embedded storage's way to ask the in-process sign-in service whose session a token
// is: that account, or nothing for a token it never issued or has ended.
using SessionVerifier = std::function<std::optional<CallerIdentity>(const std::string& token)>;

// The caller's id once the owner of its token is known; empty for a caller without a
// session. Throws DatabaseError when the id is claimed without a token or the token
// belongs to nobody or to someone else.
std::string ProvenUserId(const Caller& caller, const std::optional<std::string>& tokenOwner);

}  // namespace engine::database
