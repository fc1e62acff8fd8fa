#pragma once
// The wrapper of the phone's games service: it sets the service's client up once, signs the
// local player in and gives the player's id (the key of the older cloud save) and name.
//
//   ServiceManager::SignInService([](bool signedIn) { ... });   // answered at a frame's end
//   if (ServiceManager::IsSignInService()) id = ServiceManager::GetUser().id;
//
// In a test build (company name "Test") the local player is a substitute: always
// authenticated, named "Test name", with the device's unique id. The achievement, event and
// leaderboard calls are the service's own; nothing in the game calls them.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/games/GamesService.h"

class ServiceManager : public engine::Component {
 public:
  using Answer = std::function<void(bool)>;

  // The live wrapper, or nullptr before Create.
  static ServiceManager* Instance();
  // Makes the wrapper on an object of its own, kept across scenes; a second one destroys itself.
  static ServiceManager& Create();

  // SignIn on the wrapper; false at once without one.
  static void SignInService(Answer onSuccess);
  // The wrapper exists, its player is authenticated and the network is reachable.
  static bool IsSignInService();
  // In a test build the substitute; otherwise the games service's local player.
  static engine::GamesPlayer GetUser();
  static void SignOut();

  // False at once without network or before the client is set up; otherwise the service's
  // answer, at the end of the frame it came in.
  void SignIn(Answer onSuccess);
  bool IsSignIn() const;
  bool isSignin() const;

  static void SetupAchivement();
  static void ReportProgresschivement(const std::string& achievement, double progress, Answer done);
  static void IncrementingAchievement(const std::string& achievement, int steps, Answer done);
  static void RecordingEvent(const std::string& event, std::uint32_t step);
  static void ReportScore(const std::string& leaderboard, int score, Answer done);
  static void ShowAchievementUI();
  static void ShowLeaderboardUI(const std::string& leaderboard = {});

  void Awake() override;
  void Start() override;
};
