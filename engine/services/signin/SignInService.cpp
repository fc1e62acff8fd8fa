/*
 * Keeps one current session and changes it through requests that run on the service's thread
 * against the directory. Request wraps each piece of work in a promise, so a returned user
 * finishes the answer and a thrown exception faults it. New sessions, refreshes and sign-outs pass
 * through ChangeSession, which swaps the state and tells the listeners, while linking and
 * reloading replace only the user and keep the token. The mutex guards the session, the listeners
 * and the refresh flag, and it is released before the directory or a listener is called.
 */
#include "engine/services/signin/SignInService.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::signin {
namespace {

constexpr const char* kSettings = "signin";

}  // namespace

SignInService::SignInService(std::shared_ptr<UserDirectory> directory, MainThreadQueue& mainThread,
                             const StandInSettings& settings)
    : directory_(std::move(directory)),
      mainThread_(mainThread),
      fail_(settings.Flag(kSettings, "fail", false)),
      cancel_(settings.Flag(kSettings, "cancel", false)),
      thread_(settings.Number(kSettings, "latencySeconds", 0.25, 0), settings.answerClock()) {}

SignInService::~SignInService() = default;

std::optional<SignInUser> SignInService::CurrentUser() const { return CurrentSession().user; }

database::Caller SignInService::CurrentCaller() const {
  // One copy supplies all three fields, so the uid, token and login belong to the same session
  // even if another thread changes it meanwhile.
  const Session session = CurrentSession();
  return session.user ? database::Caller{session.user->uid, session.token, session.login} : database::Caller{};
}

SignInService::Session SignInService::CurrentSession() const {
  std::lock_guard lock(mutex_);
  return session_;
}

std::string SignInService::RequireToken() const {
  const Session session = CurrentSession();
  if (!session.user) throw SignInError("no user is signed in");
  return session.token;
}

SignInService::Answer SignInService::Request(std::function<SignInUser()> work) {
  database::Promise<SignInUser> promise(mainThread_);
  // The first callback runs the work; the second cancels the promise when the thread stops before
  // reaching it. Cancel is tested before fail, so with both set the request is cancelled.
  thread_.Run(
      [this, promise, work = std::move(work)] {
        if (cancel_) return promise.Cancel();
        if (fail_) return promise.Fault("the sign-in service is unavailable (platform settings)");
        try {
          promise.Finish(work());
        } catch (const std::exception& error) {
          // The exception's text becomes the fault's message, so what the directory or
          // RequireToken throws reaches whoever reads the answer.
          promise.Fault(error.what());
        }
      },
      [promise] { promise.Cancel(); });
  return promise.GetTask();
}

// Runs on the service's thread for requests and on the caller's thread for SignOut. The session
// listener is called directly, before the notices are posted. A refresh keeps the uid, so it tells
// the session listener the new token but posts no state notice.
void SignInService::ChangeSession(Session session) {
  std::vector<StateListener> notify;
  SessionListener tell;
  {
    std::lock_guard lock(mutex_);
    const std::string before = session_.user ? session_.user->uid : std::string();
    const std::string after = session.user ? session.user->uid : std::string();
    session_ = std::move(session);
    tell = sessionListener_;
    if (before != after)
      for (const auto& [id, listener] : stateListeners_) notify.push_back(listener);
  }
  // Called after the lock is released: CurrentCaller takes the same non-recursive mutex, and a
  // listener may ask for the user too.
  if (tell) tell(CurrentCaller());
  if (!notify.empty())
    mainThread_.Post([notify = std::move(notify)] {
      for (const auto& listener : notify) listener();
    });
}

void SignInService::UpdateUser(const SignInUser& user) {
  std::lock_guard lock(mutex_);
  // SignOut can clear the session while a link or reload is running; the uid check then drops the
  // late result instead of bringing the user back.
  if (session_.user && session_.user->uid == user.uid) session_.user = user;
}

SignInService::Session SignInService::SessionOf(DirectorySession opened) {
  // A session that expires in 3600 seconds becomes due 1800 seconds from now. The halved value is
  // a floating-point duration, so it needs the cast before it can be added to the clock's time.
  const auto halfLife = std::chrono::duration<double>(opened.expiresInSeconds / 2);
  return {std::move(opened.user), std::move(opened.token), std::move(opened.login),
          Clock::now() + std::chrono::duration_cast<Clock::duration>(halfLife)};
}

