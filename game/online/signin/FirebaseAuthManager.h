#pragma once
// Signs the player in to the backend, whose user id (uid) keys the cloud save, the rankings,
// the bans and the arena. Four ways in: the games service (every online board's), the social
// network, anonymously, and e-mail and password; with a backend user already signed in, a new
// games-service or social-network credential is linked to that user instead.
//
//   FirebaseAuthManager::Instance()->SignInWithGooglePlayGames([](bool signedIn) {
//     if (signedIn) uid = FirebaseAuthManager::Instance()->user->uid;
//   });
//
// Every request answers once, on the main thread, after `user` already holds the signed-in
// user. A request made while another runs is answered with that one's answer; without the
// sign-in service every request answers false at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/signin/Credential.h"
#include "engine/services/signin/SignInService.h"
#include "engine/services/signin/SignInUser.h"
#include "game/foundation/debug/Singleton.h"

class FirebaseAuthManager : public Singleton<FirebaseAuthManager> {
 public:
  using Answer = std::function<void(bool)>;

  // Touching the manager makes it, so it is ready before the first sign-in.
  void InitializeFirebase() {}

  void SignInWithGooglePlayGames(Answer callback);
  void SignInWithFacebook(Answer callback);
  void SignInAnonymously(Answer callback);
  // A test build's anonymous sign-in; elsewhere no such service exists and it answers false.
  void SignInWithGameCenter(Answer callback);
  // Links the credential to the current user, or signs in with it; answers the pending request.
  void SignInWithCredential(engine::signin::Credential credential);
  void SignInWithEmailAndPassword(std::string email, std::string password);
  void UnlinkProvider(std::string provider);
  void SignOut();
  const std::optional<engine::signin::SignInUser>& GetUser() const { return user; }

  // The user has the games service, Game Center or the social network linked (not merely anonymous).
  static bool IsLinked(const engine::signin::SignInUser& signedIn);

  bool signingIn = false;
  std::optional<engine::signin::SignInUser> user;

  void Awake() override;
  void OnDestroy() override;

 private:
  using Request = std::function<engine::signin::SignInService::Answer(engine::signin::SignInService&)>;
  // Starts a request unless one runs (then the callback waits for that one's answer).
  // Returns false when the callback joined a running request or was answered at once.
  bool Begin(Answer callback);
  void Run(const Request& request);
  void Finish(bool signedIn);
  void OnStateChanged();

  engine::signin::SignInService* auth_ = nullptr;
  int stateListener_ = 0;
  std::vector<Answer> callbacks_;
};
