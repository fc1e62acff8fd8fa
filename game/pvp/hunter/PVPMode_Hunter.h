#pragma once
// The hunter panel of the match lobby: the track of 12 points with a reward on every odd one,
// the chance markers, the progress line and the season clock. A reached odd point pays its
// reward once when tapped. While the panel is selected, its routine lays the track out and then
// every second of real time tells whether the ladder is open and how long until it changes.
//
//   hunter.StartHunter();   // the lobby selects the hunter panel
//   hunter.StopHunter();    // another panel is selected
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
class WinPoint;

class PVPMode_Hunter : public engine::Component {
 public:
  static constexpr float kLinePerPoint = 1.5f;

  // ---- scene data ----
  engine::Ref<Quorlan::ScrollView> scrollView;
  engine::Ref<engine::Transform> parentPoints;  // the 12 track points, in track order
  std::vector<engine::Ref<engine::GameObject>> chanceMarkers;  // one per chance lost
  engine::Ref<engine::SpriteRenderer> lineProgress;
  engine::Ref<engine::GameObject> lineStart, lineEnd;
  engine::Ref<engine::TextLabel> textSeason;
  engine::Ref<engine::GameObject> popupNoChance, popupCompleted;

  // True while the ladder is open (refreshed every second by the routine).
  bool isInTimeHunter = false;

  void SetupHunters();
  void OnClickHunterCollect(WinPoint& point);
  // The season text and isInTimeHunter for the local moment `now`.
  void RefreshSeason(DateTime now);
  void StartHunter();
  void StopHunter();
  // Play on the hunter panel: the no-chance or completed popup, or true when the ladder is
  // open and the rival search may start; a closed ladder does nothing.
  bool CheckToPlay();

  void OnEnable() override;

 private:
  engine::Routine HunterRoutine();
  engine::RoutineHandle hunterRoutine;
};
