#pragma once
// The social network's manager: it starts the SDK (or, once started or starting, activates the
// app for the app events) and logs the player in with read permissions, answering true or
// false once per login. A second login asked for while one is under way takes the answer
// over: only the latest caller hears it.
//
//   FacebookManager::Initialize();  // start-up, each home-scene load, the account board
//   FacebookManager::Instance()->CheckInitializedAndLogIn([](bool loggedIn) { ... });
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/debug/Singleton.h"

namespace engine {
struct LoginResult;
}

class FacebookManager : public Singleton<FacebookManager> {
 public:
  bool initializing = false;
  std::function<void(bool)> result;
  std::vector<std::string> perms{"public_profile", "email"};

  static void Initialize();
  void CheckInitializedAndLogIn(std::function<void(bool)> answer);

  void InitCallback();
  void AuthCallback(const engine::LoginResult& login);

 private:
  void StartSdk();
  void LogIn();
  // Hands the pending caller its one answer.
  void Answer(bool loggedIn);
};
