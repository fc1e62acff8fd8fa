// A combat field run headless: enemy guns and an emitter of different patterns fire their
// pooled bullets at a stand-in ship; the bullets hit it through its hit-box adapter, and a
// screenshot drawn offscreen shows them in their families' colours.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/combat/guns/Drop_Bullet.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/combat/guns/Gun_Circle_Attack.h"
#include "game/combat/guns/Gun_RandomAngle_Attack.h"
#include "game/combat/guns/Machine_Gun_Attack.h"
#include "game/combat/lasers/Laser.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using combat_testing::DamageProbe;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kShipLayer = PhysicsLayers::shipHitBoxes;
constexpr engine::LayerMask kShipMask = PhysicsLayers::MaskOf(kShipLayer);
const Color kBackground{0.04f, 0.05f, 0.1f, 1};
const Color kLaserColor{0.2f, 1, 0.4f, 1};

// The ids the field fires, and the damage each shooter gives, so a hit tells its shooter.
constexpr int kAimedBullet = 80020, kRingBullet = 80113, kSprayBullet = 80039, kSweepBullet = 80185, kRocket = 80188,
              kFragment = 80079;

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct CombatField : ::testing::Test {
  struct Registered {
    Registered() { RegisterCombatTemplates(); }
  } registered;
  engine::testing::HeadlessEngine h;
  engine::TempDirectory shots{"e2e-combat"};
  engine::Camera& camera = engine::testing::MakeMainCamera();
  DamageProbe& ship = MakeShip({0, -6});
  std::vector<Vector2> shooters;  // where the enemies stand

  CombatField() {
    camera.SetBackgroundColor(kBackground);
    ApplyStageCollisionMatrix(engine::Physics2D::Current().collisionMatrix());
    GameObject::Create("Pool").AddComponent<PoolingManager>();
  }

  // The ship: a hit box on the ship layer whose adapter leads to a record of its hits.
  static DamageProbe& MakeShip(Vector2 at) {
    GameObject& object = GameObject::Create("Player");
    object.SetLayer(kShipLayer);
    object.transform().SetPosition({at.x, at.y, GameLayer::layerPlayer});
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1.6f, 1.6f});
    box.SetIsTrigger(true);
    object.AddComponent<engine::SpriteRenderer>("Ship_Player");
    object.AddComponent<Obj_Collider>().rootTransform = &object.transform();
    return object.AddComponent<DamageProbe>(1000.f);
  }

  // An inactive enemy at `at` with barrels at the given offsets and z angles; the caller adds
  // its weapon and activates it.
  GameObject& MakeEnemy(Vector2 at, const std::vector<std::pair<Vector2, float>>& barrels,
                        engine::Transform*& barrelParent) {
    GameObject& enemy = GameObject::Create("Enemy");
    shooters.push_back(at);
    enemy.SetActive(false);
    enemy.transform().SetPosition({at.x, at.y, GameLayer::layerEnemy});
    enemy.AddComponent<engine::SpriteRenderer>("Enemy_Gunner");
    GameObject& parent = GameObject::Create("Barrels", &enemy.transform());
    for (auto [offset, angle] : barrels) {
      GameObject& barrel = GameObject::Create("Barrel", &parent.transform());
      barrel.transform().SetPosition({at.x + offset.x, at.y + offset.y, GameLayer::layerBullet});
      barrel.transform().SetEulerAngles({0, 0, angle});
    }
    barrelParent = &parent.transform();
    return enemy;
  }

  template <class Gun>
  Gun& AddGun(Vector2 at, const std::vector<std::pair<Vector2, float>>& barrels, int id, float speed, float damage,
              GunData schedule) {
    engine::Transform* parent = nullptr;
    GameObject& enemy = MakeEnemy(at, barrels, parent);
    auto& gun = enemy.AddComponent<Gun>();
    gun.parentBarrels = parent;
    gun.gunType = GunType::Auto;
    gun.allGunDatas = {schedule};
    gun.targetLayer = kShipMask;
    gun.bltId = id;
    gun.bltSpeed = speed;
    gun.bltDamage = damage;
    gun.timeStart = 0.2f;
    return gun;
  }

  // Six kinds of shooter over the ship and a laser across its path, each with a damage of its own.
  void BuildField() {
    // Aimed three-round magazines of straight bullets.
    AddGun<Gun_Attack>({-3, 5}, {{{0, -0.5f}, 195}}, kAimedBullet, 7, 10, GunData{0.15f, 0.4f, 0.5f, 3, 3})
        .gameObject()
        .SetActive(true);
    // Rings of boss bullets.
    auto& ring =
        AddGun<Gun_Circle_Attack>({0, 6}, {{{0, 0}, 0}}, kRingBullet, 8, 20, GunData{0.04f, 0.8f, 0.5f, 4, 18});
    ring.number = 18;
    ring.gameObject().SetActive(true);
    // A downward spray of accelerating darts at random angles.
    auto& spray = AddGun<Gun_RandomAngle_Attack>({3, 5}, {{{0, -0.5f}, 165}}, kSprayBullet, 4, 30,
                                                 GunData{0.1f, 0.3f, 0.5f, 4, 4});
    spray.leftAngle = -8;
    spray.rightAngle = 8;
    spray.gameObject().SetActive(true);
    // Rockets straight down.
    AddGun<Gun_Attack>({0, 2}, {{{0, -0.5f}, 180}}, kRocket, 8, 40, GunData{0, 0.6f, 0.5f, 4, 0})
        .gameObject()
        .SetActive(true);

    // A machine gun sweeping five barrels across the ship.
    engine::Transform* sweepBarrels = nullptr;
    GameObject& sweeper =
        MakeEnemy({-4, 1}, {{{0, 0}, 200}, {{0, 0}, 205}, {{0, 0}, 210}, {{0, 0}, 215}, {{0, 0}, 220}}, sweepBarrels);
    auto& machine = sweeper.AddComponent<Machine_Gun_Attack>();
    machine.parentBarrels = sweepBarrels;
    machine.idBlt = kSweepBullet;
    machine.bltSpeed = 9;
    machine.damage = 50;
    machine.targetLayer = kShipMask;
    machine.typeDelay = Machine_Gun_Attack::TypeDelay::Timer;
    machine.delayShoot = 0.2f;
    machine.isAttack = true;
    machine.allGunDatas = {GunData{0.05f, 0.3f, 0.5f, 0, 0}};
    sweeper.SetActive(true);

    // An emitter dropping fragments from two points on its way.
    GameObject& dropper = GameObject::Create("Dropper");
    dropper.SetActive(false);
    dropper.transform().SetPosition({1, 0, GameLayer::layerEnemy});
    shooters.push_back({1, 0});
    dropper.AddComponent<engine::SpriteRenderer>("Enemy_Dropper");
    GameObject& points = GameObject::Create("Points", &dropper.transform());
    for (float angle : {170.f, 190.f}) {
      GameObject& point = GameObject::Create("Point", &points.transform());
      point.transform().SetPosition({1, -0.4f, GameLayer::layerBullet});
      point.transform().SetEulerAngles({0, 0, angle});
    }
    auto& drop = dropper.AddComponent<Drop_Bullet>();
    drop.parentPoints = &points.transform();
    drop.rate = 0.2f;
    drop.idFragment = kFragment;
    drop.bltDamage = 60;
    drop.bltChildSpeed = 5;
    drop.targetLayer = kShipMask;
    dropper.SetActive(true);

    // A laser from a turret down across the ship, at full width (its multiplier at maxScale)
    // as wide as its hit box.
    GameObject& turret = GameObject::Create("LaserTurret");
    turret.SetActive(false);
    GameObject& from = GameObject::Create("PointA", &turret.transform());
    from.transform().SetPosition({4, -1, GameLayer::layerBullet});
    GameObject& to = GameObject::Create("PointB", &turret.transform());
    to.transform().SetPosition({0.3f, -6.5f, GameLayer::layerBullet});
    auto& line = turret.AddComponent<engine::LineRenderer>();
    auto& laser = turret.AddComponent<Laser>();
    line.SetStartWidth(laser.size.x / laser.maxScale);
    line.SetEndWidth(laser.size.x / laser.maxScale);
    line.SetStartColor(kLaserColor);
    line.SetEndColor(kLaserColor);
    laser.laser = &line;
    line.SetWidthMultiplier(laser.maxScale);
    laser.pointA = &from.transform();
    laser.pointB = &to.transform();
    laser.targetLayer = kShipMask;
    laser.dmg = 70;
    turret.SetActive(true);
  }

  Color PixelAt(const engine::Image& shot, int x, int y) const { return shot.ColorAt(x, shot.height - 1 - y); }

  // Whether a screen pixel lies on one of the enemies' sprites (about a unit around each).
  bool OnAShooter(int x, int y) const {
    for (Vector2 at : shooters) {
      const Vector3 centre = camera.WorldToScreenPoint({at.x, at.y, GameLayer::layerEnemy});
      if (std::abs(x - centre.x) < kShooterPixels && std::abs(y - centre.y) < kShooterPixels) return true;
    }
    return false;
  }
  static constexpr float kShooterPixels = 90;
};

