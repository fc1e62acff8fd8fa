/*
 * Shows the trial popups on whichever board asks: one when a ship is lent, one when trials have
 * run out. Both take their popup from NoticeOf and share OpenHangarOnConfirm, which passes the
 * ship on through Board_Players::IdLastTrial.
 */
#include "game/hangar/popups/TrialNotices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/hangar/popups/TrialPopups.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ui/boards/BoardEvent.h"

namespace {

// The board's notice of type P, made from its template under the board on first need.
template <typename P>
P* NoticeOf(engine::Component& board) {
  // The search includes inactive children, so a closed popup is used again instead of a second one
  // being made.
  if (P* made = board.gameObject().template GetComponentInChildren<P>(true)) return made;
  const engine::Template* source = engine::Resources::TryLoad(P::kTemplate);
  engine::GameObject* object = source ? engine::Instantiate(*source, &board.transform()) : nullptr;
  return object ? object->template GetComponent<P>() : nullptr;
}

// Confirm opens the hangar on the ship; closing forgets it.
void OpenHangarOnConfirm(Popup_Notices& notice, engine::Component& board, int shipId) {
  // Stored before either button can be pressed; confirming leaves it in place, closing resets it
  // to -1. The callback holds the board by reference, so the board must outlive it.
  Board_Players::IdLastTrial() = shipId;
  notice.SetPopup(
      [&board] {
        EventDispatcherExtension::PostEvent(board, EventID::OpenBoard,
                                            BoardEvent(BoardID::BoardPlayers, LoadBoardMode::Single));
      },
      [] { Board_Players::IdLastTrial() = -1; }, true);
}

}  // namespace

namespace TrialNotices {

ShipTrial LendShip(engine::Component& board, double seconds) {
  const ShipTrial trial = ShipTrial::GrantShip(seconds);
  // An ID of -1 means no ship was lent, so no popup appears. A granted trial is returned even if
  // its popup cannot be made.
  if (trial.ID == -1) return trial;
  if (Popup_TryShip* notice = NoticeOf<Popup_TryShip>(board)) {
    notice->SetShipToTry(trial, seconds);
    OpenHangarOnConfirm(*notice, board, trial.ID);
  }
  return trial;
}

// Ends every expired trial on the list but shows one popup, which keeps the last ship found. False
// means nothing had expired or the popup could not be made; in the second case the trials have
// still ended.
bool ShowEnded(engine::Component& board) {
  int last = -1;
  for (int id : Player_Get_Datas::GetListAllIdPlayerActived()) {
    if (!ShipTrial::IsTrialExpried(id)) continue;
    if (Popup_TrialExpried* notice = NoticeOf<Popup_TrialExpried>(board)) notice->SetShipToTry(id);
    ShipTrial::EndTrial(id);
    last = id;
  }
  if (last == -1) return false;
  Popup_TrialExpried* notice = NoticeOf<Popup_TrialExpried>(board);
  if (notice) OpenHangarOnConfirm(*notice, board, last);
  return notice != nullptr;
}

}  // namespace TrialNotices
