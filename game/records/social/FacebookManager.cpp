/*
 * Runs SDK start and login as a chain of callbacks around one stored caller, `result`. A login
 * request starts the SDK if needed, InitCallback moves on to LogIn, and each outcome ends in
 * Answer; `initializing` keeps starts from overlapping.
 */
#include "game/records/social/FacebookManager.h"

#include "engine/services/social/SocialNetwork.h"
#include "game/foundation/debug/Debug.h"
#include "game/records/social/SocialSdk.h"

void FacebookManager::Initialize() {
  FacebookManager* manager = Instance();
  engine::SocialNetwork* social = social_sdk::Client();
  if (!manager || !social) return;
  if (social->IsInitialized() || manager->initializing) {
    social->ActivateApp();
    return;
  }
  manager->StartSdk();
}

void FacebookManager::StartSdk() {
  engine::SocialNetwork* social = social_sdk::Client();
  if (!social) return;
  initializing = true;
  engine::Ref<FacebookManager> self = this;
  social->Initialize(
      [self] {
        if (self) self->InitCallback();
      },
      social_sdk::OnHide);
}

void FacebookManager::CheckInitializedAndLogIn(std::function<void(bool)> answer) {
  // Must be read before the next line overwrites `result`; a login under way then answers the new
  // caller.
  const bool underWay = static_cast<bool>(result);
  result = std::move(answer);
  if (underWay) return;
  engine::SocialNetwork* social = social_sdk::Client();
  if (!social) {
    Answer(false);
    return;
  }
  if (social->IsInitialized()) {
    LogIn();
    return;
  }
  // If a start is already pending, its InitCallback finds the stored caller and logs in.
  if (!initializing) StartSdk();
}

void FacebookManager::LogIn() {
  engine::Ref<FacebookManager> self = this;
  social_sdk::Client()->LogInWithReadPermissions(perms, [self](const engine::LoginResult& login) {
    if (self) self->AuthCallback(login);
  });
}

void FacebookManager::InitCallback() {
  initializing = false;
  engine::SocialNetwork* social = social_sdk::Client();
  if (social && social->IsInitialized()) {
    social->ActivateApp();
    // A start made by Initialize alone has no caller waiting, so it opens no login.
    if (result) LogIn();
    return;
  }
  Morvix::Utility::Debug::Log("Social network not started: going on without it");
  Answer(false);
}

void FacebookManager::AuthCallback(const engine::LoginResult& /*login*/) {
  engine::SocialNetwork* social = social_sdk::Client();
  Answer(social && social->IsLoggedIn());
}

void FacebookManager::Answer(bool loggedIn) {
  // The caller is cleared before it is called, so it may request another login from inside its own
  // answer.
  std::function<void(bool)> waiting = std::move(result);
  result = nullptr;
  if (waiting) waiting(loggedIn);
}
