/*
 * Runs backend sign-ins one at a time and shares the result with everyone who asked meanwhile.
 * Begin queues the callback and admits a request, Run hands it to the sign-in service, and Finish
 * refreshes `user` and answers the whole queue. The games-service and social-network paths first
 * fetch a token from their provider and then go on through SignInWithCredential. Once Begin has
 * returned true, each path has to end in Finish, or signingIn stays set and later requests wait
 * without an answer.
 */
#include "game/online/signin/FirebaseAuthManager.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/Debug.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/signin/ServiceManager.h"
#include "game/records/social/FacebookManager.h"

using engine::database::Task;
using engine::database::TaskStatus;
using engine::signin::Credential;
using engine::signin::SignInService;
using engine::signin::SignInUser;
namespace Providers = engine::signin::Providers;

namespace {

engine::PlatformServices* Platform() { return engine::World::Current().services().Find<engine::PlatformServices>(); }

}  // namespace

// A user who is anonymous or has only e-mail and password gives false.
bool FirebaseAuthManager::IsLinked(const SignInUser& signedIn) {
  return signedIn.HasProvider(Providers::GamesService) || signedIn.HasProvider(Providers::GameCenter) ||
         signedIn.HasProvider(Providers::SocialNetwork);
}

void FirebaseAuthManager::Awake() {
  // The client is taken at once, so a sign-in asked right after the manager is made is served.
  engine::PlatformServices* platform = Platform();
  // auth_ then stays null, which makes Begin answer false to each request.
  if (!platform) return;
  auth_ = &platform->signIn();
  // The listener holds a bare `this`, so OnDestroy has to remove it before the manager goes away.
  stateListener_ = auth_->AddStateListener([this] { OnStateChanged(); });
  // Takes over a user who was already signed in, without waiting for a change of state.
  OnStateChanged();
}

void FirebaseAuthManager::OnDestroy() {
  // auth_ points into the platform services, so it is used only while those can still be found.
  if (auth_ && Platform()) auth_->RemoveStateListener(stateListener_);
  auth_ = nullptr;
}

void FirebaseAuthManager::OnStateChanged() {
  std::optional<SignInUser> current = auth_ ? auth_->CurrentUser() : std::nullopt;
  // Both the listener and Finish come here for the same sign-in; the second call finds no
  // difference and logs nothing.
  if (current == user) return;
  const bool signedOut = !current;
  user = std::move(current);
  Morvix::Utility::Debug::Log(signedOut ? std::string("Signed out") : "Signed in " + user->uid);
}

bool FirebaseAuthManager::Begin(Answer callback) {
  if (!auth_) {
    Morvix::Utility::Debug::Log("Not init");
    if (callback) callback(false);
    return false;
  }
  // Queued before the check, so a caller who joins is answered too: if A runs and B asks, A got
  // true and B gets false, and one Finish answers both. An empty callback is queued as well and
  // skipped there.
  callbacks_.push_back(std::move(callback));
  if (signingIn) return false;
  signingIn = true;
  return true;
}

void FirebaseAuthManager::Finish(bool signedIn) {
  signingIn = false;
  // Callers read `user` right after a true answer.
  OnStateChanged();
  // The flag is cleared and the queue emptied before anyone is called, so an answer may start a
  // new request: it lands in a fresh queue and does not disturb this loop.
  std::vector<Answer> waiting = std::exchange(callbacks_, {});
  for (const Answer& answer : waiting)
    if (answer) answer(signedIn);
}

// Needs a non-null auth_, which the callers have checked through Begin or directly. A task that
// ends in any state but Finished counts as false.
void FirebaseAuthManager::Run(const Request& request) {
  // The service's continuation runs on the main thread; a manager gone by then answers nobody.
  request(*auth_).Then([self = engine::Ref<FirebaseAuthManager>(this)](const Task<SignInUser>& task) {
    if (FirebaseAuthManager* live = self.get()) live->Finish(task.Status() == TaskStatus::Finished);
  });
}

