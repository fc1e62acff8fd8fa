#pragma once
// The scene's input hub: every frame it runs, in this order and each only when the scene set
// it up, the mouse button routing, the per-finger button routing, the steering finger and the
// back key, testing screen points through `listCameras` against the colliders of `uiLayer`.
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/debug/Singleton.h"
#include "game/foundation/input/KeyboardInput.h"
#include "game/foundation/input/MultipleTouchInput.h"
#include "game/foundation/input/PlayerInput.h"
#include "game/foundation/input/StandaloneInput.h"
#include "game/foundation/input/TouchPoints.h"

namespace Qel::Gestures {

class GesturesManager : public Singleton<GesturesManager> {
 public:
  // Components on the same object, any of which may be absent.
  engine::Ref<PlayerInput> playerInputScript;
  engine::Ref<MultipleTouchInput> multipleTouchInputScript;
  engine::Ref<StandaloneInput> standaloneInputScript;
  engine::Ref<KeyboardInput> keyboardInputScript;
  // Cameras through which screen points are tested, in order; every enabled camera when
  // the scene leaves it empty.
  CameraList listCameras;
  engine::LayerMask uiLayer = 0;

  void Start() override;
  void Update() override;
};

}  // namespace Qel::Gestures
