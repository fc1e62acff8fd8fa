#include "game/stage/scene/GameScene.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses_late/templates/LateBossTemplates.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/enemies/templates/EnemyTemplates.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/input/GesturesManager.h"
#include "game/foundation/input/KeyboardInput.h"
#include "game/foundation/input/MultipleTouchInput.h"
#include "game/foundation/input/PlayerInput.h"
#include "game/foundation/input/StandaloneInput.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/mini_bosses/templates/MiniBossTemplates.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/stage/control/GP_Controller.h"
#include "game/stage/control/GP_UI.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/director/GP_Endgame.h"
#include "game/stage/director/GP_Manager.h"
#include "game/stage/director/GP_Starter.h"
#include "game/stage/display/DisplayTemplate.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/effects/Effect_Timer.h"
#include "game/stage/effects/GP_Effects.h"
#include "game/stage/effects/Sub_Effect.h"
#include "game/stage/lessons/GP_TutorialLessons.h"
#include "game/stage/lessons/TutorialLayer.h"
#include "game/stage/loading/GP_Loader.h"
#include "game/stage/loading/GP_SoundTracks.h"
#include "game/stage/loading/GP_Spawner.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage_content/items/Items_Manager.h"
#include "game/stage_content/map/LayoutTemplates.h"
#include "game/stage_content/pooled/StageContentTemplates.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/effects/EffectTemplates.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- values of the scene ----
// The design screen is 10.8 x 19.2 units; the stage lays out for half-heights up to 12.42.
constexpr float kDesignHalfHeight = 9.6f;
constexpr Vector2 kCoverSize{10.8f, 24.84f};  // covers the tallest fitted screen
// Ship control: a follow speed of 25 closes about 40 % of the gap to the finger per frame at
// 60 frames a second, quick without jitter; the ship stays 0.5 units inside the side edges.
constexpr float kFollowSpeed = 25;
constexpr float kShipXMin = -4.9f, kShipXMax = 4.9f;
// Stars of a star branch stage.
constexpr int kStageStars = 3;
// Sorting orders: background at the back, the slow-motion cover and the sleep hint in front
// of the play field, under the display and the boards.
constexpr int kBackgroundOrder = -100;
constexpr int kSlowCoverOrder = 40;
constexpr int kSleepHintOrder = 41;

using SceneParts::Child;

engine::SpriteRenderer& FullScreenSprite(GameObject& object, const char* sprite, int order, engine::Color color) {
  auto& renderer = SceneParts::Sprite(object, sprite, kCoverSize, order);
  renderer.SetColor(color);
  return renderer;
}

engine::Camera& MakeCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  object.transform().SetPosition({0, 0, -10});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(kDesignHalfHeight);
  return camera;
}

void MakeInput(engine::Camera& camera) {
  GameObject& object = GameObject::Create("Input");
  auto& player = object.AddComponent<Qel::Gestures::PlayerInput>();
  player.cameraPlayer = camera;
  player.cameraUI = camera;
  auto& keyboard = object.AddComponent<Qel::Gestures::KeyboardInput>();
  auto& gestures = object.AddComponent<Qel::Gestures::GesturesManager>();
  // The display's buttons: pressed by the primary pointer and by each finger.
  gestures.standaloneInputScript = object.AddComponent<Qel::Gestures::StandaloneInput>();
  gestures.multipleTouchInputScript = object.AddComponent<Qel::Gestures::MultipleTouchInput>();
  gestures.playerInputScript = player;
  gestures.keyboardInputScript = keyboard;
  gestures.listCameras = {engine::Ref<engine::Camera>(camera)};
  gestures.uiLayer = PhysicsLayers::MaskOf(PhysicsLayers::touchControls);
}

// The in-stage boards come by template name; the pause and revive boards are made up front.
BoardManager& MakeBoards() {
  GameObject& object = GameObject::Create("Boards");
  auto& manager = object.AddComponent<BoardManager>();
  manager.parentBoards = object.transform();
  manager.boardsPrefabs = {{BoardID::BoardBeginPlay, "Board_Begin"}};
  return manager;
}

// The ship root (the ship subsystem's template): the run's ships go under "Players", the
// drones under the two slot anchors of "Drones".
struct ShipRoot {
  GameObject* root;
  engine::Transform* players;
  engine::Transform* drones;
};

