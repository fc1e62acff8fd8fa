/*
 * Puts together a scene that shows only boards: a camera, an input object and a board manager. The
 * one camera serves both the player and the UI side of the input, and the input scripts share one
 * object, with GesturesManager holding references to the others. The caller gets the manager back
 * to open boards with; the scene keeps the component itself.
 */
#include "game/ui/templates/BoardScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/foundation/input/GesturesManager.h"
#include "game/foundation/input/KeyboardInput.h"
#include "game/foundation/input/MultipleTouchInput.h"
#include "game/foundation/input/PlayerInput.h"
#include "game/foundation/input/StandaloneInput.h"

namespace {
// An orthographic size is half the view's height, so 9.6 shows 19.2 units from top to bottom.
constexpr float kDesignHalfHeight = 9.6f;  // the design screen is 10.8 x 19.2 units
constexpr float kCameraZ = -10;
}  // namespace

BoardManager& BuildBoardScene(int touchLayer, std::vector<UIBoard> boards) {
  engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 0, kCameraZ});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(kDesignHalfHeight);

  engine::GameObject& input = engine::GameObject::Create("Input");
  auto& player = input.AddComponent<Qel::Gestures::PlayerInput>();
  player.cameraPlayer = camera;
  player.cameraUI = camera;
  auto& gestures = input.AddComponent<Qel::Gestures::GesturesManager>();
  gestures.standaloneInputScript = input.AddComponent<Qel::Gestures::StandaloneInput>();
  gestures.multipleTouchInputScript = input.AddComponent<Qel::Gestures::MultipleTouchInput>();
  gestures.keyboardInputScript = input.AddComponent<Qel::Gestures::KeyboardInput>();
  gestures.playerInputScript = player;
  gestures.listCameras = {engine::Ref<engine::Camera>(camera)};
  // `touchLayer` is a layer's index, while uiLayer is a mask with one bit per layer: index 5
  // becomes 32.
  gestures.uiLayer = engine::LayerMask(1) << touchLayer;

  engine::GameObject& boardsObject = engine::GameObject::Create("Boards");
  auto& manager = boardsObject.AddComponent<BoardManager>();
  manager.parentBoards = boardsObject.transform();
  manager.boardsPrefabs = std::move(boards);
  return manager;
}
