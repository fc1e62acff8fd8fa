/*
 * Keeps accounts, their linked providers and their sessions in one SQLite file. The public calls
 * do their database work inside Locked, which lets one thread at a time use the shared connection
 * and wraps the steps in a transaction, so an exception halfway leaves no partial account, link or
 * session. The private helpers that use db_ take no lock of their own and rely on being called
 * from such a block. Password stretching and assertion checking need no connection and run outside
 * it. A token is handed to the caller in plain form, while the tables hold just its hash.
 */
#include "engine/services/signin/SqliteUserDirectory.h"

#include <sqlite3.h>

#include "engine/services/crypto/HexText.h"
#include "engine/services/crypto/Sha256.h"
#include "engine/services/database/SqliteStatement.h"
#include "engine/services/signin/EmailAddress.h"
#include "engine/services/signin/PasswordKey.h"
#include "engine/services/signin/ProviderAssertion.h"
#include "engine/services/signin/ProviderKey.h"

namespace engine::signin {
namespace {

using database::SqliteStatement;

// The uniqueness rules carry logic used below: a provider's subject belongs to one account, and an
// account has at most one subject per provider. Accounts without a password keep email as NULL,
// because SQLite lets many NULLs share a UNIQUE column where equal texts would collide.
constexpr const char* kTables =
    "CREATE TABLE IF NOT EXISTS signin_users (uid TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '',"
    " email TEXT UNIQUE, password_salt TEXT, password_check BLOB);"
    "CREATE TABLE IF NOT EXISTS signin_providers (provider TEXT NOT NULL, subject TEXT NOT NULL, uid TEXT NOT NULL,"
    " PRIMARY KEY (provider, subject), UNIQUE (uid, provider));"
    "CREATE TABLE IF NOT EXISTS signin_sessions (token_hash BLOB PRIMARY KEY, uid TEXT NOT NULL,"
    " expires_at INTEGER NOT NULL DEFAULT 0);"
    // The provider assertions already used, until they expire: each proves one sign-in or link.
    "CREATE TABLE IF NOT EXISTS signin_used_assertions (signature TEXT PRIMARY KEY, expires_at INTEGER NOT NULL);";

// The salt an unknown e-mail's password is stretched with, so it takes as long as a known one's.
constexpr const char* kUnknownAccountSalt = "00000000000000000000000000000000";

// Returns the raw digest bytes, not hex, in a std::string used purely as a byte buffer. It may
// hold zero bytes, so it has to be bound as a blob, and lookups must hash the token the same way
// to match.
std::string TokenHash(const std::string& token) {
  const crypto::Bytes digest = crypto::Sha256(token);
  return std::string(digest.begin(), digest.end());
}

}  // namespace

// Opens nothing yet: the first Locked call does, so a file that cannot be opened shows up there as
// a SignInError.
SqliteUserDirectory::SqliteUserDirectory(std::filesystem::path file, std::filesystem::path dataDirectory)
    : file_(std::move(file)), dataDirectory_(std::move(dataDirectory)) {}

SqliteUserDirectory::~SqliteUserDirectory() {
  if (db_) sqlite3_close(db_);
}

// The mutex is not recursive, so work must not call a public method of this class or Locked again.
// Work must also return a value, since the result is held while the commit runs.
template <class Work>
auto SqliteUserDirectory::Locked(Work work) {
  std::lock_guard lock(mutex_);
  try {
    sqlite3* db = Connection();
    // IMMEDIATE takes SQLite's write lock at the start. What work reads, such as whether a subject
    // has an owner, therefore cannot be changed by another connection before work writes.
    database::ExecuteSql(db, "BEGIN IMMEDIATE");
    try {
      auto result = work();
      database::ExecuteSql(db, "COMMIT");
      return result;
    } catch (...) {
      // Called directly with its result ignored, so a failing rollback cannot replace the
      // exception that is rethrown. A failed COMMIT ends up here too.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const database::DatabaseError& error) {
    throw SignInError(std::string("the account storage failed: ") + error.what());
  }
}

sqlite3* SqliteUserDirectory::Connection() {
  if (db_) return db_;
  db_ = database::OpenSqliteDatabase(file_, kTables);
  // Files from before sessions expired: their sessions count as expired.
  SqliteStatement column(db_, "SELECT 1 FROM pragma_table_info('signin_sessions') WHERE name = 'expires_at'");
  // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so an older signin_sessions
  // gains the column here. The default of 0 lies before the current time, which is what makes its
  // sessions expired.
  if (!column.Step())
    database::ExecuteSql(db_, "ALTER TABLE signin_sessions ADD COLUMN expires_at INTEGER NOT NULL DEFAULT 0");
  return db_;
}

// Touches just the key in the data directory and the credential, so callers run it before taking
// the lock.
ProvenIdentity SqliteUserDirectory::Proven(const Credential& credential) const {
  return VerifiedAssertion(DataFolderProviderKey(dataDirectory_), credential.provider, credential.assertion,
                           UnixSecondsNow());
}

void SqliteUserDirectory::SpendAssertion(const ProvenIdentity& proof) {
  SqliteStatement(db_, "DELETE FROM signin_used_assertions WHERE expires_at <= ?1")
      .BindInteger(1, UnixSecondsNow())
      .Run();
  // The signature is the primary key, so a repeated assertion inserts nothing and sqlite3_changes
  // reports 0. The count belongs to the latest completed write, so no other write may come between
  // this insert and the check. The spending is part of the caller's transaction and is undone if a
  // later step throws.
  SqliteStatement(db_, "INSERT INTO signin_used_assertions VALUES (?1, ?2) ON CONFLICT DO NOTHING")
      .Bind(1, proof.signature)
      .BindInteger(2, proof.expiresAt)
      .Run();
  if (sqlite3_changes(db_) == 0) throw SignInError("the provider's assertion was already used");
}

std::string SqliteUserDirectory::NewUser(const std::string& displayName) {
  const std::string uid = crypto::RandomHex(14);
  SqliteStatement(db_, "INSERT INTO signin_users (uid, display_name) VALUES (?1, ?2)")
      .Bind(1, uid)
      .Bind(2, displayName)
      .Run();
  return uid;
}

// Also clears out expired sessions of all accounts, so the table does not keep growing. If the
// account row is gone, ReadUser throws and the new session is rolled back.
DirectorySession SqliteUserDirectory::OpenSession(const std::string& uid) {
  const std::int64_t now = UnixSecondsNow();
  SqliteStatement(db_, "DELETE FROM signin_sessions WHERE expires_at <= ?1").BindInteger(1, now).Run();
  const std::string token = crypto::RandomHex(32);
  SqliteStatement(db_, "INSERT INTO signin_sessions (token_hash, uid, expires_at) VALUES (?1, ?2, ?3)")
      .BindBlob(1, TokenHash(token))
      .Bind(2, uid)
      .BindInteger(3, now + kSessionLifetimeSeconds)
      .Run();
  return {ReadUser(uid), token, kSessionLifetimeSeconds};
}

std::optional<std::string> SqliteUserDirectory::FindSessionOwner(const std::string& token) {
  // The comparison is strict and complements the cleanup in OpenSession: with expires_at 1000, a
  // session is found at 999, and at 1000 it is no longer found and may be deleted.
  SqliteStatement select(db_, "SELECT uid FROM signin_sessions WHERE token_hash = ?1 AND expires_at > ?2");
  select.BindBlob(1, TokenHash(token)).BindInteger(2, UnixSecondsNow());
  std::optional<std::string> owner;
  while (select.Step()) owner = select.Text(0);
  return owner;
}

std::string SqliteUserDirectory::SessionUid(const std::string& token) {
  auto owner = FindSessionOwner(token);
  if (!owner) throw SignInError("no valid sign-in session");
  return *owner;
}

std::optional<std::string> SqliteUserDirectory::ProviderOwner(const std::string& provider, const std::string& subject) {
  SqliteStatement select(db_, "SELECT uid FROM signin_providers WHERE provider = ?1 AND subject = ?2");
  select.Bind(1, provider).Bind(2, subject);
  std::optional<std::string> owner;
  while (select.Step()) owner = select.Text(0);
  return owner;
}

// Linking a new subject for a provider the account already has replaces the old one, which is how
// a password account changes its address. The conflict clause does not cover a subject held by
// another account: that insert fails, so callers look up ProviderOwner first.
void SqliteUserDirectory::AddProvider(const std::string& uid, const std::string& provider, const std::string& subject) {
  SqliteStatement(db_,
                  "INSERT INTO signin_providers (provider, subject, uid) VALUES (?1, ?2, ?3)"
                  " ON CONFLICT (uid, provider) DO UPDATE SET subject = excluded.subject")
      .Bind(1, provider)
      .Bind(2, subject)
      .Bind(3, uid)
      .Run();
}

SignInUser SqliteUserDirectory::ReadUser(const std::string& uid) {
  SignInUser user;
  SqliteStatement account(db_, "SELECT uid, display_name, coalesce(email, '') FROM signin_users WHERE uid = ?1");
  account.Bind(1, uid);
  while (account.Step()) user = {account.Text(0), account.Text(1), account.Text(2), {}};
  // An empty uid means no row was read, for instance when a session outlives its account.
  if (user.uid.empty()) throw SignInError("the account no longer exists");
  SqliteStatement providers(db_, "SELECT provider FROM signin_providers WHERE uid = ?1 ORDER BY provider");
  providers.Bind(1, uid);
  while (providers.Step()) user.providers.push_back(providers.Text(0));
  return user;
}

DirectorySession SqliteUserDirectory::SignInAnonymously() {
  return Locked([&] { return OpenSession(NewUser("")); });
}

DirectorySession SqliteUserDirectory::SignInWithProvider(const Credential& credential) {
  const ProvenIdentity proof = Proven(credential);
  return Locked([&] {
    SpendAssertion(proof);
    // The first sign-in with a subject creates its account, and later ones find it. Lookup and
    // creation share one transaction, so two simultaneous first sign-ins cannot create two
    // accounts.
    std::optional<std::string> uid = ProviderOwner(credential.provider, proof.subject);
    if (!uid) {
      uid = NewUser(credential.displayName);
      AddProvider(*uid, credential.provider, proof.subject);
    }
    return OpenSession(*uid);
  });
}

DirectorySession SqliteUserDirectory::SignInWithPassword(const std::string& email, const std::string& password) {
  struct Account {
    std::string uid, saltHex, check;
  };
  const Account account = Locked([&] {
    Account found;
    // The address as written in the form an older install stored it in, else its one form: two
    // accounts stored apart ("Ösa@x.org", "ösa@x.org") each sign in as its owner writes it.
    SqliteStatement select(db_,
                           "SELECT uid, password_salt, password_check FROM signin_users WHERE email IN (?1, ?2)"
                           " ORDER BY email = ?2");
    // If both forms match different rows, the ordering puts the older form last (email = ?2 gives
    // 0, then 1), and the loop keeps the last row it reads. An unknown address leaves found empty.
    select.Bind(1, NormalizedEmail(email).value_or("")).Bind(2, OlderEmailForm(email).value_or(""));
    while (select.Step()) found = {select.Text(0), select.Text(1), select.Text(2)};
    return found;
  });
  // The slow stretching runs outside the lock, so other sign-ins and checks go on.
  const auto bytes = [](const std::string& text) { return crypto::Bytes(text.begin(), text.end()); };
  const std::string salt = account.saltHex.empty() ? kUnknownAccountSalt : account.saltHex;
  // The stretching and comparison stand first in the condition, so they also run for an unknown
  // account; the emptiness tests then reject it. Both failures give the same message.
  const bool matches =
      crypto::EqualInConstantTime(bytes(PasswordKey::WithSalt(password, salt).Check()), bytes(account.check)) &&
      !account.uid.empty() && !account.saltHex.empty();
  if (!matches) throw SignInError("wrong e-mail or password");
  return Locked([&] { return OpenSession(account.uid); });
}

SignInUser SqliteUserDirectory::Link(const std::string& token, const Credential& credential) {
  const bool isPassword = credential.provider == Providers::Password;
  // For a password the subject is the address itself, so it has to be valid before anything is
  // stored. The costly key derivation also happens before the lock is taken.
  const std::optional<std::string> email = isPassword ? NewEmail(credential.email) : std::nullopt;
  if (isPassword && !email) throw SignInError("the credential is not valid");
  const std::optional<PasswordKey> key =
      isPassword ? std::optional(PasswordKey::WithNewSalt(credential.password)) : std::nullopt;
  const std::optional<ProvenIdentity> proof = isPassword ? std::nullopt : std::optional(Proven(credential));
  const std::string subject = isPassword ? *email : proof->subject;
  return Locked([&] {
    const std::string uid = SessionUid(token);
    // Comes after the session check, so a call without a valid session does not use up the
    // assertion. A refusal further down rolls the spending back.
    if (proof) SpendAssertion(*proof);
    std::optional<std::string> owner = ProviderOwner(credential.provider, subject);
    // The address may still be stored in its older form. If this account owns it, the link goes
    // ahead and rewrites it in the new form; if another does, the next check refuses.
    if (isPassword && !owner) owner = ProviderOwner(credential.provider, *OlderEmailForm(credential.email));
    if (owner && *owner != uid) throw SignInError("the credential belongs to another account");
    // Without this check AddProvider would silently swap the linked subject for the new one.
    // Passwords are exempt because linking again is how an address or password is changed.
    if (!owner && !isPassword && ReadUser(uid).HasProvider(credential.provider))
      throw SignInError("another account of this provider is already linked");
    if (isPassword) {
      SqliteStatement(db_, "UPDATE signin_users SET email = ?2, password_salt = ?3, password_check = ?4 WHERE uid = ?1")
          .Bind(1, uid)
          .Bind(2, subject)
          .Bind(3, key->saltHex)
          .BindBlob(4, key->Check())
          .Run();
    } else if (!owner) {
      // Fills in a name just where there is none, so an account that began anonymously takes the
      // provider's name and an already named one keeps its own.
      SqliteStatement(db_, "UPDATE signin_users SET display_name = ?2 WHERE uid = ?1 AND display_name = ''")
          .Bind(1, uid)
          .Bind(2, credential.displayName)
          .Run();
    }
    AddProvider(uid, credential.provider, subject);
    return ReadUser(uid);
  });
}

SignInUser SqliteUserDirectory::Unlink(const std::string& token, const std::string& provider) {
  return Locked([&] {
    const std::string uid = SessionUid(token);
    if (!ReadUser(uid).HasProvider(provider)) throw SignInError("the provider is not linked to this account");
    SqliteStatement(db_, "DELETE FROM signin_providers WHERE uid = ?1 AND provider = ?2")
        .Bind(1, uid)
        .Bind(2, provider)
        .Run();
    // Clearing these columns frees the address for another account and stops SignInWithPassword
    // from finding this one. The account and its sessions remain, even when its last provider is
    // removed.
    if (provider == Providers::Password)
      SqliteStatement(
          db_, "UPDATE signin_users SET email = NULL, password_salt = NULL, password_check = NULL WHERE uid = ?1")
          .Bind(1, uid)
          .Run();
    return ReadUser(uid);
  });
}

SignInUser SqliteUserDirectory::Load(const std::string& token) {
  return Locked([&] { return ReadUser(SessionUid(token)); });
}

DirectorySession SqliteUserDirectory::Refresh(const std::string& token) {
  return Locked([&] {
    const std::string uid = SessionUid(token);
    const std::string renewed = crypto::RandomHex(32);
    // Rewrites the session's row in place, so the old token stops working as soon as the new one
    // is committed. An expired session was already refused by SessionUid and cannot be renewed.
    SqliteStatement(db_, "UPDATE signin_sessions SET token_hash = ?2, expires_at = ?3 WHERE token_hash = ?1")
        .BindBlob(1, TokenHash(token))
        .BindBlob(2, TokenHash(renewed))
        .BindInteger(3, UnixSecondsNow() + kSessionLifetimeSeconds)
        .Run();
    return DirectorySession{ReadUser(uid), renewed, kSessionLifetimeSeconds};
  });
}

// An unknown or already ended token deletes no row and is not an error. The lambda returns true
// merely because Locked needs a result.
void SqliteUserDirectory::EndSession(const std::string& token) {
  Locked([&] {
    SqliteStatement(db_, "DELETE FROM signin_sessions WHERE token_hash = ?1").BindBlob(1, TokenHash(token)).Run();
    return true;
  });
}

// Unlike SessionUid, an unknown or expired token gives nullopt here instead of an exception; a
// storage failure still throws SignInError. Each provider has one subject per account, so no entry
// in the map overwrites another.
std::optional<database::CallerIdentity> SqliteUserDirectory::SessionCaller(const std::string& token) {
  return Locked([&]() -> std::optional<database::CallerIdentity> {
    const auto owner = FindSessionOwner(token);
    if (!owner) return std::nullopt;
    database::CallerIdentity identity{*owner, {}};
    SqliteStatement select(db_, "SELECT provider, subject FROM signin_providers WHERE uid = ?1");
    select.Bind(1, *owner);
    while (select.Step()) identity.providerIds[select.Text(0)] = select.Text(1);
    return identity;
  });
}

}  // namespace engine::signin
