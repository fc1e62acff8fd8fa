/*
 * Fills the camera list when the scene left it empty, then each frame passes that one list and the
 * UI mask to the input components that are set.
 */
#include "game/foundation/input/GesturesManager.h"

namespace Qel::Gestures {

void GesturesManager::Start() {
  if (!listCameras.empty()) return;
  for (engine::Camera* camera : engine::Camera::allCameras()) listCameras.emplace_back(camera);
}

void GesturesManager::Update() {
  if (standaloneInputScript) standaloneInputScript->InputEditor(listCameras, uiLayer);
  if (multipleTouchInputScript) multipleTouchInputScript->InputMobile(listCameras, uiLayer);
  if (playerInputScript) playerInputScript->PlayerFinger(listCameras, uiLayer);
  if (keyboardInputScript) keyboardInputScript->CheckEscape();
}

}  // namespace Qel::Gestures
