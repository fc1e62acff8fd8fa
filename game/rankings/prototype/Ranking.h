#pragma once
// A flat survival ranking that reads a player's neighbourhood: the players just above and just
// below by score, under "rank-datas/rank-endless". A prototype the game does not use (its live
// rankings are the weekly rooms); no rule lets a player write there.
//
//   ranking.StartRoutine(ranking.IEDownloadAroundRanks(Rankings::Ranking::kPath, uid, [](auto list) { ... }));
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/rankings/rules/RankStruct.h"

namespace Rankings {

class Ranking : public engine::Component {
 public:
  using List = std::vector<RankStruct>;
  static constexpr const char* kPath = "rank-datas/rank-endless";
  static constexpr const char* kTestUser = "uid-010";
  static constexpr int kNeighbours = 5;  // asked on each side, the player included

  // The neighbourhood of the fixed test user.
  void GetRankList(std::function<void(List)> callback);
  // Up to four players above, the player, up to four below, highest score first. No answer
  // when the player has no entry or a read fails.
  engine::Routine IEDownloadAroundRanks(std::string path, std::string uid, std::function<void(List)> callback);
  // Writes the entry under its user id; false at once for an id that cannot be a key (an empty
  // one would replace the whole list).
  static void UploadUserRank(const RankStruct& userData, std::function<void(bool)> onSuccess);
};

}  // namespace Rankings
