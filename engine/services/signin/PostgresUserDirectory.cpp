/*
 * Carries out each account operation as one SQL function call, or two for a password sign-in, and
 * turns the JSON answer into sign-in types. Call runs the statement, Granted turns a refusal into
 * SignInError, and SessionFrom or UserFrom reads the fields. The mutex guards the one connection
 * object, which is opened and closed inside each call, so no server session state carries over
 * from one call to the next.
 */
#include "engine/services/signin/PostgresUserDirectory.h"

#include <utility>

#include "engine/services/database/Json.h"
#include "engine/services/database/PostgresStatement.h"
#include "engine/services/signin/PasswordKey.h"

namespace engine::signin {
namespace {

using database::Json;

// The server's error text without libpq's "ERROR:" prefix and context lines.
std::string Reason(const std::string& message) {
  std::string reason = message;
  // "ERROR:  no such user\nCONTEXT: x" loses the 6 characters of "ERROR:", then everything from
  // the line break, then the two leading spaces, leaving "no such user". A text without the prefix
  // keeps its first line.
  if (const auto at = reason.find("ERROR:"); at != std::string::npos) reason = reason.substr(at + 6);
  if (const auto end = reason.find('\n'); end != std::string::npos) reason.resize(end);
  while (!reason.empty() && reason.front() == ' ') reason.erase(reason.begin());
  return reason;
}

SignInUser UserOf(const Json& user) {
  // Callers pass a null value when the answer has no "user", so a missing user ends here as well.
  if (!user.is_object()) throw SignInError("the account no longer exists");
  SignInUser read{user.value("uid", ""), user.value("displayName", ""), user.value("email", ""), {}};
  for (const auto& provider : user.value("providers", Json::array()))
    if (provider.is_string()) read.providers.push_back(provider.get<std::string>());
  return read;
}

Json Parsed(const std::string& text) {
  // With exceptions turned off, malformed text parses to a discarded value, which is no object, so
  // the one test below covers both broken JSON and JSON of another kind.
  Json parsed = Json::parse(text, nullptr, false);
  if (!parsed.is_object()) throw SignInError("the sign-in server gave an answer that is not understood");
  return parsed;
}

// An answer, unless it is a refusal the server answers rather than raises (so that what it
// counted stays counted).
Json Granted(const std::string& text) {
  Json answer = Parsed(text);
  if (const auto refused = answer.find("refused"); refused != answer.end() && refused->is_string())
    throw SignInError(refused->get<std::string>());
  return answer;
}

}  // namespace

PostgresUserDirectory::PostgresUserDirectory(std::string connection) : db_(std::move(connection)) {}

PostgresUserDirectory::~PostgresUserDirectory() = default;

// Every player's sign-in connection runs as the one sign-in role, so players could see and end
// each other's: none is held between calls.
database::PostgresRows PostgresUserDirectory::Call(const char* sql,
                                                   std::initializer_list<const std::string*> parameters) {
  std::lock_guard lock(mutex_);
  try {
    // The rows are held apart from the connection, which is closed before they are returned.
    database::PostgresRows rows = database::RunStatement(db_.Open(), sql, parameters);
    db_.Close();
    return rows;
  } catch (const database::DatabaseError& error) {
    // Closed on this path too, or a failed statement would leave its connection open until a later
    // call.
    db_.Close();
    throw SignInError(Reason(error.what()));
  }
}

DirectorySession PostgresUserDirectory::SessionFrom(const char* sql,
                                                    std::initializer_list<const std::string*> parameters) {
  const Json answer = Granted(Call(sql, parameters).Text(0, 0));
  // An answer without "login" gives an empty role and secret; only a "login" of another type is
  // refused.
  const Json login = answer.value("login", Json::object());
  if (!login.is_object()) throw SignInError("the sign-in server gave an answer that is not understood");
  return {UserOf(answer.value("user", Json())),
          answer.value("token", ""),
          answer.value("expiresIn", 0.0),
          {login.value("role", ""), login.value("secret", "")}};
}

SignInUser PostgresUserDirectory::UserFrom(const char* sql, std::initializer_list<const std::string*> parameters) {
  return UserOf(Granted(Call(sql, parameters).Text(0, 0)).value("user", Json()));
}

DirectorySession PostgresUserDirectory::SignInAnonymously() { return SessionFrom("SELECT signin_anonymously()", {}); }

// The server checks the provider's assertion and finds the user it proves.
DirectorySession PostgresUserDirectory::SignInWithProvider(const Credential& credential) {
  return SessionFrom("SELECT signin_with_provider($1, $2, $3)",
                     {&credential.provider, &credential.assertion, &credential.displayName});
}

// The server keeps the salt (and makes one up, the same each time, for an unknown e-mail);
// the key is stretched here and the server compares its hash.
DirectorySession PostgresUserDirectory::SignInWithPassword(const std::string& email, const std::string& password) {
  const auto salt = Call("SELECT signin_password_salt($1)", {&email});
  // A null salt stops the sign-in before the costly stretching, and the message does not say which
  // of the two was wrong.
  if (salt.IsNull(0, 0)) throw SignInError("wrong e-mail or password");
  // The first call has already returned, so the slow stretching holds neither the lock nor a
  // connection.
  const PasswordKey key = PasswordKey::WithSalt(password, salt.Text(0, 0));
  return SessionFrom("SELECT signin_with_password($1, $2)", {&email, &key.keyHex});
}

SignInUser PostgresUserDirectory::Link(const std::string& token, const Credential& credential) {
  // A password is linked by a salt and key made here, so the password itself is not sent; other
  // providers send their assertion for the server to check.
  if (credential.provider == Providers::Password) {
    if (credential.email.empty()) throw SignInError("the credential is not valid");
    const PasswordKey key = PasswordKey::WithNewSalt(credential.password);
    return UserFrom("SELECT signin_link_password($1, $2, $3, $4)",
                    {&token, &credential.email, &key.saltHex, &key.keyHex});
  }
  return UserFrom("SELECT signin_link_provider($1, $2, $3, $4)",
                  {&token, &credential.provider, &credential.assertion, &credential.displayName});
}

SignInUser PostgresUserDirectory::Unlink(const std::string& token, const std::string& provider) {
  return UserFrom("SELECT signin_unlink($1, $2)", {&token, &provider});
}

SignInUser PostgresUserDirectory::Load(const std::string& token) {
  return UserFrom("SELECT signin_load($1)", {&token});
}

DirectorySession PostgresUserDirectory::Refresh(const std::string& token) {
  return SessionFrom("SELECT signin_refresh_session($1)", {&token});
}

void PostgresUserDirectory::EndSession(const std::string& token) { Call("SELECT signin_end_session($1)", {&token}); }

std::optional<database::CallerIdentity> PostgresUserDirectory::SessionCaller(const std::string& token) {
  const auto owner = Call("SELECT signin_session_caller($1)", {&token});
  // Null means that the token has no caller, which is an ordinary result here and not an error.
  if (owner.IsNull(0, 0)) return std::nullopt;
  const Json caller = Parsed(owner.Text(0, 0));
  database::CallerIdentity identity{caller.value("uid", ""), {}};
  const Json linked = caller.value("providerIds", Json::object());
  // items() only refers to the object it walks, so linked has to be a named value that outlives
  // the loop. Subjects that are not strings are left out.
  for (const auto& [provider, subject] : linked.items())
    if (subject.is_string()) identity.providerIds[provider] = subject.get<std::string>();
  return identity;
}

}  // namespace engine::signin
