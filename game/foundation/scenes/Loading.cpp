/*
 * Reveals the loading scene, then runs one routine that triggers the droids in turn, starts the
 * background load of the stage and rewrites the progress text every frame. The waits use real
 * time. The droids, background, label and fader are each optional, and the load goes ahead without
 * them.
 */
#include "game/foundation/scenes/Loading.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/foundation/scenes/ScenesManager.h"

namespace {

constexpr float kDroidInterval = 0.15f;  // real seconds between two droids
constexpr float kBeforeLoad = 0.2f;      // real seconds
constexpr float kReadyProgress = 0.9f;   // a background load reports this when it can switch

}  // namespace

void Loading::Start() {
  // The time scale outlives a scene change, so a pause left by the previous scene is lifted here.
  engine::Time::SetTimeScale(1);
  if (FadeScreen* fade = FadeScreen::instance()) fade->FadeIn(nullptr, false);
  if (engine::Camera* view = engine::Camera::main(); view && bgRenderer) {
    // The orthographic size is half the visible height: 9.6 gives 19.2, and an aspect of 0.5625
    // gives a width of 10.8, so the background fills the view.
    const float height = 2 * view->orthographicSize();
    bgRenderer->SetSize({height * view->aspect(), height});
  }
  StartRoutine(LoadGame());
}

engine::Routine Loading::LoadGame() {
  if (parentDroids) {
    for (engine::Transform* droid : parentDroids->children()) {
      if (auto* animator = droid->gameObject().GetComponent<engine::anim::Animator>()) animator->SetTrigger("Active");
      co_await engine::WaitForSecondsRealtime{kDroidInterval};
    }
  }
  const std::string loading = language::LanguageManager::GetText("txt_loading");
  ShowProgress(loading + " 0%");
  co_await engine::WaitForSecondsRealtime{kBeforeLoad};

  std::shared_ptr<engine::AsyncOperation> load = ScenesManager::LoadSceneAsync(ScenesManager::Scene::Game);
  while (load && !load->isDone) {
    // Scaled so that the text reaches 100% when the load is ready to switch: 0.6 / 0.9 rounds to
    // 67.
    const int percent = engine::Mathf::RoundToInt(load->progress / kReadyProgress * 100);
    ShowProgress(loading + " " + std::to_string(percent) + "%");
    co_await engine::NextFrame{};
  }
}

void Loading::ShowProgress(const std::string& text) {
  if (textProgress) textProgress->SetText(text);
}
