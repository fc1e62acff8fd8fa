#pragma once
// The sign-in test no scene of the game carries: it logs in to the social network with the
// read permissions, and signs in to the backend as the fixed account whose identity token
// and server authorization code are settings (OlderSignInSettings), once the games service
// has answered its authentication. Without both settings, or with a token that is not of the
// three-part form, it says so and signs nobody in. It never writes the secrets anywhere.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class AuthController : public engine::Component {
 public:
  std::vector<std::string> perms = {"public_profile", "email"};

  // While the social network's screen covers the game, game time stands still.
  void OnHideUnity(bool isGameShown);
  // Signs in to the backend with the fixed account's credential.
  void SignInWithFixedAccount();

  void Awake() override;
  void Start() override;

 private:
  void InitCallback();
  void AuthCallback();
};
