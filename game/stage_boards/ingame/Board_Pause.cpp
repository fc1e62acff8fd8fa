#include "game/stage_boards/ingame/Board_Pause.h"

#include "game/foundation/debug/RunState.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

struct PauseStatics {
  bool freezeTime = false;
  bool hasTutTimeScale = false;
};
PauseStatics& Statics() { return foundation::RunState<PauseStatics>(); }

constexpr int kModes = 3;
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

bool Board_Pause::IsRedTime() {
  return GameMode::playMode() != PlayMode::Normal || StarsOfStageBeingPlayed() > kRedTimeStars;
}

const std::vector<float>& Board_Pause::listTimeScales() {
  static const std::vector<float> red = {0.8f, 1, 1.5f, 2, 2.5f, 3};
  static const std::vector<float> normal = {0.8f, 1, 1.2f, 1.5f, 2};
  return IsRedTime() ? red : normal;
}
