#pragma once
// The phone's games service, played locally. Authenticate signs the local player in and
// answers at the end of the frame, on the main thread, as the real service's wrapper does;
// an unreachable network is the caller's test. The player's id is made once per data
// directory; its name and a refusal come from the settings ("gamesService": "playerName",
// "declineSignIn"). Achievements, events and scores are recorded, one JSON line each, in
// "games-service.jsonl" of the data directory, and answered at the end of the frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/standins/JsonLinesLog.h"
#include "engine/services/standins/StandInSettings.h"

namespace engine {

struct GamesPlayer {
  bool authenticated = false;
  std::string id;
  std::string name;
};

class GamesService {
 public:
  using Answer = std::function<void(bool)>;
  static constexpr const char* kRecordFile = "games-service.jsonl";

  // frameEnd: drained at the end of every frame, after the frame is drawn.
  GamesService(const std::filesystem::path& dataDirectory, const StandInSettings& settings, MainThreadQueue& frameEnd);

  // The client set up with a server auth code asked for; until then sign-in answers false.
  void Initialize();
  bool IsInitialized() const { return initialized_; }

  void Authenticate(Answer done);
  void SignOut();
  GamesPlayer LocalPlayer() const;
  // A one-time code the backend sign-in accepts for this player; nothing while signed out.
  std::optional<std::string> ServerAuthCode() const;
  // Days since the player last played, as the service counts them; false while signed out.
  void LoadPlayerStats(std::function<void(bool, double daysSinceLastPlayed)> done);

  void ReportAchievementProgress(const std::string& achievement, double progress, Answer done);
  void IncrementAchievement(const std::string& achievement, int steps, Answer done);
  void RecordEvent(const std::string& event, std::uint32_t steps);
  void ReportScore(const std::string& leaderboard, std::int64_t score, Answer done);
  // The service's own screens: recorded, since the stand-in draws none.
  void ShowAchievements();
  void ShowLeaderboard(const std::string& leaderboard = {});

  void Flush() { records_.Flush(); }

 private:
  // Records the call when signed in, and answers whether it was.
  void Record(JsonValue record, const Answer& done);
  void AtFrameEnd(std::function<void()> work) { frameEnd_.Post(std::move(work)); }

  MainThreadQueue& frameEnd_;
  std::filesystem::path dataDirectory_;
  JsonLinesLog records_;
  std::string playerId_;
  std::string playerName_;
  bool declineSignIn_;
  bool initialized_ = false;
  bool authenticated_ = false;
};

}  // namespace engine
