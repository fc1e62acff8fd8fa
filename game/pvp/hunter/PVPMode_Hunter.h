#pragma once
// The hunter panel of the match lobby: the track of 12 points with a reward on every odd one,
// the chance markers, the progress line and the season clock. A reached odd point pays its
// reward once when tapped. While the panel is selected, its routine lays the track out and then
// every second of real time tells whether the ladder is open and how long until it changes.
// Play on an open ladder offers up to four rivals drawn from the records of the rank the track
// position sets (players first, the bots when three or fewer players flew the drawn map); the
// rival tapped becomes the match's only opponent and the match stage loads.
//
//   hunter.StartHunter();   // the lobby selects the hunter panel
//   hunter.StopHunter();    // another panel is selected
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/foundation/time/DateTime.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine
namespace Quorlan {
class ScrollView;
}
namespace PVP {
class PVP_Player;
}
class WinPoint;

class PVPMode_Hunter : public engine::Component {
 public:
  static constexpr float kLinePerPoint = 1.5f;
  static constexpr std::size_t kRivals = 4;

  // ---- scene data ----
  engine::Ref<Quorlan::ScrollView> scrollView;
  engine::Ref<engine::Transform> parentPoints;                 // the 12 track points, in track order
  std::vector<engine::Ref<engine::GameObject>> chanceMarkers;  // one per chance lost
  engine::Ref<engine::SpriteRenderer> lineProgress;
  engine::Ref<engine::GameObject> lineStart, lineEnd;
  engine::Ref<engine::TextLabel> textSeason;
  engine::Ref<engine::GameObject> popupNoChance, popupCompleted;
  engine::Ref<engine::GameObject> popupRivals;
  std::vector<engine::Ref<PVP::PVP_Player>> rivalCards;  // kRivals, filled from the first
  std::function<void()> loadSceneGame;                   // the lobby's start of the match stage

  // True while the ladder is open (refreshed every second by the routine).
  bool isInTimeHunter = false;

  void SetupHunters();
  void OnClickHunterCollect(WinPoint& point);
  // The season text and isInTimeHunter for the local moment `now`.
  void RefreshSeason(DateTime now);
  void StartHunter();
  void StopHunter();
  // Play on the hunter panel: the no-chance or completed popup, or, true, the rival search on
  // an open ladder; a closed ladder does nothing.
  bool CheckToPlay();
  // A rival card's button: a card that shows a player makes it the match's only opponent and
  // loads the match stage.
  void OnPressedButtonRivals(PVP::PVP_Player& card);
  void OnPressedButtonClosePopupRivals();
  // True while the rivals are being read.
  bool IsSearching();

  void OnEnable() override;

 private:
  engine::Routine HunterRoutine();
  engine::Routine IELoadDataPlay();
  engine::RoutineHandle hunterRoutine, rivalSearch;
};
