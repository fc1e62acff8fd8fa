/*
 * Lays out the account panel by whether an identity was ever linked, and runs the linking itself.
 * A press opens the provider choice, whose answer passes through the platform sign-in where one is
 * needed and then to a routine that signs in to the backend. Only once that routine has an account
 * id are the id, the name and the link stored, and the layout and profile lines are then read back
 * from the store.
 */
#include "game/online/boards/Board_AccountSettings.h"

#include <string>

#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/records/social/FacebookManager.h"

namespace {

namespace Providers = engine::signin::Providers;

std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

// Moves the object to a height only: x becomes 0 and z is kept as it was.
void Place(const engine::Ref<engine::GameObject>& object, float y) {
  if (!object) return;
  const engine::Vector3 at = object->transform().localPosition();
  object->transform().SetLocalPosition({0, y, at.z});
}

}  // namespace

int Board_AccountSettings::Linked() { return PlayerPreferences::GetInt("LINKED_ACCOUNT", -1); }
void Board_AccountSettings::SetLinked(int choice) { PlayerPreferences::SetInt("LINKED_ACCOUNT", choice); }

void Board_AccountSettings::Awake() {
  FacebookManager::Initialize();
  FirebaseAuthManager::Instance()->InitializeFirebase();
}

// The base version is not called, so what the panel needs on opening is started in this body. The
// layout does not wait for the configuration routine.
void Board_AccountSettings::OnEnable() {
  if (popupChooseVersionDatas) popupChooseVersionDatas->gameObject().SetActive(false);
  FirebaseAuthManager::Instance()->InitializeFirebase();
  ShowDataVersion();
  StartRoutine(GetGameConfigs());
  StartRoutine(ButtonStates());
  CheckStates();
}

void Board_AccountSettings::CheckStates() {
  const bool linked = Linked() != -1;
  if (bgParentLinkAccount) bgParentLinkAccount->SetActive(linked);
  if (parentBackUp) parentBackUp->SetActive(linked);
  // Once linked, the button rises by 0.5, the linking part drops by 4.96 and the boards rise by 2.
  // The numbers belong together, and the panel's test repeats them.
  Place(btnOpenLinkAccount, linked ? -1.05f : -1.55f);
  Place(parentLinkAccount, linked ? -5.52f : -0.56f);
  Place(parentBoards, linked ? 2.0f : 0.0f);
}

void Board_AccountSettings::SetProfile() {
  if (textUserName) textUserName->SetText(Text("txt_username") + ": " + DataUser::userName().value_or(""));
  if (textUserID) textUserID->SetText("ID: " + DataUser::userID().value_or(""));
  ShowDataVersion();  // a backup that just succeeded shows its time
  SetFirstSignInGooglePlayGames(true);
}

void Board_AccountSettings::OnPressedButtonLinkAccount() {
  if (!FirebaseDatabaseManager::CanActive()) {
    if (popupNoInternet) popupNoInternet->SetPopup({}, {}, true);
    return;
  }
  if (!boardLinkAccount) return;
  // Set before the choice is activated, so that its answer has a receiver; the Ref drops the
  // answer if the panel is gone by then.
  boardLinkAccount->exitEvent = [self = engine::Ref<Board_AccountSettings>(this)](int choice) {
    if (Board_AccountSettings* panel = self.get()) panel->OnSignIn(choice);
  };
  boardLinkAccount->gameObject().SetActive(true);
}

void Board_AccountSettings::OnSignIn(int providerId) {
  if (!gameObject().activeInHierarchy()) return;
  // The social network goes straight to the linking routine, while the other two choices need the
  // platform's sign-in first. Any other number ends below without a change.
  if (providerId == Board_LinkAccount::kSocialNetwork) {
    StartRoutine(IECheckProviderLinking(providerId));
    return;
  }
  if (providerId != Board_LinkAccount::kAnonymous && providerId != Board_LinkAccount::kGamesService) return;
  if (ServiceManager::IsSignInService()) {
    StartRoutine(IECheckProviderLinking(providerId));
    return;
  }
  // Loading and the timeout start before the request, so that an answer given at once still ends
  // them both.
  Loading(true);
  StartTimeOut({});
  ServiceManager::SignInService([self = engine::Ref<Board_AccountSettings>(this), providerId](bool signedIn) {
    Board_AccountSettings* panel = self.get();
    if (!panel) return;
    panel->Loading(false);
    panel->StopTimeOut();
    if (!signedIn) return panel->SetEffect("Sign In Failed!");
    if (panel->gameObject().activeInHierarchy()) panel->StartRoutine(panel->IECheckProviderLinking(providerId));
  });
}

engine::Routine Board_AccountSettings::IECheckProviderLinking(int provider) {
  Loading(true);
  FirebaseAuthManager& auth = *FirebaseAuthManager::Instance();
  // An identity already on the signed-in account needs no new sign-in. The anonymous choice
  // matches neither test, so it always asks for one.
  const bool counts =
      auth.user &&
      ((provider == Board_LinkAccount::kGamesService && auth.user->HasProvider(Providers::GamesService)) ||
       (provider == Board_LinkAccount::kSocialNetwork && auth.user->HasProvider(Providers::SocialNetwork)));
  if (!counts) {
    auto signedIn = std::make_shared<AwaitAnswer::Answer<bool>>();
    if (provider == Board_LinkAccount::kGamesService) auth.SignInWithGooglePlayGames(AwaitAnswer::Filling(signedIn));
    else if (provider == Board_LinkAccount::kSocialNetwork) auth.SignInWithFacebook(AwaitAnswer::Filling(signedIn));
    else auth.SignInAnonymously(AwaitAnswer::Filling(signedIn));
    co_await AwaitAnswer::Await<bool>(signedIn, kStepSeconds);
    // The value stays false when no answer came within kStepSeconds, so a timeout and a refusal
    // end alike. A later answer only fills the shared object, and no link is stored for it.
    if (!signedIn->value) {
      SetEffect("Sign In Failed!");
      Loading(false);
      co_return;
    }
  }
  const std::string uid = AccountId();
  if (uid.empty()) {
    SetEffect("Sign In Failed!");
    Loading(false);
    co_return;
  }
  // The store is filled before CheckStates and SetProfile, which read the choice and the user
  // lines back from it. A name already stored is kept.
  DataUser::SetUserID(uid);
  if (DataUser::userName().value_or("").empty()) DataUser::SetUserName(ServiceManager::GetUser().name);
  SetLogInWithFirebase(true);
  SetLinked(provider);
  CheckStates();
  SetProfile();
  Loading(false);
}

// The scene is reloaded whatever the flag says.
void Board_AccountSettings::OnRestored(bool) { ReloadScene(); }
