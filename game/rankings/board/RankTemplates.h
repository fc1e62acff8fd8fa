#pragma once
// The campaign rankings' templates:
//   "Boards/Board_Ranks"               the rankings board with its join popup, notices, reward
//                                      table, season reward popup and loading cover
//   "Boards/Board_Survival"            the survival board, and "Boards/Board_Obstacle" its
//                                      obstacle twin
//   "Boards/Popup_Common/ItemRank"     a row of a room's list, added when the rows run out
// Call once before the home scene loads.
void RegisterRankTemplates();

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace Rankings {
class ItemRank;
}
class Popup_Notices;
class RankManager;
class RankOpeningBoard;

// The parts of a board that opens as the ranking boards do (the arena's too).
namespace RankOpeningParts {
// A room row's parts on `root`: backgrounds, place badge, avatar, name, two ships, points, the
// press; hidden.
void Row(engine::GameObject& root, Rankings::ItemRank& row);
// A notice of the board with its header and text, drawn over the board and its cover.
engine::Ref<Popup_Notices> Notice(engine::GameObject& board, const char* name, const char* header, const char* info);
// What every ranking board opens with: the loading cover, the notices of the access checks
// and the profile popup its rows open.
void Opening(engine::GameObject& board, RankOpeningBoard& view);
}  // namespace RankOpeningParts

// The ranking part of a board with its parts under it: its loading cover and no-internet
// notice; on the results board also the exit-cover control and the upload-failed notice.
RankManager& AddRankManager(engine::GameObject& board, bool resultsBoard);

// What the results board takes from the rankings after a won stage (RankingResults).
void FillRankSteps();
