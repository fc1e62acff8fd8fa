/*
 * Plays a games service locally, with a player id derived from the data directory and a record
 * file that takes the calls. Authenticate signs the player in only after Initialize and unless the
 * settings decline it. Achievements, events, scores and screens all pass through Record, which
 * writes only while the player is signed in. Answers go through AtFrameEnd.
 */
#include "engine/services/games/GamesService.h"

#include "engine/services/signin/ProviderKey.h"
#include "engine/services/signin/SignInUser.h"
#include "engine/services/standins/StableId.h"

namespace engine {
namespace {

constexpr const char* kSettings = "gamesService";

}  // namespace

// Without settings the player is called "Pilot" and sign-in is accepted.
GamesService::GamesService(const std::filesystem::path& dataDirectory, const StandInSettings& settings,
                           MainThreadQueue& frameEnd)
    : frameEnd_(frameEnd),
      dataDirectory_(dataDirectory),
      records_(dataDirectory / kRecordFile),
      playerId_("g" + StableId(dataDirectory, "games-player")),
      playerName_(settings.Text(kSettings, "playerName", "Pilot")),
      declineSignIn_(settings.Flag(kSettings, "declineSignIn", false)) {}

void GamesService::Initialize() { initialized_ = true; }

void GamesService::Authenticate(Answer done) {
  // Settled at the call: Authenticate before Initialize is refused, even if Initialize runs before
  // the answer comes.
  const bool accepted = initialized_ && !declineSignIn_;
  AtFrameEnd([this, accepted, done = std::move(done)] {
    // A refused attempt leaves a player who is already signed in as they were.
    authenticated_ = authenticated_ || accepted;
    if (done) done(accepted);
  });
}

void GamesService::SignOut() { authenticated_ = false; }

GamesPlayer GamesService::LocalPlayer() const { return {authenticated_, playerId_, playerName_}; }

std::optional<std::string> GamesService::ServerAuthCode() const {
  if (!authenticated_) return std::nullopt;
  return signin::StandInAssertion(dataDirectory_, signin::Providers::GamesService, playerId_);
}

// Reads the sign-in state when the answer is given, unlike Record. done is called unchecked, so it
// must not be empty.
void GamesService::LoadPlayerStats(std::function<void(bool, double)> done) {
  // The stand-in keeps no play history of its own: a signed-in player played today.
  AtFrameEnd([this, done = std::move(done)] { done(authenticated_, 0.0); });
}

void GamesService::Record(JsonValue record, const Answer& done) {
  // Taken once, so the answer matches what was written even if the player signs out before it
  // arrives; a signed-out call writes nothing and answers false.
  const bool signedIn = authenticated_;
  if (signedIn) {
    record["player"] = playerId_;
    record["time"] = UtcTimestamp();
    records_.Append(record);
  }
  AtFrameEnd([signedIn, done] {
    if (done) done(signedIn);
  });
}

void GamesService::ReportAchievementProgress(const std::string& achievement, double progress, Answer done) {
  Record({{"call", "achievementProgress"}, {"achievement", achievement}, {"progress", progress}}, done);
}

void GamesService::IncrementAchievement(const std::string& achievement, int steps, Answer done) {
  Record({{"call", "achievementIncrement"}, {"achievement", achievement}, {"steps", steps}}, done);
}

void GamesService::RecordEvent(const std::string& event, std::uint32_t steps) {
  // The empty answer is allowed, as Record tests done before calling it.
  Record({{"call", "event"}, {"event", event}, {"steps", steps}}, {});
}

void GamesService::ReportScore(const std::string& leaderboard, std::int64_t score, Answer done) {
  Record({{"call", "score"}, {"leaderboard", leaderboard}, {"score", score}}, done);
}

// Opens no screen; the request is only recorded.
void GamesService::ShowAchievements() { Record({{"call", "showAchievements"}}, {}); }

void GamesService::ShowLeaderboard(const std::string& leaderboard) {
  Record({{"call", "showLeaderboard"}, {"leaderboard", leaderboard}}, {});
}

}  // namespace engine