ShipRoot MakeShipRoot() {
  GameObject& root =
      *engine::World::Current().resources().Instantiate(*engine::Resources::Load(ShipTemplates::kShipRoot));
  root.transform().SetPosition({0, GP_Starter::kIntroY, GameLayer::layerPlayer});
  return {&root, root.transform().Find("Players"), root.transform().Find("Drones")};
}

// The start's background and effects: [0] every fifth campaign stage, [1] the rest.
void SetUpStart(GP_Starter& starter) {
  GameObject& background = GameObject::Create("Background");
  background.transform().SetPosition({0, 0, 20});
  starter.bgRend = FullScreenSprite(background, "BG_Start", kBackgroundOrder, engine::Color::white());
  starter.allBgSpr = {engine::Sprite::Named("BG_Start_Boss"), engine::Sprite::Named("BG_Start")};

  GameObject& effects = GameObject::Create("StartEffects");
  auto& animator = effects.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/Stage/StartFx");
  starter.startFxAnimator = animator;
  const char* names[] = {"StartEffects_Boss", "StartEffects_Normal"};
  for (int i = 0; i < 2; ++i) {
    GameObject& set = Child(names[i], effects);
    starter.parentEffects[i] = set;
    starter.allStartFxParticles.emplace_back(set.AddComponent<engine::ParticleSystem>());
  }
}

// The display's buttons reach the ship control through the input relay.
void WireDisplayButtons(Astrapod::Gameplay::GP_Display& display, Astrapod::Gameplay::GP_UI& ui) {
  using Display = Astrapod::Gameplay::GP_Display;
  auto onClick = [&ui](engine::Transform* button, std::function<void()> press) {
    if (!button || button->childCount() == 0) return;
    if (auto* events = button->GetChild(0)->gameObject().GetComponent<ButtonEvents>())
      events->eventClick.AddListener(ui, std::move(press));
  };
  onClick(display.allButtons[Display::kChangeButton].get(), [&ui] { ui.OnPressButtonChangeTypePlayer(); });
  onClick(display.allButtons[Display::kTalentButton].get(), [&ui] { ui.OnPressButtonUseTalent(); });
  onClick(display.allButtons[Display::kOverdriveButton].get(), [&ui] { ui.OnPressButtonUseSkill(); });
  onClick(display.allButtons[Display::kDroneButton0].get(), [&ui] { ui.OnPressButtonUseDroneSkill(0); });
  onClick(display.allButtons[Display::kDroneButton1].get(), [&ui] { ui.OnPressButtonUseDroneSkill(1); });
  onClick(display.btnPause ? &display.btnPause->transform() : nullptr, [&ui] { ui.OnPressedButtonPauseGame(); });
}

// The lessons point their focus marker at the display's buttons.
void WireTutorialButtons(const Astrapod::Gameplay::GP_Display& display, Astrapod::Gameplay::GP_Tutorials& tutorials) {
  using Display = Astrapod::Gameplay::GP_Display;
  tutorials.btnSkillPlayer = display.allButtons[Display::kOverdriveButton];
  tutorials.btnTalent = display.allButtons[Display::kTalentButton];
  tutorials.btnSkillDrone = display.allButtons[Display::kDroneButton0];
  tutorials.btnSkillDrone2 = display.allButtons[Display::kDroneButton1];
  tutorials.btnPause = display.btnPause;
}

// The start items shown on the ship as the stage begins (pooled 90021..90023, one per item
// after the first). Chosen values: 1.6 units wide, in front of the ship, gone after 1.5 s.
constexpr float kStartItemSize = 1.6f;
constexpr float kStartItemLife = 1.5f;
constexpr int kStartItemOrder = 120;

void RegisterStartItemTemplates() {
  for (int item = 1; item <= 3; ++item) {
    const int id = GP_Starter::kPoolItemShown + item;
    engine::Resources::RegisterTemplate(
        "PoolingObjects/Effects/StartItem_" + std::to_string(id), [id, item](GameObject& root) {
          root.AddComponent<ObjectPool>().id = id;
          root.AddComponent<Astrapod::Effect::Sub_Effect>();
          root.AddComponent<Astrapod::Effect::Effect_Timer>().lifeTime = kStartItemLife;
          auto& sprite = root.AddComponent<engine::SpriteRenderer>("Fx_StartItem" + std::to_string(item));
          sprite.SetSize({kStartItemSize, kStartItemSize});
          sprite.SetSortingOrder(kStartItemOrder);
        });
  }
}

