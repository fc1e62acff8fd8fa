#pragma once
// The shared accounts on the PostgreSQL server. Every step is a server function of
// PostgresSchema.h (the sign-in role may call them and nothing else), so tokens are made,
// hashed and checked by the server, and the client never reads a table. Each call has a
// connection of its own.
#include <mutex>
#include <string>

#include "engine/services/database/SharedServerConnection.h"
#include "engine/services/signin/UserDirectory.h"

namespace engine::database {
class PostgresRows;
}

namespace engine::signin {

class PostgresUserDirectory final : public UserDirectory {
 public:
  // connection: the libpq connection string, normally of the players' role.
  explicit PostgresUserDirectory(std::string connection);
  ~PostgresUserDirectory() override;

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
  // Calls one server function under the lock on a connection opened for it; refusals and lost
  // connections become SignInError with the server's reason.
  database::PostgresRows Call(const char* sql, std::initializer_list<const std::string*> parameters);
  DirectorySession SessionFrom(const char* sql, std::initializer_list<const std::string*> parameters);
  SignInUser UserFrom(const char* sql, std::initializer_list<const std::string*> parameters);

  std::mutex mutex_;
  database::SharedServerConnection db_;
};

}  // namespace engine::signin