TEST_F(CombatField, GunsAndAnEmitterFireTheirPooledBulletsWhichHitTheShipAndShowOnTheScreenshot) {
  BuildField();
  h.Frames(150);  // 2.5 s

  // Every shooter's bullets reached the ship, each hit reported once through its adapter.
  const std::set<float> damages(ship.hits.begin(), ship.hits.end());
  EXPECT_GE(ship.hits.size(), 10u);
  std::set<float> scaled;  // the nominal damages as this run scales them
  for (float nominal : {10, 20, 30, 40, 50, 60, 70}) scaled.insert(Enemy_Get_Datas::GetDamagePowered(nominal));
  EXPECT_EQ(damages, scaled) << "hits from every shooter and the laser";

  engine::RenderWorld& render = engine::RenderWorld::Of(h.world);
  std::string error;
  auto renderer =
      engine::sdl::SdlRenderer::Open(engine::sdl::SdlRenderer::Target::Offscreen, render.screen(), "e2e_combat", error);
  ASSERT_NE(renderer, nullptr) << error;
  renderer->Render(render);
  const std::filesystem::path path = shots.path() / "combat_field.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path, error)) << error;
  const engine::Image shot = renderer->Capture();

  // The bright core of a bullet is its family's tint; count the pixels of each family off the
  // enemies' sprites.
  struct Family {
    const char* name;
    Color core;
    int seen = 0;
  };
  Family families[] = {
      {"enemy red", Color{1, 0.3f, 0.25f} * Color{1, 1, 0.95f}},
      {"boss magenta", Color{1, 0.35f, 0.85f} * Color{1, 1, 0.95f}},
      {"missile orange", Color{1, 0.6f, 0.2f} * Color{1, 1, 0.95f}},
      {"bomb yellow", Color{1, 0.9f, 0.2f} * Color{1, 1, 0.95f}},
      {"laser green", kLaserColor},
  };
  int drawn = 0;
  for (int y = 0; y < shot.height; y += 2)
    for (int x = 0; x < shot.width; x += 2) {
      const Color seen = PixelAt(shot, x, y);
      if (Distance(seen, kBackground) > 0.1f) ++drawn;
      if (OnAShooter(x, y)) continue;
      for (Family& family : families)
        if (Distance(seen, family.core) < 0.08f) ++family.seen;
    }
  EXPECT_GT(drawn, 2000) << "the field is not blank";
  for (const Family& family : families) EXPECT_GT(family.seen, 4) << family.name << " bullets are on the screenshot";
}

}  // namespace
