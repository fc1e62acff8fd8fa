/*
 * Runs the Game scene headless for the stage tests and plays the part of the player's finger and
 * keys. Constructing the fixture registers the templates and scenes that a load looks up;
 * LoadStage comes next, and StartPlay after it, because it waits on the loaded scene. Input calls
 * only queue events, which take effect when frames are run. Scene loads are noted from
 * construction on, for scenesLoaded to count.
 */
#include "tests/e2e/stage/StageFixture_test.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/stage/scene/GameScene.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/ui/boards/Board_Shell.h"

namespace stage_e2e {
namespace {

constexpr int kShips[] = {10001, 10002, 10003};

// Registers a recipe, not a ship: the body runs later, when the prefab is built, so id is captured
// by value.
void RegisterShip(int id) {
  engine::Resources::RegisterTemplate("Prefabs/Players/Player_" + std::to_string(id), [id](engine::GameObject& root) {
    auto& weapon = root.AddComponent<TestWeapon>();
    weapon.id = id;
    root.AddComponent<Player_Ingame>().currentPlayer = weapon;
  });
}

// Tests reach the ships as children of Players, so that name has to stay.
void BuildShipRoot(engine::GameObject& root) {
  engine::GameObject::Create("Players", &root.transform());
  engine::GameObject& drones = engine::GameObject::Create("Drones", &root.transform());
  engine::GameObject::Create("Slot0", &drones.transform());
  engine::GameObject::Create("Slot1", &drones.transform());
  root.AddComponent<TestShipRoot>();
}

// The scenes the stage leaves for, as empty scenes.
void DefineOtherScenes() {
  engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Home), "Home", [] {});
  engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Endgame), "Endgame", [] {});
}

}  // namespace

StageTest::StageTest(StageShip ship) {
  RegisterShellBoards();
  DefineGameScene();
  if (ship == StageShip::StandIns) {
    engine::Resources::RegisterTemplate("Prefabs/Player", BuildShipRoot);
    for (int id : kShips) RegisterShip(id);
    // Drones that never fly in: the test says when one appears.
    for (int id = Drone_Get_Datas::kFirstDrone; id < Drone_Get_Datas::kFirstDrone + Drone_Get_Datas::kDrones; ++id)
      engine::Resources::RegisterTemplate("Prefabs/Drones/Drone_" + std::to_string(id), [](engine::GameObject&) {});
  }
  DefineOtherScenes();
  // Hears loads of the Game scene too, so a stage loaded twice within one test counts 2.
  world().scenes().AddLoadedListener(
      [this](const engine::SceneManager::SceneInfo& scene) { loads_.push_back(scene.buildIndex); });
}

void StageTest::LoadStage(PlayMode mode) {
  GameMode::playMode() = mode;
  ScenesManager::LoadScene(ScenesManager::Scene::Game);
  engine::GameObject* root = world().Find("Player");
  ASSERT_NE(root, nullptr);
  ship_ = root->transform();
  shipRoot_ = root->GetComponent<TestShipRoot>();
}

// The wait for Playing ends after 60 frames, one second, without failing the test, so a test that
// depends on the state has to check it itself.
void StageTest::StartPlay() {
  Seconds(2.5f);  // the fly-in
  const engine::GameObject* begin = world().Find("Board_Begin");
  if (begin && begin->transform().Find("Btn_Play"))  // the real board, not the shell's stand-in
    Tap("Board_Begin", "Btn_Play");
  else Post(EventID::GameStartedEvent);
  for (int frame = 0; frame < 60 && GP_States::gameState() != GameState::Playing; ++frame) Frames(1);
  Frames(1);
}

void StageTest::Tap(const char* board, const char* path) {
  engine::GameObject* root = world().Find(board);
  ASSERT_NE(root, nullptr) << board;
  engine::Transform* button = root->transform().Find(path);
  ASSERT_NE(button, nullptr) << path;
  const engine::Vector3 at = button->position();
  Press({at.x, at.y});
  Frames(1);
  Release();
  Frames(1);
}

void StageTest::BackKey() {
  engine::InputState::Of(world()).Push(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
  Frames(1);
  engine::InputState::Of(world()).Push(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
  Frames(2);
}

engine::Vector2 StageTest::ScreenPoint(engine::Vector2 world) const {
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
  return {screen.x, screen.y};
}

void StageTest::Press(engine::Vector2 world) {
  // The parameter hides the world() method, hence headless_.world.
  engine::InputState::Of(headless_.world).Push(engine::InputEvent::FingerDown(0, ScreenPoint(world)));
}

void StageTest::MoveTo(engine::Vector2 world) {
  engine::InputState::Of(headless_.world).Push(engine::InputEvent::FingerMove(0, ScreenPoint(world)));
}

void StageTest::Release() { engine::InputState::Of(headless_.world).Push(engine::InputEvent::FingerUp(0)); }

engine::Transform& StageTest::ship() { return *ship_; }

// Looked up on each call, so after a revive with another ship it gives the new one. It throws when
// it finds no weapon, which ends the test instead of handing out a null reference.
TestWeapon& StageTest::weapon() {
  auto* active = ship().gameObject().GetComponentInChildren<TestWeapon>();
  if (!active) throw std::runtime_error("no active ship");
  return *active;
}

int StageTest::scenesLoaded(int buildIndex) const {
  return static_cast<int>(std::count(loads_.begin(), loads_.end(), buildIndex));
}

}  // namespace stage_e2e
