#pragma once
// What the results board takes from the rankings after a won normal stage or a survival run, filled in
// by the rankings when the game starts (FillRankSteps); unfilled, nothing happens.
//
//   if (auto& start = RankingResults::Hooks().setCampaignRankings) start(board, kills, enemies, onStored);
#include <functional>

namespace engine {
class Component;
}

struct RankingResults {
  // Arms the map's automatic opening of the rankings for a player who has not joined.
  std::function<void()> checkAutoOpen;
  // When the stage earned points, waits on `board` for them to be stored (uploading again in
  // the foreground when the background upload failed) and then runs `stored(points)`, after
  // the cloud save has been sent on its way.
  std::function<void(engine::Component& board, int killCount, int countEnemies, std::function<void(int points)> stored)>
      setCampaignRankings;
  // After a survival or obstacle run: stores `score` in the week's room of the variant played
  // (seating the player on a first run, keeping a higher stored score), then the cloud save.
  std::function<void(engine::Component& board, int score)> setSurvivalRankings;

  static RankingResults& Hooks();
};
