// The built ship weapons flown headless, one after another, each on a fresh field with the
// game's own pooled bullets and effects: it fires, hits and kills an enemy, levels up, fires
// its super power-up, and a screenshot drawn offscreen shows what it fired.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/ship_weapons/core/ShipWeaponFactory.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/stage/state/GP_States.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kBackground{0.04f, 0.05f, 0.1f, 1};

// The saw ships hurt only what their saw touches: their enemies come close to the ship at y -6.
float EnemyHeight(int id, float y) { return id == 10006 || id == 10008 ? -5.f : y; }

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// One ship's field: the game's pooled templates, the stage's collision matrix, a camera, the
// ship root with its in-stage state and the ship's own weapon at (0, -6).
struct WeaponField {
  struct Registered {
    Registered() {
      RegisterCombatTemplates();
      ShipWeaponLayouts::RegisterAll();
    }
  } registered;
  engine::testing::HeadlessEngine h;
  engine::Camera& camera = engine::testing::MakeMainCamera();
  Player_Ingame* ship = nullptr;
  Player_Attack* weapon = nullptr;

  explicit WeaponField(int id) {
    camera.SetBackgroundColor(kBackground);
    ApplyStageCollisionMatrix(engine::Physics2D::Current().collisionMatrix());
    GameObject::Create("Pool").AddComponent<PoolingManager>();
    GP_States::gameState() = GameState::Playing;
    GameObject& root = GameObject::Create("Player");
    root.transform().SetPosition({0, -6, GameLayer::layerPlayer});
    ship = &root.AddComponent<Player_Ingame>();
    ship->superDuration = 6;
    GameObject& body = GameObject::Create("Body", &root.transform());
    body.SetActive(false);
    weapon = ShipWeaponFactory::AttachTo(body, id);
    body.SetActive(true);
    if (weapon) ship->currentPlayer = *weapon;
  }

  // An enemy hit box on the stage's enemy layer, drawn as an enemy.
  template <class Target>
  Target& Enemy(Vector2 at, float health) {
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.SetActive(false);
    enemy.SetLayer(PhysicsLayers::enemyHitBoxes);
    enemy.transform().SetPosition({at.x, at.y, GameLayer::layerEnemy});
    enemy.AddComponent<ObjectPool>().id = 30001;
    auto& box = enemy.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1, 1});
    box.SetIsTrigger(true);
    enemy.AddComponent<engine::SpriteRenderer>("Enemy_Gunner");
    Target& target = enemy.AddComponent<Target>(health);
    enemy.AddComponent<Obj_Collider>().rootTransform = &enemy.transform();
    enemy.SetActive(true);
    return target;
  }
  void Seconds(float s) { h.Frames(static_cast<int>(s * 60)); }

  // Pixels of the screenshot that are neither background nor on the enemy sprite at `enemyAt`.
  int DrawnAwayFrom(Vector2 enemyAt, const std::filesystem::path& path) {
    engine::RenderWorld& render = engine::RenderWorld::Of(h.world);
    std::string error;
    auto renderer = engine::sdl::SdlRenderer::Open(engine::sdl::SdlRenderer::Target::Offscreen, render.screen(),
                                                   "e2e_weapons", error);
    EXPECT_NE(renderer, nullptr) << error;
    if (!renderer) return 0;
    renderer->Render(render);
    EXPECT_TRUE(renderer->SaveScreenshot(path, error)) << error;
    const engine::Image shot = renderer->Capture();
    const engine::Vector3 enemy = camera.WorldToScreenPoint({enemyAt.x, enemyAt.y, GameLayer::layerEnemy});
    int drawn = 0;
    for (int y = 0; y < shot.height; y += 2)
      for (int x = 0; x < shot.width; x += 2) {
        if (std::abs(x - enemy.x) < 60 && std::abs(y - enemy.y) < 60) continue;
        if (Distance(shot.ColorAt(x, shot.height - 1 - y), kBackground) > 0.1f) ++drawn;
      }
    return drawn;
  }
};

TEST(ShipWeapons, EachShipFiresKillsLevelsUpAndPowersUpAndItsShotsShowOnTheScreenshot) {
  engine::TempDirectory shots{"e2e-weapons"};
  ShipWeaponLayouts::RegisterAll();
  for (int id = 10001; id <= 10022; ++id) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(ShipWeaponFactory::Has(id));
    WeaponField field(id);
    ASSERT_NE(field.weapon, nullptr);
    auto& first = field.Enemy<combat_testing::RecordingTarget>({0, EnemyHeight(id, 0)}, 1500);
    field.weapon->maincannonActived = true;
    field.weapon->StartAttack(true);
    field.Seconds(3);
    EXPECT_LE(first.health, 0) << "the first enemy was not killed";

    field.weapon->LevelUp();
    EXPECT_EQ(field.ship->Level(), 1);
    first.gameObject().SetActive(false);
    const Vector2 secondAt{0.5f, EnemyHeight(id, 1)};
    auto& second = field.Enemy<combat_testing::DamageProbe>(secondAt, 1e9f);
    field.weapon->SuperPowerUp();
    field.Seconds(1);
    EXPECT_TRUE(field.ship->isSupperPower);
    ASSERT_FALSE(second.hits.empty()) << "no hit in super power";
    const std::string name = "ship_" + std::to_string(id) + ".png";
    EXPECT_GT(field.DrawnAwayFrom(secondAt, shots.path() / name), 50) << "nothing of the weapon on " << name;
  }
}

}  // namespace
