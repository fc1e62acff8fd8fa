#pragma once
// The first wrapper of the phone's games service, which no scene of the game carries (the
// game signs in through ServiceManager): it signs the local player in once the network is
// reachable and reports scores, the high score to the leaderboard whose id is a setting
// (OlderSignInSettings). One instance lives across scene loads; a later one destroys itself.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/games/GamesService.h"

class GoogleServices : public engine::Component {
 public:
  using Answer = std::function<void(bool)>;

  // The live instance, or nullptr.
  static GoogleServices* googleServiver();

  // The platform reports its services available (code 0).
  static bool IsPlayServicesAvailable();
  // Waits while the network is unreachable, then Initialization without an answer.
  engine::Routine Init();
  // True at once when the local player is authenticated; else sets the client up and signs in.
  void Initialization(Answer onComplete);
  bool authenticated() const;
  void SignIn(Answer onComplete);
  engine::GamesPlayer GetUser() const;
  void ReportScore(int score, const std::string& leaderboard);
  void ShowLeaderboard();
  void ReportHighScores(int highScore);

  void Awake() override;
};
