#pragma once
// The ranking part of the results board, and of the rankings board for a player without a room.
// After a won stage it takes over from the background upload: Done answers at once; after a
// network error or a failed write it uploads again in the foreground, waiting up to 60 s of
// game time for the network (its notice coming back while the network stays away) and, after
// a network error, running the ranking checks again; a failed write asks whether to try again.
// After Exit the loading cover stays until the exit-cover control removes it.
//
//   StartRoutine(rankManager.IESetCampaignRankings(points, [](bool stored) { ... }));
//
// The answer comes at most once: true when the points are stored, false when a write failed
// and there is no upload-failed notice to ask with; many endings answer nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/rankings/rules/RoomSeat.h"
#include "game/records/survival/Board_Survival.h"

class RankManager : public engine::Component {
 public:
  static constexpr float kNetworkSeconds = 60;     // game time the foreground upload waits for the network
  static constexpr float kNoticeAgainSeconds = 2;  // after the no-internet notice's confirm
  static constexpr float kExitCoverSeconds = 3;    // real time before the exit-cover control shows
  static constexpr float kRetrySeconds = 2;        // real time between two survival uploads

  // ---- scene data ----
  engine::Ref<engine::GameObject> loadingObject;
  engine::Ref<Popup_Notices> popupNoInternet;
  engine::Ref<Popup_Notices> popupUploadFailed;  // may be none
  engine::Ref<engine::GameObject> btnExitCover;  // may be none
  // The network clock; the component's own (NetworkClock) unless a test sets one.
  RoomSeat::Clock clock;

  // "IsUpdateRankPoint": the map shows its rank-up mark once after a stored upload.
  static bool IsUpdateRankPoint();
  static void SetIsUpdateRankPoint(bool value);

  engine::Routine IESetCampaignRankings(int rankPoints, std::function<void(bool)> resuft);
  // The foreground upload; `checkAccess` runs the ranking checks first (after a network error).
  engine::Routine IECheckCampaignRankings(int rankPoints, std::function<void(bool)> resuft, bool checkAccess = false);
  engine::Routine IEAutoActiveExitCover();
  // After a survival or obstacle run: the score stored (tried again every kRetrySeconds while
  // the board lives, until it is or the stored one is at least as high), then the cloud save.
  engine::Routine IESetSurvivalRankings(EndlessType type, int score);
  void OnClickExit();

 private:
  void SetLoading(bool shown);
};
