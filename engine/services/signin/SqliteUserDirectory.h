#pragma once
// The embedded accounts: tables beside the embedded database's tree, in the same SQLite
// file of the data directory. The in-process sign-in service is its only user, and the
// embedded database asks it (through the service) whose session a token is. Provider
// assertions are checked with the data directory's provider key (ProviderKey.h).
#include <filesystem>
#include <mutex>

#include "engine/services/signin/ProviderAssertion.h"
#include "engine/services/signin/UserDirectory.h"

struct sqlite3;

namespace engine::signin {

class SqliteUserDirectory final : public UserDirectory {
 public:
  SqliteUserDirectory(std::filesystem::path file, std::filesystem::path dataDirectory);
  ~SqliteUserDirectory() override;

  DirectorySession SignInAnonymously() override;
  DirectorySession SignInWithProvider(const Credential& credential) override;
  DirectorySession SignInWithPassword(const std::string& email, const std::string& password) override;
  SignInUser Link(const std::string& token, const Credential& credential) override;
  SignInUser Unlink(const std::string& token, const std::string& provider) override;
  SignInUser Load(const std::string& token) override;
  DirectorySession Refresh(const std::string& token) override;
  void EndSession(const std::string& token) override;
  std::optional<database::CallerIdentity> SessionCaller(const std::string& token) override;

 private:
  // Runs work on the open file under the lock, inside one transaction; storage failures
  // become SignInError.
  template <class Work>
  auto Locked(Work work);
  sqlite3* Connection();
  std::string NewUser(const std::string& displayName);
  ProvenIdentity Proven(const Credential& credential) const;
  // Keeps the assertion as used until it expires; throws SignInError when it was used before.
  void SpendAssertion(const ProvenIdentity& proof);
  DirectorySession OpenSession(const std::string& uid);
  std::optional<std::string> FindSessionOwner(const std::string& token);
  std::string SessionUid(const std::string& token);
  std::optional<std::string> ProviderOwner(const std::string& provider, const std::string& subject);
  void AddProvider(const std::string& uid, const std::string& provider, const std::string& subject);
  SignInUser ReadUser(const std::string& uid);

  std::filesystem::path file_;
  std::filesystem::path dataDirectory_;
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace engine::signin