void SignInService::StartSession(DirectorySession opened) {
  // Read before ChangeSession overwrites it. The old session is ended only once the new one is in
  // place, and a SignInError from that step is logged, so the sign-in still succeeds.
  const std::string previous = CurrentSession().token;
  ChangeSession(SessionOf(std::move(opened)));
  if (previous.empty()) return;
  try {
    directory_->EndSession(previous);
  } catch (const SignInError& error) {
    Log::Warning(std::string("sign-in: the previous session stays open on the server: ") + error.what());
  }
}

SignInService::Answer SignInService::SignInAnonymously() {
  return Request([this] {
    StartSession(directory_->SignInAnonymously());
    return *CurrentUser();
  });
}

SignInService::Answer SignInService::SignInWithCredential(Credential credential) {
  return Request([this, credential = std::move(credential)] {
    StartSession(directory_->SignInWithProvider(credential));
    return *CurrentUser();
  });
}

SignInService::Answer SignInService::SignInWithEmailAndPassword(std::string email, std::string password) {
  return Request([this, email = std::move(email), password = std::move(password)] {
    StartSession(directory_->SignInWithPassword(email, password));
    return *CurrentUser();
  });
}

SignInService::Answer SignInService::LinkWithCredential(Credential credential) {
  return Request([this, credential = std::move(credential)] {
    const SignInUser user = directory_->Link(RequireToken(), credential);
    UpdateUser(user);
    return user;
  });
}

SignInService::Answer SignInService::Unlink(std::string provider) {
  return Request([this, provider = std::move(provider)] {
    const SignInUser user = directory_->Unlink(RequireToken(), provider);
    UpdateUser(user);
    return user;
  });
}

SignInService::Answer SignInService::Reload() {
  return Request([this] {
    const SignInUser user = directory_->Load(RequireToken());
    UpdateUser(user);
    return user;
  });
}

SignInUser SignInService::Refresh() {
  // Remembers which session is being renewed, since the directory call runs without the lock and
  // the session may change meanwhile.
  const std::string token = RequireToken();
  Session renewed = SessionOf(directory_->Refresh(token));
  // A sign-out or another sign-in while the refresh ran wins over it.
  if (CurrentSession().token != token) throw SignInError("the session changed while it was refreshed");
  ChangeSession(renewed);
  return *renewed.user;
}

SignInService::Answer SignInService::RefreshSession() {
  return Request([this] { return Refresh(); });
}

void SignInService::RefreshWhenDue(Clock::time_point now) {
  {
    std::lock_guard lock(mutex_);
    // The flag is tested and set under one lock, so calls in later frames return here until the
    // queued refresh has settled.
    if (refreshQueued_ || !session_.user || now < session_.refreshAt) return;
    refreshQueued_ = true;
  }
  Request([this] {
    const auto settled = [this](bool refreshed) {
      std::lock_guard lock(mutex_);
      refreshQueued_ = false;
      // A refused refresh is tried again a little later, while the session may still live.
      if (!refreshed) session_.refreshAt = Clock::now() + std::chrono::seconds(30);
    };
    try {
      const SignInUser user = Refresh();
      // Cleared only after Refresh has stored the new refreshAt; earlier, the next frame would
      // still see the old due time and queue a second refresh.
      settled(true);
      return user;
    } catch (...) {
      settled(false);
      throw;
    }
  });
}

void SignInService::SignOut() {
  const std::string token = CurrentSession().token;
  if (token.empty()) return;
  // Clears the session on the calling thread; the token copied above is what lets the queued
  // request still end it in the directory.
  ChangeSession({});
  Request([this, token] {
    directory_->EndSession(token);
    return SignInUser{};
  });
}

int SignInService::AddStateListener(StateListener listener) {
  std::lock_guard lock(mutex_);
  stateListeners_[nextListener_] = std::move(listener);
  // Ids count up from 1 and are not reused after a removal.
  return nextListener_++;
}

void SignInService::RemoveStateListener(int id) {
  std::lock_guard lock(mutex_);
  stateListeners_.erase(id);
}

void SignInService::SetSessionListener(SessionListener listener) {
  std::lock_guard lock(mutex_);
  sessionListener_ = std::move(listener);
}

database::SessionVerifier SignInService::Verifier() const {
  // Captures the directory, not the service, so the verifier can be used after the service is
  // gone. A SignInError gives no identity, so a failed check proves nobody.
  return [directory = directory_](const std::string& token) -> std::optional<database::CallerIdentity> {
    try {
      return directory->SessionCaller(token);
    } catch (const SignInError& error) {
      Log::Warning(std::string("sign-in: cannot check a session: ") + error.what());
      return std::nullopt;
    }
  };
}

}  // namespace engine::signin
