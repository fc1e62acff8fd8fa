#pragma once
// What the ranking boards share of their opening: the loading cover with its guard (what it
// waits for, the seconds left, the back button all along, one error notice once the 100 s are
// over, or the no-network notice once the network is lost or the network clock is out of reach
// while the cover shows),
// the access checks and the notice each failure shows, the clock-cheat notice, the leaving
// notices, the network clock and the refresh after a pause; and of their room's list: its rows,
// the reward table popup, the last season's prize and the profile popup a row opens, each
// holding the list still while it shows. Each board says what its back button does, what a
// passed check leads to, and how it refreshes.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/boards/Popup_Profile.h"
#include "game/rankings/access/RankAccess.h"
#include "game/rankings/rules/RankStruct.h"
#include "game/rankings/rules/RoomSeat.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/Popup.h"

namespace Rankings {
class ItemRank;
}

class RankOpeningBoard : public Board {
 public:
  static constexpr float kLoadingSeconds = 100;  // engine time from the start of the access checks
  static constexpr float kGuardStep = 0.2f;      // real time between two runs of the loading guard

  // ---- scene data ----
  engine::Ref<engine::GameObject> rankLoading, btnForceBack, cover;
  engine::Ref<engine::TextLabel> textTimeExit;
  engine::Ref<Popup_Notices> popupErrorForceExit, popupRequiredUpdate, popupNoInternet, popupMaintanance, popupBan;
  // The network clock; the board's own (NetworkClock) unless a test sets one.
  RoomSeat::Clock clock;
  // The scrolling list of the room: its scroll view, the anchored top and bottom points, the
  // visible box and the mask over it.
  GridScroll listArea;
  engine::Ref<Popup> popupRewards;
  engine::Ref<Popup_Profile> popupProfile;
  // The last season's prize: its popup and texts.
  engine::Ref<Popup> popupSummaryRewards;
  engine::Ref<engine::TextLabel> textHeaderRewards, textCollectRewards, textValueRewards;

  // ---- run time ----
  bool isPaused = false;
  double timeToOut = 0;

  void OpenBoard() override;
  void CloseBoard() override;
  // The back key closes the popup or notice shown on the board first, else leaves as Back.
  void Escape() override;
  void OnApplicationPause(bool paused) override;

  virtual void OnPressedButtonBack() = 0;
  // Reruns the whole opening.
  virtual void Refresh() = 0;
  // The loading cover with its guard.
  void SetLoading(bool shown);
  // The reward table popup.
  void OnPressedButtonRewards();
  // A row's player's profile; only with the network and an id that can be an account key.
  void OnPressedButtonShowProfile(Rankings::ItemRank& rankItem);

 protected:
  // The access checks on the ranking's open switch, under the loading cover.
  void StartAccessChecks(std::string isOpenPath);
  // What the board shows once every check has passed.
  virtual void OnAccessPassed() = 0;
  // Fills row `index` of `rows` with `entry` (in the obstacle ranking's look when `obstacle`)
  // and shows it; a tap on it opens its player's profile.
  void ShowRow(engine::Transform* rows, int index, const Rankings::RankStruct& entry, bool isMine, bool obstacle);
  // The last season's prize for `place` (from 1), `amount` already granted; the board refreshes
  // once its popup closes (at once without one).
  void ShowSeasonRewards(int place, int amount);
  // Shows a notice whose confirm leaves the board, after showing the cover when `covered`; its
  // close (or the back key) takes the loading cover down with it, so the board's Back is in
  // reach.
  void ShowLeaving(const engine::Ref<Popup_Notices>& notice, bool covered);
  // Closes the popup or notice shown on the board; false when none shows.
  bool CloseShownPopup();
  // The clock-cheat notice, made under the board at depth `z` on first use.
  void ShowCheatNotice(float z);
  void Ask(std::function<void(DateTime)> answer);
  // Stops every routine of the board, the guard's too.
  void StopOpening();

  // The notice of a failed check; a passed one goes on with OnAccessPassed.
  void OnAccess(RankAccess::Outcome outcome);

 private:
  engine::Routine CheckForceBack();

  engine::RoutineHandle forceBackCoroutine_;
  double loadingSince_ = 0;  // real time the cover last came up
  engine::Ref<Popup_Notices> cheatTimeNotice_;
};
