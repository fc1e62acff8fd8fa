#pragma once
// The map's row of buttons out of the campaign: the play modes (boss fight, challenge,
// survival, obstacle), the rankings, the two battle passes, the events, the tech lab, the
// chapters and the idle time rewards. Shown with the map, each mode button appears once its
// mode is open; the unlock check opens at most one due mode per check, with its notice. A mode
// button opens its board only once the stage target has passed the mode's threshold, else it
// tells when the mode comes.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/map_board/Map_BattlePassStrip.h"
#include "game/foundation/time/DateTime.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardID.h"

class Map_ModeButtons : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::GameObject> btnFightBoss;
  engine::Ref<engine::GameObject> btnChallange;
  engine::Ref<engine::GameObject> btnSurvival;
  engine::Ref<engine::GameObject> btnObstacle;
  engine::Ref<engine::GameObject> btnRanks;
  engine::Ref<engine::GameObject> btnAbilityEvent1;
  engine::Ref<engine::GameObject> btnAbilityEvent2;
  engine::Ref<engine::GameObject> btnOpenBattlePass;
  engine::Ref<engine::GameObject> btnOpenBattlePass2;
  engine::Ref<engine::GameObject> btnEvent1;
  engine::Ref<engine::GameObject> btnSpecInrerest;
  engine::Ref<engine::GameObject> parentFocusButtons;
  engine::Ref<engine::GameObject> effectRankUp;      // on the rankings button after a stored upload
  engine::Ref<Map_BattlePassStrip> battlePassStrip;  // started when a pass's notice closes
  engine::Ref<engine::GameObject> cover;             // blocks the map before the rankings open by themselves
  std::function<void(bool)> scrollActive;            // the map's drag on or off
  engine::Ref<engine::TextLabel> textEventTime;      // the event-coin event's time left
  engine::Ref<engine::GameObject> objectDouble;      // the coin multiplier beside the event button
  engine::Ref<engine::TextLabel> textTimeDouble;     // the double period's time left, shown on its own object
  engine::Ref<engine::TextLabel> textXEvent;         // X2, X3 or X6

  static constexpr int kHideRankSteps = 24;

  // The modes in the order the unlock check tries them.
  enum class Mode { FightBoss, Challenge, Survival, Ranks, Obstacle, BattlePass2, BattlePass };

  // What the map shows of the row each time it is shown.
  void ShowButtons();
  // Opens the first due mode: sets its key and shows its notice, whose closing shows its button.
  void CheckPopupUnlock();
  // The first mode due now: the stage target past its threshold and its key still 0.
  static std::optional<Mode> DueMode();

  void OnPressedButtonFightBoss();
  void OnPressedButtonChallange();
  void OnPressedButtonSurvival();
  void OnPressedButtonObstacle();
  void OnPressedButtonOpenBatllePass();
  void OnPressedButtonOpenBatllePass2();
  void OnPressedButtonUpgrade();
  void OnPressedButtonChapters();
  void OnPressedButtonTimeRewards();
  void OnPressedButtonRanks();
  void OnPressedButtonOpenEvent1();
  void OnPressedButtonSpecInrerest();
  // Once a second while the map shows and the timed events' gate is open: each event's button
  // while it runs (the event-coin event's double period opens here), and the winners' wait.
  void UpdateEventButtons();

 private:
  // Opens `id` when the stage target has passed `threshold`, else the coming-soon notice.
  void OpenMode(int threshold, BoardID id);
  // Opens an event board over the map with the map's drag off; the board's Back turns it on.
  void OpenEventBoard(BoardID id, BoardID& backBoard, std::function<void()>& exitEvent);
  // The event button's time left (days:hours:minutes:seconds), and its coin multiplier: X2 (X6
  // with the combo) with the double period's time left while that period runs, else X3 with
  // the combo, else none.
  void ShowEventTime();
  void Open(BoardID id, LoadBoardMode mode);
  void SetDrag(bool on);
  // Shows the shared notice with the map stopped; its closing runs `closed` and lets it drag.
  void Notice(const std::string& header, const std::string& text, std::function<void()> closed);
  // The rankings board over the map; its Back lets the map drag again and runs HideRank.
  void OpenRanks();
  // The rankings board shrinks toward `point` (the rankings button) in kHideRankSteps frames,
  // moving in the plane and scaling toward 0, then closes.
  engine::Routine HideRank(engine::Ref<engine::GameObject> popup, engine::Vector3 point);
  // Once a day the rankings open by themselves, when the network time says they run: the map
  // is covered a second of real time first.
  void IEOpenRank();
  engine::Routine ShowRanksAuto();
  // Asks the network time until an answer comes: a second between tries, and while offline.
  engine::Routine GetTimeOnline(std::function<void(DateTime)> callback);

  engine::RoutineHandle getTimeOnline;
  bool hidingRank = false;

 public:
  bool isOpenRankAuto = false;  // the rankings opened by themselves
};
