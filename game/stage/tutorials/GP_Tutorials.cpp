#include "game/stage/tutorials/GP_Tutorials.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace Astrapod::Gameplay {
namespace {

constexpr const char* kStepKey = "TUTORIAL";

struct TutorialStatics {
  bool inTutorial = false;
  int indexTut = -1;  // -1: not read yet
  engine::Ref<GP_Tutorials> instance;
};
TutorialStatics& Statics() { return foundation::RunState<TutorialStatics>(); }

}  // namespace

bool& GP_Tutorials::inTutorial() { return Statics().inTutorial; }

GP_Tutorials* GP_Tutorials::instance() { return Statics().instance.get(); }

int GP_Tutorials::IndexTutorial() {
  int& step = Statics().indexTut;
  if (step == -1) step = PlayerPreferences::GetInt(kStepKey, 0);
  if (Stage_Datas::StageTarget() > 1 && step == 0) SetIndexTutorial(6);
  return step;
}

void GP_Tutorials::SetIndexTutorial(int value) {
  Statics().indexTut = value;
  PlayerPreferences::SetInt(kStepKey, value);
}

void GP_Tutorials::RefreshDatas() { Statics().indexTut = -1; }

void GP_Tutorials::Awake() { Statics().instance = this; }

void GP_Tutorials::Start() { inTutorial() = true; }

void GP_Tutorials::GameStarted(StepCallback onStep) {
  // No lesson: the drones come in and the lesson part is over at once.
  onStep(8);
  inTutorial() = false;
  onStep(-1);
}

}  // namespace Astrapod::Gameplay
