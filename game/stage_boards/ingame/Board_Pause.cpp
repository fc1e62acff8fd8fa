/*
 * Lets the player change the game speed while the run is stopped, then resumes the run or leaves
 * it. The speed buttons walk a table chosen by play mode and stars; the position in it isn't
 * stored but found again from GP_Time's multiplier. That multiplier is separate from the engine's
 * time scale, which resuming and leaving set. Restart and Home both end the run through QuitRun
 * and then load their own scene.
 */
#include "game/stage_boards/ingame/Board_Pause.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/home/Home_Loader.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/ingame/TimeSlider.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardID.h"

namespace {

// Kept outside the board object, so either flag can be set before a pause board exists.
struct PauseStatics {
  bool freezeTime = false;
  bool hasTutTimeScale = false;
};
PauseStatics& Statics() { return foundation::RunState<PauseStatics>(); }

constexpr int kModes = 3;
// The comparison is strict: 8 stars still give the normal table, 9 the fast one.
constexpr int kRedTimeStars = 8;

int StarsOfStageBeingPlayed() {
  const int stage = GP_Setup::Instance().stageIndex();
  int stars = 0;
  for (int mode = 0; mode < kModes; ++mode)
    stars += Stage_Datas::IsBranch() ? Stage_Datas::GetStarStageBranch(stage, mode)
                                     : Stage_Datas::GetStarStageMaster(stage, mode);
  return stars;
}

}  // namespace

bool& Board_Pause::freezeTime() { return Statics().freezeTime; }
bool& Board_Pause::hasTutTimeScale() { return Statics().hasTutTimeScale; }

// The mode is tested first, so outside Normal play the stage's star records aren't read at all.
bool Board_Pause::IsRedTime() {
  return GameMode::playMode() != PlayMode::Normal || StarsOfStageBeingPlayed() > kRedTimeStars;
}

const std::vector<float>& Board_Pause::listTimeScales() {
  static const std::vector<float> red = {0.8f, 1, 1.5f, 2, 2.5f, 3};
  static const std::vector<float> normal = {0.8f, 1, 1.2f, 1.5f, 2};
  return IsRedTime() ? red : normal;
}

// Takes the nearest entry, not an equal one, so a multiplier missing from the table still has a
// place: 2.5 in the normal table gives index 4, the entry 2. On a tie the earlier, slower entry
// wins.
int Board_Pause::SpeedLevel() {
  const std::vector<float>& table = listTimeScales();
  const auto nearest = std::min_element(table.begin(), table.end(), [](float a, float b) {
    return std::abs(a - GP_Time::timeMulti()) < std::abs(b - GP_Time::timeMulti());
  });
  return static_cast<int>(nearest - table.begin());
}

void Board_Pause::OpenBoard() {
  gameObject().SetActive(true);
  if (hintTimeScale) hintTimeScale->SetActive(hasTutTimeScale());
  // Cleared after the hint has read it, so the hint lasts for one opening.
  hasTutTimeScale() = false;
  ShowSpeed();
}

void Board_Pause::CloseBoard() { gameObject().SetActive(false); }

void Board_Pause::OnPressedButtonResume() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardPause);
  engine::Time::SetTimeScale(freezeTime() ? 0 : kResumeTimeScale);
  EventDispatcherExtension::PostEvent(*this, EventID::ResumeGameEvent);
}

void Board_Pause::OnPressedButtonRestart() {
  QuitRun(*this, BoardID::BoardPause);
  ScenesManager::LoadScene(ScenesManager::Scene::Game);
}

void Board_Pause::OnPressedButtonHome() { QuitToHome(*this, BoardID::BoardPause); }

void Board_Pause::QuitToHome(Board& board, BoardID id) {
  QuitRun(board, id);
  Home_Loader::LoadHome(Home_Loader::QuitBoard(GameMode::playMode()));
}

void Board_Pause::QuitRun(Board& board, BoardID id) {
  EventDispatcherExtension::PostEvent(board, EventID::CloseBoard, id);
  // Neither caller restores the scale itself, so this has to happen before they load the next
  // scene.
  engine::Time::SetTimeScale(1);
  GP_States::gameState() = GameState::Endgame;
  GameMode::waveIndex() = 0;
  if (GameMode::playMode() == PlayMode::Normal && !Stage_Datas::IsBranch())
    GameAnalyser::LogEventPlayStageQuit(Stage_Datas::StageCurrent(), Stage_Datas::ModeCurrent());
}

void Board_Pause::OnPressedButtonSpeed(int step) {
  const std::vector<float>& table = listTimeScales();
  // A step past either end gives the end entry again. In the normal table at 1.2, level 2 and a
  // step of +1 give level 3, which is 1.5.
  const int level = std::clamp(SpeedLevel() + step, 0, static_cast<int>(table.size()) - 1);
  // A press that changes nothing is neither counted nor saved. Exact comparison works because the
  // multiplier set below is copied from these same entries.
  if (table[static_cast<std::size_t>(level)] == GP_Time::timeMulti()) return;
  GP_Time::timeMulti() = table[static_cast<std::size_t>(level)];
  TimeSlider::SetCountChange(TimeSlider::CountChange() + 1);
  // Updates a remembered speed but never starts one: with -1 stored, the choice is left unsaved.
  if (TimeSlider::SaveSpeed() != -1) TimeSlider::SetSaveSpeed(GP_Time::timeMulti());
  ShowSpeed();
}

void Board_Pause::ShowSpeed() {
  if (!textTimeScale) return;
  char shown[16];
  std::snprintf(shown, sizeof shown, "x%.1f", static_cast<double>(GP_Time::timeMulti()));
  textTimeScale->SetText(shown);
}
