#pragma once
// The provider choice of the account panel: the player picks the identity the account is
// linked to. It answers through `exitEvent` once, when it closes: 0 an anonymous account after
// the platform's games-service sign-in, 1 the games service, 2 the social network, -1 closed
// without a choice.
#include <functional>

#include "engine/core/GameObject.h"
#include "game/ui/boards/Popup.h"

class Board_LinkAccount : public Popup {
 public:
  static constexpr int kAnonymous = 0;
  static constexpr int kGamesService = 1;
  static constexpr int kSocialNetwork = 2;

  // ---- scene data ----
  engine::Ref<engine::GameObject> btnSignInGPG, btnSignInAno;

  std::function<void(int choice)> exitEvent;
  int selection = -1;

  void OnEnable() override;
  void OnClickGameCenterSignIn();
  void OnClickGooglePlaySignIn();
  void OnClickFacebookSignIn();
  void OffBoard() override;

 private:
  void Choose(int choice);
};