void BuildGameScene() {
  ApplyStageCollisionMatrix(engine::Physics2D::Current().collisionMatrix());
  engine::Camera& camera = MakeCamera();
  MakeInput(camera);
  GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
  BoardManager& boards = MakeBoards();

  const ShipRoot ship = MakeShipRoot();
  GameObject& maps = GameObject::Create("Maps");

  GameObject& sleep = GameObject::Create("Sleep");
  FullScreenSprite(sleep, "Sleep_TouchToPlay", kSleepHintOrder, engine::Color::white());
  sleep.SetActive(false);
  GameObject& slowCover = GameObject::Create("SlowMotionCover");
  auto& cover = FullScreenSprite(slowCover, "Cover_SlowMotion", kSlowCoverOrder, engine::Color::clear());

  auto& tutorials = BuildTutorialLayer(ship.root->transform());

  // The director and every component it works with, on one object.
  GameObject& director = GameObject::Create("GP_Manager");
  auto& manager = director.AddComponent<GP_Manager>();
  director.AddComponent<GP_Setup>();
  auto& datas = director.AddComponent<GP_Datas>();
  datas.player = ship.root->transform();
  datas.enemyLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
  datas.starCount = kStageStars;
  auto& display = Astrapod::Gameplay::BuildDisplay(GameObject::Create("GP_Display"));
  display.gameCamera = camera.transform();
  display.mapParent = maps;
  auto& loader = director.AddComponent<GP_Loader>();
  loader.parentPlayers = *ship.players;
  loader.parentDrones = *ship.drones;
  auto& spawner = director.AddComponent<GP_Spawner>();
  spawner.parentMaps = maps.transform();
  director.AddComponent<GP_SoundTracks>();
  director.AddComponent<Items_Manager>();
  auto& effects = director.AddComponent<GP_Effects>();
  effects.coverRenderer = cover;
  effects.bloomMaterial = engine::Material::Create("Bloom");
  auto& starter = director.AddComponent<GP_Starter>();
  starter.player = ship.root->transform();
  SetUpStart(starter);
  auto& endgame = director.AddComponent<GP_Endgame>();
  endgame.player = ship.root->transform();
  endgame.gpDisplay = display;
  auto& ui = director.AddComponent<Astrapod::Gameplay::GP_UI>();
  WireDisplayButtons(display, ui);
  WireTutorialButtons(display, tutorials);
  auto& controller = director.AddComponent<Astrapod::Gameplay::GP_Controller>();
  controller.gpDisplay = display;
  controller.player = ship.root->transform();
  controller.droneParent = ship.drones->gameObject();
  controller.boundary.xMin = kShipXMin;
  controller.boundary.xMax = kShipXMax;
  controller.speed = kFollowSpeed;
  controller.sleepObject = sleep;
  // The stage's intro: its first moment flies the ship in.
  director.AddComponent<engine::anim::Animator>().SetController("Anim/Stage/Intro");

  manager.gpDatas = datas;
  manager.gpDisplay = display;
  // In play, with no board open, the back key pauses as the pause button does.
  boards.escapeWithNoBoard = [director = engine::Ref<GP_Manager>(manager)] {
    if (director) director->OnBackKey();
  };
  manager.gpLoader = loader;
  manager.gpStarter = starter;
  manager.gpSpawner = spawner;
  manager.gpUi = ui;
  manager.gpEndgame = endgame;
  manager.gpTutorials = tutorials;
  manager.gpController = controller;
}

}  // namespace

void DefineGameScene() {
  RegisterEffectTemplates();
  RegisterCombatTemplates();
  ShipWeaponLayouts::RegisterAll();
  RegisterStartItemTemplates();
  Astrapod::Gameplay::RegisterDisplayTemplates();
  engine::MethodRegistry::Register<GP_Starter>("ShowPlayer", &GP_Starter::ShowPlayer);
  RegisterTutorialTemplates();
  RegisterMapTemplates(engine::World::Current().resources());
  RegisterStageContentTemplates();
  RegisterEnemyTemplates();
  ShipTemplates::RegisterShipTemplates();
  RegisterLateBossTemplates();
  RegisterMiniBossTemplates();
  engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Game), "Game", BuildGameScene);
}