void FirebaseAuthManager::SignInWithGooglePlayGames(Answer callback) {
  // Has to come before Begin, because SignInAnonymously calls Begin itself; after a first Begin it
  // would merely join and no request would run.
  if (OnlinePaths::IsTestBuild()) return SignInAnonymously(std::move(callback));
  if (!Begin(std::move(callback))) return;
  ServiceManager::SignInService([self = engine::Ref<FirebaseAuthManager>(this)](bool signedIn) {
    FirebaseAuthManager* live = self.get();
    if (!live) return;
    engine::PlatformServices* platform = Platform();
    const std::optional<std::string> code = signedIn && platform ? platform->games().ServerAuthCode() : std::nullopt;
    // Covers a declined sign-in, absent platform services and a missing code alike.
    if (!code) return live->Finish(false);
    live->SignInWithCredential(
        Credential::FromProviderToken(Providers::GamesService, *code, ServiceManager::GetUser().name));
  });
}

void FirebaseAuthManager::SignInWithFacebook(Answer callback) {
  if (!Begin(std::move(callback))) return;
  FacebookManager::Instance()->CheckInitializedAndLogIn([self = engine::Ref<FirebaseAuthManager>(this)](bool loggedIn) {
    FirebaseAuthManager* live = self.get();
    if (!live) return;
    engine::PlatformServices* platform = Platform();
    if (!loggedIn || !platform || !platform->social().CurrentAccessToken()) return live->Finish(false);
    const engine::AccessToken& token = *platform->social().CurrentAccessToken();
    live->SignInWithCredential(Credential::FromProviderToken(Providers::SocialNetwork, token.tokenString, {}));
  });
}

void FirebaseAuthManager::SignInAnonymously(Answer callback) {
  if (!Begin(std::move(callback))) return;
  Run([](SignInService& service) { return service.SignInAnonymously(); });
}

void FirebaseAuthManager::SignInWithGameCenter(Answer callback) {
  if (OnlinePaths::IsTestBuild()) return SignInAnonymously(std::move(callback));
  // Bypasses Begin, so the answer comes inside the call and signingIn is untouched.
  if (callback) callback(false);
}

void FirebaseAuthManager::SignInWithCredential(Credential credential) {
  if (!auth_) {
    Morvix::Utility::Debug::Log("Not init");
    return Finish(false);
  }
  // Already true when coming from a provider path; set here for a direct caller, who has not gone
  // through Begin.
  signingIn = true;
  // Linking adds the credential to the present user, so an anonymous player keeps the uid and what
  // is stored under it.
  const bool link = auth_->CurrentUser().has_value();
  Run([link, credential = std::move(credential)](SignInService& service) {
    return link ? service.LinkWithCredential(credential) : service.SignInWithCredential(credential);
  });
}

void FirebaseAuthManager::SignInWithEmailAndPassword(std::string email, std::string password) {
  if (!Begin({})) return;
  const bool link = auth_->CurrentUser().has_value();
  Run([link, email = std::move(email), password = std::move(password)](SignInService& service) {
    return link ? service.LinkWithCredential(Credential::EmailAndPassword(email, password))
                : service.SignInWithEmailAndPassword(email, password);
  });
}

void FirebaseAuthManager::UnlinkProvider(std::string provider) {
  // Checked ahead of Begin, so that unlinking with nobody signed in leaves the queue and the flag
  // alone.
  if (!auth_ || !auth_->CurrentUser()) return;
  if (!Begin({})) return;
  Run([provider = std::move(provider)](SignInService& service) { return service.Unlink(provider); });
}

void FirebaseAuthManager::SignOut() {
  // `user` is not cleared here; OnStateChanged does that when the service reports the change.
  if (auth_ && auth_->CurrentUser()) auth_->SignOut();
}
