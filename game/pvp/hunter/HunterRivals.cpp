// The hunter's rival search and choice.
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "game/pvp/hunter/PVPMode_Hunter.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/lobby_state/MatchReads.h"
#include "game/pvp/player_card/PVP_Player.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/records/match/PVP_Manager.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Map_Get_Datas.h"

engine::Routine PVPMode_Hunter::IELoadDataPlay() {
  // Emptied before the popup opens, so rivals of an earlier search don't show while the new one
  // runs. A tap on an empty card does nothing.
  for (const auto& card : rivalCards)
    if (card) card->Setup(std::nullopt);
  engine::Show(popupRivals, true);
  if (!PVP_Manager::pvpDatas()) PVP_Manager::pvpDatas() = PVP::PlayerPvPDatas{};
  // The rivals' rank can differ from the player's own.
  const int rank = Board_PVP::GetHunterRankOpponent(PVP_Manager::pvpDatas()->pvpRank);
  const int map = Map_Get_Datas::GetListMapPvPRandom(rank);
  // Stored before the draw, so the stage uses the map the rivals' records come from.
  GameMode::pvpMapIndex() = map;
  // Drops the opponents of an earlier search before the new draw.
  GP_PVP_Manager::SetOpponents({}, {});
  engine::Routine draw = MatchReads::DrawOpponents(rank, map, kRivals);
  co_await std::move(draw);
  const std::vector<PVP::Player>& kept = GP_PVP_Manager::listProfileOpponents();
  // Stops at the shorter list: with two profiles, cards 2 and 3 stay empty.
  for (std::size_t i = 0; i < rivalCards.size() && i < kept.size(); ++i)
    if (rivalCards[i]) rivalCards[i]->Setup(kept[i]);
}

void PVPMode_Hunter::OnPressedButtonRivals(PVP::PVP_Player& card) {
  if (card.id.empty()) return;
  const std::vector<PVP::PVPPlayDatas>& records = GP_PVP_Manager::listOpponents();
  const std::vector<PVP::Player>& players = GP_PVP_Manager::listProfileOpponents();
  std::optional<std::size_t> chosen;
  // Matches by id, and within the shorter list, so the index is valid in both.
  for (std::size_t i = 0; i < records.size() && i < players.size(); ++i)
    if (records[i].playerId == card.id) chosen = i;  // the last one when several match
  if (!chosen) return;
  // The braces copy the chosen pair into new lists, needed because records and players refer to
  // the lists being replaced.
  GP_PVP_Manager::SetOpponents({records[*chosen]}, {players[*chosen]});
  if (loadSceneGame) loadSceneGame();
}

bool PVPMode_Hunter::IsSearching() { return rivalSearch && world().routines().IsRunning(rivalSearch); }

void PVPMode_Hunter::OnPressedButtonClosePopupRivals() {
  // Stopped first, so a late result cannot fill the cards.
  if (rivalSearch) StopRoutine(rivalSearch);
  rivalSearch = {};
  engine::Show(popupRivals, false);
}
