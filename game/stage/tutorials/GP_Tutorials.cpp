/*
 * Keeps the tutorial step for the whole program and sets up the stage's tutorial director. The
 * step lives in a cache in run state over the stored preference: reads fill the cache, writes go
 * to both, and a refresh empties it. The progress hooks give the cloud snapshot the same read and
 * let a restore empty the cache. The director registers itself in Awake and does the rest of its
 * set-up in Start.
 */
#include "game/stage/tutorials/GP_Tutorials.h"

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/StageCamera.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace Astrapod::Gameplay {
namespace {

struct TutorialStatics {
  bool inTutorial = false;
  int indexTut = -1;  // -1: not read yet
  engine::Ref<GP_Tutorials> instance;
};
TutorialStatics& Statics() { return foundation::RunState<TutorialStatics>(); }

// The cloud snapshot records the step as the game reads it; a restore makes it read again.
void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.RefreshTutorials = &GP_Tutorials::RefreshDatas;
  hooks.ProvideInt(GP_Tutorials::kStepKey, &GP_Tutorials::IndexTutorial);
}
// The initializer registers the hooks during static initialization; the constant itself is not
// read.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

}  // namespace

bool& GP_Tutorials::inTutorial() { return Statics().inTutorial; }

GP_Tutorials* GP_Tutorials::instance() { return Statics().instance.get(); }

bool GP_Tutorials::ShowsGameSpeedPanel() const {
  return (tutSettings && tutSettings->activeSelf()) || (tutSettings2 && tutSettings2->activeSelf());
}

int GP_Tutorials::IndexTutorial() {
  // A reference into the run's record, so when SetIndexTutorial writes 6 there, the return below
  // gives 6 too. With nothing stored and a stage target of 2, the step is read as 0, then becomes
  // 6 in cache and store.
  int& step = Statics().indexTut;
  // A step set to -1 looks the same as an unread one. It is loaded from the store at each call,
  // which still gives -1 because setting writes the store too.
  if (step == -1) step = PlayerPreferences::GetInt(kStepKey, 0);
  if (Stage_Datas::StageTarget() > 1 && step == 0) SetIndexTutorial(6);
  return step;
}

void GP_Tutorials::SetIndexTutorial(int value) {
  Statics().indexTut = value;
  PlayerPreferences::SetInt(kStepKey, value);
}

void GP_Tutorials::RefreshDatas() { Statics().indexTut = -1; }

// Only a stored 1 counts as done; a missing key or another number does not.
bool GP_Tutorials::IsTutTouchSkillDone() { return PlayerPreferences::GetInt(kTouchSkillDoneKey, 0) == 1; }

bool GP_Tutorials::IsTutMainSkillDone() { return PlayerPreferences::GetInt(kMainSkillDoneKey, 0) == 1; }

void GP_Tutorials::SetActiveBtnPause(bool active) { Show(btnPause, active && GameMode::playMode() != PlayMode::PVP); }

bool GP_Tutorials::hasTouchMove() { return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0; }

// Not the opposite of hasTouchMove: in the frame the mouse button goes up, both are false, so a
// wait for no touch lasts past the release.
bool GP_Tutorials::noTouch() {
  return !engine::Input::GetMouseButtonDown(0) && !engine::Input::GetMouseButton(0) &&
         !engine::Input::GetMouseButtonUp(0) && engine::Input::touchCount() == 0;
}

// The newest director takes the place of an earlier one. The reference is set in Awake so that it
// is there before Start runs.
void GP_Tutorials::Awake() { Statics().instance = this; }

void GP_Tutorials::Start() {
  // Negative when the visible half-height is below 9.6, which moves the layer down; 10.6 moves it
  // up by 1.
  deltaPosCam = StageCamSize() - kStageDesignHalfHeight;
  // A marker set in the scene is kept. The pool may have none to give, and then efxFocusButton
  // stays unset, so users must check it.
  if (!efxFocusButton) {
    if (engine::GameObject* marker = PoolingManager::GetObject(kFocusMarkerPoolId)) {
      if (auto* renderer = marker->GetComponentInChildren<engine::SpriteRenderer>(true)) renderer->SetSortingOrder(0);
      marker->SetActive(false);
      efxFocusButton = *marker;
    }
  }
  inTutorial() = true;
  SetActiveBtnPause(false);
  // These flags are only raised here, never cleared, so an event that came before a lesson waits
  // for it still counts.
  EventDispatcherExtension::RegisterListener(*this, EventID::OnTouchBurst, [this] { hasTouchBurst = true; });
  EventDispatcherExtension::RegisterListener(*this, EventID::OnDroneAppear, [this] { droneAppear = true; });
  const engine::Vector3 at = transform().position();
  // Adds to the present height, so running this twice would shift the layer twice; x is forced to
  // the centre.
  transform().SetPosition({0, at.y + deltaPosCam, at.z});
}

}  // namespace Astrapod::Gameplay
