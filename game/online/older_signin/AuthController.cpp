/*
 * Runs two independent sign-ins from one component. Awake starts the social network, whose answers
 * lead through InitCallback to a login and on to AuthCallback. Start authenticates with the games
 * service and then signs in to the backend with the credential from OlderSignInSettings. The
 * callbacks that call back into the component hold an engine::Ref and test it first, because the
 * component may be gone by the time an answer comes.
 */
#include "game/online/older_signin/AuthController.h"

#include <algorithm>
#include <string_view>

#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "engine/services/signin/Credential.h"
#include "game/foundation/debug/Debug.h"
#include "game/online/older_signin/OlderSignInSettings.h"

using Morvix::Utility::Debug;

namespace {

engine::PlatformServices* Platform() { return engine::World::Current().services().Find<engine::PlatformServices>(); }

// A signed web token: header, payload and signature, none empty, joined by two dots.
bool IsThreePartToken(std::string_view token) {
  // In "aa.bb.cc" the dots are at 2 and 5, so all three parts hold something. "aa..cc" fails
  // because the second dot, at 3, is not beyond first + 1. Only the shape is looked at, not what
  // the parts contain.
  const auto first = token.find('.');
  const auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
  return first != std::string_view::npos && second != std::string_view::npos && first > 0 && second > first + 1 &&
         second + 1 < token.size() && token.find('.', second + 1) == std::string_view::npos;
}

}  // namespace

void AuthController::Awake() {
  engine::PlatformServices* platform = Platform();
  if (!platform) return;
  engine::SocialNetwork& social = platform->social();
  // When the network is already initialized it is only activated; this path starts no login, since
  // that happens in InitCallback.
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  social.Initialize(
      [self = engine::Ref<AuthController>(this)] {
        if (self) self->InitCallback();
      },
      [self = engine::Ref<AuthController>(this)](bool isGameShown) {
        if (self) self->OnHideUnity(isGameShown);
      });
}

void AuthController::InitCallback() {
  engine::SocialNetwork& social = Platform()->social();
  if (!social.IsInitialized()) {
    Debug::Log("Failed to Initialize the Facebook SDK");
    return;
  }
  social.ActivateApp();
  // The login result is not used; AuthCallback reads the outcome from the network's own state.
  social.LogInWithReadPermissions(perms, [self = engine::Ref<AuthController>(this)](const engine::LoginResult&) {
    if (self) self->AuthCallback();
  });
}

void AuthController::AuthCallback() {
  const engine::SocialNetwork& social = Platform()->social();
  // This check has to stay ahead of the token, which is dereferenced without a test of its own.
  if (!social.IsLoggedIn()) {
    Debug::Log("User cancelled login");
    return;
  }
  const engine::AccessToken& token = *social.CurrentAccessToken();
  Debug::Log(token.userId);
  for (const std::string& permission : token.permissions) Debug::Log(permission);
}

// Showing the game again sets the scale to 1, whatever it was before the screen covered it.
void AuthController::OnHideUnity(bool isGameShown) { world().time().SetTimeScale(isGameShown ? 1.f : 0.f); }

void AuthController::Start() {
  engine::PlatformServices* platform = Platform();
  if (!platform) return;
  if (const auto user = platform->signIn().CurrentUser())
    Debug::LogFormat("AAAname:{0}; email:{1};uid:{2}", user->displayName, user->email, user->uid);
  platform->games().Initialize();
  // The answer's value is ignored, so the fixed account is tried even when the games service
  // refuses.
  platform->games().Authenticate([self = engine::Ref<AuthController>(this)](bool) {
    if (self) self->SignInWithFixedAccount();
  });
}

void AuthController::SignInWithFixedAccount() {
  const OlderSignInSettings& settings = OlderSignInSettings::Current();
  // Stops before anything is sent to the backend; the warning names the settings file but not the
  // values in it.
  if (settings.serverAuthCode.empty() || !IsThreePartToken(settings.identityToken)) {
    Debug::LogWarning(
        std::string("The fixed account's identity token and server authorization code are not set (or the "
                    "token is not header.payload.signature) in ") +
        OlderSignInSettings::kFileName + "; nobody is signed in");
    return;
  }
  engine::PlatformServices* platform = Platform();
  if (!platform) return;
  // The stand-in's account provider knows the account by the code; the token only has to be whole.
  const auto credential = engine::signin::Credential::FromProviderToken(engine::signin::Providers::GamesService,
                                                                        settings.serverAuthCode, {});
  platform->signIn()
      .SignInWithCredential(credential)
      .Then([](const engine::database::Task<engine::signin::SignInUser>& task) {
        // Result is read only once the task is known to be neither canceled nor faulted. The
        // callback captures nothing of the component, so the outcome is logged even if the
        // component has been destroyed.
        if (task.IsCanceled()) {
          Debug::LogError("SignInWithCredentialAsync was canceled.");
        } else if (task.IsFaulted()) {
          Debug::LogError("SignInWithCredentialAsync encountered an error: " + task.Error());
        } else {
          const engine::signin::SignInUser& user = task.Result();
          Debug::LogFormat("User signed in successfully: {0} ({1})", user.displayName, user.uid);
        }
      });
}
