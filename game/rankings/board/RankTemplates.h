#pragma once
// The campaign rankings' templates:
//   "Boards/Board_Ranks"               the rankings board with its join popup, notices, reward
//                                      table, season reward popup and loading cover
//   "Boards/Board_Survival"            the survival board, and "Boards/Board_Obstacle" its
//                                      obstacle twin
//   "Boards/Popup_Common/ItemRank"     a row of a room's list, added when the rows run out
// Call once before the home scene loads.
#include "engine/core/Object.h"

void RegisterRankTemplates();

namespace engine {
class GameObject;
}
class RankManager;
class RankOpeningBoard;
class Popup_Notices;

// What every opening board starts with: the loading cover (its countdown and force-back
// button), the cover that takes every tap once the board is leaving, the notices of the
// access checks and the profile popup.
void AddOpeningParts(engine::GameObject& board, RankOpeningBoard& view);
// A hidden notice of a board with its header and text, drawn over the board and its cover.
engine::Ref<Popup_Notices> AddBoardNotice(engine::GameObject& board, const char* name, const char* header, const char* info);

// The ranking part of a board with its parts under it: its loading cover and no-internet
// notice; on the results board also the exit-cover control and the upload-failed notice.
RankManager& AddRankManager(engine::GameObject& board, bool resultsBoard);

// What the results board takes from the rankings after a won stage (RankingResults).
void FillRankSteps();
