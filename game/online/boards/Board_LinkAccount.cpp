/*
 * Each sign-in button stores its choice and starts the popup's exit, and OffBoard then hands the
 * stored value to exitEvent.
 */
#include "game/online/boards/Board_LinkAccount.h"

#include "engine/core/World.h"
#include "game/online/signin/FirebaseAuthManager.h"

void Board_LinkAccount::OnEnable() {
  const bool android = engine::World::Current().app().platform == engine::PlatformKind::Android;
  // Exactly one of the two buttons shows: btnSignInGPG on Android, btnSignInAno everywhere else.
  if (btnSignInGPG) btnSignInGPG->SetActive(android);
  if (btnSignInAno) btnSignInAno->SetActive(!android);
  // Forgets the last opening's choice, so closing without a press reports -1.
  selection = -1;
  FirebaseAuthManager::Instance()->InitializeFirebase();
}

void Board_LinkAccount::OnClickGameCenterSignIn() { Choose(kAnonymous); }
void Board_LinkAccount::OnClickGooglePlaySignIn() { Choose(kGamesService); }
void Board_LinkAccount::OnClickFacebookSignIn() { Choose(kSocialNetwork); }

void Board_LinkAccount::Choose(int choice) {
  selection = choice;
  OnPressedButtonExit();
}

void Board_LinkAccount::OffBoard() {
  if (exitEvent) exitEvent(selection);
  gameObject().SetActive(false);
}
