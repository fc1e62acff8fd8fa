#pragma once
// The sign-in service the game talks to (a world service): anonymous, provider-credential
// and e-mail sign-in, linking and unlinking providers, reload and sign-out, over the
// accounts of a UserDirectory. Requests run one at a time, in order, on the service's own
// thread, after the latency of the settings ("signin": "latencySeconds", default 0.25;
// "fail" or "cancel" make every request fault or be cancelled). Each answers through a
// Task that completes on that thread; Then continuations run on the main thread.
//
// The current user changes before the request that changed it answers, and the session
// listener (the database client) learns the new identity first. State-change notices reach
// the listeners on the main thread, once per change of user. A session expires; the service
// refreshes its token halfway through its life (RefreshWhenDue, once a frame), and the
// session listener learns the new token.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/database/Caller.h"
#include "engine/services/database/Task.h"
#include "engine/services/signin/UserDirectory.h"
#include "engine/services/standins/ServiceThread.h"
#include "engine/services/standins/StandInSettings.h"

namespace engine::signin {

class SignInService {
 public:
  using Answer = database::Task<SignInUser>;
  using StateListener = std::function<void()>;
  using SessionListener = std::function<void(const database::Caller&)>;

  SignInService(std::shared_ptr<UserDirectory> directory, MainThreadQueue& mainThread, const StandInSettings& settings);
  ~SignInService();  // cancels the requests still waiting
  SignInService(const SignInService&) = delete;
  SignInService& operator=(const SignInService&) = delete;

  std::optional<SignInUser> CurrentUser() const;
  // The identity database requests carry: the user's id, the session token and the shared
  // server's login of the session.
  database::Caller CurrentCaller() const;

  Answer SignInAnonymously();
  Answer SignInWithCredential(Credential credential);
  Answer SignInWithEmailAndPassword(std::string email, std::string password);
  // Adds the credential to the current user (the uid stays); faults without a user or
  // when the credential belongs to another user. There is no fallback to a sign-in.
  Answer LinkWithCredential(Credential credential);
  Answer Unlink(std::string provider);
  // The current user as the accounts hold it now.
  Answer Reload();
  // A new token for the current session (the same user); faults when the session has ended.
  Answer RefreshSession();
  // Queues RefreshSession once the session is halfway through its life by now (at most one at
  // a time).
  void RefreshWhenDue(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
  // At once: there is no current user afterwards; the session ends on the service's thread.
  void SignOut();

  int AddStateListener(StateListener listener);
  void RemoveStateListener(int id);
  // Set once, before the first request.
  void SetSessionListener(SessionListener listener);
  // How the embedded database asks whose session a token is.
  database::SessionVerifier Verifier() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Session {
    std::optional<SignInUser> user;
    std::string token;
    database::ServerLogin login;
    Clock::time_point refreshAt = Clock::time_point::max();
  };
  // Queues work for the service's thread: it answers with the user, or throws SignInError.
  Answer Request(std::function<SignInUser()> work);
  Session CurrentSession() const;
  // The session's token, or SignInError when nobody is signed in.
  std::string RequireToken() const;
  void ChangeSession(Session session);
  void UpdateUser(const SignInUser& user);
  void StartSession(DirectorySession opened);
  static Session SessionOf(DirectorySession opened);
  SignInUser Refresh();

  std::shared_ptr<UserDirectory> directory_;
  MainThreadQueue& mainThread_;
  bool fail_;
  bool cancel_;

  mutable std::mutex mutex_;
  Session session_;
  bool refreshQueued_ = false;
  SessionListener sessionListener_;
  std::map<int, StateListener> stateListeners_;
  int nextListener_ = 1;
  ServiceThread thread_;  // last: it stops, cancelling what waits, before the rest goes
};

}  // namespace engine::signin
