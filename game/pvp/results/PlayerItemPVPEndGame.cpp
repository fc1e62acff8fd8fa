/*
 * Fills one row of a result list from a player's score and a place counted from 1, skipping labels
 * that are not wired.
 */
#include "game/pvp/results/PlayerItemPVPEndGame.h"

#include "engine/core/Show.h"
#include "game/pvp/live_rooms/PVPManager.h"
#include "game/pvp/rules/MatchRanking.h"

namespace GamePVP {

void PlayerItemPVPEndGame::Setup(const PVP::PlayerScore& score, int place) {
  if (playerNameText) {
    playerNameText->SetRichText(false);  // other players' names show as they typed them
    playerNameText->SetText(score.playerName.value_or(""));
  }
  if (rankText) {
    // Places 1 to 3 read `texts`; others go to PlaceText, which counts from zero, so place 4
    // passes 3 and gives "4th".
    rankText->SetText(place >= 1 && place <= static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(place - 1)]
                                                                            : MatchRanking::PlaceText(place - 1));
  }
  if (scoreText) scoreText->SetText(std::to_string(score.scores));
  engine::Show(mineObj, score.playerId == PVP::PVPManager::idMine());
  engine::Show(deadObj, score.life == 0);
}

}  // namespace GamePVP
