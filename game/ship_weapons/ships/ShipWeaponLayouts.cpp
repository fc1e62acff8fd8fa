#include "game/ship_weapons/ships/ShipWeaponLayouts.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/ship_weapons/core/ShipWeaponFactory.h"
#include "game/ship_weapons/ships/Player_Attack_1.h"
#include "game/ship_weapons/ships/Player_Attack_10.h"
#include "game/ship_weapons/ships/Player_Attack_11.h"
#include "game/ship_weapons/ships/Player_Attack_17.h"
#include "game/ship_weapons/ships/Player_Attack_20.h"
#include "game/ship_weapons/ships/Player_Attack_22.h"
#include "game/ship_weapons/ships/Player_Attack_3.h"

namespace ShipWeaponLayouts {

namespace {

constexpr engine::LayerMask kEnemies = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);

// The missile launch points around the ship: angle in degrees and offset.
struct LaunchPoint {
  float x, y, angle;
};
constexpr std::array<LaunchPoint, 4> kMissilePoints{{{-0.6f, 0.2f, 45}, {0.6f, 0.2f, -45}, {-0.9f, -0.3f, 80}, {0.9f, -0.3f, -80}}};

std::vector<engine::Ref<engine::Transform>> MissilePoints(engine::GameObject& ship) {
  std::vector<engine::Ref<engine::Transform>> points;
  for (const LaunchPoint& p : kMissilePoints) {
    auto& point = engine::GameObject::Create("MainCannonPoint", &ship.transform());
    point.transform().SetLocalPosition({p.x, p.y, 0});
    point.transform().SetLocalEulerAngles({0, 0, p.angle});
    points.emplace_back(&point.transform());
  }
  return points;
}

// The ship's first child aims its bullets: straight up.
void AddAim(engine::GameObject& ship) { engine::GameObject::Create("Aim", &ship.transform()); }

template <class W>
W& Volley(engine::GameObject& ship) {
  AddAim(ship);
  W& weapon = ship.AddComponent<W>();
  weapon.targetLayer = kEnemies;
  if constexpr (requires { weapon.mainCannonPoints; }) weapon.mainCannonPoints = MissilePoints(ship);
  return weapon;
}

Player_Attack& Turrets(engine::GameObject& ship) {
  AddAim(ship);
  auto& circle = engine::GameObject::Create("RangeCircle", &ship.transform());
  Player_Attack_10& weapon = ship.AddComponent<Player_Attack_10>();
  weapon.layerOnlyEnemy = kEnemies;
  weapon.rangeObject = circle;
  return weapon;
}

// Barrel points on the wings, children of one holder.
engine::Ref<engine::GameObject> WingPoints(engine::GameObject& ship) {
  auto& barrels = engine::GameObject::Create("Barrels", &ship.transform());
  for (float x : {-0.45f, 0.45f}) {
    auto& point = engine::GameObject::Create("Barrel", &barrels.transform());
    point.transform().SetLocalPosition({x, 0.3f, 0});
  }
  return barrels;
}

// Pairs 0.3 apart and 0.2 higher.
Player_Attack& Spreads(engine::GameObject& ship) {
  Player_Attack_22& weapon = Volley<Player_Attack_22>(ship);
  weapon.barrel = WingPoints(ship);
  weapon.spacing = {0.3f, 0.2f};
  return weapon;
}

Player_Attack& Scatter(engine::GameObject& ship) {
  Player_Attack_11& weapon = Volley<Player_Attack_11>(ship);
  weapon.barrel = WingPoints(ship);
  return weapon;
}

// Two side barrels, and three formations of 3, 4 and 5 points fanned out above the ship.
Player_Attack& SwingingBarrels(engine::GameObject& ship) {
  Player_Attack_17& weapon = Volley<Player_Attack_17>(ship);
  for (std::size_t i = 0; i < weapon.barrels.size(); ++i) {
    auto& barrel = engine::GameObject::Create("SideBarrel", &ship.transform());
    barrel.transform().SetLocalPosition({i == 0 ? -0.6f : 0.6f, 0.4f, 0});
    weapon.barrels[i] = &barrel.transform();
  }
  for (int points : {3, 4, 5}) {
    auto& set = engine::GameObject::Create("Formation", &ship.transform());
    for (int p = 0; p < points; ++p) {
      const float spread = static_cast<float>(p) - static_cast<float>(points - 1) / 2;
      engine::GameObject::Create("Point", &set.transform()).transform().SetLocalPosition({spread * 1.6f, 6, 0});
    }
    weapon.parentPoints.emplace_back(&set.transform());
  }
  return weapon;
}

}  // namespace

void RegisterAll() {
  ShipWeaponFactory::Register(10001, [](engine::GameObject& ship) -> Player_Attack& { return Volley<Player_Attack_1>(ship); });
  ShipWeaponFactory::Register(10003, [](engine::GameObject& ship) -> Player_Attack& { return Volley<Player_Attack_3>(ship); });
  ShipWeaponFactory::Register(10010, Turrets);
  ShipWeaponFactory::Register(10011, Scatter);
  ShipWeaponFactory::Register(10017, SwingingBarrels);
  ShipWeaponFactory::Register(10020, [](engine::GameObject& ship) -> Player_Attack& { return Volley<Player_Attack_20>(ship); });
  ShipWeaponFactory::Register(10022, Spreads);
}

}  // namespace ShipWeaponLayouts
