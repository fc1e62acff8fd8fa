#pragma once
// The sign-in service's server side: the accounts, their linked providers and their
// sessions, kept in the database's backend (SqliteUserDirectory in the data directory,
// PostgresUserDirectory on the shared server). A session is a random token handed out
// once; the directory keeps only its hash. Calls may come from several threads; each
// throws SignInError when the directory refuses or cannot answer.
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/services/database/Caller.h"
#include "engine/services/signin/Credential.h"
#include "engine/services/signin/SignInUser.h"

namespace engine::signin {

class SignInError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DirectorySession {
  SignInUser user;
  std::string token;
  double expiresInSeconds = 0;  // the token works this long, unless refreshed or ended
  database::ServerLogin login;  // the shared server's login role of the account, with a fresh secret
};

// How long an embedded session holds (the shared server says so in each answer).
inline constexpr int kSessionLifetimeSeconds = 3600;

class UserDirectory {
 public:
  virtual ~UserDirectory() = default;

  virtual DirectorySession SignInAnonymously() = 0;
  // The account the provider's user is linked to, made on first use; only once the
  // provider's assertion proves that user (the password provider signs in by its password).
  virtual DirectorySession SignInWithProvider(const Credential& credential) = 0;
  // An unknown e-mail and a wrong password are refused alike.
  virtual DirectorySession SignInWithPassword(const std::string& email, const std::string& password) = 0;
  // Adds the credential to the session's account once it is proved; refused when it belongs
  // to another account. A password credential sets the account's e-mail and password.
  virtual SignInUser Link(const std::string& token, const Credential& credential) = 0;
  virtual SignInUser Unlink(const std::string& token, const std::string& provider) = 0;
  virtual SignInUser Load(const std::string& token) = 0;
  // A new token for a live session (the same account, a new expiry); the old one stops working.
  virtual DirectorySession Refresh(const std::string& token) = 0;
  virtual void EndSession(const std::string& token) = 0;
  // The account a session token belongs to, with its own ids at its linked providers;
  // nothing for an unknown, ended or expired token.
  virtual std::optional<database::CallerIdentity> SessionCaller(const std::string& token) = 0;
};

}  // namespace engine::signin
